// Every stored procedure is registered by what it does. One registered as
// a read runs whole on a connection that refuses every write, and on the
// server it never waits for the ward's write lock, which another
// workstation's save holds meanwhile; one registered as a write is refused
// there. Each runs with demo arguments that make it do its work (a write
// that writes only sometimes, with those under which it writes).
#include <gtest/gtest.h>

#include <QSet>
#include <memory>
#include <optional>
#include <vector>

#include "db/Connection.h"
#include "db/PostgresEngine.h"
#include "hospitaldb/HospitalDb.h"
#include "support/TestDatabase.h"

namespace {

using db::Params;
using db::Value;

// Pairs a registered procedure's name with the demo arguments it is called with.
struct Call {
  const char* procedure;
  Params args;
};

// Default-constructed Value, passed where a call gives no value for a parameter.
const Value kNone;
// Date-time text in the month/day/year 12-hour form that these calls pass to the procedures.
const char* const kNow = "12/12/2026 09:00:00 AM";
// The admission whose open requests of every department the direct
// charging procedures find (openRequestsToCharge).
const char* const kToCharge = "2612004";

// Values given at their positions of a long parameter list, the others
// empty texts.
Params at(int count, std::initializer_list<std::pair<int, Value>> given) {
  // Starts with count empty texts and overwrites only the given indexes, which must lie below
  // count. at(27, {{0, ...}, {1, ...}, {23, kNow}, {24, "NURSE"}}) yields 27 values, of which four
  // are set.
  Params args(static_cast<size_t>(count), Value(QString()));
  for (const auto& [index, value] : given) args[static_cast<size_t>(index)] = value;
  return args;
}

// One call of every procedure the hospital registers.
std::vector<Call> everyProcedure() {
  // Each entry must name a registered procedure exactly once, and every registered procedure must
  // appear. The arguments are picked so that a read runs at least one statement and a write
  // reaches its write. The charging calls that take kToCharge rely on the rows
  // openRequestsToCharge inserts first.
  return {
      // sign-in, lookups, rights, the main window's polls
      {"STATION..sp_Check_User_Department_Access", {"NURSE", "scrambled", "TAVO"}},
      {"PATIENT_DATA..sp_Adm_SearchAdmissionType", {"N"}},
      {"STATION..spNurse_SearchNurseUsers", {"TAVO", "N"}},
      {"STATION..spNurse_SaveUserRights", {"NURSE", "1111", "ADMIN"}},
      {"STATION..sp_Nurse_Get_CMRemarks", {"1"}},
      {"STATION..sp_Nurse_Get_Patient_ForDischarge", {"TAV"}},
      {"STATION..sp_Nurse_Get_Patient_ClaimSlip", {"TAV"}},
      {"STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet", {"TAV"}},
      {"STATION..sp_Nurse_Get_ResultsAutoPrint", {"TAV"}},
      {"STATION..spTAVO_LoadDischargeNoticeCount", {}},
      {"STATION..spTAVO_LoadDischargeNotice", {20, kNone, kNone}},
      {"STATION..spTAVO_LoadDischargeNoticePatient", {"2612001"}},
      {"STATION..spTAVO_ClearPatientForDischarge", {"2612001", "NURSE", "Cleared"}},
      {"STATION..sp_Get_AdmPackages", {"5"}},
      {"STATION..sp_Get_ADMPackage_Items", {"NBP1", "5"}},
      {"STATION..Lab_view_patientexams", {"26-0002"}},
      {"STATION..Get_LaboratoryRequests", {"2612003", "TAV", "", "0"}},
      // the reports' staging
      {"PATIENT_DATA..sp_Adm_CensusByStation", {"2026/12/12", "TAV"}},
      {"STATION..Nurse_dischargeList", {"TAV", "2026/12/12"}},
      {"STATION..InventoryMonitoring", {"20", "2026/12/01", "2026/12/12"}},
      {"STATION..sp_Save_RoomOccupancy", {"2026/12/12"}},
      {"PATIENT_DATA..sp_Adm_PatientData", {"2612001"}},
      // patients
      {"STATION..sp_Get_NUR_PatientList", {"C", "", "", ""}},
      {"STATION..sp_Nurse_Check_Maintained_Room", {"2612001"}},
      {"STATION..sp_Nurse_Check_ClearedDepartment", {"2612010", "LB"}},
      {"STATION..sp_Nurse_Check_Patient_IsSeniorCitizen", {"2612013"}},
      {"STATION..Nurse_AppendDiet", {"2612001", "26-0001", "BF", kNow, "", "NURSE", "0", "0"}},
      {"STATION..sp_Save_Station_Logs", {"2612001", "Logged", "NURSE", "TAV"}},
      {"STATION..Nurse_UpdatePatientHistory", {"2612001", "", "JAUNDICE", "YELLOW SKIN"}},
      {"STATION..Nurse_GetXray", {"26-0001"}},
      {"STATION..Nurse_GetUltra", {"26-0001"}},
      {"STATION..Nurse_GetCT", {"26-0001"}},
      {"STATION..sp_Get_Patient_PostedProcedure", {"26-0001", "DR"}},
      {"STATION..sp_Save_NewBorn_Baby",
       {"N", "REGISTRY", "BABY GIRL", "TEST", "F", "3.1", "12/12/2026 08:00:00 AM", "D002", "D003", "TERM NEWBORN",
        "REGISTRY, ANA", "", "NURSE", "I", "kg"}},
      {"STATION..sp_Get_Current_PatientList", {"M", ""}},
      // the chart
      {"STATION..sp_Get_Patient_ADMTypeMembership", {"2612003"}},
      {"STATION..Check_UnpaidAssessments", {"2612011", "NU"}},
      {"RADIOLOGY..Radiology_CheckIfHMO", {"2612013"}},
      {"STATION..Nurse_GetNotes", {"2612002"}},
      {"STATION..Nurse_SaveNursingNotes", {"2612002", kNow, "Feeding well", "6AM-2PM", "NURSE", "TAV"}},
      {"STATION..sp_Nurse_Update_NurseNotes_New", {"6AM-2PM", kNow, "Corrected", 1}},
      {"STATION..Nurse_UpdateVitalSigns",
       {"2612010", kNow, "80/50", "36.8", "140", "48", "NURSE", "96", "Every 4 hours", "4", "DONE", ""}},
      {"STATION..sp_Update_MarkerForMonitor",
       {"2612010", "80/50", "36.8", "140", "48", "NURSE", "Every 4 hours", "4", "DONE"}},
      {"STATION..Nurse_Save_Allergy", {"26-0007", "M1", "", "", "", "", ""}},
      {"STATION..Nurse_Save_Profile", at(27, {{0, "26-0007"}, {1, "2612010"}, {23, kNow}, {24, "NURSE"}})},
      {"STATION..Nurse_LoadPxDoctors", {"2612011"}},
      {"STATION..sp_Nurse_Update_Patient_Doctors", {"2612011", "D002"}},
      {"STATION..sp_Nurse_Save_Patient_HTWT", {"2612002", "49", "3.0"}},
      {"SCHEDULE..sp_List_ORRooms", {}},
      {"SCHEDULE..sp_Get_ORSCHEDULE", {"12/12/2026"}},
      {"SCHEDULE..sp_Get_TransactionDate", {}},
      {"SCHEDULE..sp_Save_RequestORSchedule",
       {"12/14/2026 08:00:00 AM", "Patient Name :SEE ADMISSION", "12/14/2026 08:00:00 AM", "2612003", "NURSE", "OR003",
        "D002", "", "26-0003", "TAV", ""}},
      {"SCHEDULE..sp_ListORSchedule_Request", {"TAV", kNone, kNone}},
      {"SCHEDULE..sp_Revoke_ORSchedule_Request", {"2612003", "26-0003", "NURSE", 3}},
      // the orders: catalogs, gates, checks, the save
      {"STATION..LaboratoryExams", {}},
      {"STATION..XrayExams", {}},
      {"STATION..UltraExams", {}},
      {"STATION..PTExams", {}},
      {"STATION..CTExams", {}},
      {"STATION..RTSExams", {}},
      {"STATION..AudioExams", {}},
      {"STATION..HSExams", {}},
      {"STATION..NuclearExams", {}},
      {"STATION..NeuroExams", {}},
      {"STATION..OtherExams", {}},
      {"STATION..Nurse_GetExamAmount", {"XR", "A", "123"}},
      {"STATION..sp_Nurse_Check_OtherDept_If_CashBasis", {"2612001", "XR"}},
      {"STATION..sp_NUR_ChargingCodes", {}},
      {"STATION..sp_Check_RemoteControl_Charges", {"2612011"}},
      {"STATION..sp_Nurse_Get_Assess_ClinicalDeparment", {"2612013", 0}},
      {"STATION..Nurse_CheckExamStatus", {"2612001", "13", "LB"}},
      {"STATION..Nurse_CheckExam_Posted", {"2612001", "20", "LB"}},
      {"STATION..sp_Nurse_GetLabExam_Specimen", {"50"}},
      {"STATION..sp_Nurse_Get_ProfileList", {"40"}},
      {"STATION..sp_Nurse_Check_Request", {9601}},
      {"STATION..sp_Nurse_Revoke_Request", {9601, "NURSE", "Ordered twice"}},
      {"LABORATORY..Lab_CleanUp_tbLabRequestForm", {"NURSE"}},
      {"LABORATORY..Lab_SaveRequestForm",
       {"NS", "12", "", "NURSE", "HE", "NURSE", "N", "", "9201", "D002", "12/12/2026", "NURSE"}},
      {"STATION..sp_Nurse__GetLabStatRequest_RequestNumber", {"2612003", "NURSE", "2026-12-12 06:30:00"}},
      {"STATION..sp_Nurse_Get_LaboratoryExamPosted", {"2612003", "TAV", "LB-0001", "1"}},
      {"STATION..Nurse_AppendNurseLogBook",
       {"26-0001", "2612001",  "I",   "123", "223", "1", "",  "",  kNow, "XR", "D002", "", "NURSE",
        "",        "CHEST PA", "TAV", "N",   "",    "",  "0", "0", "0",  "",   "0",    "", ""}},
      {"STATION..Nurse_CheckPatientRoom", {"2612001", "26-0001", "NB-101"}},
      {"STATION..sp_Nurse_SaveStatRequest", {"12", "", "HE", "NURSE", "Y", "TAV", kNow}},
      {"STATION..sp_Nurse_Append_tbBillAdjustInfo", {"2612013", "LB", "12", "350", "SUPER", "1", "9602", "Bypass"}},
      {"STATION..sp_Nurse_Get_RequestNum_ReferenceNum", {"2612003", "NURSE", "9201", "X"}},
      {"STATION..spNurse_PrintToWard", {kNow, "TAV"}},
      {"LABORATORY..Lab_NurseCharging2", {kToCharge}},
      {"STATION..sp_Nurse_Save_XRCharging", {kToCharge, "NURSE"}},
      {"STATION..sp_Nurse_Save_USCharging", {kToCharge, "NURSE"}},
      {"STATION..sp_Nurse_Save_CTCharging", {kToCharge, "NURSE"}},
      {"STATION..sp_Nurse_Save_HSCharging", {kToCharge, "NURSE"}},
      // the requests
      {"STATION..sp_Nurse_Update_OtherInfo", {"2612001", "0", "0", "I"}},
      {"STATION..sp_Nurse_Get_PatientType", {"2612003", "I"}},
      {"STATION..Nurse_GetHMORateByClass", {"XR", "123", "B"}},
      {"STATION..sp_Nurse_Get_RoomClassification", {"NB-101"}},
      {"HEMODIALYSIS..sp_Save_Hemodialysis_Request",
       {"26-0001", "2612001", kNow, "TAV", "NB-101", "P", "12/13/2026 08:00:00 AM", "2 hours", "2", "DZ01", "D002",
        "D003", "TERM NEWBORN", "0", "", "", "", "0", "I"}},
      {"HEMODIALYSIS..sp_Get_Hemodialysis_Request", {"TAV"}},
      {"HEMODIALYSIS..sp_Revoke_Hemodialysis_Request", {"2"}},
      // results
      {"STATION..sp_Nurse_Get_RadiologyResults", {"X-7101", 1}},
      {"RADIOLOGY..SPRADIO_ResultPrint", {"DELA CRUZ, BABY BOY", "26-0001"}},
      {"STATION..sp_Comm_UpdateMasterFile", {"L-5004", "LB"}},
      {"STATION..sp_Nurse_Get_LabAutoPrint", {"TAV"}},
      {"STATION..sp_Nurse_Get_RadiologyAutoPrint", {"TAV", 1}},
      {"STATION..Nurse_GetHrt", {"2612003"}},
      {"STATION..sp_Nurse_HS_Result_PackageExams", {"2612003", "9715"}},
      {"STATION..sp_Nurse_GetPatient_LabResult_MaxCol", {"2612002"}},
      {"STATION..sp_Nurse_GetPatient_LabResult_NormalValues", {"2612002"}},
      {"STATION..Nurse_GetPT", {"2612011"}},
      {"STATION..Nurse_GetNuclear", {"2612011"}},
      {"STATION..Nurse_GetPulmo", {"2612011"}},
      {"STATION..Nurse_GetNeuro", {"2612011"}},
      // charges
      {"STATION..sp_Get_ARCodes", {"NC", "TAV", "I"}},
      {"STATION..sp_Nurse_Get_Doctors_Rate", {"D004", "A"}},
      {"PATIENT_DATA..sp_Get_OPD_Classification", {"2612009B"}},
      {"STATION..sp_Nurse_Get_TambrelType", {"2612001", "I"}},
      {"STATION..CheckIfPNF", {"M0001"}},
      {"STATION..CheckIfValidPHICPatient", {"2612003"}},
      {"STATION..sp_OpenCloseTank", {"TAV", "26-0007", "2612010", "OX002", kNow, "NURSE", 1}},
      {"STATION..sp_Save_Oxygen_Monitoring",
       {"2612010", "C9001", "OX002", "100", "80", "20", "100", "T-1", "NURSE", "TAV"}},
      {"STATION..Nurse_ComputePipeOxygen", {"2612010"}},
      {"INVENTORY..Drug_Invent", {"21", "S0003"}},
      {"STATION..List_All_NURCharges", {"26-0001", "2612001", "TAV"}},
      {"STATION..sp_VerifyNurse_Charges", {"2611301", "SV002", "C0001302", "SV"}},
      {"STATION..sp_VerifyNUR_Charges", {"2611301", "SV002", "C0001302", "SV"}},
      {"STATION..Nurse_UpdateCharging",
       {"RV-0901", "2611301", "SV001", "100", "1", kNow, "SV", "NURSE", "I", "C", "NB-101", "C0001301", "", "SUPER",
        "Revoked"}},
      {"STATION..Nurse_AppendCharging",
       {"26-0001", "2612001", "NC001", "850", "1", kNow, "NC", "X", "NURSE", "NURSERY CARE PER DAY", "I", "D", "NB-101",
        "TAV", "", "C9999", "", "", ""}},
      {"STATION..sp_NUR_SaveChargePrint", {"NC001", "850", "1", "NC", "NURSERY CARE PER DAY", "C9999"}},
      {"STATION..sp_NUR_ReprintChargeSlip", {"C0001301"}},
      {"STATION..sp_Save_PackageItems_Unused", {"2612001", "NBP1", "M0001", "PH", "1", "10", "20", "NURSE", "C9999"}},
      {"STATION..sp_Save_Supervisor_Transaction",
       {"2612001", "NC", "NC001", "SUPER", "C9999", "PRICE", "1", "2", "NURSE"}},
      // discharge
      {"STATION..CheckIfStayedOneDay", {"2612001"}},
      {"STATION..Nurse_CheckDischargeNotice", {"2612010"}},
      {"STATION..List_PendingRequest", {"2612002"}},
      {"STATION..sp_Nurse_Update_Maintained_Room", {"2612001", "NURSE", "R"}},
      {"STATION..sp_Nurse_Change_Maintained_Room", {"2612001", "NB-102", "TAV", "1500", "NURSE", "NB-101"}},
      {"PATIENT_DATA..sp_Adm_RoomTransfer", {"2612001", "NB-102", kNow, "NURSE", "1500", "1", "TAV"}},
      {"STATION..NurseReq_RmTransfer", {"2612001", "NB-102", kNow, "NURSE", "1500", "1"}},
      {"STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet", {"2612001"}},
      {"STATION..NurseHomeCarePlan_Retrieve", {"2612001"}},
      {"STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet",
       {"2612001", "Bathe daily", "Vitamin D", "NURSE", "NURSE", "", "", "True", 0, kNone}},
      {"STATION..LoadNurseMedications", {"2612001"}},
      {"STATION..Save_Nurse_HomeCarePlan", {"2612001", "DELA CRUZ, BABY BOY", "2 days"}},
      // pharmacy
      {"INVENTORY..CheckHAlertRefrigerated", {"M0005"}},
      {"INVENTORY..sp_Get_CompanyPrice", {"M0005", "20"}},
      {"STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines", {"2612010"}},
      {"STATION..Check_NotAdministeredMeds", {"2612001", "M0001", 2}},
      {"STATION..sp_Nurse_GetPatientMedicines", {"2612010"}},
      {"STATION..sp_Nurse_Get_Patient_Administered_Medicines_PerItem", {"2612010", "M0101"}},
      {"STATION..sp_Nurse_Get_AdministeredMeds_Details", {"2612010", "M0101", 101}},
      {"INVENTORY..Drug_ListPostedDrugs", {"2612010", "1", "M0101", 101}},
      {"STATION..sp_Nurse_Save_Patient_AdministeredMedicines",
       {"2612010", "M0101", "0.5", 101, "2026-12-12 09:00:00", "NURSE", "NURSE", 101, ""}},
      {"STATION..sp_Nurse_Update_PatientMedicines", {101, "0", kNone, "NURSE"}},
      {"STATION..GetRequestByRevenueID", {"PH", "2612003", "1", kNone}},
      {"STATION..sp_Nurse_SaveTranscriptionNote",
       at(20, {{0, "26-0002"}, {1, "2612002"}, {3, "M0006"}, {4, "10"}, {8, kNow}, {9, "PH"}, {12, "NURSE"}})},
      {"STATION..sp_Nurse_TranscriptionStatus", {"2612002"}},
      {"STATION..sp_Nurse_RevokeTranscriptionNotes", {"2612002", "M0006", "AS9002"}},
      // the discharge and case-rate orders
      {"STATION..Nurse_CheckDcrNotice", {"2612010"}},
      {"STATION..Nurse_SendDcrNotice",
       {"2612001", "NURSE", "", kNow, "12/12/2026 12:00:00 AM", "", "TERM NEWBORN", "", "", "", "S",
        "DELA CRUZ, BABY BOY", "I", "TAV", 0}},
      {"BILLING..sp_Billing_RevokeHBPS", {"2612010", "NURSE", "Wrong date"}},
      {"STATION..sp_Get_Patient_AdditionalDoctors", {"2612011"}},
      {"STATION..sp_Get_Patient_CurrentPostedProcedure", {"2612002"}},
      {"STATION..Nurse_GetICDDiagnosis", {"2612002"}},
      {"STATION..sp_Nurse_Get_Patient_BillingCheckList", {"2612002"}},
      {"STATION..sp_Nurse_Save_Patient_BillingCheckList", {"2612002", 3, "NURSE"}},
      // receivables and returns
      {"STATION..sp_Get_Recievable_NUPatient", {"A", "VIL", "", ""}},
      {"STATION..sp_Nurse_Check_Patient_If_CashBasis", {"2611303", "I"}},
      {"PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate", {"2611301"}},
      {"INVENTORY..Pharma_EraseCM", {"NURSE", "2611301", "CM1"}},
      {"INVENTORY..Pharma_AppendCM", {"NURSE", "CM1", "VITAMIN K", 1, 120, "C0001303", 2, "2611301"}},
      {"INVENTORY..Pharma_GetCMPrint", {"2611301", "CM1"}},
      {"INVENTORY..Pharma_GetActualAmount", {"C0001303", "M0001"}},
      {"STATION..sp_Nurse_Save_CreditMemo_CommunicationFile",
       {"RV-0901", "2611301", "PH", "M0001", 2, 1, 120, "C0001303", "CM1", "", "NURSE", "TAV", ""}},
      {"STATION..LoadPendingReturnedItems", {"2611301"}},
      // assessments
      {"STATION..sp_NUR_AssessmentEntry",
       {"26-0006", "2612011", "AQUINO, BABY BOY", kNow, "M0001", "1", "NU9001", "120", "NURSE", "PH", "", "", "", ""}},
      {"STATION..sp_NUR_PrintAssessment", {"NU500"}},
      {"STATION..sp_NUR_AssessmentStatus", {"2612011"}},
      {"STATION..sp_Nurse_Clinical_AssessmentStatus", {"2612011", "LB"}},
      {"STATION..sp_Nurse_Revoke_Assessment", {"2612011", 1, "NURSE", "Not given"}},
      {"BILLING..sp_billing_search_for_patient_transactions_Pelmor", {"2612002", ""}},
      {"BILLING..sp_billing_search_for_patient_transactions_Pelmor_Consolidated", {"", "2612002"}},
      {"BILLING..sp_Pars_Get_UtilizedCDF", {"26-0002"}},
  };
}

// Builds the key from splitName's database part as returned and the name part upper-cased. Two
// spellings that differ only in the case of the procedure name therefore give one key and count as
// the same procedure.
QString keyOf(const QString& procedure) {
  const auto [database, name] = db::ProcedureRegistry::splitName(procedure);
  return database + QStringLiteral("..") + name.toUpper();
}

// Open requests of every department the ward charges directly, for the
// charging procedures to charge: without them they write nothing.
void openRequestsToCharge(db::Connection& c) {
  // Binds kToCharge and each of five department codes into one row apiece, five rows in all, each
  // with an empty RecordStatus. It writes, so it has to run before refuseWrites.
  for (const char* department : {"LB", "XR", "US", "CT", "HS"})
    c.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, Description, "
                             "Quantity, Amount, RequestDate, RecordStatus, UserID, StationID) "
                             "VALUES (?, ?, 'X1', 'EXAM', 1, 100, '2026-12-12 08:00:00', '', 'NURSE', 'TAV')"),
              {kToCharge, department});
}

