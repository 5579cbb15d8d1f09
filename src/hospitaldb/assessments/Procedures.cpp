#include <QLocale>

#include "db/Connection.h"
#include "db/Error.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// A quantity or amount sent as text, as the server converts it.
double assessedNumber(const db::Value& v) {
  const QString text = v.toString().trimmed();
  if (text.isEmpty()) return 0;
  bool ok = false;
  const double n = QLocale::c().toDouble(text, &ok);
  if (!ok) throw db::Error(QStringLiteral("Error converting data type varchar to numeric."));
  return n;
}

// One assessment line, waiting at the cash office under its number. The
// ward is the department that made it; the line's own department is its
// revenue. Texts are stored as sent. The description is the line's as the
// window showed it (a stock item, service, exam, doctor's fee, oxygen or
// package); a caller that sends none gets the stock item's name.
db::Recordset assessmentEntry(db::Connection& conn, const db::Params& a) {
  const QString number = a[6].toString().trimmed();
  if (number.isEmpty()) throw db::Error(QStringLiteral("An assessment line needs its assessment number."));
  if (serverKey(a[1]).trimmed().isEmpty())
    throw db::Error(QStringLiteral("An assessment line needs its admission number."));
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbCashAssessment (RefNum, IdNum, HospNum, PatientName, "
                              "DepartmentID, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
                              "RequestDocID, RequestDocName, Remarks, Specimen) "
                              "VALUES (?, ?, ?, ?, 'NU', ?, ?, "
                              "COALESCE(CAST(? AS TEXT), "
                              "(SELECT ItemName FROM INVENTORY..tbInvMaster WHERE ItemID = ?)), "
                              "?, ?, ?, ?, ?, ?, ?, ?)"),
               {number, serverKey(a[1]), serverKey(a[0]), a[2], serverKey(a[9]), serverKey(a[4]), a[14],
                serverKey(a[4]), assessedNumber(a[5]), assessedNumber(a[7]), db::convertClientDateTime(a[3].toString()),
                serverKey(a[8]), serverKey(a[10]), a[11], a[12], a[13]});
  return {};
}

// Stages one assessment's slip lines under its number, replacing only
// that number's earlier staging.
db::Recordset printAssessment(db::Connection& conn, const db::Params& a) {
  const QString number = a[0].toString().trimmed();
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNURAssessPrint WHERE AssessNum = ?"), {number});
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNURAssessPrint (AssessNum, RevenueID, ItemID, Description, "
                              "Quantity, Amount, Specimen, Remarks) "
                              "SELECT RefNum, RevenueID, ItemID, Description, Quantity, Amount, Specimen, Remarks "
                              "FROM BILLING..tbCashAssessment WHERE RefNum = ? AND DepartmentID = 'NU' "
                              "ORDER BY AssessID"),
               {number});
  return {};
}

// The lines of an admission's assessments in the assessment windows'
// order of columns: the line's key (what the revoke takes), the patient,
// the line's department, the item, the amount, the assessment number, the
// quantity, the description, the date, the official receipt, the status
// (paid, revoked or waiting, in the words given) and, for the clinical
// departments, the line's remarks.
QString assessmentStatusSql(const char* paid, const char* waiting, bool byDepartment, bool remarks) {
  return QStringLiteral(
             "SELECT AssessID AS \"Line #\", PatientName AS \"Patient Name\", RevenueID AS \"Dept\", "
             "ItemID AS \"Code\", Amount AS \"Amount\", RefNum AS \"Assessment #\", "
             "Quantity AS \"Qty\", Description AS \"Description\", TransDate AS \"Date\", "
             "ORNumber AS \"OR #\", "
             "CASE WHEN UPPER(TRIM(IFNULL(RecordStatus, ''))) = 'G' THEN '%1' "
             "WHEN UPPER(TRIM(IFNULL(RecordStatus, ''))) = 'R' THEN 'REVOKED' "
             "ELSE '%2' END AS \"Status\"%4 "
             "FROM BILLING..tbCashAssessment WHERE IdNum = ? %3"
             "ORDER BY TransDate, RefNum, AssessID")
      .arg(QLatin1String(paid), QLatin1String(waiting),
           byDepartment ? QStringLiteral("AND DepartmentID = ? ") : QString(),
           remarks ? QStringLiteral(", Remarks AS \"Remarks\"") : QString());
}

