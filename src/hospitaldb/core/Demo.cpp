/*
 * Seeds the demo hospital's shared settings and masters. seedCoreDemo writes one hospital-info row
 * and one nursing-settings row. It then writes one row per entry of the setup and rights tables,
 * and for each demo user an employee row, two department links and a rights row. Next come the
 * remark, admission-type, vessel, hospital, location and revenue masters from the arrays above it.
 * Last, it runs every statement of kReportWard and then kWaiting in array order.
 * seedCoreRiqProfile only updates rows that seedCoreDemo wrote, so it has to run after it; an
 * UPDATE on an empty table changes nothing.
 */
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// One STATION..tbNurseSetup row. Both texts are bound as parameters, and the insert fixes the
// row's status at '1'.
struct SetupRow {
  // Written to the Field column as it stands; the array holds each key once.
  const char* field;
  // Always text, even for numeric switches such as "50" or "300"; an empty string is stored as an
  // empty string, not NULL.
  const char* value;
};

// Every station setup key, at the value that leaves its default in place,
// so that the station's administrator finds each one to change; the
// pulmonary results are printed on this demo ward, so that their sub-tab
// can be reached, and the laboratory's tabular format prints in its
// historical form with the choice of one exam.
const SetupRow kStationSetup[] = {{"TAVOShowStocksMonitoring", "0"},
                                  {"TAVUseBFileFixRate", "0"},
                                  {"BirCSlipFormat", ""},
                                  {"FifteenCSlipFormat", "0"},
                                  {"CSlipFormat", ""},
                                  {"DiastolicMin", "50"},
                                  {"SystolicMax", "300"},
                                  {"AskForHAMADetails", "0"},
                                  {"CF4RequireStart", ""},
                                  {"AskForReasonTransfer", "0"},
                                  {"NoPNFByPass", "0"},
                                  {"CheckPNF", "0"},
                                  {"TestServerIP", ""},
                                  {"LiveServerIP", ""},
                                  {"HideServerIP", "0"},
                                  {"PipeOXNoInitialCharge", "0"},
                                  {"MaxRespiratoryRate", "100"},
                                  {"TAVOHideExtraMeal", "0"},
                                  {"DcrOrderValidateCF4", "0"},
                                  {"TAVOPrintCF4", "0"},
                                  {"NurseHas3rd4thDxFields", "0"},
                                  {"LabTabularSelection", "1"},
                                  {"TAVOShowCF4", "0"},
                                  {"HistoricalUseLabFormat", "1"},
                                  {"TAVOAssessmentRemarksPerColumn", "0"},
                                  {"TAVOReqNewBornLength", "1"},
                                  {"TAVOReqNewBornWeight", "1"},
                                  {"TAVOReqRoomNewBornEntry", "0"},
                                  {"TAVOReqAbdCircum", "1"},
                                  {"TAVOReqChestCircum", "1"},
                                  {"TAVOReqHeadCircum", "1"},
                                  {"RadioPortableAmount", "100"},
                                  {"TAVOOXTankItemCode", ""},
                                  {"NurseHideCSPHRequestAmt", "0"},
                                  {"TAVODontAllowINCPackage", "0"},
                                  {"TAVOHMORateByRoomClass", "0"},
                                  {"EnableTAVOHMORate", "0"},
                                  {"NoChargesAfterDOrder", "0"},
                                  {"ChkUnpaidAssessDOrder", "0"},
                                  {"ClinAssessRequireDx", "0"},
                                  {"TAVODontRequireVSTemp", "0"},
                                  {"TAVODontRequireVSBP", "0"},
                                  {"HidePackageItemPrice", "0"},
                                  {"DontMixPackages", "0"},
                                  {"OnlyShowPackageCSlip", "0"},
                                  {"NoDirectReturnSupplies", "0"},
                                  {"DisableRoomTransferNotice", "0"},
                                  {"NoPackageRevoke", "0"},
                                  {"NoPackageItemExclude", "0"},
                                  {"TAVOGetMotherName", "0"},
                                  {"MultiCancel", "0"},
                                  {"InventoryRoomClassRate", "0"},
                                  {"AllowPrintHCPDraft", "0"},
                                  {"NewDischargeMedication", "0"},
                                  {"DisablePackageIfNotTagged", "0"},
                                  {"ShowNewFormatIncomeReport", "0"},
                                  {"DisableAutoUCaseHBPS", "0"},
                                  {"EnablePulmoResultPrint", "1"},
                                  {"TAVOShowReprintLab", "0"},
                                  {"DisableLBCancellation", "0"},
                                  {"TAVOClinicalAssessmentRateByAccomodation", "1"},
                                  {"TAVOClinicalAssessmentRate", "A"},
                                  {"ShowNRMealDoctors", "0"},
                                  {"TAVOEnableCashAssessmentForAll", "0"},
                                  {"TAVOSupervisorEditAmountPostCharge", "0"},
                                  {"TAVOShowDosagePostMedicines", "0"},
                                  {"HideNewEntryButton", "0"}};

