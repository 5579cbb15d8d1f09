/*
 * Binds the pharmacy request, transcription and lookup statements to their procedures and queries.
 * The lookups use the shared connection. SendPharmacyRequests, TakeAssessmentNumber and
 * SaveTranscriptionNote take the caller's connection, so they run in its transaction. A request
 * save writes one log entry per row. Under a supervisor's STAT bypass, it also writes a billing
 * note carrying the number the log returned for that row, so each note follows its own log entry.
 */
#include "pharmacy/modPharmacyQueries.h"

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/orders/RequestArguments.h"
#include "orders/modOrderQueries.h"

db::Recordset GetPatientAccountRow(const QString& idNum) {
  return sqlConnection().query(QStringLiteral("SELECT IFNULL(HospNum, '') AS HospNum, IFNULL(AccountNum, '') AS "
                                              "AccountNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"),
                               {idNum});
}

db::Recordset GetCompanyPriceRow(const QString& itemCode, const QString& location) {
  return sqlConnection().call(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {itemCode, location});
}

db::Recordset GetHighAlertRow(const QString& itemCode) {
  return sqlConnection().call(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {itemCode});
}

void RefreshPatientMedicines(const QString& idNum) {
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {idNum});
}

db::Recordset GetNotAdministeredRow(const QString& idNum, const QString& itemCode, int mode) {
  // The mode is bound as decimal text; for example, 2 becomes "2".
  return sqlConnection().call(QStringLiteral("STATION..Check_NotAdministeredMeds"),
                              {idNum, itemCode, QString::number(mode)});
}

QStringList SendPharmacyRequests(db::Connection& conn, const PharmacyRequestBatch& b) {
  // The request date is formatted once from the server time, so every row of one save carries the
  // same timestamp.
  const QString requestDate = FormatVb(b.serverTime, u"mm/dd/yyyy hh:mm:ss AM/PM");
  QStringList numbers;
  for (const PharmacyRequestRow& row : b.rows) {
    hospitaldb::NurseLogBookEntry e;
    e.hospNum = b.hospNum;
    e.idNum = b.idNum;
    e.patientType = b.patientType;
    e.itemId = row.code;
    e.amount = row.amount;
    e.quantity = row.quantity;
    e.dosage = row.dosage;
    // Section and spare1 are bound as a single space, and the specimen, transplant and dialysis
    // ids as "0", identically for every row.
    e.sectionId = QStringLiteral(" ");
    e.requestDate = requestDate;
    e.revenueId = b.revenue;
    e.doctorId = b.doctorCode;
    e.spare1 = QStringLiteral(" ");
    e.userId = b.userId;
    e.remarks = row.remarks;
    e.description = row.description;
    e.stationId = b.stationId;
    e.stat = row.stat;
    e.spare2 = row.generic.trimmed();
    e.specimenId = QStringLiteral("0");
    e.transplantId = QStringLiteral("0");
    e.dialysisId = QStringLiteral("0");
    e.amPickup = 0;
    e.doctorName = b.doctorName;
    // The returned number is trimmed once and then used both in the answer list and as the billing
    // note's reference.
    const QString number = AppendNurseLogBook(conn, e).trimmed();
    numbers << number;
    // When the bypass supervisor is blank after trimming, the row gets no billing note.
    if (b.bypassSupervisor.trimmed().isEmpty()) continue;
    hospitaldb::BillAdjustNote n;
    n.idNum = b.idNum.trimmed();
    n.revenueId = b.revenue;
    n.itemId = row.code.trimmed();
    n.amount = LeadingNumber(row.amount.trimmed());
    n.supervisorId = b.bypassSupervisor.trimmed();
    n.quantity = LeadingNumber(row.quantity.trimmed());
    n.refNum = number;
    // The note joins the trimmed validation remarks and a fixed sentence; with empty remarks, the
    // text starts with the sentence's leading space.
    n.remarks = b.validationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.");
    AppendBillAdjustInfo(conn, n);
  }
  return numbers;
}

db::Recordset GetRequestTransactions(const QString& revenue, const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..GetRequestByRevenueID"), {revenue, idNum, QStringLiteral("1")});
}

db::Recordset GetRequestItems(const QString& revenue, const QString& idNum, const QString& requestNum) {
  // This uses the same procedure as GetRequestTransactions; "0" plus the request number switches
  // it to item rows.
  return sqlConnection().call(QStringLiteral("STATION..GetRequestByRevenueID"),
                              {revenue, idNum, QStringLiteral("0"), requestNum});
}

QString TakeAssessmentNumber(db::Connection& conn) {
  // One statement reads and advances the counter: two workstations saving
  // at once never take the same number.
  const db::Recordset rs =
      conn.query(QStringLiteral("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = "
                                "AssessmentNum + 1 RETURNING AssessmentNum - 1 AS Taken"));
  // Example: a counter at 1041 becomes 1042, and the function returns "AS1041".
  if (rs.empty()) return QString();
  return QStringLiteral("AS") + rs.firstValue(QStringLiteral("Taken")).toString().trimmed();
}

void SaveTranscriptionNote(db::Connection& conn, const TranscriptionNoteRow& r) {
  // Twenty values are bound in the procedure's order. The fixed "I", "PH" and "Y" are the same for
  // every note, and only generic is trimmed.
  conn.call(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"), {r.hospNum,
                                                                        r.idNum,
                                                                        QStringLiteral("I"),
                                                                        r.code,
                                                                        r.amount,
                                                                        r.quantity,
                                                                        r.dosage,
                                                                        QStringLiteral(" "),
                                                                        r.requestDate,
                                                                        QStringLiteral("PH"),
                                                                        r.doctorCode,
                                                                        QStringLiteral(" "),
                                                                        r.userId,
                                                                        r.remarks,
                                                                        r.description,
                                                                        r.stationId,
                                                                        QStringLiteral("Y"),
                                                                        r.generic.trimmed(),
                                                                        r.assessNum,
                                                                        r.room});
}

db::Recordset GetTranscriptionStatus(const QString& idNum) {
  // The admission number is trimmed before binding.
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"), {idNum.trimmed()});
}

void RevokeTranscriptionNotes(const QString& idNum, const QString& code, const QString& assessNum) {
  // All three keys are trimmed, so padded grid texts still match.
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"),
                       {idNum.trimmed(), code.trimmed(), assessNum.trimmed()});
}