// From now on the connection refuses every write, as a standby server
// would: the embedded engine's files are read only, the server's
// transactions read only.
void refuseWrites(db::Connection& c) {
  // Any dialect other than Sqlite takes the server branch. The setting changes the session's
  // default, so it covers transactions that start after it.
  if (c.dialect() == db::Dialect::Sqlite)
    c.execute(QStringLiteral("PRAGMA query_only = 1"));
  else
    c.execute(QStringLiteral("SET default_transaction_read_only = on"));
}

// The engine's own refusal of a write on such a connection.
bool refusedAsAWrite(const db::Error& e) {
  // Only these two messages count as a refusal. Any other error, such as one raised while checking
  // arguments, answers false, which lets the write test tell a refused write from a call that
  // failed before writing.
  return e.message().contains(QLatin1String("readonly database")) ||                            // embedded
         e.message() == QLatin1String("Only one statement that reads its data may run here.");  // server
}

// Gives each test a connection with a fixed clock and a counter of the statements each call runs.
class RegisteredProcedures : public ::testing::Test {
 protected:
  void SetUp() override {
    // On the server another workstation needs the same database.
    if (testdb::onServer()) {
      // On the server the Location is kept so the read test can open a second, bare connection to
      // the same database.
      location_ = std::make_unique<testdb::Location>();
      conn_ = location_->open();
    } else {
      // The embedded engine gets a fresh database of its own and location_ stays null. The read
      // test opens from location_ only when the dialect is Postgres.
      conn_ = testdb::freshHospital();
    }
    conn_->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0)));
    // Every statement the connection runs bumps statements_, and run() resets it, so the count
    // belongs to one call.
    conn_->setStatementObserver([this](const QString&, const Params&) { ++statements_; });
  }

  // Runs the call; answers the error it failed with, if any.
  std::optional<db::Error> run(const Call& call) {
    statements_ = 0;
    try {
      conn_->call(QLatin1String(call.procedure), call.args);
    } catch (const db::Error& e) {
      // Only db::Error is caught and handed back; any other exception leaves run() and fails the
      // test.
      return e;
    }
    return std::nullopt;
  }

  std::unique_ptr<testdb::Location> location_;
  std::unique_ptr<db::Connection> conn_;
  int statements_ = 0;
};

