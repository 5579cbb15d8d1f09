/*
 * Answers the ward's four department result lists; each is a registered read procedure that takes
 * one @IdNum and returns one admission's rows. The physical-therapy and neurology lists query
 * their own tables directly. The nuclear and pulmonary lists go through readResults, which builds
 * one query per table and names each reading doctor through tbCoDoctor.
 */
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Each list is one admission's results, oldest first, in the columns and
// under the names the chart's lists read them by.

db::Recordset getPT(db::Connection& conn, const db::Params& a) {
  // Rows with the same ResultDate fall back to RefNum order, so two sessions charted at one time
  // still come out in a fixed order.
  return conn.query(
      QStringLiteral("SELECT RefNum AS \"REF. NO\", RequestNum AS \"REQ. NO\", ExamName AS \"EXAM. NAME\", "
                     "ResultDate AS \"RESULT DATE\", Result AS \"result\", "
                     "InitialEvaluation AS \"INITIALEVALUATION\", Endorsement AS \"Endorsement\" "
                     "FROM STATION..tbPTResult WHERE IdNum = ? ORDER BY ResultDate, RefNum"),
      {serverKey(a[0])});
}

// The nuclear and pulmonary lists share their columns; the pulmonary one
// adds the form its result is written on. The table is one of our two
// constants, never a value.
db::Recordset readResults(db::Connection& conn, const char* table, const char* extra, const db::Value& idNum) {
  // %1 becomes the table and %2 the extra select text placed after Interpretation; an empty extra
  // leaves the column list unchanged. The LEFT JOIN keeps a result that has no DoctorID, with its
  // three doctor columns NULL.
  return conn.query(QStringLiteral("SELECT r.RequestNum AS \"TRANS. NO.\", r.ExamName AS \"EXAM. NAME\", "
                                   "r.TransDate AS \"TRANS. DATE\", r.ResultDate AS \"RESULT DATE\", "
                                   "d.LastName AS \"DR. LASTNAME\", d.FirstName AS \"DR. FIRSTNAME\", "
                                   "d.MiddleName AS \"Dr. MiddleName\", r.Interpretation AS \"Interpretation\"%2 "
                                   "FROM STATION..%1 r LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.DoctorID "
                                   "WHERE r.IdNum = ? ORDER BY r.TransDate, r.RequestNum")
                        .arg(QLatin1String(table), QLatin1String(extra)),
                    {serverKey(idNum)});
}

// Nuclear rows carry the shared columns only.
db::Recordset getNuclear(db::Connection& conn, const db::Params& a) {
  return readResults(conn, "tbNuclearResult", "", a[0]);
}

// Adds FormType after Interpretation, so a pulmonary row has one column more than a nuclear one.
db::Recordset getPulmo(db::Connection& conn, const db::Params& a) {
  return readResults(conn, "tbPulmoResult", ", r.FormType AS \"FormType\"", a[0]);
}

// One row per neurology study, identified by its file number, which the line tables of an EMG-NCV
// study share.
db::Recordset getNeuro(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT ItemCode AS \"Code\", ExamName AS \"Description\", "
                                   "RequestDate AS \"Request Date/Time\", ChargeSlip AS \"Charge Slip\", "
                                   "RequestNum AS \"Request No.\", Section AS \"Section\", "
                                   "FileNumber AS \"File Number\" "
                                   "FROM STATION..tbNeuroResult WHERE IdNum = ? ORDER BY RequestDate, FileNumber"),
                    {serverKey(a[0])});
}

}  // namespace

// Each name passes its single parameter, @IdNum, to the matching reader as a[0].
void registerDepartmentResultProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..Nurse_GetPT"), {"@IdNum"}, getPT);
  registry.addReading(QStringLiteral("STATION..Nurse_GetNuclear"), {"@IdNum"}, getNuclear);
  registry.addReading(QStringLiteral("STATION..Nurse_GetPulmo"), {"@IdNum"}, getPulmo);
  registry.addReading(QStringLiteral("STATION..Nurse_GetNeuro"), {"@IdNum"}, getNeuro);
}

}  // namespace hospitaldb
