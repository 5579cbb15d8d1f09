// The ward discharge window's list of 500 patients whom Billing has cleared
// to go home, loaded into its grid (procedure, binding, the dates written
// as the list shows them, the widths); the instruction sheet's list of the
// same 500, each cell coloured by line and discharge; and the structured
// sheet's save of 100 medicines: each against the statements the window
// sent, recorded from its own run and replayed bare.
#include <benchmark/benchmark.h>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "core/Globals.h"
#include "discharge/frmDCRInstructionMedicationSheet.h"
#include "discharge/frmDischargeComm.h"
#include "discharge/modDischargeSheetQueries.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kPatients = 500;

// The demo hospital with 500 more babies in the station's rooms, each with
// a discharge order Billing processed that morning.
void signInToAWardGoingHome() {
  // NURSERY_BENCH_SERVER: the same ward on a server database.
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  db::Connection& c =
      signInWardNurse(server.isEmpty() ? hospitaldb::openInMemory() : hospitaldb::openDatabase(server, true));
  gStationID = QStringLiteral("TAV");
  db::Transaction tx(c);
  c.execute(QStringLiteral("DELETE FROM STATION..TBNURSEDISCHARGENOTICE"));
  // A server database keeps them from the benchmark before: each
  // benchmark (and each of its runs) starts from the same ward.
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE IdNum >= ? AND IdNum < ?"),
            {QString::number(2620000), QString::number(2620000 + kPatients)});
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum >= ? AND HospNum < ?"),
            {QStringLiteral("26-20000"), QStringLiteral("26-%1").arg(20000 + kPatients)});
  for (int i = 0; i < kPatients; ++i) {
    const QString hospNum = QStringLiteral("26-%1").arg(20000 + i);
    const QString idNum = QString::number(2620000 + i);
    const QString day = QStringLiteral("2026-12-%1").arg(1 + i % 11, 2, 10, QLatin1Char('0'));
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                             "BirthDate) VALUES (?, ?, ?, 'SANTOS', 'F', ?)"),
              {hospNum, QStringLiteral("DELA CRUZ %1").arg(i % 300), "BABY GIRL", day + " 06:40:00"});
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, RoomID, AccountNum, "
                             "AttendingDr1) VALUES (?, ?, ?, ?, ?, 'D002')"),
              {idNum, hospNum, day + " 07:05:00", i % 2 ? "NB-101" : "NB-102", hospNum});
    c.execute(QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, "
                             "ProcessedDate) VALUES (?, 'P', '2026-12-12 06:00:00', '2026-12-12', ?)"),
              {idNum, QStringLiteral("2026-12-12 08:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'))});
  }
  tx.commit();
}

bool listedEveryone(benchmark::State& state, int rows) {
  if (rows == kPatients && ui::MessageBox::shown().isEmpty()) return true;
  state.SkipWithError("the list did not load the ward's patients going home");
  return false;
}

