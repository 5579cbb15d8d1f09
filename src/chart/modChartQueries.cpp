#include "chart/modChartQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

std::optional<AdmissionMembership> GetAdmissionMembership(const QString& idNum) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), {idNum.trimmed()});
  if (rs.empty()) return std::nullopt;
  return AdmissionMembership{rs.at(0, QStringLiteral("Membership")).toString(),
                             rs.at(0, QStringLiteral("ADMType")).toString()};
}

std::optional<QString> GetPatientPhilhealthFlag(const QString& hospNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT IFNULL(Philhealth, '0') AS Philhealth FROM PATIENT_DATA..tbMaster2 WHERE HospNum = ?"),
      {hospNum.trimmed()});
  if (rs.empty()) return std::nullopt;
  return rs.at(0, QStringLiteral("Philhealth")).toString();
}
