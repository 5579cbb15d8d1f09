/*
 * Each function answers one pricing question with a single statement on the shared connection. The
 * statement is either a stored procedure called with its arguments in order, or a parameterized
 * SELECT run through the local query helper. Results go back untouched as recordsets, and the
 * caller reads a column or tests for an empty set. The "SELECT 1 AS Found" forms carry their
 * answer only in whether a row came back. Nothing here trims, retries or catches.
 */
#include "charges/modLookupQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

namespace {

// Converts the UTF-8 literal for the connection; the empty default serves statements without
// placeholders, such as the inventory switch's.
db::Recordset query(const char* sql, const db::Params& params = {}) {
  return sqlConnection().query(QString::fromUtf8(sql), params);
}

}  // namespace

db::Recordset GetARCodeRow(const QString& department, const QString& ward, const QString& kind) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Get_ARCodes"), {department, ward, kind});
}

db::Recordset GetLocationRow(const QString& location) {
  return query("SELECT IFNULL(InventoryType, '') AS InventoryType FROM INVENTORY..tbInvLocation WHERE LocationID = ?",
               {location});
}

db::Recordset GetDoctorRateRow(const QString& doctor, const QString& rateClass) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Doctors_Rate"), {doctor, rateClass});
}

db::Recordset GetDoctorBillRow(const QString& doctor) {
  // Uses the same filter as GetDoctorFeesRows, so this finds a row exactly when that list is not
  // empty; LIMIT 1 keeps the answer to a single row.
  return query(
      "SELECT 1 AS Found FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ? AND Status = 1 AND Amount > 0 "
      "LIMIT 1",
      {doctor});
}

db::Recordset GetDoctorFeesRows(const QString& doctor) {
  return query(
      "SELECT Description, Amount FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = ? AND Status = 1 AND Amount > 0 "
      "ORDER BY Description",
      {doctor});
}

db::Recordset GetOPDClassificationRow(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {idNum});
}

db::Recordset GetTambrelRow(const QString& idNum, const QString& patientType) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_TambrelType"), {idNum, patientType});
}

// The other revenues' section is their RevenueID.
db::Recordset GetMealSectionRow(const QString& itemCode) {
  return query(
      "SELECT IFNULL(SectionID, '') AS SectionID FROM BUILD_FILE..tbCoOtherRevenue "
      "WHERE RevenueID = 'NR' AND OtherRevenueID = ?",
      {itemCode});
}

db::Recordset GetPatientPackageRow(const QString& idNum) {
  // IFNULL folds a NULL PackageID into the empty text, so NULL and "" both count as no package.
  return query("SELECT 1 AS Found FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ? AND IFNULL(PackageID, '') <> ''",
               {idNum});
}

db::Recordset GetRevenueLocationRow(const QString& department) {
  // No row means the department is not on file; a row with "" means it is on file but has no
  // location.
  return query("SELECT IFNULL(LocationID, '') AS LocationID FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?",
               {department});
}

db::Recordset GetRevenueDRCRPRow(const QString& department) {
  return query("SELECT 1 AS Found FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ? AND DRCR = 'P'", {department});
}

db::Recordset GetPNFRow(const QString& itemCode) {
  return sqlConnection().call(QStringLiteral("STATION..CheckIfPNF"), {itemCode});
}

// "On or after the day" is the stored text from the start on: a stored
// "2026-12-10 23:30:00" is not before "2026-12-10", as its first ten
// characters are not.
db::Recordset GetAdmittedSinceRow(const QString& idNum, const QString& start) {
  // Only trailing blanks are removed; leading ones stay and take part in the text comparison.
  QString day = start;
  while (day.endsWith(QLatin1Char(' '))) day.chop(1);
  // The suffix test runs on the number as passed, so it relies on the caller having trimmed it.
  const char* sql = idNum.endsWith(QLatin1Char('B'))
                        ? "SELECT 1 AS Found FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND AdmissionDate >= ?"
                        : "SELECT 1 AS Found FROM PATIENT_DATA..tbPatient WHERE IDNum = ? AND AdmissionDate >= ?";
  return query(sql, {idNum, day});
}

db::Recordset GetValidPHICRow(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..CheckIfValidPHICPatient"), {idNum});
}

db::Recordset GetPharmacyRevenueRow(const QString& department) {
  return query("SELECT 1 AS Found FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ? AND StockCardRevenueID = 'PH'",
               {department});
}

db::Recordset GetInventorySwitch89Row() {
  // No row comes back when switch 89 is absent; a NULL value reads as 0.
  return query("SELECT IFNULL(KeyValue, 0) AS KeyValue FROM INVENTORY..tbInvSwitch WHERE IDKey = '89'");
}
