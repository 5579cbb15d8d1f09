#include "hospitaldb/HospitalDb.h"

#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

using Step = void (*)(db::Connection&);

// One step per subsystem, each making its tables whole. A database records
// how many steps it has applied (Connection::schemaVersion). From now on a
// released schema changes only by appended steps: a step a database may
// have applied is never edited, and a later subsystem that must extend an
// earlier table appends a step that alters it.
// clang-format off
const Step kSchemaSteps[] = {
    createCoreTables,          createPatientTables,       addNewbornNumbering,      addWardIndexes,
    createChartTables,         createNursingRecordTables, addWardRecordTables,      createOrderTables,
    createRequestSaveTables,   createExamPickerTables,    createHemodialysisTables, addOtherRevenueRates,
    addVerifiedResultPrinting, addLabTabularTables,       addMedicationDosage,      addRadiologyResultLists,
    addDepartmentResultTables, addHeartStationResults,    addChargeLookups,         addDischargeTables,
    addPharmacyRequests,       addSlipNumberChecks,       addPackageItemDosage,     addOxygenTanks,
    addMedicationLedger,       addPatientFunds,           addDischargeOrderTables,  addChargeLedger,
    addAssessmentEntry,
    addChargeSave,
    addPharmacyTranscriptions,
    addDischargeSheets,
    addReturnsPrinting,
    addReturnsPosting,
    addCaseRateFees,
    addAssessmentSaving,
    addReceivableInvoices,
    addPatientDiagnoses,
    addDischargeSheetEntry,
    addReceivableLateCharges,
    addClinicalAssessmentLookup,
    addBillingCheckList,
    addHistorySearches,
    addShortNameSearches,
    makeCaseBlindColumnsKeys,
    addDischargeOrderKeyHash};
// clang-format on

// The first databases were made by eight smaller steps whose end result is
// exactly what these two make; such a database records 8. So the steps
// above record 7 and 8, and the next one appended records 9. A version from
// 1 to 6 is an unfinished database of those first builds.
constexpr int kFirstStepVersion = 7;

using Registrar = void (*)(db::ProcedureRegistry&);
const Registrar kProcedures[] = {registerCoreProcedures,
                                 registerPatientProcedures,
                                 registerChartProcedures,
                                 registerOrderProcedures,
                                 registerRequestSaveProcedures,
                                 registerExamPickerProcedures,
                                 registerHemodialysisProcedures,
                                 registerVerifiedResultProcedures,
                                 registerLabTabularProcedures,
                                 registerDepartmentResultProcedures,
                                 registerHeartStationProcedures,
                                 registerChargeProcedures,
                                 registerDischargeProcedures,
                                 registerPharmacyProcedures,
                                 registerPackageProcedures,
                                 registerDischargeOrderProcedures,
                                 registerChargeSaveProcedures,
                                 registerDischargeRoomProcedures,
                                 registerReturnsProcedures,
                                 registerPostedChargeProcedures,
                                 registerReturnPostingProcedures,
                                 registerAssessmentProcedures,
                                 registerReceivableProcedures,
                                 registerDischargeSheetProcedures,
                                 registerCaseRateDiagnosisProcedures,
                                 registerBillingCheckListProcedures};

// Run in order inside one transaction on a new database; a later
// subsystem's rows may build on an earlier one's.
const Step kDemo[] = {seedCoreDemo,
                      seedPatientDemo,
                      seedChartDemo,
                      seedOrderDemo,
                      seedRequestSaveDemo,
                      seedExamPickerDemo,
                      seedHemodialysisDemo,
                      seedRequestEntryDemo,
                      seedVerifiedResultsDemo,
                      seedLabTabularDemo,
                      seedClinicalHistoryDemo,
                      seedRadiologyResultDemo,
                      seedDepartmentResultDemo,
                      seedHeartStationDemo,
                      seedChargeDemo,
                      seedDischargeDemo,
                      seedPharmacyDemo,
                      seedPackageDemo,
                      seedSupplyRequestDemo,
                      seedMedicationLedgerDemo,
                      seedPatientFundDemo,
                      seedDischargeOrderDemo,
                      seedAssessmentDemo,
                      seedChargeSaveDemo,
                      seedPharmacyMenuDemo,
                      seedDischargeSheetDemo,
                      seedReturnsDemo,
                      seedPostedChargeDemo,
                      seedReturnPostingDemo,
                      seedReceivableDemo,
                      seedDischargeSheetEntryDemo,
                      seedReceivableLateChargesDemo,
                      seedClinicalAssessmentDemo,
                      seedBillingCheckListDemo};

