/*
 * Sends the charge windows' reads and one claim-slip update to the database. Most calls run on
 * sqlConnection(); MarkClaimSlipPrinted takes the caller's connection so it joins the caller's
 * transaction. Each returns the procedure's or SELECT's recordset as is, except GetOnHand and
 * AnyClaimSlipsToPrint, which reduce it to a number or a flag.
 */
#include "charges/modChargeQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/StationPolls.h"

db::Recordset GetPatientClaimSlips(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ClaimSlip"), {stationId});
}

bool AnyClaimSlipsToPrint(const QString& stationId) {
  return hospitaldb::anyClaimSlipsToPrint(sqlConnection(), stationId);
}

void MarkClaimSlipPrinted(db::Connection& conn, const QString& idNum, const QString& userId) {
  // Every slip row of the admission is updated, whatever its present status; an admission with no
  // rows changes nothing.
  conn.execute(QStringLiteral("UPDATE BILLING..tbBillClaimSlip SET NurseID = ?, status = 'P' WHERE IDNum = ?"),
               {userId, idNum});
}

db::Recordset GetAdmissionPackages(int packageType) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Get_AdmPackages"), {packageType});
}

db::Recordset GetAdmissionPackageItems(const QString& packageId, int packageType) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Get_ADMPackage_Items"), {packageId, packageType});
}

qint64 GetOnHand(const QString& locationId, const QString& itemId) {
  const db::Recordset rs = sqlConnection().call(QStringLiteral("INVENTORY..Drug_Invent"), {locationId, itemId});
  // With no row the result is 0; otherwise the first row's OnHand is read as a double and cut
  // toward zero, so 12.7 gives 12.
  return rs.empty() ? 0 : qint64(rs.at(0, QStringLiteral("OnHand")).toDouble());
}

db::Recordset GetAdmissionTypeRow(const QString& idNum) {
  return sqlConnection().query(QStringLiteral("SELECT AdmissiontypeID FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?"),
                               {idNum});
}

db::Recordset GetMarkUpRow(const QString& admissionTypeId) {
  return sqlConnection().query(QStringLiteral("SELECT Markup FROM STATION..tbCoMarkUp WHERE AdmissionTypeID = ?"),
                               {admissionTypeId});
}

db::Recordset GetRevenueStockLocationRow(const QString& revenueId) {
  // The LEFT JOIN keeps the revenue row when no location's name matches its ItemName, and IFNULL
  // turns the missing LocationID into ''. Several locations sharing that name give several rows.
  return sqlConnection().query(
      QStringLiteral("SELECT IFNULL(b.LocationID, '') AS LocationID FROM BUILD_FILE..tbCoRevenueCode a "
                     "LEFT JOIN INVENTORY..tbInvLocation b ON a.ItemName = b.Location WHERE a.RevenueID = ?"),
      {revenueId});
}

db::Recordset GetItemUnrestrictedRow(const QString& itemId) {
  // A NULL Unrestricted reads as 0.
  return sqlConnection().query(
      QStringLiteral("SELECT IFNULL(Unrestricted, 0) AS value FROM INVENTORY..tbInvMaster WHERE ItemID = ?"), {itemId});
}
