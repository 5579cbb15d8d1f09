#include "db/Connection.h"
#include "db/ProcedureRegistry.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The receivable update: the accounts billing has invoiced, which take no
// more late charges.
void addReceivableInvoices(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- One row per admission or visit whose account billing has invoiced.
CREATE TABLE BILLING.tbBillInvoice (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  InvoiceNumber TEXT,
  InvoiceDate TEXT
);
)sql"));
}

namespace {

// The candidates of a receivable update: admissions ("A") or visits ("O")
// that are discharged or billed, in the list's six columns, by the typed
// admission number, else hospital number, else the start of the last
// name; with no key, every such admission. A key is matched as typed
// (letters in any case, trailing blanks not counting). "Cash Basis" is 1
// for a row billing holds on cash basis (what
// sp_Nurse_Check_Patient_If_CashBasis answers for it), so the list colours
// its rows without a call per row.
db::Recordset getRecievablePatients(db::Connection& conn, const db::Params& a) {
  const bool inPatient = serverKey(a[0]).trimmed().compare(QLatin1String("O"), Qt::CaseInsensitive) != 0;
  const QString lastName = serverKey(a[1]).trimmed();
  const QString hospNum = serverKey(a[2]).trimmed();
  const QString idNum = serverKey(a[3]).trimmed();
  const QString table =
      inPatient ? QStringLiteral("PATIENT_DATA..tbPatient") : QStringLiteral("PATIENT_DATA..tbOutPatient");
  QString where;
  db::Params keys;
  // By name the master is read first, through its name index.
  QString join = table + QStringLiteral(" P JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum");
  if (!idNum.isEmpty()) {
    where = QStringLiteral("P.IdNum = ?");
    keys = {idNum};
  } else if (!hospNum.isEmpty()) {
    where = QStringLiteral("P.HospNum = ?");
    keys = {hospNum};
  } else if (!lastName.isEmpty()) {
    // A pattern bound at run time is no index range to either engine: the
    // names from the key up to the key followed by the highest character
    // are, and the pattern keeps the answer to names that start with it.
    where = QStringLiteral("M.LastName >= ?1 AND M.LastName < ?2 AND ") +
            sql::startsWith(QStringLiteral("M.LastName"), QStringLiteral("?1")) +
            QStringLiteral(" AND P.HospNum = M.HospNum");
    keys = {lastName, lastName + QChar(0xFFFF)};
    join = QStringLiteral("PATIENT_DATA..tbMaster M CROSS JOIN ") + table + QStringLiteral(" P");
  } else {
    where = QStringLiteral("1 = 1");
  }
  const QString sql =
      QStringLiteral(
          "SELECT P.HospNum AS \"Hospital #\", P.IdNum AS \"Admission #\", %1 AS \"Patient Name\", "
          "P.AdmissionDate AS \"Admission Date\", P.DischargeDate AS \"Discharged Date\", "
          "P.BillingDate AS \"Billing Date\", "
          "CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 T "
          "WHERE T.IdNum = P.IdNum AND IFNULL(T.OkeyTAVO, 1) = 0) THEN 1 ELSE 0 END AS \"Cash Basis\" "
          "FROM %2 WHERE %3 AND (NOT %4 OR NOT %5) "
          "ORDER BY M.LastName, M.FirstName, P.IdNum")
          .arg(sql::patientName(QStringLiteral("M")), join, where, sql::noDate(QStringLiteral("P.DischargeDate")),
               sql::noDate(QStringLiteral("P.BillingDate")));
  return conn.query(sql, keys);
}

// A row when billing holds the admission's (or visit's) ward charges on
// cash basis.
db::Recordset checkPatientIfCashBasis(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT IdNum FROM PATIENT_DATA..tbPatient2 "
                                   "WHERE IdNum = ? AND IFNULL(OkeyTAVO, 1) = 0"),
                    {serverKey(a[0])});
}

// IsReceivableUpdate 1 while billing has not invoiced the account, 0 once
// it has; no row for an admission or visit not on file.
db::Recordset checkPatientForReceivableUpdate(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM BILLING..tbBillInvoice I "
                                   "WHERE I.IdNum = A.IdNum) THEN 0 ELSE 1 END AS IsReceivableUpdate FROM ("
                                   "SELECT IdNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?1 "
                                   "UNION ALL SELECT IdNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?1) A"),
                    {serverKey(a[0])});
}

}  // namespace

void registerReceivableProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Get_Recievable_NUPatient"),
                      {"@Type", "@LastName", "@HospNum", "@IdNum"}, getRecievablePatients);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Check_Patient_If_CashBasis"), {"@IdNum", "@PatientType"},
                      checkPatientIfCashBasis);
  registry.addReading(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"), {"@IdNum"},
                      checkPatientForReceivableUpdate);
}

