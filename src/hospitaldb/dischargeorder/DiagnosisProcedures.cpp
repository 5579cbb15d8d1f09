#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The procedures posted to an admission: its charge lines whose item is an
// RVS code, one row per code, under the headings of the case-rate order's
// procedures grid. The professional fee is what was charged under the
// doctors' revenue (PF), the hospital fee the rest; the operation date is
// the first posting.
db::Recordset currentPostedProcedures(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral("SELECT b.ItemID AS \"RVS Code\", MIN(b.Description) AS \"Description\", "
                     "MIN(r.Unit) AS \"RUV Points\", MIN(b.TransDate) AS \"Operation Date\", "
                     "SUM(CASE WHEN b.RevenueID = 'PF' THEN 0 ELSE IFNULL(b.Amount, 0) END) AS \"Hospital Fee\", "
                     "SUM(CASE WHEN b.RevenueID = 'PF' THEN IFNULL(b.Amount, 0) ELSE 0 END) AS \"Professional Fee\", "
                     "(SELECT MIN(pk.Package) FROM MEDICARE..tbMed_Procedures mp "
                     "JOIN MEDICARE..tbMedPackage pk ON pk.PackageID = mp.PackageID "
                     "WHERE mp.RVSCode = b.ItemID) AS \"Case Rate\" "
                     "FROM BILLING..tbBillDailyBill b JOIN MEDICARE..tbMedRVS r ON r.node_key = b.ItemID "
                     "WHERE b.IdNum = ? GROUP BY b.ItemID ORDER BY MIN(b.TransDate), b.ItemID"),
      {serverKey(a[0])});
}

// The admission's coded diagnoses in their order, the code first.
db::Recordset getICDDiagnosis(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT DIAGNOSISID AS ICD, PRIMARYDIAGNOSIS FROM PATIENT_DATA..TBPATIENTDIAGNOSIS "
                                   "WHERE IDNUM = ? ORDER BY ORDERNUMBER, DiagnosisLineID"),
                    {serverKey(a[0])});
}

}  // namespace

void registerCaseRateDiagnosisProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("Station..sp_Get_Patient_CurrentPostedProcedure"), {"@IdNum"},
                      currentPostedProcedures);
  registry.addReading(QStringLiteral("STATION..Nurse_GetICDDiagnosis"), {"@IdNum"}, getICDDiagnosis);
}

}  // namespace hospitaldb
