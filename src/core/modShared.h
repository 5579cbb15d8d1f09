#pragma once

#include <QString>
#include <exception>

#include "db/Recordset.h"
#include "db/Value.h"
#include "hospitaldb/Codes.h"

class QPushButton;
namespace db {
class Connection;
}
namespace ui {
class Form;
}

// The small shared procedures every window calls: the server clock, the
// error box, the station log, the user-rights test and a few checks and
// conversions. Database work runs on the shared connection of the signed-in
// user.

// The shared connection of gCurrentUser; throws db::Error
// "Connection Failed." when nobody is signed in.
db::Connection& sqlConnection();

// Reads the server's clock into gServerTime. Errors go to the caller.
void GetServerDateTime();
// Keeps the server's clock as a statement read it (a GETDATE() column) in
// gServerTime; throws when it is no date and time.
void KeepServerDateTime(const db::Value& now);

// The error box: the description, two line breaks and "Please notify your
// IT department.", information icon, title "Notification"; the description
// (and a database error's statement) is a line in the error log.
void ShowError(const QString& description);
void ShowError(const std::exception& error);
// Makes the error box the place where an error escaping a guarded handler
// (ui::connectGuarded, ui::guarded) goes, and the error log the place where
// every error box and quietly failed step writes its line (ui::showErrorBox,
// ui::logErrorLine); the program and the tests call it once at start.
void InstallErrorBox();

// The window's "&Close" button (object name cmdClose): a click unloads the
// window, and an error from unloading goes to the error box.
QPushButton* MakeCloseButton(ui::Form* form);

// AppendStationLog for a record that stands alone, as the sign-in's. Never
// fails its caller: a row that cannot be written is dropped without a
// message.
void WriteStationLog(const QString& idNumber, const QString& remarks, const QString& userId, const QString& stationId);

// Whether an employee holds a right code (STATION..tbNurseUserRights,
// "|1|4|18"). The employee is employeeId, trimmed, when it is not blank or
// when mode is RightOf::GivenOnly; otherwise the signed-in user. A blank
// employee or a blank code never holds a right. Errors go to the caller.
bool HasUserRight(const QString& rightCode, const QString& employeeId = {},
                  codes::RightOf mode = codes::RightOf::SignedInUnlessGiven);

// Re-reads the current admission of gPatientSearch; when billing has set
// its billing date, tells the nurse the account is closed and returns True.
// Errors (no component, no connection) go to the caller.
bool IsAccountClosed();

// "SEX" or "MIDDLENAME" of a patient's master record; empty when NULL or
// when there is no such patient. Any other field name throws db::Error.
QString GetPatientMasterField(const QString& hospNum, const QString& fieldName);

// Number of declared parameters of a stored procedure, to tell an older
// signature from a newer one; 0 for an unknown procedure. Errors are shown
// with ShowError and give 0.
qint16 GetProcParamCount(const QString& database, const QString& procedure);

// Whether a recordset has the field, without regard to letter case.
bool RecordsetHasField(const db::Recordset& rs, const QString& fieldName);

// True when every character is a decimal digit 0-9 (an empty text is).
bool IsAllDigits(const QString& text);

// Key filter of decimal entry boxes: keeps backspace (8), 46 to 57 (".",
// "/" and the digits) and codes of 0 or below; sets every other key to 0.
void FilterDecimalKey(int& keyAscii);

// NULL becomes a single blank " "; any other value becomes its text. The
// value is changed in place and its new text returned.
QString NullToBlank(db::Value& value);