void BM_DischargeList_LoadIntoGrid(benchmark::State& state) {
  signInToAWardGoingHome();
  frmDischargeComm& window = ui::Forms::get<frmDischargeComm>();
  {
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) {
      window.LoadDischargeList();
      benchmark::DoNotOptimize(window.mshFlexDcrList->Rows());
    }
  }
  if (!listedEveryone(state, window.mshFlexDcrList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  ui::Forms::reset();
  resetGlobals();
}

// The statements the window's load sends, recorded from it, replayed bare.
void BM_DischargeList_BareQuery(benchmark::State& state) {
  signInToAWardGoingHome();
  db::Connection& c = *gCurrentUser->sqlConnection();
  frmDischargeComm& window = ui::Forms::get<frmDischargeComm>();
  const std::vector<RecordedStatement> load = recordWarm(c, [&] { window.LoadDischargeList(); });
  const int rows = window.mshFlexDcrList->Rows() - 1;
  ui::Forms::reset();
  replayRecorded(state, c, load);
  if (!listedEveryone(state, rows)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  resetGlobals();
}

// The sheet's list also holds the demo's own patients going home.
bool listedTheWard(benchmark::State& state, int rows) {
  if (rows >= kPatients && ui::MessageBox::shown().isEmpty()) return true;
  const std::string error = "the sheet's list did not load the ward's patients going home: " + std::to_string(rows) +
                            " rows, " + std::to_string(ui::MessageBox::shown().size()) + " boxes";
  state.SkipWithError(error.c_str());
  return false;
}

void BM_DischargeSheetList_LoadIntoGrid(benchmark::State& state) {
  signInToAWardGoingHome();
  gOpenDischargeSheetForPatient = false;
  frmDCRInstructionMedicationSheet& window = ui::Forms::get<frmDCRInstructionMedicationSheet>();
  {
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) {
      window.LoadInstructionList();
      benchmark::DoNotOptimize(window.mshFlexDcrList->Rows());
    }
  }
  if (!listedTheWard(state, window.mshFlexDcrList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  ui::Forms::reset();
  resetGlobals();
}

void BM_DischargeSheetList_BareQuery(benchmark::State& state) {
  signInToAWardGoingHome();
  gOpenDischargeSheetForPatient = false;
  db::Connection& c = *gCurrentUser->sqlConnection();
  frmDCRInstructionMedicationSheet& window = ui::Forms::get<frmDCRInstructionMedicationSheet>();
  const std::vector<RecordedStatement> load = recordWarm(c, [&] { window.LoadInstructionList(); });
  const int rows = window.mshFlexDcrList->Rows() - 1;
  ui::Forms::reset();
  replayRecorded(state, c, load);
  if (!listedTheWard(state, rows)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  resetGlobals();
}

// The structured sheet's save of 100 medicines as the window makes it (the
// sheet's procedure and the medicines replaced, in one transaction),
// against the same statements run bare.
constexpr int kMedicines = 100;
const QString kSheetPatient = QStringLiteral("2620000");

QList<DischargeMedication> hundredMedicines() {
  QList<DischargeMedication> rows;
  for (int i = 0; i < kMedicines; ++i)
    rows.append({{QStringLiteral("MEDICINE %1").arg(i), "1 mL", "Once a day", "7 days", "8", "", ""}, QString()});
  return rows;
}

bool savedEveryMedicine(benchmark::State& state, db::Connection& c) {
  const int saved = static_cast<int>(
      c.query(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?"),
              {kSheetPatient})
          .at(0, 0)
          .toInt());
  if (saved == kMedicines) return true;
  state.SkipWithError("the save did not store the 100 medicines");
  return false;
}

DischargeSheetValues sheetValues() {
  DischargeSheetValues v;
  v.idNum = kSheetPatient;
  v.instructions = QStringLiteral("Breastfeed on demand");
  v.userId = QStringLiteral("NURSE");
  v.checkUpTo = QStringLiteral("LIM, GRACE");
  v.checkUpInOn = QStringLiteral("12/19/2026");
  v.withDiet = true;
  v.diet = QStringLiteral("Breast milk");
  return v;
}

void saveSheet(const DischargeSheetValues& v, const QList<DischargeMedication>& rows) {
  db::Transaction tx(*gCurrentUser->sqlConnection());
  UpdateDischargeSheet(v);
  ReplaceDischargeMedications(kSheetPatient, rows, v.userId, false);
  tx.commit();
}

void BM_DischargeSheetSave_Window(benchmark::State& state) {
  signInToAWardGoingHome();
  db::Connection& c = *gCurrentUser->sqlConnection();
  const QList<DischargeMedication> rows = hundredMedicines();
  const DischargeSheetValues v = sheetValues();
  {
    StatementCount count(state, c);
    for (auto _ : state) saveSheet(v, rows);
  }
  if (!savedEveryMedicine(state, c)) return;
  state.SetItemsProcessed(state.iterations() * kMedicines);
  resetGlobals();
}

// The statements the window's save sends, recorded from it, replayed bare.
void BM_DischargeSheetSave_BareStatements(benchmark::State& state) {
  signInToAWardGoingHome();
  db::Connection& c = *gCurrentUser->sqlConnection();
  const QList<DischargeMedication> rows = hundredMedicines();
  const DischargeSheetValues v = sheetValues();
  replayRecorded(state, c, recordWarm(c, [&] { saveSheet(v, rows); }));
  if (!savedEveryMedicine(state, c)) return;
  state.SetItemsProcessed(state.iterations() * kMedicines);
  resetGlobals();
}

BENCHMARK(BM_DischargeList_LoadIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargeList_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargeSheetList_LoadIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargeSheetList_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargeSheetSave_Window)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DischargeSheetSave_BareStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter({
      {"BM_DischargeList_LoadIntoGrid", "BM_DischargeList_BareQuery", "the discharge list of 500 patients"},
      {"BM_DischargeSheetList_LoadIntoGrid", "BM_DischargeSheetList_BareQuery", "the sheet's list of 500 patients"},
      {"BM_DischargeSheetSave_Window", "BM_DischargeSheetSave_BareStatements", "the sheet's save of 100 medicines"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