// One grantable right for STATION..tbNurseUserSettings; the insert marks every one of them Status
// 'A'.
struct RightRow {
  // A text code, not a number. The codes skip values (no 7, 8, 14, 15, 23 to 27 or 30 to 37), so
  // the array's position is not the code.
  const char* code;
  const char* description;
};

// Twenty-one rights, written in this order. The users' own rights go in separately, as each demo
// user's rights value in the user loop of seedCoreDemo.
const RightRow kGrantableRights[] = {
    {"1",
     "Requesting laboratory, X-ray, ultrasound and other exams, medicines and central supplies from the patient chart"},
    {"2", "Cancelling a requested exam"},
    {"3", "Posting charges"},
    {"4", "Discharging a patient (ward discharge window, discharge tab)"},
    {"5", "Room transfer"},
    {"6", "Posting a new diet; sending the clearance or discharge order"},
    {"9", "Assessment entry"},
    {"10", "Viewing results"},
    {"11", "Updating the patient profile"},
    {"12", "Scheduling an operation"},
    {"13", "Receivable entry"},
    {"16", "Printing results from the report viewer"},
    {"17", "Printing the statement of account"},
    {"18", "The detailed income report"},
    {"19", "Viewing the statement of account"},
    {"20", "Charge slip setting"},
    {"21", "The summary income report"},
    {"22", "Revoking charges and assessments"},
    {"28", "Program settings"},
    {"29", "Supervisory right, required of the signed-in user by the supervisor approval dialog"},
    {"38", "Revoking packages"}};

// A code and a name shared by five masters; what the code means depends only on which table's
// insert it is bound to.
struct Pair {
  // Goes to the target table's key column: CMRemarksID, AdmissionTypeID, vesselcode or HospitalID.
  const char* code;
  const char* name;
};

// The ward's standard reasons for returns and cancellations (module 6); the
// pharmacy's own list (module 2) must not reach the ward.
const Pair kWardRemarks[] = {
    {"01", "WRONG ITEM ISSUED"},
    {"02", "PATIENT DISCHARGED"},
    {"03", "DOCTOR'S ORDER CANCELLED"},
    {"04", "EXCESS QUANTITY"},
};
// Its single row goes in under ModuleID 2, while kWardRemarks goes in under 6. A remarks lookup
// that filters on module 6 leaves it out; one that ignores the module would show it.
const Pair kPharmacyRemarks[] = {
    {"P1", "EXPIRED STOCK"},
};

// Written with Status 'A'. Three of the five codes are newborn kinds, so an admission-type picker
// on this ward has more than one newborn choice.
const Pair kAdmissionTypes[] = {
    {"NB", "NEWBORN"},   {"NBI", "NEWBORN - INBORN"}, {"NBO", "NEWBORN - OUTBORN"},
    {"ER", "EMERGENCY"}, {"OPD", "OUT-PATIENT"},
};

// Stored through the lowercase columns vesselcode and vesselname of BUILD_FILE..tbCoVessel; no
// status column is written.
const Pair kVessels[] = {
    {"V01", "MV SAN LORENZO"},
    {"V02", "MV SANTA ANA"},
    {"V03", "MV DONYA ISABEL"},
};

// The masters behind the shared hospital picker, stored as HospitalID and HospitalName with no
// status column.
const Pair kHospitals[] = {
    {"H001", "PHILIPPINE GENERAL HOSPITAL"},
    {"H002", "PHILIPPINE CHILDREN'S MEDICAL CENTER"},
    {"H003", "ST. LUKE'S MEDICAL CENTER"},
    {"H004", "NATIONAL CHILDREN'S HOSPITAL"},
};

