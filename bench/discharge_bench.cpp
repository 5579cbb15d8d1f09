// The ward discharge window's list of 500 patients whom Billing has cleared
// to go home, loaded into its grid (procedure, binding, the dates written
// as the list shows them, the widths), against the bare call of the list
// procedure for the same rows; and the same for the instruction sheet's
// list of the same 500, each cell coloured by line and discharge; and the
// structured sheet's save of 100 medicines against its bare statements.
#include <benchmark/benchmark.h>

#include "BenchApp.h"
#include "BenchSignIn.h"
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
  for (auto _ : state) {
    window.LoadDischargeList();
    benchmark::DoNotOptimize(window.mshFlexDcrList->Rows());
  }
  if (!listedEveryone(state, window.mshFlexDcrList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  ui::Forms::reset();
  resetGlobals();
}

// The same rows from the list procedure alone.
void BM_DischargeList_BareQuery(benchmark::State& state) {
  signInToAWardGoingHome();
  db::Connection& c = *gCurrentUser->sqlConnection();
  int rows = 0;
  for (auto _ : state) {
    const db::Recordset rs = c.call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischarge"), {"TAV"});
    // Kept through an input of its own: the in-place form of the library
    // this machine has can lose an int it is given.
    rows = rs.RecordCount();
    benchmark::DoNotOptimize(rs.RecordCount());
  }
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
  for (auto _ : state) {
    window.LoadInstructionList();
    benchmark::DoNotOptimize(window.mshFlexDcrList->Rows());
  }
  if (!listedTheWard(state, window.mshFlexDcrList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  ui::Forms::reset();
  resetGlobals();
}

void BM_DischargeSheetList_BareQuery(benchmark::State& state) {
  signInToAWardGoingHome();
  db::Connection& c = *gCurrentUser->sqlConnection();
  const db::Params station = {gStationID};
  int rows = 0;
  for (auto _ : state) {
    const db::Recordset rs =
        c.call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"), station);
    // Kept through an input of its own: the in-place form of the library
    // this machine has can lose an int it is given.
    rows = rs.RecordCount();
    benchmark::DoNotOptimize(rs.RecordCount());
  }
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

void BM_DischargeSheetSave_Window(benchmark::State& state) {
  signInToAWardGoingHome();
  db::Connection& c = *gCurrentUser->sqlConnection();
  const QList<DischargeMedication> rows = hundredMedicines();
  DischargeSheetValues v;
  v.idNum = kSheetPatient;
  v.instructions = QStringLiteral("Breastfeed on demand");
  v.userId = QStringLiteral("NURSE");
  v.checkUpTo = QStringLiteral("LIM, GRACE");
  v.checkUpInOn = QStringLiteral("12/19/2026");
  v.withDiet = true;
  v.diet = QStringLiteral("Breast milk");
  for (auto _ : state) {
    db::Transaction tx(c);
    UpdateDischargeSheet(v);
    ReplaceDischargeMedications(kSheetPatient, rows, v.userId, false);
    tx.commit();
  }
  if (!savedEveryMedicine(state, c)) return;
  state.SetItemsProcessed(state.iterations() * kMedicines);
  resetGlobals();
}

void BM_DischargeSheetSave_BareStatements(benchmark::State& state) {
  signInToAWardGoingHome();
  db::Connection& c = *gCurrentUser->sqlConnection();
  const QList<DischargeMedication> rows = hundredMedicines();
  for (auto _ : state) {
    db::Transaction tx(c);
    c.execute(
        QStringLiteral("INSERT INTO STATION..tbNurseDischargeSheet AS s (IdNum, Instructions, Medications, "
                       "CheckUpTo, CheckUpInOn, UserID, DateSaved, Diet) VALUES (?, ?, '', ?, ?, ?, GETDATE(), ?) "
                       "ON CONFLICT (IdNum) DO UPDATE SET Instructions = excluded.Instructions, "
                       "Medications = excluded.Medications, CheckUpTo = excluded.CheckUpTo, "
                       "CheckUpInOn = excluded.CheckUpInOn, UserID = excluded.UserID, "
                       "DateSaved = excluded.DateSaved, Diet = excluded.Diet"),
        {kSheetPatient, "Breastfeed on demand", "LIM, GRACE", "12/19/2026", "NURSE", "Breast milk"});
    c.execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?"), {kSheetPatient});
    for (const DischargeMedication& m : rows)
      c.execute(
          QStringLiteral("INSERT INTO STATION..tbNurseDischargeMedications (Drug, Dose, Frequency, Duration, "
                         "TimeA, TimeB, TimeC, Transdate, UserID, IDNum) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?)"),
          {m.cells[0], m.cells[1], m.cells[2], m.cells[3], m.cells[4], m.cells[5], m.cells[6], "NURSE", kSheetPatient});
    tx.commit();
  }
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
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
