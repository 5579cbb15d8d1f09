#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The billing checklist of the case-rate order: the station's items (an
// item the ward must see to shows as pending until done, any other as
// neither) and the items done for an admission, stored with the final
// order by the user who sent it, once per admission and item.
void addBillingCheckList(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbNurse_BillingCheckListItem (
  ItemNo INTEGER PRIMARY KEY,
  Description TEXT,
  IsRequired INTEGER,
  Active INTEGER
);

CREATE TABLE STATION.tbNurse_BillingCheckList (
  CheckListID INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE,
  ItemNo INTEGER,
  UserID TEXT COLLATE NOCASE,
  DateChecked TEXT
);
CREATE UNIQUE INDEX STATION.uxNurseBillingCheckList ON tbNurse_BillingCheckList(IDNum, ItemNo);
)sql"));
}

namespace {

// The admission's checklist, one row per active item in item order: a mark
// column the window draws its picture over, the description, the item
// number and the state: "2" done (stored for the admission), "1" pending
// (an item the ward must see to), "0" neither.
db::Recordset getPatientBillingCheckList(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT '' AS Done, m.Description AS Item, m.ItemNo AS ItemNo, "
                                   "CASE WHEN c.ItemNo IS NOT NULL THEN '2' WHEN m.IsRequired = 1 THEN '1' "
                                   "ELSE '0' END AS Status "
                                   "FROM STATION..tbNurse_BillingCheckListItem m "
                                   "LEFT JOIN STATION..tbNurse_BillingCheckList c "
                                   "ON c.IDNum = ? AND c.ItemNo = m.ItemNo "
                                   "WHERE m.Active = 1 ORDER BY m.ItemNo"),
                    {serverKey(a[0])});
}

// Stores one done item of an admission with the user and the time.
db::Recordset savePatientBillingCheckList(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID, DateChecked) "
                              "VALUES (?, ?, ?, GETDATE())"),
               {serverKey(a[0]), a[1], serverKey(a[2])});
  return {};
}

}  // namespace

void registerBillingCheckListProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_Patient_BillingCheckList"), {"@IdNum"},
                      getPatientBillingCheckList);
  registry.add(QStringLiteral("STATION..sp_Nurse_Save_Patient_BillingCheckList"), {"@IdNum", "@ItemNo", "@UserID"},
               savePatientBillingCheckList);
}

namespace {

const char* const kCaseRateOrderStatements[] = {
    "UPDATE PATIENT_DATA..tbHospitalInfo SET UseICDNurseDischarge = 1, IsAllowBillingCheckListEntry = 1",
    // Billing has computed the claim of the baby whose order it processed.
    "INSERT INTO MEDICARE..TBMEDACTUAL (IDNUM, ComputedDate) VALUES ('2612004', '2026-12-12 07:40:00')",
};

}  // namespace

// The station's checklist: pending until done, the claim forms and the
// newborn's results (4 and 5 travel in the remarks); the others neither
// until clicked; one item no longer used. The checklist shows only where
// the hospital's setting is on (the RIQ profile).
void seedBillingCheckListDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckListItem (ItemNo, Description, IsRequired, "
                     "Active) VALUES "
                     "(1, 'PHILHEALTH CLAIM FORM 1', 1, 1), "
                     "(2, 'MEMBER DATA RECORD', 1, 1), "
                     "(3, 'BIRTH CERTIFICATE', 1, 1), "
                     "(4, 'NEWBORN SCREENING RESULT TO FOLLOW', 1, 1), "
                     "(5, 'HEARING TEST RESULT TO FOLLOW', 1, 1), "
                     "(6, 'DISCHARGE SUMMARY', 0, 1), "
                     "(7, 'OFFICIAL RECEIPTS', 0, 1), "
                     "(8, 'CLAIM FORM 3 (NO LONGER USED)', 1, 0)"));
}

// The RIQ profile's case-rate order with ICD coding and the checklist on:
// the preliminary order of the baby with saved fees carries her coded
// diagnoses, jaundice tagged first case rate and the circumcision second
// (posted to her account, hospital and doctor's part, so that the order
// shows it), a doctor for each case rate, and two checklist items done. The
// departments have done what was asked for her and for the baby with
// posted procedures, so the chart lets the nurse send their orders (a
// waiting request holds an order back).
void seedCaseRateOrderRiqProfile(db::Connection& conn) {
  for (const char* s : kCaseRateOrderStatements) conn.execute(QLatin1String(s));
  const QString idNum = QLatin1String(demo::kCaseRateFeesPatient);
  // Her order holds one set: this one takes the place of a set the
  // profile's coding left her, instead of doubling her rows.
  conn.execute(QStringLiteral("DELETE FROM PATIENT_DATA..TBPATIENTDIAGNOSIS WHERE IDNUM = ?"), {idNum});
  conn.execute(QStringLiteral("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"), {idNum});
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, "
                              "PRIMARYDIAGNOSIS) VALUES (?, 'P59.9', 1, 'Y'), (?, 'Z38.0', 2, 'N')"),
               {idNum, idNum});
  conn.execute(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, "
                              "RVSDESCRIPTION) VALUES "
                              "(?, '1', '', 'P59.9', 'BREAST MILK JAUNDICE', ''), "
                              "(?, '', '', 'Z38.0', 'SINGLETON, BORN IN HOSPITAL', ''), "
                              "(?, '2', '54150', '', '', 'CIRCUMCISION, NEWBORN')"),
               {idNum, idNum, idNum});
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, "
                              "Quantity, Amount, TransDate, UserID, StationID) VALUES "
                              "(?, 'OR0003', 'DR', '54150', 'CIRCUMCISION', 1, 4500, '2026-12-11 10:00:00', 'NURSE', "
                              "'TAVO'), "
                              "(?, 'PF0002', 'PF', '54150', 'CIRCUMCISION', 1, 3000, '2026-12-11 10:05:00', 'NURSE', "
                              "'TAVO')"),
               {idNum, idNum});
  conn.execute(QStringLiteral("INSERT INTO STATION..TBNURSEPROFFEES (IDNUM, DoctorID, DoctorName, PF, ORDERNUMBER, "
                              "CASETYPE) VALUES (?, 'D004', 'TAN, ROSA UY', 3000, 1, '2')"),
               {idNum});
  conn.execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET "
                              "FinalDiagnosis = 'BREAST MILK JAUNDICE; SINGLETON, BORN IN HOSPITAL', "
                              "procedures = 'CIRCUMCISION, NEWBORN(54150)' WHERE IDNUM = ?"),
               {idNum});
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID, DateChecked) "
                              "VALUES (?, 1, 'NURSE', '2026-12-12 08:00:00'), (?, 2, 'NURSE', '2026-12-12 08:00:00')"),
               {idNum, idNum});
  conn.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', "
                              "ProcessDate = RequestDate, ProcessBy = CASE RevenueID WHEN 'LB' THEN 'MEDTECH A' "
                              "WHEN 'PH' THEN 'PHARMACIST' WHEN 'CS' THEN 'CSR' ELSE 'RADTECH' END "
                              "WHERE IDNum IN (?, ?) AND TRIM(IFNULL(RecordStatus, '')) = ''"),
               {idNum, demo::kCaseRateDoctorsPatient});
}

}  // namespace hospitaldb
