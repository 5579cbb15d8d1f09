/*
 * Runs the chart's reads on the shared connection, each with its values bound, and keeps nothing
 * between calls. Admission and hospital numbers are trimmed before they are sent. An admission or
 * patient with no row comes back as an empty optional or recordset, not as an error.
 */
#include "chart/modChartQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

std::optional<AdmissionMembership> GetAdmissionMembership(const QString& idNum) {
  // Only the first row counts; any further row the procedure returns is ignored.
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

db::Recordset GetChargingCodes() {
  return sqlConnection().call(QStringLiteral("STATION..sp_NUR_ChargingCodes"));
}

db::Recordset GetAssessClinicalDepartments(const QString& idNum, bool withoutValidation) {
  // The flag goes as the text "1" or "0", not as a boolean value.
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"),
                              {idNum.trimmed(), withoutValidation ? QStringLiteral("1") : QStringLiteral("0")});
}

bool HasRemoteControlCharges(const QString& idNum) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("Station..sp_Check_RemoteControl_Charges"), {idNum.trimmed()});
  // Only the first row's Amount is read; an empty answer gives False without reading it.
  return !rs.empty() && rs.firstValue(QStringLiteral("Amount")).toDouble() > 0;
}
