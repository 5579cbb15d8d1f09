/*
 * Fills freshly created core tables with a demo hospital, so it has to run after createCoreTables.
 * It inserts one row of hospital information and one of nursing settings, a tbNurseSetup row for
 * each entry of kStationSetup, and a tbNurseUserSettings row for each entry of kGrantableRights.
 * It also adds a charge-slip row and the TAV and TAVO station codes. For every demo user it then
 * writes an employee row holding only the stored salt, hash and iteration count of the access
 * code, two department memberships and a rights string.
 */
#include "core/modEncryption.h"
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// A key and value pair for tbNurseSetup. Both are kept as text, including numeric settings,
// because the table's value column is TEXT.
struct SetupRow {
  const char* field;
  const char* value;
};

// Every station setup key, at the value that leaves its default in place,
// so that the station's administrator finds each one to change.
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
                                  {"LabTabularSelection", "0"},
                                  {"TAVOShowCF4", "0"},
                                  {"HistoricalUseLabFormat", "0"},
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
                                  {"EnablePulmoResultPrint", "0"},
                                  {"TAVOShowReprintLab", "0"},
                                  {"DisableLBCancellation", "0"},
                                  {"TAVOClinicalAssessmentRateByAccomodation", "1"},
                                  {"TAVOClinicalAssessmentRate", "A"},
                                  {"ShowNRMealDoctors", "0"},
                                  {"TAVOEnableCashAssessmentForAll", "0"},
                                  {"TAVOSupervisorEditAmountPostCharge", "0"},
                                  {"TAVOShowDosagePostMedicines", "0"},
                                  {"HideNewEntryButton", "0"}};

// One grantable right: its code becomes tbNurseUserSettings.ItemID and its description the text
// shown with it.
struct RightRow {
  const char* code;
  const char* description;
};

// The codes are strings and are not contiguous: 7, 8, 14, 15, 23 to 27 and 30 to 37 are absent, so
// code must look rights up by code and not by position. ItemID is the primary key, so a duplicated
// code here would make its insert fail.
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

}  // namespace

void seedCoreDemo(db::Connection& conn) {
  // Columns not named here, such as the direct-charging flags, IsCutoffClearance and HighAlert,
  // are left NULL. CutoffClearanceTime carries the fixed date 1900-01-01, so only its 17:00:00
  // time part differs from row to row of a real setup.
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, Address1, Bygeneric, MTSServerName, "
                              "IsNursePrint, PhoneNum, ClientName, IsShowAmount, IsPrintChargeSlip, "
                              "IsAllowEntryOfReasonForCancellation, CashStatRate, chargeStatRate, CutoffClearanceTime, "
                              "AllowZeroOnHand, isAllowEditAmount, PSIOxygenComputationType) "
                              "VALUES (?, ?, 0, ?, 1, ?, '', 1, 1, 1, 1.3, 1.3, '1900-01-01 17:00:00', 0, 0, 0)"),
               {demo::kCompany, demo::kAddress, demo::kServerName, demo::kPhone});
  // The values are positional against nineteen named columns. Adding or removing a column means
  // changing both lists in the same order, or values land in the wrong setting (AssessmentMaxItems
  // here takes 20, the eleventh value).
  conn.execute(QStringLiteral(
      "INSERT INTO STATION..tbNursing_Settings (TAVONoPreprinted, ValidateUnusedMedClearance, isAllowNewBornEntry, "
      "ShowPrecautions, DOrderCaseRate, AdmMedsAdvQty, NoRoomTransfer, NoRequestingAfterFinalNotice, "
      "PrintPHCSRequest, AppendDrugDescCharge, AssessmentMaxItems, NurseResultDispositionOnly, PHICOneDay, "
      "AutoBillingDate, EditVSByAuthor, VSAllowINC, AllowEditDeleteVitalSigns, isAllowShowNewResult, "
      "isBdayServerDateTime) VALUES (1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 20, 0, 0, 0, 1, 0, 1, 1, 1)"));
  // Every key is stored with status '1'; fields marked "" store an empty string rather than NULL.
  for (const SetupRow& row : kStationSetup)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')"),
                 {row.field, row.value});
  // Every right is stored with status 'A'.
  for (const RightRow& row : kGrantableRights)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserSettings (ItemID, Description, Status) "
                                "VALUES (?, ?, 'A')"),
                 {row.code, row.description});
  // tbNURChargeSlip has no key, and this is the only insert into it, so the table ends up with one
  // row.
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNURChargeSlip (Chargeslip, AssessNum, OChargeSlip, "
                     "IChargeSlip) VALUES (1001, 501, 1, 1)"));
  // Both codes name the same station, so a lookup by either TAV or TAVO resolves to 'NEONATAL
  // ICU'.
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES "
                     "('TAV', 'NEONATAL ICU'), ('TAVO', 'NEONATAL ICU')"));
  for (const demo::User& u : demo::users()) {
    // The plain access code never reaches the database: only the salt, hash and iteration count
    // from storedAccessCode are written. Sign-in compares against these three values.
    const StoredAccessCode& code = demo::storedAccessCode(u);
    // StationID is fixed at 'TAV' for every demo user. IsUserAdmin comes from the user record, and
    // Active takes its default of 1, which sign-in requires.
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbEmployee (EmployeeCode, LastName, FirstName, MiddleName, "
                                "Initial, Position, StationID, AccessSalt, AccessHash, AccessIterations, "
                                "IsUserAdmin) VALUES (?, ?, ?, ?, ?, ?, 'TAV', ?, ?, ?, ?)"),
                 {u.code, u.lastName, u.firstName, u.middleName, u.initial, u.position, code.salt, code.hash,
                  code.iterations, u.userAdmin});
    // Membership in both departments lets the sign-in join succeed with either TAVO or TAV as
    // DeptCode. The composite key rejects a second run for the same user.
    for (const char* dept : {"TAVO", "TAV"})
      conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbEmployeeDepartment (EmployeeCode, DeptCode) "
                                  "VALUES (?, ?)"),
                   {u.code, dept});
    // ChangedBy and DateChanged stay NULL; only the rights string is seeded.
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)"),
                 {u.code, u.rights});
  }
}

}  // namespace hospitaldb
