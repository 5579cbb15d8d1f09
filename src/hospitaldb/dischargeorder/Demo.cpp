#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

const char* const kStatements[] = {
    // The packages show every fee rule: a first case rate (amount less
    // the professional fee), a second case rate at 50 percent of the whole
    // amount by the two shares, the shares left NULL (the whole amount
    // each), a NULL amount (counted 0), and a package that may not be a
    // second case rate.
    "INSERT INTO MEDICARE..tbMedPackage (PackageID, Package, Amount, PF, HCIPercentage, PFPercentage, "
    "CaseRatePercentage, isAllowSecondCR) VALUES "
    "('P001', 'NEONATAL SEPSIS', 11700, 3510, 70, 30, 100, 1), "
    "('P002', 'Newborn Care Package', 1750, NULL, NULL, NULL, NULL, 0), "
    "('P003', 'NEONATAL JAUNDICE', 8000, 2400, 35, 15, 50, 1), "
    "('P004', 'CIRCUMCISION', NULL, 3000, NULL, NULL, NULL, 1), "
    "('P005', 'PRETERM CARE', 6000, 1800, NULL, NULL, 50, 1)",
    "INSERT INTO MEDICARE..tbMed_MedicalCaseRates (ICDCode, PackageID, Description, Status) VALUES "
    "('P36.9', 'P001', 'BACTERIAL SEPSIS OF NEWBORN, UNSPECIFIED', '1'), "
    "('P59.9', 'P003', 'Neonatal jaundice, unspecified', '1'), "
    "('Z38.0', 'P002', 'SINGLETON, BORN IN HOSPITAL', '1'), "
    "('P07.3', 'P005', 'OTHER PRETERM INFANTS', '0'), "
    "('P05.9', 'P005', 'SLOW FETAL GROWTH, UNSPECIFIED', '1')",
    // P05.9 has a case rate but is missing from the master file; P22.1 is
    // in the master file without a case rate.
    "INSERT INTO BUILD_FILE..tbICDDiagMain (Code, Description) VALUES "
    "('P36.9', 'Bacterial sepsis of newborn, unspecified'), "
    "('P59.9', 'NEONATAL JAUNDICE, UNSPECIFIED'), "
    "('Z38.0', 'SINGLETON, BORN IN HOSPITAL'), "
    "('P07.3', 'OTHER PRETERM INFANTS'), "
    "('P22.1', 'Transient tachypnoea of newborn')",
    // The RVS list: a circumcision with a case-rate description of its own,
    // an exchange transfusion without one; 54160 has a case rate but is
    // not on the list.
    "INSERT INTO MEDICARE..tbMedRVS (node_key, Description, Unit) VALUES "
    "('54150', 'CIRCUMCISION, USING CLAMP OR OTHER DEVICE', 12), "
    "('36450', 'Exchange transfusion, blood; newborn', 40.5)",
    "INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, PackageID, Description) VALUES "
    "('54150', 'P004', 'Circumcision, newborn'), "
    "('54160', 'P004', 'CIRCUMCISION, SURGICAL EXCISION')",
    // The discharge orders the demo's windows open on, beyond those of
    // the chart's doors: the baby discharged this morning, whose order
    // Billing processed (a final order counts as sent as well, so her
    // requests and charges stay as they were), one forwarded, one revoked.
    "UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'P', ProcessedDate = '2026-12-12 07:45:00' "
    "WHERE IDNUM = '2612004'",
    "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, OperationDate, "
    "procedures, FinalDiagnosis, medicalfees, Remarks, Noticedate, UserID) VALUES "
    "('2612012', 'Y', '2026-12-11 10:00:00', '2026-12-11', '2026-12-10 02:00:00', 'LOW SEGMENT CESAREAN SECTION', "
    "'G1P1 POST CESAREAN', '', '', '2026-12-11 10:01:00', 'NURSE'), "
    "('2612009B', 'R', '2026-12-12 06:00:00', '2026-12-12', NULL, '', 'WELL BABY', '', 'Sent by mistake', "
    "'2026-12-12 06:01:00', 'NURSE') ON CONFLICT DO NOTHING",
    // The PhilHealth member's claim form 4 still lacks a requirement.
    "INSERT INTO STATION..tbCF4MissingRequirement (IdNum, Requirement) VALUES "
    "('2612003', 'Course in the ward: no entry for the last day')",
};

}  // namespace

// The case-rate master data and the discharge orders of the demo; the
// saved professional fees of the preliminary order (a first-case-rate
// doctor, another doctor with a fee, one typed by name without a code and
// without a fee) and the descriptions kept for two codes, which the
// case-rate window shows where case rates are on.
void seedDischargeOrderDemo(db::Connection& conn) {
  for (const char* s : kStatements) conn.execute(QLatin1String(s));
  conn.execute(QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, "
                              "CASETYPE) VALUES "
                              "(?, 'D002', 'LIM, GRACE TAN', 3510, 1, '1'), "
                              "(?, 'D003', 'SANTOS, MIGUEL CRUZ', 1500, 2, ''), "
                              "(?, '0', 'DELA CRUZ, ANA', 0, 3, NULL)"),
               {demo::kCaseRateFeesPatient, demo::kCaseRateFeesPatient, demo::kCaseRateFeesPatient});
  conn.execute(
      QStringLiteral("INSERT INTO STATION..TBPHICSUBDESC (CODE, SubDesc, \"Order\") VALUES "
                     "('P36.9', 'EARLY ONSET NEONATAL SEPSIS', 2), "
                     "('P36.9', 'LATE ONSET NEONATAL SEPSIS', 1), "
                     "('P59.9', 'BREAST MILK JAUNDICE', 1)"));
}

// The RIQ profile's case-rate order: case rates on; the attending doctor
// of the baby with saved professional fees (her row shows in blue); the
// doctors of a baby without an order (attending doctor 2 is also her
// admitting doctor, two additional doctors).
void seedCaseRateRiqProfile(db::Connection& conn) {
  conn.execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET DOrderCaseRate = 1"));
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = 'D002' WHERE IdNum = ?"),
               {demo::kCaseRateFeesPatient});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr1 = 'D002', AttendingDr2 = 'D003', "
                              "AdmittingDr = 'D003', ReferringDr = 'D001', AttendingDr3 = 'D005', "
                              "AttendingDr8 = 'D004' WHERE IdNum = ?"),
               {demo::kCaseRateDoctorsPatient});
}

}  // namespace hospitaldb