// Builds the registered set from the connection's registry and the called set from
// everyProcedure(), both through keyOf. It then checks three rules: each call is registered, no
// procedure is called twice, and every registered procedure has a call. Adding a procedure without
// demo arguments therefore fails here.
TEST_F(RegisteredProcedures, EveryProcedureIsCalledHere) {
  QSet<QString> registered;
  for (const QString& name : conn_->procedures().names()) registered.insert(keyOf(name));
  QSet<QString> called;
  for (const Call& call : everyProcedure()) {
    EXPECT_TRUE(registered.contains(keyOf(QLatin1String(call.procedure)))) << call.procedure << " is not registered";
    EXPECT_FALSE(called.contains(keyOf(QLatin1String(call.procedure)))) << call.procedure << " is called twice";
    called.insert(keyOf(QLatin1String(call.procedure)));
  }
  for (const QString& name : registered)
    EXPECT_TRUE(called.contains(name)) << qPrintable(name) << " has no call here: give it demo arguments";
}

// A read runs whole where nothing may be written and, on the server, while
// another workstation's save holds the ward's write lock: it never waits
// for the lock (the server gives up a statement that waits, with an error,
// after the lock time-out). A read of one statement runs that one.
TEST_F(RegisteredProcedures, AReadWritesNothingAndNeverWaitsForTheWriteLock) {
  // On PostgreSQL a second bare connection holds a transaction open for the whole loop and is
  // rolled back at the end. With lock_timeout at 500 milliseconds, a statement that waits for a
  // lock fails after half a second instead of hanging.
  std::unique_ptr<db::Connection> saving;
  if (conn_->dialect() == db::Dialect::Postgres) {
    saving = location_->openBare();
    saving->beginTrans();
    conn_->execute(QStringLiteral("SET lock_timeout = 500"));
  }
  // Set after the lock timeout, the refusal then holds for every call in the loop.
  refuseWrites(*conn_);
  int reads = 0;
  for (const Call& call : everyProcedure()) {
    // A listed procedure missing from the registry stops the test here, since its kind cannot be
    // told.
    const db::Procedure* p = conn_->procedures().find(QLatin1String(call.procedure));
    ASSERT_NE(p, nullptr) << call.procedure;
    // Procedures registered as writes are left to the next test.
    if (!p->readsOnly) continue;
    ++reads;
    // A failing read is recorded and the loop goes on, so one run reports every failing read.
    if (const std::optional<db::Error> failed = run(call)) {
      ADD_FAILURE() << call.procedure << ": " << qPrintable(failed->message());
      continue;
    }
    EXPECT_GE(statements_, 1) << call.procedure << " read nothing: give it arguments that make it read";
    // A read registered as one statement must run exactly one; a count of 2 fails here and asks
    // for the registration to change.
    if (p->statements == db::Statements::One)
      EXPECT_EQ(statements_, 1) << call.procedure << " runs several statements: register it so";
  }
  // The count guards the loop itself: fewer than 101 calls registered as reads fails the test even
  // when each of them passed.
  EXPECT_GT(reads, 100);
  // saving is set only on the Postgres branch, so the rollback runs only there.
  if (saving) saving->rollbackTrans();
}

