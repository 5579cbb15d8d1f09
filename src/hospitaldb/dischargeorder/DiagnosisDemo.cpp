#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The RIQ profile codes the final diagnoses. The baby without an order has
// two procedures posted (a circumcision with its case-rate package, its
// doctor's fee charged apart, and an exchange transfusion without one);
// the baby with saved fees has a stored set as a save leaves it: sepsis as
// the first case rate, jaundice as the second with the package's second
// fees, two more diagnoses untagged (the last with a package that
// may not be a second case rate).
void seedCaseRateDiagnosisRiqProfile(db::Connection& conn) {
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET UseICDNurseDischarge = 1"));
  const QString posted = QString::fromLatin1(demo::kCaseRateDoctorsPatient);
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, "
                              "Quantity, Amount, TransDate, UserID, StationID) VALUES "
                              "(?, 'OR0001', 'DR', '54150', 'CIRCUMCISION', 1, 4500, '2026-12-10 09:00:00', 'NURSE', "
                              "'TAVO'), "
                              "(?, 'PF0001', 'PF', '54150', 'CIRCUMCISION', 1, 3000, '2026-12-10 09:05:00', 'NURSE', "
                              "'TAVO'), "
                              "(?, 'OR0002', 'DR', '36450', 'EXCHANGE TRANSFUSION', 1, 12250, "
                              "'2026-12-11 14:00:00', 'NURSE', 'TAVO')"),
               {posted, posted, posted});
  const QString saved = QString::fromLatin1(demo::kCaseRateFeesPatient);
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, "
                              "PRIMARYDIAGNOSIS) VALUES (?, 'P36.9', 1, '1'), (?, 'P59.9', 2, '0'), "
                              "(?, 'P22.1', 3, '0'), (?, 'Z38.0', 4, '0')"),
               {saved, saved, saved, saved});
  conn.execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, "
                              "RVSDESCRIPTION) VALUES "
                              "(?, '1', '', 'P36.9', 'LATE ONSET NEONATAL SEPSIS', ''), "
                              "(?, '2', '', 'P59.9', 'BREAST MILK JAUNDICE', ''), "
                              "(?, '', '', 'P22.1', 'TRANSIENT TACHYPNOEA OF NEWBORN', ''), "
                              "(?, '', '', 'Z38.0', 'SINGLETON, BORN IN HOSPITAL', '')"),
               {saved, saved, saved, saved});
}

}  // namespace hospitaldb
