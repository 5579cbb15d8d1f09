#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What the department request gate and the chart's doors read besides the
// admission's own flags: the billing office's cash-basis holds on the
// imaging and women's-centre charges, and its holds on any other
// department's.
void createGateTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- The admission's permission for MRI and for the centre for women, kept
-- as the other departments' Okey flags are: 1 (or NULL) allows charges,
-- 0 puts the account on cash basis for that department.
ALTER TABLE PATIENT_DATA.tbPatient2 ADD COLUMN OkeyMRI INTEGER DEFAULT 1;
ALTER TABLE PATIENT_DATA.tbPatient2 ADD COLUMN OkeyMammo INTEGER DEFAULT 1;

-- The billing office's cash-basis hold on the account for a department
-- that has no flag of its own: one row per admission and department
-- while the hold lasts.
CREATE TABLE BILLING.tbBillDeptCashBasis (
  IdNum TEXT NOT NULL COLLATE NOCASE,
  RevenueID TEXT NOT NULL COLLATE NOCASE,
  PlacedDate TEXT,
  PlacedBy TEXT COLLATE NOCASE,
  PRIMARY KEY (IdNum, RevenueID)
);
)sql"));
}

namespace {

// The ward's remote-control rental: the item billing posts, and credits
// again (a negative amount) when the remote comes back.
const char* const kRemoteControlItem = "NC090";

// Whether billing holds the admission's account on cash basis for the
// department (CashBasis 1 or 0) and the department's name and " Charges";
// no row for a department billing neither holds nor knows.
db::Recordset checkOtherDeptIfCashBasis(db::Connection& conn, const db::Params& a) {
  const db::Params key = {serverKey(a[0]), serverKey(a[1])};
  db::Recordset held =
      conn.query(QStringLiteral("SELECT 1 AS CashBasis, COALESCE(r.ItemName, CAST(c.RevenueID AS TEXT)) || ' Charges' "
                                "AS Department FROM BILLING..tbBillDeptCashBasis c "
                                "LEFT JOIN BUILD_FILE..tbCoRevenueCode r ON r.RevenueID = c.RevenueID "
                                "WHERE c.IdNum = ? AND c.RevenueID = ?"),
                 key);
  if (!held.empty()) return held;
  return conn.query(QStringLiteral("SELECT 0 AS CashBasis, ItemName || ' Charges' AS Department "
                                   "FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?"),
                    {key[1]});
}

// The departments the ward posts charges under, by code.
db::Recordset chargingCodes(db::Connection& conn, const db::Params&) {
  return conn.query(
      QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode "
                     "WHERE RecordStatus = 'A' AND NURActive = 'Y' ORDER BY RevenueID"));
}

// What the admission still owes for the remote control: the charges less
// the credits, one row (0 when none was ever posted).
db::Recordset checkRemoteControlCharges(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Amount FROM BILLING..tbBillDailyBill "
                                   "WHERE IdNum = ? AND ItemID = ?"),
                    {serverKey(a[0]), QString::fromLatin1(kRemoteControlItem)});
}

// The clinical departments whose charges a clinical assessment may take,
// in the hospital's order: with the second argument 1 all of them; else
// those whose flag puts the admission's account on cash basis.
db::Recordset assessClinicalDepartments(db::Connection& conn, const db::Params& a) {
  const QString departments = QStringLiteral(
      "SELECT d.column1 AS RevenueID, COALESCE(r.ItemName, d.column2) AS ItemName FROM (VALUES "
      "('LB', 'LABORATORY', 1), ('XR', 'X-RAY', 2), ('US', 'ULTRASOUND', 3), ('CT', 'CT-SCAN', 4), "
      "('HS', 'HEART STATION', 5), ('PT', 'PHYSICAL THERAPY', 6), ('PA', 'PULMONARY', 7), "
      "('NU', 'NUCLEAR MEDICINE', 8), ('AU', 'AUDIOMETRY', 9), ('PH', 'PHARMACY', 10), "
      "('CS', 'CENTRAL SUPPLY', 11)) AS d "
      "LEFT JOIN BUILD_FILE..tbCoRevenueCode r ON r.RevenueID = d.column1 ");
  if (a[1].toInt() == 1) return conn.query(departments + QStringLiteral("ORDER BY d.column3"));
  return conn.query(
      departments + QStringLiteral("JOIN PATIENT_DATA..tbPatient2 p ON p.IdNum = ? "
                                   "WHERE (CASE d.column1 WHEN 'LB' THEN p.OkeyLab WHEN 'XR' THEN p.OkeyXray "
                                   "WHEN 'US' THEN p.OkeyUltra WHEN 'CT' THEN p.OkeyCT WHEN 'HS' THEN p.OkeyHS "
                                   "WHEN 'PT' THEN p.OkeyPT WHEN 'PA' THEN p.OkeyRTS WHEN 'NU' THEN p.OkeyNU "
                                   "WHEN 'AU' THEN p.OkeyAU WHEN 'PH' THEN p.OkeyPH ELSE p.OkeyCS END) = 0 "
                                   "ORDER BY d.column3"),
      {serverKey(a[0])});
}

}  // namespace

void registerGateProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Check_OtherDept_If_CashBasis"), {"@IdNum", "@RevenueID"},
                      checkOtherDeptIfCashBasis, db::Statements::Several);
  registry.addReading(QStringLiteral("STATION..sp_NUR_ChargingCodes"), {}, chargingCodes);
  registry.addReading(QStringLiteral("STATION..sp_Check_RemoteControl_Charges"), {"@IdNum"}, checkRemoteControlCharges);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_Assess_ClinicalDeparment"),
                      {"@IdNum", "@WithoutValidation"}, assessClinicalDepartments);
}

// Demo patients that meet each refusal of the chart's doors (DemoHospital.h
// names them; the billed baby, the cleared one under a final discharge
// order, the cash-basis baby of the ward's own charges and the out-patient
// visit are the patient list's own): the senior citizen in the medical
// ward is held on cash basis for the laboratory, X-ray, ultrasound,
// pharmacy, MRI, the centre for women and hemodialysis; the cash-basis baby
// owes the remote control and her doctor's fee; the mother in obstetrics
// lies in a room without a class. The ward's charging codes include its meals and oxygen. Rows that
// are already there are left as they are.
void seedGateDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, RecordStatus, NURActive) "
                     "VALUES ('OX', 'OXYGEN', 'A', 'Y'), ('NR', 'MEALS', 'A', 'Y'), "
                     "('HD', 'HEMODIALYSIS', 'A', NULL), ('PF', 'PROFESSIONAL FEES', 'A', NULL) "
                     "ON CONFLICT DO NOTHING"));
  conn.execute(
      QStringLiteral("UPDATE BUILD_FILE..tbCoRevenueCode SET NURActive = 'Y' "
                     "WHERE RevenueID = 'NC' AND NURActive IS NULL"));
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0, OkeyXray = 0, OkeyUltra = 0, "
                              "OkeyPH = 0, OkeyMRI = 0, OkeyMammo = 0 WHERE IdNum = ?"),
               {demo::kCashBasisPatient});
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbBillDeptCashBasis (IdNum, RevenueID, PlacedDate, PlacedBy) "
                              "VALUES (?, 'HD', '2026-12-11 09:00:00', 'BILLING') ON CONFLICT DO NOTHING"),
               {demo::kCashBasisPatient});
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, "
                              "Quantity, Amount, TransDate, UserID, StationID) "
                              "SELECT * FROM (VALUES "
                              "(?1, 'C1020', 'NC', ?2, 'TV REMOTE CONTROL', 1, ?3, '2026-12-10 09:00:00', 'NURSE', "
                              "'TAVO'), "
                              "(?1, 'PF-0411', 'PF', 'D003', 'SANTOS, MIGUEL CRUZ - ATTENDING PHYSICIAN', 1, 5000, "
                              "'2026-12-11 18:00:00', 'BILLING', NULL)) AS v "
                              "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill WHERE IdNum = ?1 "
                              "AND RevenueID IN ('NC', 'PF'))"),
               {demo::kRemoteControlPatient, QString::fromLatin1(kRemoteControlItem), demo::kRemoteControlAmount});
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, Beds, "
                     "AccomodationID) VALUES ('OB-303', 'OB', '', 1800, 2, 'WARD') ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'OB-303' WHERE IdNum = ? "
                              "AND RoomID = 'OB-302'"),
               {demo::kBlankRoomClassPatient});
}

}  // namespace hospitaldb