// One inventory location; the insert writes all three texts as given.
struct Location {
  const char* id;
  const char* name;
  // Stored in InventoryType as it stands: 'P' on the pharmacy row and 'C' on the other two.
  const char* type;
};
// The ids here are the ones kRevenues names, and the nursery stock room '30' is also the
// LocationID of the stock-card and package-item rows in the statement arrays below.
const Location kLocations[] = {
    {"20", "PHARMACY", "P"},
    {"21", "CENTRAL SUPPLY", "C"},
    {"30", "NURSERY STOCK ROOM", "C"},
};

// One revenue code, stored in BUILD_FILE..tbCoRevenueCode. Traced against the rule above
// kRevenues, only PH, CS and NS make the ward's location list. OR fails on nurActive 'N', LB has
// no location, and XS has status 'I'.
struct Revenue {
  const char* id;
  const char* name;
  // An empty string becomes NULL through NULLIF(?, '') in the insert. That is why LB is stored
  // with no location and drops out of the location list, not merely holding an empty one.
  const char* location;
  // Written to RecordStatus: 'A' for five rows and 'I' for the old stock room.
  const char* status;
  // Written to NURActive: 'Y' for every row but the operating-room supplies.
  const char* nurActive;
};
// Only active revenues the ward may use that carry a location make the
// ward's list of inventory locations.
const Revenue kRevenues[] = {
    {"PH", "PHARMACY", "20", "A", "Y"},         {"CS", "CENTRAL SUPPLY", "21", "A", "Y"},
    {"NS", "NURSERY SUPPLIES", "30", "A", "Y"}, {"OR", "OPERATING ROOM SUPPLIES", "21", "A", "N"},
    {"LB", "LABORATORY", "", "A", "Y"},         {"XS", "OLD STOCK ROOM", "30", "I", "Y"},
};

