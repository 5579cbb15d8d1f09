/*
 * Thin wrappers that each send one statement or stored procedure on the shared connection and
 * return its recordset, or one value from it. Lookups return std::nullopt when no row came back,
 * so a caller can tell a missing record from an empty value. Admission and request numbers are
 * trimmed before binding; the dialyzer prefix and station are bound untouched.
 */
#include "requests/modHemodialysis.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

db::Recordset SearchDialyzers(const QString& descriptionPrefix) {
  return sqlConnection().query(
      QStringLiteral("SELECT DialyzerID AS Code, Description FROM HEMODIALYSIS..tbHemoDialyzer "
                     "WHERE %1 ORDER BY Description")
          .arg(hospitaldb::sql::startsWith(QStringLiteral("Description"), QStringLiteral("?"))),
      {descriptionPrefix});
}

std::optional<QString> GetPatientClass(const QString& idNum) {
  const db::Recordset rs = sqlConnection().query(QStringLiteral("SELECT IFNULL(PatientClass, '') AS PatientClass "
                                                                "FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?"),
                                                 {idNum.trimmed()});
  // IFNULL turns a NULL class into an empty text, so a record that exists always gives a value;
  // only a missing record gives none.
  if (rs.empty()) return std::nullopt;
  return rs.first()["PatientClass"].toString();
}

std::optional<db::Value> GetPendingHemodialysis(const QString& idNum) {
  // A blank or NULL RecordStatus counts as pending, and LIMIT 1 keeps one row when there are
  // several.
  const db::Recordset rs =
      sqlConnection().query(QStringLiteral("SELECT TransDate FROM HEMODIALYSIS..tbHemo_Communication "
                                           "WHERE IdNum = ? AND TRIM(IFNULL(RecordStatus, '')) = '' LIMIT 1"),
                            {idNum.trimmed()});
  if (rs.empty()) return std::nullopt;
  return rs.first()["TransDate"];
}

QString SaveHemodialysisRequest(const hospitaldb::HemodialysisRequest& request) {
  // The procedure's answer is read from row 0, column 0 as the new request number.
  return sqlConnection()
      .call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"),
            hospitaldb::hemodialysisRequestValues(request))
      .at(0, 0)
      .toString();
}

db::Recordset GetHemodialysisRequests(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {stationId});
}

void RevokeHemodialysisRequest(const QString& requestNum) {
  sqlConnection().call(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"), {requestNum.trimmed()});
}
