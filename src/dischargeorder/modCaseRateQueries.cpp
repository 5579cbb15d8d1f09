#include "dischargeorder/modCaseRateQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetCaseRateRow(const QString& icdCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT PackageID, Description FROM MEDICARE..tbMed_MedicalCaseRates WHERE ICDCode = ? LIMIT 1"),
      {icdCode});
}

db::Recordset GetActiveCaseRateRow(const QString& icdCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT 1 FROM MEDICARE..tbMed_MedicalCaseRates WHERE ICDCode = ? AND Status = '1' LIMIT 1"),
      {icdCode});
}

db::Recordset GetICDDiagnosisRow(const QString& icdCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT Description FROM BUILD_FILE..tbICDDiagMain WHERE Code = ? LIMIT 1"), {icdCode});
}

db::Recordset GetMedPackageRow(const QString& packageId) {
  return sqlConnection().query(
      QStringLiteral("SELECT Package, isAllowSecondCR FROM MEDICARE..tbMedPackage WHERE PackageID = ? LIMIT 1"),
      {packageId});
}

db::Recordset GetPackageFeesRow(const QString& packageId, bool doctorsShare) {
  return sqlConnection().query(doctorsShare ? QStringLiteral("SELECT IFNULL(Amount, 0) AS Amount, IFNULL(PF, 0) AS PF, "
                                                             "IFNULL(PFPercentage, 100) AS Share, "
                                                             "IFNULL(CaseRatePercentage, 100) AS CaseRatePercentage "
                                                             "FROM MEDICARE..tbMedPackage WHERE PackageID = ? LIMIT 1")
                                            : QStringLiteral("SELECT IFNULL(Amount, 0) AS Amount, IFNULL(PF, 0) AS PF, "
                                                             "IFNULL(HCIPercentage, 100) AS Share, "
                                                             "IFNULL(CaseRatePercentage, 100) AS CaseRatePercentage "
                                                             "FROM MEDICARE..tbMedPackage WHERE PackageID = ? LIMIT 1"),
                               {packageId});
}

db::Recordset GetRVSPackageRow(const QString& rvsCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT PackageID FROM MEDICARE..tbMed_Procedures WHERE RVSCode = ? LIMIT 1"), {rvsCode});
}

db::Recordset GetRVSRow(const QString& rvsCode) {
  return sqlConnection().query(QStringLiteral("SELECT IFNULL(mp.Description, rvs.Description) AS Description, "
                                              "rvs.Unit AS Unit "
                                              "FROM MEDICARE..tbMedRVS rvs "
                                              "LEFT JOIN MEDICARE..tbMed_Procedures mp ON mp.RVSCode = rvs.node_key "
                                              "WHERE rvs.node_key = ? LIMIT 1"),
                               {rvsCode});
}

db::Recordset GetSavedICDRow(const QString& idNum, const QString& icdCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT ICDDESCRIPTION FROM STATION..tbPxICDRVS WHERE IDNUM = ? AND ICD = ? LIMIT 1"),
      {idNum, icdCode});
}

db::Recordset GetSavedRVSRow(const QString& idNum, const QString& rvsCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT RVSDESCRIPTION FROM STATION..tbPxICDRVS WHERE IDNUM = ? AND RVS = ? LIMIT 1"),
      {idNum, rvsCode});
}

db::Recordset GetActualClaimRow(const QString& idNum) {
  return sqlConnection().query(QStringLiteral("SELECT 1 FROM MEDICARE..TBMEDACTUAL WHERE IDNUM = ? LIMIT 1"), {idNum});
}
