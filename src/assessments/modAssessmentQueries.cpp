/*
 * Runs the assessment windows' package-rate lookups, saves, status lists, slip staging and line
 * revokes. SaveAssessment draws one slip number and then sends each row, and each row's oxygen
 * reading, inside the caller's transaction. StageAssessmentSlip and RevokeAssessmentLine each open
 * and commit a transaction of their own. The other calls only read, on the shared connection.
 */
#include "assessments/modAssessmentQueries.h"

#include "charges/modSlipNumbers.h"
#include "charges/modTankQueries.h"
#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"

db::Recordset GetPackageRateRow(const QString& packageCode) {
  // The key column compares as keys do (case and trailing blanks aside),
  // through its index.
  return sqlConnection().query(
      QStringLiteral("SELECT RateA, RateB, RateC, RateD, RateE FROM INVENTORY..tbInvPackage WHERE PackageID = ?"),
      {packageCode.trimmed()});
}

// Only a single letter from A to E names a column. The check is case-sensitive, so "b" or "AB"
// yields empty even when the package exists.
QString GetPackageRate(const QString& packageCode, const QString& rateLetter) {
  static const QString kLetters = QStringLiteral("ABCDE");
  const QString letter = rateLetter.trimmed();
  const db::Recordset row = GetPackageRateRow(packageCode);
  if (row.empty() || letter.size() != 1 || !kLetters.contains(letter)) return {};
  // The letter picks the column, so "C" reads RateC. A null rate gives empty text rather than 0.
  const db::Value rate = row.firstValue(QStringLiteral("Rate") + letter);
  return rate.isNull() ? QString() : ShortNumber(rate.toDouble());
}

bool IsPSIOxygenRow(const AssessmentRow& row) {
  return row.deptCode.trimmed().compare(QLatin1String("OX"), Qt::CaseInsensitive) == 0 &&
         LeadingNumber(row.psiFlag.trimmed()) > 0;
}

QString SaveAssessment(db::Connection& conn, const AssessmentSave& save) {
  // One number serves every row of this save. It is drawn before any line is written, from the
  // clinical or the cash counter.
  const QString number =
      DrawSlipNumber(conn, save.clinical ? SlipDrawer::ClinicalAssessment : SlipDrawer::CashAssessment, save.idNum);
  for (const AssessmentRow& row : save.rows) {
    db::Params line{save.hospNum, save.idNum, save.patientName, save.savedAt, row.itemCode,
                    row.quantity, number,     row.amount,       save.userId,  row.deptCode};
    // A clinical line carries 14 values before the description. A cash line is padded with four
    // default values to the same 14, so the description is always the fifteenth parameter.
    if (save.clinical)
      line.insert(line.end(), {save.requestDocCode, save.requestDocName, row.remarks, row.specimen});
    else
      line.resize(14);
    line.push_back(row.description);
    conn.call(QStringLiteral("STATION..sp_NUR_AssessmentEntry"), line);
    // Only oxygen rows with a PSI flag record a tank reading, and it is tied to the same slip
    // number as the lines.
    if (!IsPSIOxygenRow(row)) continue;
    OxygenReading reading;
    reading.idNum = save.idNum.trimmed();
    reading.slip = number;
    reading.itemCode = row.itemCode.trimmed();
    reading.initialReading = LeadingNumber(row.initialReading.trimmed());
    reading.lastReading = LeadingNumber(row.lastReading.trimmed());
    reading.quantity = row.quantity.trimmed();
    reading.amount = row.amount.trimmed();
    reading.tankNo = row.tankNo.trimmed();
    reading.userId = save.userId;
    reading.stationId = save.stationId;
    SaveOxygenMonitoring(conn, reading);
  }
  // Staging runs after every row is written, still inside the caller's transaction.
  if (save.stageSlip) conn.call(QStringLiteral("STATION..sp_NUR_PrintAssessment"), {number.trimmed()});
  return number;
}

db::Recordset GetAssessmentStatus(const QString& idNum, bool clinical) {
  if (clinical)
    return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"),
                                {idNum, QStringLiteral("NU")});
  return sqlConnection().call(QStringLiteral("STATION..sp_NUR_AssessmentStatus"), {idNum});
}

void StageAssessmentSlip(const QString& number) {
  db::Connection& conn = sqlConnection();
  db::Transaction tx(conn);
  conn.call(QStringLiteral("STATION..sp_NUR_PrintAssessment"), {number.trimmed()});
  tx.commit();
}

RevokeOutcome RevokeAssessmentLine(const QString& idNum, const QString& line, const QString& userId,
                                   const QString& reason) {
  db::Connection& conn = sqlConnection();
  try {
    db::Transaction tx(conn);
    conn.call(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), {idNum, line, userId, reason});
    tx.commit();
    return RevokeOutcome::Revoked;
  } catch (const db::Error&) {
    // The refusal of a line that moved on is told by the window; any other
    // failure is the caller's to show.
    const db::Recordset rs =
        conn.query(QStringLiteral("SELECT UPPER(TRIM(IFNULL(RecordStatus, ''))) AS Status "
                                  "FROM BILLING..tbCashAssessment WHERE AssessID = ? AND IdNum = ?"),
                   {line.trimmed(), idNum});
    // The statement uppercases and trims the status, so " g " counts as G. No row gives an empty
    // status, and the original error is rethrown.
    const QString status = rs.empty() ? QString() : rs.at(0, 0).toString();
    if (status == QLatin1String("G")) return RevokeOutcome::AlreadyProcessed;
    if (status == QLatin1String("R")) return RevokeOutcome::AlreadyRevoked;
    throw;
  }
}