// A small ward for the station's reports to print: rooms, diets, four
// newborns (one discharged on the 12th), their diet orders, charges, stock
// movements of the nursery stock room, a discharge order, a few laboratory
// results and station-log rows of several kinds. Rows that another part of
// the demo already made are left as they are.
const char* const kReportWard[] = {
    "INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, Beds) VALUES "
    "('NB-101', 'TAV', 'A', 3500, 2), ('NB-102', 'TAV', 'B', 2500, 4), ('NICU-1', 'TAV', 'A', 5000, 1), "
    "('NB-201', 'TAVO', 'B', 2500, 4) ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('BF', 'BREASTFEEDING'), "
    "('FM', 'FORMULA MILK'), ('MF', 'MIXED FEEDING'), ('NPO', 'NOTHING PER ORAL') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
    "CivilStatus, Address, ContactNumber) VALUES "
    "('26-0001', 'DELA CRUZ', 'BABY BOY', 'SANTOS', 'M', '2026-12-08 06:40:00', 'S', '45 Rizal Ave., Manila', "
    "'0917 111 2233'), "
    "('26-0002', 'REYES', 'BABY GIRL', 'GARCIA', 'F', '2026-12-09 14:05:00', 'S', '7 Luna St., Pasig', '0918 222 "
    "3344'), "
    "('26-0003', 'BAUTISTA', 'BABY BOY', 'LIM', 'M', '2026-12-10 23:15:00', 'S', '88 Aurora Blvd., Quezon City', "
    "'0919 333 4455'), "
    "('26-0004', 'MENDOZA', 'BABY GIRL', 'TAN', 'F', '2026-12-05 09:30:00', 'S', '3 Bonifacio St., Makati', "
    "'0920 444 5566') ON CONFLICT DO NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, "
    "AccountNum) VALUES "
    "('2612001', '26-0001', '2026-12-08 06:55:00', NULL, NULL, 'NB-101', '26-0001'), "
    "('2612002', '26-0002', '2026-12-09 14:20:00', NULL, NULL, 'NB-102', '26-0002'), "
    "('2612003', '26-0003', '2026-12-10 23:30:00', NULL, NULL, 'NICU-1', 'PHILHEALTH'), "
    "('2612004', '26-0004', '2026-12-05 09:45:00', '2026-12-12 08:15:00', NULL, 'NB-101', '26-0004') ON CONFLICT DO "
    "NOTHING",
    "INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, DietID, DietRemarks) VALUES "
    "('2612001', 'BF', 'Every 2 to 3 hours'), ('2612002', 'MF', 'Formula 30 ml after feeding'), "
    "('2612003', 'NPO', 'On IV fluids'), ('2612004', 'BF', NULL) ON CONFLICT DO NOTHING",
    // The departments the ward charges and requests under that the
    // revenue codes of another part of the demo do not name.
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, RecordStatus) VALUES "
    "('NC', 'WARD CHARGES', 'A'), ('XR', 'X-RAY', 'A') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..TBCOOTHERREVENUE (OtherRevenueID, OtherRevenue, RevenueID, DepartmentID, "
    "Unrestricted, RateA) VALUES "
    "('NC001', 'NURSERY CARE PER DAY', 'NC', 'TAVO', 1, 850), ('NC002', 'PHOTOTHERAPY PER DAY', 'NC', 'TAVO', 1, "
    "1200), "
    "('NC003', 'NEWBORN SCREENING', 'NC', 'TAVO', 1, 1750), ('NC004', 'HEARING SCREENING', 'NC', 'TAVO', 1, 600) ON "
    "CONFLICT DO NOTHING",
    "INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, Unrestricted) "
    "VALUES "
    "('M0001', 'VITAMIN K 1MG/0.5ML AMPULE', 'FM', 'AMP', 95, 1), "
    "('M0002', 'ERYTHROMYCIN EYE OINTMENT 0.5%', 'FM', 'TUBE', 180, 1), "
    "('M0003', 'HEPATITIS B VACCINE 0.5ML', 'FM', 'VIAL', 420, 1), "
    "('S0001', 'DIAPER NEWBORN', 'FF', 'PC', 12, 1), ('S0002', 'COTTON BALLS', 'FF', 'PACK', 35, 1), "
    "('S0003', 'UMBILICAL CORD CLAMP', 'FF', 'PC', 25, 1) ON CONFLICT DO NOTHING",
    "INSERT INTO INVENTORY..tbInvStockCard (SequenceNumber, IDNum, ItemId, RefNum, LocationID, RevenueID, "
    "TransDate, Quantity, UserID) VALUES "
    "(1, NULL, 'M0001', 'RR-1001', '30', 'FM', '2026-12-01 08:00:00', 50, 'NURSE'), "
    "(2, NULL, 'S0001', 'RR-1001', '30', 'FF', '2026-12-01 08:00:00', 200, 'NURSE'), "
    "(3, '2612001', 'M0001', 'C1001', '30', 'FM', '2026-12-08 07:10:00', -1, 'NURSE'), "
    "(4, '2612002', 'M0001', 'C1002', '30', 'FM', '2026-12-09 14:40:00', -1, 'NURSE'), "
    "(5, '2612001', 'S0001', 'C1003', '30', 'FF', '2026-12-10 09:00:00', -12, 'NURSE'), "
    "(6, NULL, 'S0001', 'RR-1002', '30', 'FF', '2026-12-11 08:00:00', 100, 'NURSE'), "
    "(7, '2612003', 'M0003', 'C1004', '30', 'FM', '2026-12-11 01:00:00', -1, 'NURSE'), "
    "(8, NULL, 'M0003', 'RR-1001', '30', 'FM', '2026-12-01 08:00:00', 20, 'NURSE') ON CONFLICT DO NOTHING",
    "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, "
    "UserID, StationID) SELECT * FROM (VALUES "
    "('2612001', 'C1001', 'PH', 'M0001', 'VITAMIN K 1MG/0.5ML AMPULE', 1, 95, '2026-12-08 07:10:00', 'NURSE', 'TAV'), "
    "('2612001', 'C1003', 'CS', 'S0001', 'DIAPER NEWBORN', 12, 144, '2026-12-10 09:00:00', 'NURSE', 'TAV'), "
    "('2612001', 'C1005', 'NC', 'NC003', 'NEWBORN SCREENING', 1, 1750, '2026-12-10 10:30:00', 'NURSE', 'TAV'), "
    "('2612002', 'C1002', 'PH', 'M0001', 'VITAMIN K 1MG/0.5ML AMPULE', 1, 95, '2026-12-09 14:40:00', 'NURSE', 'TAV'), "
    "('2612002', 'C1006', 'NC', 'NC002', 'PHOTOTHERAPY PER DAY', 2, 2400, '2026-12-11 08:00:00', 'CLERK', 'TAV'), "
    "('2612003', 'C1004', 'PH', 'M0003', 'HEPATITIS B VACCINE 0.5ML', 1, 420, '2026-12-11 01:00:00', 'NURSE', 'TAV'), "
    "('2612003', 'C1007', 'LB', 'LB010', 'COMPLETE BLOOD COUNT', 1, 350, '2026-12-11 02:00:00', 'NURSE', 'TAV')) AS v "
    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill)",
    "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, "
    "FinalDiagnosis, "
    "Remarks, Noticedate, UserID) VALUES "
    "('2612004', 'F', '2026-12-11 16:00:00', '2026-12-12', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', "
    "'May go home', '2026-12-11 16:05:00', 'NURSE'), "
    "('2612002', 'S', '2026-12-12 08:00:00', '2026-12-13', 'NEONATAL JAUNDICE', NULL, '2026-12-12 08:02:00', "
    "'NURSE') ON CONFLICT DO NOTHING",
    "INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, ExamName, Result, Unit, NormalValues, "
    "ResultDate, VerifiedBy) SELECT * FROM (VALUES "
    "('2612003', 'L-5001', 'HE', 'HEMOGLOBIN', '165', 'g/L', '140 - 220', '2026-12-11 04:00:00', 'MEDTECH A'), "
    "('2612003', 'L-5001', 'HE', 'HEMATOCRIT', '0.50', '', '0.42 - 0.65', '2026-12-11 04:00:00', 'MEDTECH A'), "
    "('2612003', 'L-5002', 'CH', 'TOTAL BILIRUBIN', '9.8', 'mg/dL', '1.0 - 12.0', '2026-12-11 05:00:00', 'MEDTECH B'), "
    "('2612002', 'L-5003', 'CH', 'TOTAL BILIRUBIN', '14.2', 'mg/dL', '1.0 - 12.0', '2026-12-10 06:00:00', "
    "'MEDTECH B')) AS v WHERE NOT EXISTS (SELECT 1 FROM LABORATORY..tbLabResult)",
    "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Description, "
    "Quantity, RequestDate, RecordStatus, UserID) VALUES "
    "(9001, '2612003', 'LB', 'LB010', 'COMPLETE BLOOD COUNT', 1, '2026-12-11 01:45:00', '', 'NURSE'), "
    "(9002, '2612003', 'LB', 'LB020', 'TOTAL BILIRUBIN', 1, '2026-12-11 01:45:00', '', 'NURSE'), "
    "(9003, '2612002', 'LB', 'LB020', 'TOTAL BILIRUBIN', 1, '2026-12-10 05:00:00', '', 'CLERK'), "
    "(9004, '2612001', 'XR', 'XR001', 'CHEST AP', 1, '2026-12-09 08:00:00', 'R', 'NURSE') ON CONFLICT DO NOTHING",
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
    "'NURSERY-PC2', 'TAVO')) AS v WHERE NOT EXISTS (SELECT 1 FROM STATION..tbStationLogs WHERE Hostname LIKE "
    "'NURSERY-PC%')",
};

