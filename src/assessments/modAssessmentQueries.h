#pragma once

#include <QString>
#include <vector>

#include "db/Recordset.h"

// The assessment windows' statements, on the shared connection, with their
// values bound. A database error reaches the caller.

// The package's row of INVENTORY..tbInvPackage (package code trimmed):
// its rates RateA to RateE, as stored; no row for a package not on file.
db::Recordset GetPackageRateRow(const QString& packageCode);

// The package's price under the rate letter (trimmed): RateA to RateE for
// "A" to "E", in plain decimal; empty for a package not on file, any other
// letter ("F" to "H" included) or a rate not on record. An empty price
// counts as 0.
QString GetPackageRate(const QString& packageCode, const QString& rateLetter);

namespace db {
class Connection;
}

// One complete row of an assessment as the save sends it: the cells as
// the grid holds them (not trimmed).
struct AssessmentRow {
  QString deptCode, itemCode, quantity, amount;
  QString psiFlag, initialReading, lastReading, tankNo;
  QString specimen, remarks;  // clinical only
  QString description;        // the item's name as the row shows it
};

// One save of an assessment window: the header copies, the moment and the
// user of the save, the requesting doctor (clinical only) and its rows.
struct AssessmentSave {
  bool clinical = false;
  QString hospNum, idNum, patientName;
  QString savedAt;  // "mm/dd/yyyy hh:mm:ss AM/PM"
  QString userId, stationId;
  QString requestDocCode, requestDocName;
  bool stageSlip = false;
  std::vector<AssessmentRow> rows;
};

// Saves the assessment in the caller's transaction: one number drawn from
// the slip counters (never tested against numbers used), one line per row
// (STATION..sp_NUR_AssessmentEntry; the row's description goes last, after
// the four clinical values, which a cash line sends as NULL), the tank
// reading of each PSI oxygen row (STATION..sp_Save_Oxygen_Monitoring) and,
// when asked, the slip staged under the number
// (STATION..sp_NUR_PrintAssessment). Answers the number. A missing counter
// row is an error.
QString SaveAssessment(db::Connection& conn, const AssessmentSave& save);

// An oxygen row: trimmed department "OX" and a PSI flag above zero.
bool IsPSIOxygenRow(const AssessmentRow& row);

// The admission's assessment lines in the list's columns: the cash
// window's (STATION..sp_NUR_AssessmentStatus) or the clinical window's
// (STATION..sp_Nurse_Clinical_AssessmentStatus, department "NU").
db::Recordset GetAssessmentStatus(const QString& idNum, bool clinical);

// Stages the slip of an assessment for a reprint, in a transaction of its
// own (STATION..sp_NUR_PrintAssessment).
void StageAssessmentSlip(const QString& number);

// Revokes one line (STATION..sp_Nurse_Revoke_Assessment) in a transaction
// of its own. A line the cashier took or another workstation revoked
// since the list was read is left as it is and told as such.
enum class RevokeOutcome { Revoked, AlreadyProcessed, AlreadyRevoked };
RevokeOutcome RevokeAssessmentLine(const QString& idNum, const QString& line, const QString& userId,
                                   const QString& reason);
