/*
 * Each function runs one statement on the shared connection and hands back its recordset, or
 * nothing for the mark. None of them catches or retries, so a database error reaches the caller.
 * The only checking done before a call is on the radiology kind's range.
 */
#include "results/modResultQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/StationPolls.h"

bool AnyResultsToPrint(const QString& stationId) {
  return hospitaldb::anyResultsToPrint(sqlConnection(), stationId);
}

db::Recordset GetLabAutoPrint(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_LabAutoPrint"), {stationId});
}

db::Recordset GetRadiologyAutoPrint(const QString& stationId, int type) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_RadiologyAutoPrint"), {stationId, type});
}

void MarkResultPrinted(const QString& requestNum, const QString& department) {
  sqlConnection().call(QStringLiteral("STATION..sp_Comm_UpdateMasterFile"), {requestNum, department});
}

// Kind 1 to 3 picks kSql[kind - 1]: kind 3, for example, reads kSql[2], the ultrasound join.
db::Recordset GetRadiologyInterpretation(int kind, const QString& requestNum) {
  // The ultrasound result with its exam's form, as the radiology office's
  // program shows it; X-ray and CT by the number alone.
  static const char* const kSql[] = {
      "SELECT Interpretation FROM RADIOLOGY..tbXRResult WHERE RequestNum = ?",
      "SELECT Interpretation FROM RADIOLOGY..tbCTResult WHERE RequestNum = ?",
      ("SELECT IFNULL(E.FormType, '') AS FormType, U.* FROM RADIOLOGY..tbUlResult U "
       "INNER JOIN BUILD_FILE..tbCoUltraExam E ON U.ItemCode = E.UltraExamID WHERE U.RequestNum = ?")};
  // Rejecting any other kind before the query keeps the array index inside 0..2.
  if (kind < 1 || kind > 3)
    throw db::Error(QStringLiteral("There is no radiology result of kind ") + QString::number(kind) +
                    QStringLiteral("."));
  return sqlConnection().query(QString::fromLatin1(kSql[kind - 1]), {requestNum});
}

db::Recordset GetHeartResults(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..Nurse_GetHrt"), {idNum});
}

db::Recordset GetHeartPackageExams(const QString& idNum, const QString& requestNum) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_HS_Result_PackageExams"), {idNum, requestNum});
}

// The procedure name is called exactly as the caller passes it, with the admission number as its
// only argument.
db::Recordset GetDepartmentResults(const QString& procedure, const QString& idNum) {
  return sqlConnection().call(procedure, {idNum});
}