// The cash window's list: the ward's assessments of the admission.
db::Recordset cashAssessmentStatus(db::Connection& conn, const db::Params& a) {
  return conn.query(assessmentStatusSql("GIVEN", "PENDING", true, false), {serverKey(a[0]), QStringLiteral("NU")});
}

// The clinical window's list (the department given, with the lines'
// remarks) and the chart's (every department's lines, in its twelve
// columns).
db::Recordset clinicalAssessmentStatus(db::Connection& conn, const db::Params& a) {
  const QString department = serverKey(a[1]).trimmed();
  if (department.isEmpty()) return conn.query(assessmentStatusSql("Given", "Pending", false, false), {serverKey(a[0])});
  return conn.query(assessmentStatusSql("Given", "Pending", true, true), {serverKey(a[0]), department});
}

// Revokes one line that is neither paid nor revoked. The cashier may have
// taken it, or another workstation revoked it, since the list was read:
// then nothing changes and the error says which.
db::Recordset revokeAssessment(db::Connection& conn, const db::Params& a) {
  const QString line = a[1].toString().trimmed();
  const int changed = conn.execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'R', "
                                                  "RevokedBy = ?, RevokeDate = ?, RevokeReason = ? "
                                                  "WHERE AssessID = ? AND IdNum = ? "
                                                  "AND UPPER(TRIM(IFNULL(RecordStatus, ''))) NOT IN ('G', 'R')"),
                                   {serverKey(a[2]), conn.clock().now(), a[3], line, serverKey(a[0])});
  if (changed > 0) return {};
  const db::Recordset rs =
      conn.query(QStringLiteral("SELECT UPPER(TRIM(IFNULL(RecordStatus, ''))) AS Status FROM BILLING..tbCashAssessment "
                                "WHERE AssessID = ? AND IdNum = ?"),
                 {line, serverKey(a[0])});
  const QString status = rs.empty() ? QString() : rs.at(0, 0).toString();
  const QString why = status == QLatin1String("G")   ? QStringLiteral("was already processed by the cashier")
                      : status == QLatin1String("R") ? QStringLiteral("was already revoked")
                                                     : QStringLiteral("is not on file");
  throw db::Error(QStringLiteral("Assessment line %1 %2.").arg(line, why),
                  QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"));
}

// The billing department's transactions of an admission, as its patient
// ledger lists them; the consolidated list takes the visit's number second.
db::Recordset patientTransactions(db::Connection& conn, const QString& idNum) {
  return conn.query(
      QStringLiteral("SELECT RevenueID, ItemID, DrCr, LGRP, Amount FROM BILLING..tbParsPatientTransaction "
                     "WHERE IdNum = ? ORDER BY TransID"),
      {idNum});
}

// The fund already used against the patient's bills: one row always, 0
// when none was used.
db::Recordset utilizedFund(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM BILLING..tbParsCDFUtilized "
                                   "WHERE HospNum = ?"),
                    {serverKey(a[0])});
}

}  // namespace

void registerAssessmentProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_NUR_AssessmentEntry"),
               {"@HospNum", "@IdNum", "@PatientName", "@TransDate", "@ItemID", "@Quantity", "@RefNum", "@Amount",
                "@UserID", "@RevenueID", "@RequestDocID", "@RequestDocName", "@Remarks", "@Specimen", "@Description"},
               assessmentEntry);
  registry.add(QStringLiteral("STATION..sp_NUR_PrintAssessment"), {"@RefNum"}, printAssessment);
  registry.addReading(QStringLiteral("STATION..sp_NUR_AssessmentStatus"), {"@IdNum"}, cashAssessmentStatus);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {"@IdNum", "@DepartmentID"},
                      clinicalAssessmentStatus);
  registry.add(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"), {"@IdNum", "@LineID", "@UserID", "@Reason"},
               revokeAssessment);
  registry.addReading(
      QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Pelmor"), {"@IdNum", "@Filter"},
      [](db::Connection& conn, const db::Params& a) { return patientTransactions(conn, serverKey(a[0])); });
  registry.addReading(
      QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Pelmor_Consolidated"), {"@Filter", "@IdNum"},
      [](db::Connection& conn, const db::Params& a) { return patientTransactions(conn, serverKey(a[1])); });
  registry.addReading(QStringLiteral("BILLING..sp_Pars_Get_UtilizedCDF"), {"@HospNum"}, utilizedFund);
}

}  // namespace hospitaldb
