/*
 * Reads case-rate, diagnosis, package and procedure data through the shared connection, one
 * parameterised statement per call. Each single-key lookup asks for at most one row with LIMIT 1.
 * The list lookups all go through queryByCodes, which splits the codes into parts of 256, binds
 * each part into an IN list padded to a power of two, and adds each later part's rows after the
 * first part's. Nothing is cached and no state is kept between calls.
 */
#include "dischargeorder/modCaseRateQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

namespace {

// A longer list is read in parts: far below either engine's limit of bound
// values, and more codes than a grid holds.
constexpr qsizetype kCodesPerStatement = 256;

// Runs a statement whose "%1" is a list of places, one per code. The list
// is padded to a power of two with the first code again (which finds
// nothing more), so a handful of statement texts serve every grid and the
// engines' caches of prepared statements stay small.
db::Recordset queryByCodes(const QString& sql, const QStringList& codes) {
  // For an empty code list the loop never runs, so this default Recordset is returned and no
  // statement reaches the database.
  db::Recordset all;
  // start steps 0, 256, 512; 600 codes run as parts of 256, 256 and 88.
  for (qsizetype start = 0; start < codes.size(); start += kCodesPerStatement) {
    // mid stops at the list's end, so only the last part can be shorter.
    const QStringList part = codes.mid(start, kCodesPerStatement);
    // Smallest power of two not below the part's size: 88 codes give 128 places, 3 give 4, 1 gives
    // 1 and 256 stay 256.
    qsizetype places = 1;
    while (places < part.size()) places *= 2;
    db::Params values;
    values.reserve(size_t(places));
    // Places past the part's end take the part's first code: codes a, b, c with 4 places bind a,
    // b, c, a.
    for (qsizetype i = 0; i < places; ++i) values.emplace_back(part.at(i < part.size() ? i : 0));
    // "%1" becomes as many "?" as places, joined by ", ", so 4 places give "?, ?, ?, ?".
    const db::Recordset rows =
        sqlConnection().query(sql.arg(QStringList(places, QStringLiteral("?")).join(QStringLiteral(", "))), values);
    // The first part's recordset is taken whole, so its columns become the result's.
    if (start == 0) {
      all = rows;
      continue;
    }
    // Every part runs the same statement text, so each row's columns line up with the first part's
    // and are copied cell by cell.
    for (int r = 0; r < rows.RecordCount(); ++r) {
      std::vector<db::Value> row;
      for (int c = 0; c < rows.FieldCount(); ++c) row.push_back(rows.at(r, c));
      all.addRow(std::move(row));
    }
  }
  return all;
}

}  // namespace

db::Recordset GetCaseRateRow(const QString& icdCode) {
  return sqlConnection().query(
      QStringLiteral("SELECT PackageID, Description FROM MEDICARE..tbMed_MedicalCaseRates WHERE ICDCode = ? LIMIT 1"),
      {icdCode});
}

// Only whether a row exists matters. Status is compared with the text '1', so an inactive or
// missing case rate gives an empty recordset.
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

// Both statements alias the chosen percentage as Share, so callers read one column either way. A
// NULL Amount or PF reads as 0, and a NULL percentage reads as 100.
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

// The LEFT JOIN keeps the RVS row even when no procedure matches. IFNULL then falls back to the
// RVS description.
db::Recordset GetRVSRow(const QString& rvsCode) {
  return sqlConnection().query(QStringLiteral("SELECT IFNULL(mp.Description, rvs.Description) AS Description, "
                                              "rvs.Unit AS Unit "
                                              "FROM MEDICARE..tbMedRVS rvs "
                                              "LEFT JOIN MEDICARE..tbMed_Procedures mp ON mp.RVSCode = rvs.node_key "
                                              "WHERE rvs.node_key = ? LIMIT 1"),
                               {rvsCode});
}

// Keyed by admission and code together.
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

// An empty recordset means the admission has no actual claim row.
db::Recordset GetActualClaimRow(const QString& idNum) {
  return sqlConnection().query(QStringLiteral("SELECT 1 FROM MEDICARE..TBMEDACTUAL WHERE IDNUM = ? LIMIT 1"), {idNum});
}

db::Recordset GetCaseRateRows(const QStringList& icdCodes) {
  return queryByCodes(QStringLiteral("SELECT ICDCode, PackageID, Description FROM MEDICARE..tbMed_MedicalCaseRates "
                                     "WHERE ICDCode IN (%1)"),
                      icdCodes);
}

db::Recordset GetICDDiagnosisRows(const QStringList& icdCodes) {
  return queryByCodes(QStringLiteral("SELECT Code, Description FROM BUILD_FILE..tbICDDiagMain WHERE Code IN (%1)"),
                      icdCodes);
}

// HCIShare and PFShare come side by side, unlike GetPackageFeesRow's single Share, so one pass
// serves either share.
db::Recordset GetMedPackageRows(const QStringList& packageIds) {
  return queryByCodes(QStringLiteral("SELECT PackageID, Package, isAllowSecondCR, IFNULL(Amount, 0) AS Amount, "
                                     "IFNULL(PF, 0) AS PF, IFNULL(HCIPercentage, 100) AS HCIShare, "
                                     "IFNULL(PFPercentage, 100) AS PFShare, "
                                     "IFNULL(CaseRatePercentage, 100) AS CaseRatePercentage "
                                     "FROM MEDICARE..tbMedPackage WHERE PackageID IN (%1)"),
                      packageIds);
}

db::Recordset GetRVSPackageRows(const QStringList& rvsCodes) {
  return queryByCodes(QStringLiteral("SELECT RVSCode, PackageID FROM MEDICARE..tbMed_Procedures WHERE RVSCode IN (%1)"),
                      rvsCodes);
}

// The code column is rvs.node_key aliased as Code, the key the IN list matches.
db::Recordset GetRVSRows(const QStringList& rvsCodes) {
  return queryByCodes(QStringLiteral("SELECT rvs.node_key AS Code, IFNULL(mp.Description, rvs.Description) AS "
                                     "Description, rvs.Unit AS Unit "
                                     "FROM MEDICARE..tbMedRVS rvs "
                                     "LEFT JOIN MEDICARE..tbMed_Procedures mp ON mp.RVSCode = rvs.node_key "
                                     "WHERE rvs.node_key IN (%1)"),
                      rvsCodes);
}
