#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// A doctor of the result as the list shows one, "LAST, FIRST MIDDLE"; no
// doctor on record gives NULL, an empty cell.
QString doctorName(const QString& alias) {
  return QStringLiteral("CASE WHEN %1.DoctorID IS NULL THEN NULL ELSE %2 END").arg(alias, sql::patientName(alias));
}

// The admission's heart-station examinations that have their result,
// oldest first. A package is listed once, with its empty form letter; its
// examinations are read through the package.
db::Recordset getHeartResults(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT r.RequestNum AS \"Request No.\", r.ExamName AS \"EXAMINATION NAME\", "
                                   "r.TransDate AS \"TRANS. DATE\", r.ResultDate AS \"RESULT DATE\", "
                                   "r.FormType AS \"Form\", %1 AS \"ATTN. DOCTOR\", %2 AS \"CARDIOLOGIST\" "
                                   "FROM STATION..tbHSResult r "
                                   "LEFT JOIN BUILD_FILE..tbCoDoctor a ON a.DoctorID = r.DoctorID "
                                   "LEFT JOIN BUILD_FILE..tbCoDoctor c ON c.DoctorID = r.CardiologistID "
                                   "WHERE r.IdNum = ? AND TRIM(IFNULL(r.PackageRequestNum, '')) = '' AND NOT %3 "
                                   "ORDER BY r.TransDate, r.RequestNum")
                        .arg(doctorName(QStringLiteral("a")), doctorName(QStringLiteral("c")),
                             sql::noDate(QStringLiteral("r.ResultDate"))),
                    {serverKey(a[0])});
}

// The resulted examinations of one package of the admission, in the order
// of their requests: the form letter and the request number of each.
db::Recordset getPackageExams(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT r.FormType AS FormType, r.RequestNum AS RequestNum "
                                   "FROM STATION..tbHSResult r "
                                   "WHERE r.IdNum = ? AND r.PackageRequestNum = ? AND NOT %1 "
                                   "ORDER BY r.RequestNum")
                        .arg(sql::noDate(QStringLiteral("r.ResultDate"))),
                    {serverKey(a[0]), serverKey(a[1])});
}

}  // namespace

void registerHeartStationProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..Nurse_GetHrt"), {"@IdNum"}, getHeartResults);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"), {"@IdNum", "@RequestNum"},
                      getPackageExams);
}

}  // namespace hospitaldb
