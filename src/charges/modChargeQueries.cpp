#include "charges/modChargeQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

QString GetNextChargeSlip() {
  return sqlConnection()
      .query(QStringLiteral("SELECT Chargeslip FROM STATION..tbNURChargeSlip"))
      .firstValue(QStringLiteral("Chargeslip"))
      .toString();
}

db::Recordset GetPatientClaimSlips(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ClaimSlip"), {stationId});
}

db::Recordset GetAdmissionPackages(int packageType) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Get_AdmPackages"), {packageType});
}

db::Recordset GetAdmissionPackageItems(const QString& packageId, int packageType) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Get_ADMPackage_Items"), {packageId, packageType});
}