// What a profile changes in the demo made by kDemo, in the same
// transaction; later subsystems append their rows of the profile.
const Step kRiqDemo[] = {seedCoreRiqProfile, seedCaseRateRiqProfile, seedCaseRateDiagnosisRiqProfile,
                         seedCaseRateOrderRiqProfile};

}  // namespace

std::optional<DemoProfile> demoProfileNamed(const QString& name) {
  if (name.compare(QLatin1String("standard"), Qt::CaseInsensitive) == 0) return DemoProfile::Standard;
  if (name.compare(QLatin1String("riq"), Qt::CaseInsensitive) == 0) return DemoProfile::RIQ;
  return std::nullopt;
}

int schemaVersion() {
  return kFirstStepVersion - 1 + static_cast<int>(std::size(kSchemaSteps));
}

void prepare(db::Connection& conn) {
  // Read and applied under the write lock: two workstations starting on a
  // new database at once apply each step once.
  db::Transaction tx(conn);
  const int applied = conn.schemaVersion();
  if (applied > schemaVersion())
    throw db::Error(QStringLiteral("The database was made by a newer version of the program."));
  if (applied > 0 && applied < kFirstStepVersion)
    throw db::Error(QStringLiteral("The database was left unfinished by an early test build; start with a new one."));
  const int done = applied == 0 ? 0 : applied - kFirstStepVersion + 1;
  // The server names result columns in lower case; the steps already
  // applied still teach it the names as the schema writes them.
  if (conn.dialect() == db::Dialect::Postgres) {
    conn.setScriptsReadOnly(true);
    for (int step = 0; step < done; ++step) kSchemaSteps[step](conn);
    conn.setScriptsReadOnly(false);
  }
  for (int step = done; step < static_cast<int>(std::size(kSchemaSteps)); ++step) {
    kSchemaSteps[step](conn);
    conn.setSchemaVersion(kFirstStepVersion + step);
  }
  tx.commit();
  for (Registrar r : kProcedures) r(conn.procedures());
}

void seedDemo(db::Connection& conn, DemoProfile profile) {
  db::Transaction tx(conn);
  if (!conn.query(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbHospitalInfo LIMIT 1")).empty()) return;
  for (Step s : kDemo) s(conn);
  if (profile == DemoProfile::RIQ)
    for (Step s : kRiqDemo) s(conn);
  // The demo's rows carry their own numbers; the ward's next ones follow.
  conn.alignRowNumbers();
  tx.commit();
}

std::unique_ptr<db::Connection> openFolder(const QString& folder, DemoProfile profile) {
  auto conn = db::Connection::open(folder);
  prepare(*conn);
  seedDemo(*conn, profile);
  return conn;
}

bool isServerAddress(const QString& where) {
  const QString w = where.trimmed();
  return w.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
         w.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive) || w.contains(QLatin1Char('='));
}

std::unique_ptr<db::Connection> openDatabase(const QString& where, bool createDemo, DemoProfile profile) {
  if (!isServerAddress(where)) return openFolder(where, profile);
  auto conn = db::Connection::openServer(where.trimmed());
  prepare(*conn);
  if (createDemo) seedDemo(*conn, profile);
  return conn;
}

std::unique_ptr<db::Connection> openInMemory(bool withDemo, DemoProfile profile) {
  auto conn = db::Connection::openInMemory();
  prepare(*conn);
  if (withDemo) seedDemo(*conn, profile);
  return conn;
}

}  // namespace hospitaldb