namespace {

// Discharged and billed patients of the receivable update: an in-patient
// discharged with a company account and a diet, one billed, one on cash
// basis, one invoiced; an emergency visit discharged, one billed. The
// discharged in-patient has a service and a medicine posted and a service
// revoked; the visit a service.
const char* const kReceivableDemo[] = {
    "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, "
    "Address, BloodType, AccountNum) VALUES "
    "('RV-0901', 'VILLANUEVA', 'BABY GIRL', 'SANTOS', 'F', '2026-11-20 03:10:00', 'S', '12 Rizal Ave., Pasay', 'B+', "
    "'RV-0901'), "
    "('RV-0902', 'VILLAR', 'BABY BOY', 'CRUZ', 'M', '2026-11-22 14:40:00', 'S', '3 Mabini St., Manila', NULL, "
    "'RV-0902'), "
    "('RV-0903', 'VILLAMOR', 'BABY GIRL', 'DIAZ', 'F', '2026-11-25 06:00:00', 'S', '8 Luna St., Pasig', NULL, "
    "'RV-0903'), "
    "('RV-0904', 'VILLEGAS', 'BABY BOY', 'REYES', 'M', '2026-11-26 09:00:00', 'S', '4 Aurora Blvd., Quezon City', "
    "NULL, 'RV-0904'), "
    "('RV-0905', 'VILLAFLOR', 'BABY BOY', 'LIM', 'M', '2026-12-01 18:00:00', 'S', '2 Kalaw St., Manila', NULL, "
    "'RV-0905') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, "
    "AccountNum, AttendingDr1, AttendingDr2, AdmittingDr) VALUES "
    "('2611301', 'RV-0901', '2026-11-20 03:30:00', '2026-11-27 10:00:00', NULL, 'NB-101', 'C0002', 'D002', 'D003', "
    "'D002'), "
    "('2611302', 'RV-0902', '2026-11-22 15:00:00', '2026-11-28 09:00:00', '2026-11-29 08:00:00', 'NB-102', "
    "'RV-0902', 'D003', NULL, 'D003'), "
    "('2611303', 'RV-0903', '2026-11-25 06:30:00', '2026-12-01 11:00:00', NULL, 'NICU-1', 'RV-0903', 'D002', NULL, "
    "'D002'), "
    "('2611304', 'RV-0904', '2026-11-26 09:30:00', '2026-12-02 08:00:00', '2026-12-03 09:00:00', 'NB-101', "
    "'RV-0904', 'D002', NULL, 'D002') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, DietID, OkeyTAVO) VALUES "
    "('2611301', 'BF', 1), ('2611302', NULL, 1), ('2611303', NULL, 0), ('2611304', NULL, 1) ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, ADMDiagnosis) VALUES "
    "('2611301', 'NEONATAL JAUNDICE'), ('2611302', 'TERM NEWBORN') ON CONFLICT DO NOTHING",
    "INSERT INTO BILLING..tbBillInvoice (IdNum, InvoiceNumber, InvoiceDate) VALUES "
    "('2611304', 'INV-000451', '2026-12-04 10:00:00') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, "
    "AccountNum, Doctor1, Doctor3) VALUES "
    "('2612305B', 'RV-0905', '2026-12-01 18:20:00', '2026-12-01 23:00:00', NULL, 'ER', 'RV-0905', 'D003', 'D002'), "
    "('2612306B', 'RV-0902', '2026-12-05 07:00:00', '2026-12-05 09:00:00', '2026-12-05 12:00:00', 'ER', "
    "'RV-0902', 'D002', NULL) ON CONFLICT DO NOTHING",
    "INSERT INTO STATION..tbNurseLogBook (LogID, IDNum, HospNum, ReferenceNum, RevenueID, ItemID, Description, "
    "Quantity, Amount, TransDate, UserID, StationID, RoomID, ARCode, PackageID, ChargeType, PatientType, "
    "DebitCredit, SupervisorID, Remarks) VALUES "
    "(1301, '2611301', 'RV-0901', 'C0001301', 'SV', 'SV001', 'NEBULIZATION', 1, 100, '2026-11-26 08:10:00', "
    "'NURSE', 'TAVO', 'NB-101', NULL, NULL, 'X', 'I', 'D', NULL, NULL), "
    "(1302, '2611301', 'RV-0901', 'C0001302', 'SV', 'SV002', 'PHOTOTHERAPY PER DAY', 1, 800, "
    "'2026-11-26 09:00:00', 'NURSE', 'TAVO', 'NB-101', NULL, NULL, 'X', 'I', 'D', NULL, NULL), "
    "(1303, '2611301', 'RV-0901', 'C0001302', 'SV', 'SV002', 'PHOTOTHERAPY PER DAY', -1, -800, "
    "'2026-11-26 10:00:00', 'SUPER', 'TAVO', 'NB-101', NULL, NULL, 'X', 'I', 'C', '', 'ORDER CANCELLED'), "
    "(1304, '2612305B', 'RV-0905', 'C0001304', 'SV', 'SV001', 'NEBULIZATION', 1, 100, '2026-12-01 19:00:00', "
    "'NURSE', 'TAVO', 'OPD', NULL, NULL, 'X', 'O', 'D', NULL, NULL)",
    "INSERT INTO BILLING..tbBillDailyBill (IdNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, "
    "TransDate, UserID, StationID, RoomID, ARCode, PackageID, DebitCredit) "
    "SELECT IDNum, HospNum, ReferenceNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
    "StationID, RoomID, ARCode, PackageID, DebitCredit FROM STATION..tbNurseLogBook WHERE IDNum = '2611301'",
    "INSERT INTO BILLING..tbBillOPDailyOut (IdNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, "
    "Amount, TransDate, UserID, StationID, RoomID, ARCode, PackageID, DebitCredit) "
    "SELECT IDNum, HospNum, ReferenceNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
    "StationID, RoomID, ARCode, PackageID, DebitCredit FROM STATION..tbNurseLogBook WHERE IDNum = '2612305B'",
    "INSERT INTO INVENTORY..tbInvStockCard (SequenceNumber, HospNum, IDNum, ItemId, TransDate, RefNum, Quantity, "
    "Amount, UserID, DosageID, LocationID, RoomID, RevenueID, TransType, PatientType, PackageID) VALUES "
    "(1301, 'RV-0901', '2611301', 'M0001', '2026-11-26 08:00:00', 'C0001303', -2, 240, 'NURSE', 'OD', '20', "
    "'NB-101', 'PH', NULL, 'I', NULL)",
};

}  // namespace

void seedReceivableDemo(db::Connection& conn) {
  for (const char* sql : kReceivableDemo) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
