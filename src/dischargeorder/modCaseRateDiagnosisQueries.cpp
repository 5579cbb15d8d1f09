/*
 * Runs the statements the case-rate diagnosis grid restores from, on the shared connection, each
 * bound to the values it is given and returned as a recordset. The posted procedures and the saved
 * diagnoses come from stored procedures through call(). The saved case-rate lines are read from
 * tbPxICDRVS through query() with positional parameters.
 */
#include "dischargeorder/modCaseRateDiagnosisQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetCurrentPostedProcedures(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("Station..sp_Get_Patient_CurrentPostedProcedure"), {idNum});
}

db::Recordset GetSavedDiagnoses(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..Nurse_GetICDDiagnosis"), {idNum});
}

// ORDER BY LineID with LIMIT 1 returns the earliest saved line for the code, and no row when
// nothing matches.
db::Recordset GetSavedCaseRateLineByICD(const QString& idNum, const QString& icdCode) {
  return sqlConnection().query(QStringLiteral("SELECT ICD, RVS AS rvs, CASETYPE AS CaseType FROM STATION..tbPxICDRVS "
                                              "WHERE IDNUM = ? AND ICD = ? ORDER BY LineID LIMIT 1"),
                               {idNum, icdCode});
}

db::Recordset GetSavedCaseRateLineByRVS(const QString& idNum, const QString& rvsCode) {
  return sqlConnection().query(QStringLiteral("SELECT ICD, RVS AS rvs, CASETYPE AS CaseType FROM STATION..tbPxICDRVS "
                                              "WHERE IDNUM = ? AND RVS = ? ORDER BY LineID LIMIT 1"),
                               {idNum, rvsCode});
}

db::Recordset GetSavedCaseRateLines(const QString& idNum) {
  return sqlConnection().query(
      QStringLiteral("SELECT ICD, RVS AS rvs, CASETYPE AS CaseType, ICDDESCRIPTION, "
                     "RVSDESCRIPTION FROM STATION..tbPxICDRVS WHERE IDNUM = ? ORDER BY LineID"),
      {idNum});
}
