/*
 * Seeds a demo nursery ward by running a fixed list of SQL statements in array order, each guarded
 * so that a rerun adds nothing. Tables with keys use INSERT OR IGNORE, so an existing row with the
 * same key keeps its values. The daily bill and the laboratory results carry no key here, so each
 * of their batches is inserted only when that table is empty. The station logs are inserted only
 * when no row comes from a host named like NURSERY-PC. The stock card rows give balances such as
 * S0001: 200 received, 12 issued and 100 received, ending at 288.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// A small ward for the station's reports to print: rooms, diets, four
// newborns (one discharged on the 12th), their diet orders, charges, stock
// movements of the nursery stock room, a discharge order, a few laboratory
// results and station-log rows of several kinds. Rows that another part of
// the demo already made are left as they are.
const char* const kScript[] = {
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, Beds) VALUES "
    "('NB-101', 'TAV', 'A', 3500, 2), ('NB-102', 'TAV', 'B', 2500, 4), ('NICU-1', 'TAV', 'A', 5000, 1), "
    "('NB-201', 'TAVO', 'B', 2500, 4)",
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('BF', 'BREASTFEEDING'), "
    "('FM', 'FORMULA MILK'), ('MF', 'MIXED FEEDING'), ('NPO', 'NOTHING PER ORAL')",
    "INSERT OR IGNORE INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
    "CivilStatus, Address, ContactNumber) VALUES "
    "('26-0001', 'DELA CRUZ', 'BABY BOY', 'SANTOS', 'M', '2026-12-08 06:40:00', 'S', '45 Rizal Ave., Manila', "
    "'0917 111 2233'), "
    "('26-0002', 'REYES', 'BABY GIRL', 'GARCIA', 'F', '2026-12-09 14:05:00', 'S', '7 Luna St., Pasig', '0918 222 "
    "3344'), "
    "('26-0003', 'BAUTISTA', 'BABY BOY', 'LIM', 'M', '2026-12-10 23:15:00', 'S', '88 Aurora Blvd., Quezon City', "
    "'0919 333 4455'), "
    "('26-0004', 'MENDOZA', 'BABY GIRL', 'TAN', 'F', '2026-12-05 09:30:00', 'S', '3 Bonifacio St., Makati', "
    "'0920 444 5566')",
    "INSERT OR IGNORE INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, "
    "AccountNum) VALUES "
    "('2612001', '26-0001', '2026-12-08 06:55:00', NULL, NULL, 'NB-101', '26-0001'), "
    "('2612002', '26-0002', '2026-12-09 14:20:00', NULL, NULL, 'NB-102', '26-0002'), "
    "('2612003', '26-0003', '2026-12-10 23:30:00', NULL, NULL, 'NICU-1', 'PHILHEALTH'), "
    "('2612004', '26-0004', '2026-12-05 09:45:00', '2026-12-12 08:15:00', NULL, 'NB-101', '26-0004')",
    "INSERT OR IGNORE INTO PATIENT_DATA..tbPatient2 (IdNum, DietID, DietRemarks) VALUES "
    "('2612001', 'BF', 'Every 2 to 3 hours'), ('2612002', 'MF', 'Formula 30 ml after feeding'), "
    "('2612003', 'NPO', 'On IV fluids'), ('2612004', 'BF', NULL)",
    // The departments the ward charges and requests under that the
    // revenue codes of another part of the demo do not name.
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, RecordStatus) VALUES "
    "('NC', 'WARD CHARGES', 'A'), ('XR', 'X-RAY', 'A')",
    "INSERT OR IGNORE INTO BUILD_FILE..TBCOOTHERREVENUE (OtherRevenueID, OtherRevenue, RevenueID, DepartmentID, "
    "Unrestricted, RateA) VALUES "
    "('NC001', 'NURSERY CARE PER DAY', 'NC', 'TAVO', 1, 850), ('NC002', 'PHOTOTHERAPY PER DAY', 'NC', 'TAVO', 1, "
    "1200), "
    "('NC003', 'NEWBORN SCREENING', 'NC', 'TAVO', 1, 1750), ('NC004', 'HEARING SCREENING', 'NC', 'TAVO', 1, 600)",
    "INSERT OR IGNORE INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, Unrestricted) "
    "VALUES "
    "('M0001', 'VITAMIN K 1MG/0.5ML AMPULE', 'FM', 'AMP', 95, 1), "
    "('M0002', 'ERYTHROMYCIN EYE OINTMENT 0.5%', 'FM', 'TUBE', 180, 1), "
    "('M0003', 'HEPATITIS B VACCINE 0.5ML', 'FM', 'VIAL', 420, 1), "
    "('S0001', 'DIAPER NEWBORN', 'FF', 'PC', 12, 1), ('S0002', 'COTTON BALLS', 'FF', 'PACK', 35, 1), "
    "('S0003', 'UMBILICAL CORD CLAMP', 'FF', 'PC', 25, 1)",
    "INSERT OR IGNORE INTO INVENTORY..tbInvStockCard (SequenceNumber, IDNum, ItemId, RefNum, LocationID, RevenueID, "
    "TransDate, Quantity, UserID) VALUES "
    "(1, NULL, 'M0001', 'RR-1001', '30', 'FM', '2026-12-01 08:00:00', 50, 'NURSE'), "
    "(2, NULL, 'S0001', 'RR-1001', '30', 'FF', '2026-12-01 08:00:00', 200, 'NURSE'), "
    "(3, '2612001', 'M0001', 'C1001', '30', 'FM', '2026-12-08 07:10:00', -1, 'NURSE'), "
    "(4, '2612002', 'M0001', 'C1002', '30', 'FM', '2026-12-09 14:40:00', -1, 'NURSE'), "
    "(5, '2612001', 'S0001', 'C1003', '30', 'FF', '2026-12-10 09:00:00', -12, 'NURSE'), "
    "(6, NULL, 'S0001', 'RR-1002', '30', 'FF', '2026-12-11 08:00:00', 100, 'NURSE'), "
    "(7, '2612003', 'M0003', 'C1004', '30', 'FM', '2026-12-11 01:00:00', -1, 'NURSE'), "
    "(8, NULL, 'M0003', 'RR-1001', '30', 'FM', '2026-12-01 08:00:00', 20, 'NURSE')",
    "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
    "UserID, StationID) SELECT * FROM (VALUES "
    "('2612001', 'C1001', 'PH', 'M0001', 'VITAMIN K 1MG/0.5ML AMPULE', 1, 95, '2026-12-08 07:10:00', 'NURSE', 'TAV'), "
    "('2612001', 'C1003', 'CS', 'S0001', 'DIAPER NEWBORN', 12, 144, '2026-12-10 09:00:00', 'NURSE', 'TAV'), "
    "('2612001', 'C1005', 'NC', 'NC003', 'NEWBORN SCREENING', 1, 1750, '2026-12-10 10:30:00', 'NURSE', 'TAV'), "
    "('2612002', 'C1002', 'PH', 'M0001', 'VITAMIN K 1MG/0.5ML AMPULE', 1, 95, '2026-12-09 14:40:00', 'NURSE', 'TAV'), "
    "('2612002', 'C1006', 'NC', 'NC002', 'PHOTOTHERAPY PER DAY', 2, 2400, '2026-12-11 08:00:00', 'CLERK', 'TAV'), "
    "('2612003', 'C1004', 'PH', 'M0003', 'HEPATITIS B VACCINE 0.5ML', 1, 420, '2026-12-11 01:00:00', 'NURSE', 'TAV'), "
    "('2612003', 'C1007', 'LB', 'LB010', 'COMPLETE BLOOD COUNT', 1, 350, '2026-12-11 02:00:00', 'NURSE', 'TAV')) "
    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill)",
    "INSERT OR IGNORE INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, "
    "FinalDiagnosis, "
    "Remarks, Noticedate, UserID) VALUES "
    "('2612004', 'F', '2026-12-11 16:00:00', '2026-12-12', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', "
    "'May go home', '2026-12-11 16:05:00', 'NURSE'), "
    "('2612002', 'S', '2026-12-12 08:00:00', '2026-12-13', 'NEONATAL JAUNDICE', NULL, '2026-12-12 08:02:00', "
    "'NURSE')",
    "INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, ExamName, Result, Unit, NormalValues, "
    "ResultDate, VerifiedBy) SELECT * FROM (VALUES "
    "('2612003', 'L-5001', 'HE', 'HEMOGLOBIN', '165', 'g/L', '140 - 220', '2026-12-11 04:00:00', 'MEDTECH A'), "
    "('2612003', 'L-5001', 'HE', 'HEMATOCRIT', '0.50', '', '0.42 - 0.65', '2026-12-11 04:00:00', 'MEDTECH A'), "
    "('2612003', 'L-5002', 'CH', 'TOTAL BILIRUBIN', '9.8', 'mg/dL', '1.0 - 12.0', '2026-12-11 05:00:00', 'MEDTECH B'), "
    "('2612002', 'L-5003', 'CH', 'TOTAL BILIRUBIN', '14.2', 'mg/dL', '1.0 - 12.0', '2026-12-10 06:00:00', "
    "'MEDTECH B')) WHERE NOT EXISTS (SELECT 1 FROM LABORATORY..tbLabResult)",
    "INSERT OR IGNORE INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Description, "
    "Quantity, RequestDate, RecordStatus, UserID) VALUES "
    "(9001, '2612003', 'LB', 'LB010', 'COMPLETE BLOOD COUNT', 1, '2026-12-11 01:45:00', '', 'NURSE'), "
    "(9002, '2612003', 'LB', 'LB020', 'TOTAL BILIRUBIN', 1, '2026-12-11 01:45:00', '', 'NURSE'), "
    "(9003, '2612002', 'LB', 'LB020', 'TOTAL BILIRUBIN', 1, '2026-12-10 05:00:00', '', 'CLERK'), "
    "(9004, '2612001', 'XR', 'XR001', 'CHEST AP', 1, '2026-12-09 08:00:00', 'R', 'NURSE')",
    "INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
    "SELECT * FROM (VALUES "
    "('2612001', '2026-12-09 10:15:00', 'OLDDIET:FORMULA MILK OLDREMARKS: NEWDIET:BREASTFEEDING "
    "NEWREMARKS:Every 2 to 3 hours', 'NURSE', 'NURSERY-PC1', 'TAV'), "
    "('2612002', '2026-12-10 11:00:00', 'OLDDIET:BREASTFEEDING OLDREMARKS: NEWDIET:MIXED FEEDING "
    "NEWREMARKS:Formula 30 ml after feeding', 'CLERK', 'NURSERY-PC1', 'TAV'), "
    "('2612002', '2026-12-10 11:20:00', 'OLDH:48 OLDW:2.9 NEWH:49 NEWW:3.0', 'NURSE', 'NURSERY-PC1', 'TAV'), "
    "('2612003', '2026-12-11 02:30:00', 'UPDATE PRECAUTIONS: Fall risk', 'NURSE', 'NURSERY-PC2', 'TAV'), "
    "('2612001', '2026-12-09 08:30:00', 'CANCEL REQUEST: XR CHEST AP: Doctor''s order cancelled', 'NURSE', "
    "'NURSERY-PC1', 'TAV'), "
    "('2612005', '2026-12-11 09:00:00', 'REVOKED NEW BORN ADMISSION REQUEST: Duplicate entry', 'NURSE', "
    "'NURSERY-PC2', 'TAVO')) WHERE NOT EXISTS (SELECT 1 FROM STATION..tbStationLogs WHERE Hostname LIKE 'NURSERY-PC%')",
};

}  // namespace

// Runs each statement of kScript through its own execute call, in the order listed, and opens no
// transaction here. The rows are written to agree with one another. M0001 takes 50 in, then issues
// one ampule each to 2612001 and 2612002, leaving 48; this matches the two daily-bill charges of
// 95. Bill C1003 charges 12 diapers at 12 each, for 144, and two phototherapy days at 1200 come to
// 2400.
void seedReportDemo(db::Connection& conn) {
  // The loop takes the array's length from its definition, so a statement appended to kScript runs
  // with no count to update. Stock-card row 8 is dated 12-01, before row 7, so listing by
  // TransDate rather than SequenceNumber puts M0003's receipt of 20 before its single issue, for
  // an ending of 19. In the station-log text, Doctor''s uses SQL's doubled single quote.
  for (const char* sql : kScript) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
