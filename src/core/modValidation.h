#pragma once

#include <QString>
#include <optional>

// The access check shared by the re-validation and supervisor dialogs: the
// typed user ID and the scrambled access code go to
// STATION..sp_Check_User_Department_Access with the ward's department.

// The department a user is checked against: "TAV" at client sites JV and
// KUNZ (exact comparison, blanks included), "TAVO" everywhere else.
QString ValidationDepartment(const QString& clientName);

// A user the access check accepted.
struct AcceptedUser {
  // The user's code as the user table holds it, trimmed, whatever case was
  // typed: this, never the typed text, is what a save records.
  QString userId;
  // "Lastname, FirstName MiddleName" (a NULL part adds nothing, the
  // separators stay).
  QString userName;
};

// The accepted user, or nullopt when the server refuses the user, the code
// or the department. Both texts are trimmed first. A code the scramble
// cannot carry is refused here too; the dialogs tell the user so before
// calling (CanScrambleAccessCode). Database errors go to the caller.
std::optional<AcceptedUser> CheckUserDepartmentAccess(const QString& userId, const QString& accessCode);

// What the re-validation and supervisor dialogs hand back to their caller
// (they also leave it in the shared globals the callers read).
struct Validation {
  QString userId;    // as the user table holds it, trimmed
  QString userName;  // "Lastname, FirstName MiddleName"
  // The re-validation's reason in cancellation mode (empty otherwise); the
  // supervisor's "Allowed ".
  QString remarks;
};

// "Unauthorized User for this department(<station ID>-<station name>)".
QString UnauthorizedUserMessage();