// What the main window finds waiting in the demo hospital: a claim slip for
// the baby discharged on the 12th and an open discharge notice for the baby
// in the NICU room; the prices and items of the ward's admission packages.
const char* const kWaiting[] = {
    "INSERT INTO BILLING..tbBillClaimSlip (IDNum, TransDate, NurseID, status) "
    "SELECT '2612004', '2026-12-12 08:00:00', NULL, NULL "
    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillClaimSlip)",
    "INSERT INTO BILLING..tbBillClaimSlip (IDNum, TransDate, NurseID, status) "
    "SELECT '2612002', '2026-12-12 09:15:00', NULL, NULL "
    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillClaimSlip WHERE IDNum = '2612002')",
    "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, OrderedDate, Remarks) "
    "SELECT '2612003', 'NICU-1', 'GOMEZ, LIZA', '2026-12-12 07:50:00', '2026-12-12 07:30:00', "
    "'For discharge after the noon feeding' WHERE NOT EXISTS (SELECT 1 FROM STATION..tbDischargeNotice)",
    "INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package, GrossAmount, Status) VALUES "
    "('NBP1', 'NORMAL NEWBORN PACKAGE', 6500, 'A'), ('OPD1', 'NEWBORN HEARING SCREENING PACKAGE', 600, 'A') ON "
    "CONFLICT DO NOTHING",
    "UPDATE BUILD_FILE..tbCoADmPackage SET GrossAmount = 6500 WHERE PackageID = 'NBP1' AND GrossAmount IS NULL",
    "UPDATE BUILD_FILE..tbCoADmPackage SET GrossAmount = 600 WHERE PackageID = 'OPD1' AND GrossAmount IS NULL",
    "INSERT INTO BUILD_FILE..tbCoADmPackageItems (PackageID, ItemID, RevenueID, Description, Quantity, Amount, "
    "LocationID) SELECT * FROM (VALUES "
    "('NBP1', 'NC001', 'NC', 'NURSERY CARE PER DAY', 2, 1700, NULL), "
    "('NBP1', 'M0001', 'PH', 'VITAMIN K 1MG/0.5ML AMPULE', 1, 95, '30'), "
    "('NBP1', 'S0001', 'CS', 'DIAPER NEWBORN', 12, 144, '30'), "
    "('OPD1', 'NC004', 'NC', 'HEARING SCREENING', 1, 600, NULL)) AS v "
    "WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoADmPackageItems)",
};

}  // namespace