// A write is refused by the engine where nothing may be written: registered
// as a read, it would write outside the ward's write lock.
TEST_F(RegisteredProcedures, AWriteIsRefusedWhereNothingMayBeWritten) {
  // The requests must be written before refuseWrites, or the charging procedures would find
  // nothing to charge and write nothing.
  openRequestsToCharge(*conn_);
  refuseWrites(*conn_);
  int writes = 0;
  for (const Call& call : everyProcedure()) {
    const db::Procedure* p = conn_->procedures().find(QLatin1String(call.procedure));
    ASSERT_NE(p, nullptr) << call.procedure;
    // Only procedures registered as writes are checked here.
    if (p->readsOnly) continue;
    ++writes;
    const std::optional<db::Error> failed = run(call);
    // This is ASSERT rather than EXPECT because the next line dereferences failed, which would be
    // empty after a success.
    ASSERT_TRUE(failed) << call.procedure << " wrote nothing: it is a read, or give it arguments that make it write";
    // The error must be the engine's own refusal; an error from the procedure's own checks means
    // it stopped before any write was tried.
    EXPECT_TRUE(refusedAsAWrite(*failed))
        << call.procedure << " failed before it wrote: " << qPrintable(failed->message());
  }
  // More than 50 writes must have run, so a registry that marked nearly everything as a read
  // fails.
  EXPECT_GT(writes, 50);
}

}  // namespace