// The hospital's settings (oxygen tanks opened and closed, advance doses
// entered, so that both can be tried), the station setup, the rights the
// ward grants, the demo users and the masters behind the shared pickers;
// then the small ward that the reports print and the main window finds
// waiting.
void seedCoreDemo(db::Connection& conn) {
  // The single hospital-info row. The company, address, server, phone and client site come from
  // the demo constants in bind order, and every flag is a literal. CutoffClearanceTime carries
  // only a time of day (17:00) on a placeholder date. The final 1 is isallowopenclosetank, which
  // lets oxygen tanks be opened and closed.
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, Address1, Bygeneric, MTSServerName, "
                              "IsNursePrint, PhoneNum, ClientName, IsShowAmount, IsPrintChargeSlip, "
                              "IsAllowEntryOfReasonForCancellation, CashStatRate, chargeStatRate, CutoffClearanceTime, "
                              "AllowZeroOnHand, isAllowEditAmount, PSIOxygenComputationType, isallowopenclosetank) "
                              "VALUES (?, ?, 0, ?, 1, ?, ?, 1, 1, 1, 1.3, 1.3, '1900-01-01 17:00:00', 0, 0, 0, 1)"),
               {demo::kCompany, demo::kAddress, demo::kServerName, demo::kPhone, demo::kClientSite});
  // The single nursing-settings row, matched to its nineteen columns by position. For example, the
  // eleventh value, 20, is AssessmentMaxItems, and the sixth, 1, is AdmMedsAdvQty, which allows
  // advance doses to be entered. Inserting or removing a column means moving the matching value as
  // well.
  conn.execute(QStringLiteral(
      "INSERT INTO STATION..tbNursing_Settings (TAVONoPreprinted, ValidateUnusedMedClearance, isAllowNewBornEntry, "
      "ShowPrecautions, DOrderCaseRate, AdmMedsAdvQty, NoRoomTransfer, NoRequestingAfterFinalNotice, "
      "PrintPHCSRequest, AppendDrugDescCharge, AssessmentMaxItems, NurseResultDispositionOnly, PHICOneDay, "
      "AutoBillingDate, EditVSByAuthor, VSAllowINC, AllowEditDeleteVitalSigns, isAllowShowNewResult, "
      "isBdayServerDateTime) VALUES (1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 20, 0, 0, 0, 1, 0, 1, 1, 1)"));
  // One tbNurseSetup row per key, inserted in array order, each with status '1'.
  for (const SetupRow& row : kStationSetup)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                 {row.field, row.value});
  // One row per grantable right, all active. The descriptions are the texts the rights window
  // shows next to each code.
  for (const RightRow& row : kGrantableRights)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserSettings (ItemID, Description, Status) "
                                "VALUES (?, ?, 'A')"),
                 {row.code, row.description});
  // One row of starting numbers for the charge-slip and assessment series; it is inserted once
  // with no guard.
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNURChargeSlip (Chargeslip, AssessNum, OChargeSlip, "
                     "IChargeSlip) VALUES (1001, 501, 1, 1)"));
  // Two station codes under one display name. Each demo user is linked to both through
  // tbEmployeeDepartment in the user loop below.
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES "
                     "('TAV', 'NEONATAL ICU'), ('TAVO', 'NEONATAL ICU')"));
  // For N demo users this writes N employee rows, 2N department links and N rights rows. Every
  // employee row gets StationID 'TAV' here; the administrator is moved to 'ALL' only after the
  // loop ends.
  for (const demo::User& u : demo::users()) {
    // Only the salt, hash and iteration count of the access code are written; this insert stores
    // no plain code.
    const StoredAccessCode& code = demo::storedAccessCode(u);
    // Eleven placeholders for eleven values; StationID is a literal and is the one column not
    // bound.
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbEmployee (EmployeeCode, LastName, FirstName, MiddleName, "
                                "Initial, Position, StationID, AccessSalt, AccessHash, AccessIterations, "
                                "IsUserAdmin) VALUES (?, ?, ?, ?, ?, ?, 'TAV', ?, ?, ?, ?)"),
                 {u.code, u.lastName, u.firstName, u.middleName, u.initial, u.position, code.salt, code.hash,
                  code.iterations, u.userAdmin});
    // TAVO is linked first, then TAV, for every user alike.
    for (const char* dept : {"TAVO", "TAV"})
      conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbEmployeeDepartment (EmployeeCode, DeptCode) "
                                  "VALUES (?, ?)"),
                   {u.code, dept});
    // The user's rights value is stored as given. How it relates to the codes in kGrantableRights
    // is not decided here.
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)"),
                 {u.code, u.rights});
  }
  // The administrator serves every station (the charge-slip setting lets
  // such a user look at another station's).
  conn.execute(QStringLiteral("UPDATE BUILD_FILE..tbEmployee SET StationID = 'ALL' WHERE EmployeeCode = 'ADMIN'"));

  // Each ward remark is stored under ModuleID 6 with Status 'A'.
  for (const Pair& r : kWardRemarks)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseCMRemarks (CMRemarksID, CMRemarks, ModuleID, Status) "
                                "VALUES (?, ?, 6, 'A')"),
                 {r.code, r.name});
  // The pharmacy remark takes the same insert with ModuleID 2, so the two lists differ only in
  // that column.
  for (const Pair& r : kPharmacyRemarks)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseCMRemarks (CMRemarksID, CMRemarks, ModuleID, Status) "
                                "VALUES (?, ?, 2, 'A')"),
                 {r.code, r.name});
  // Every admission type is written active, in array order.
  for (const Pair& t : kAdmissionTypes)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAdmissionType (AdmissionTypeID, AdmissionType, Status) "
                                "VALUES (?, ?, 'A')"),
                 {t.code, t.name});
  // Vessel rows in array order, three in all.
  for (const Pair& v : kVessels)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoVessel (vesselcode, vesselname) VALUES (?, ?)"),
                 {v.code, v.name});
  // Hospital rows in array order, four in all.
  for (const Pair& h : kHospitals)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoHospital (HospitalID, HospitalName) VALUES (?, ?)"),
                 {h.code, h.name});
  // The InventoryType letter is bound third, matching the third column of the insert.
  for (const Location& l : kLocations)
    conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) "
                                "VALUES (?, ?, ?)"),
                 {l.id, l.name, l.type});
  // The location is bound third and passes through NULLIF, so "" is stored as NULL while every
  // other id is stored as given.
  for (const Revenue& r : kRevenues)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, "
                                "RecordStatus, NURActive) VALUES (?, ?, NULLIF(?, ''), ?, ?)"),
                 {r.id, r.name, r.location, r.status, r.nurActive});
  // Runs the report ward in array order, one statement per execute. Each statement carries its own
  // ON CONFLICT or NOT EXISTS guard, and most NOT EXISTS guards test for any row in the whole
  // table. So one earlier bill or lab result stops that statement's whole batch, and the
  // station-log batch is held back only by rows whose Hostname starts with NURSERY-PC.
  for (const char* sql : kReportWard) conn.execute(QString::fromUtf8(sql));
  // Runs after the report ward, whose items and revenues the package items name. The second claim
  // slip is guarded by its own IDNum, so it is still added when the table already holds other
  // slips. The two UPDATEs fill GrossAmount only where it is NULL, giving an existing package row
  // a price without overwriting one already set.
  for (const char* sql : kWaiting) conn.execute(QString::fromUtf8(sql));
}

// The RIQ profile of the demo hospital: its client site, and the ward's
// switch of the combo layout for the discharge's result and disposition.
void seedCoreRiqProfile(db::Connection& conn) {
  // With no WHERE clause this sets ClientName on every hospital-info row, the one seedCoreDemo
  // wrote included.
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?"), {demo::kRiqClientSite});
  // Also unconditional, so every nursing-settings row ends with isAllowShowNewResult at 1.
  conn.execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 1"));
}

}  // namespace hospitaldb
