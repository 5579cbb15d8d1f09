// Loading a station's patient list of 2,000 admitted patients into the
// patient list's grid (procedure, binding, headings and row colours),
// against the statements the list sent, recorded from the window's own load
// and replayed bare for the same rows.
#include <benchmark/benchmark.h>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchServer.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "hospitaldb/HospitalDb.h"
#include "patients/frmSearch.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kPatients = 2000;

// The demo hospital with its admissions replaced by 2,000 babies in the
// ward's rooms: every seventh billed, every fifth on cash basis.
db::Connection& signInToABusyWard() {
  // NURSERY_BENCH_SERVER: the same ward on a database of its own beside the
  // one it names, made anew: the set-up replaces every admission, which
  // the other benchmarks' demo patients in that database must keep.
  db::Connection& c = signInWardNurse(
      benchServer().isEmpty()
          ? hospitaldb::openInMemory()
          : hospitaldb::openDatabase(freshBenchDatabase(QStringLiteral("nursery_patients_bench")), true));
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(&c, QString());
  db::Transaction tx(c);
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient"));
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient"));
  c.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient2"));
  c.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) "
                     "VALUES ('BN-1', 'TAV', 'A', 3500), ('BN-2', 'TAVO', 'B', 2500) ON CONFLICT DO NOTHING"));
  for (int i = 0; i < kPatients; ++i) {
    const QString hospNum = QStringLiteral("26-%1").arg(10000 + i);
    const QString idNum = QString::number(2610000 + i);
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, "
                             "MiddleName, Sex, BirthDate) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (HospNum) DO UPDATE "
                             "SET LastName = excluded.LastName, FirstName = excluded.FirstName, "
                             "MiddleName = excluded.MiddleName, Sex = excluded.Sex, BirthDate = excluded.BirthDate"),
              {hospNum, QStringLiteral("DELA CRUZ %1").arg(i % 300), i % 2 ? "BABY BOY" : "BABY GIRL", "SANTOS",
               i % 2 ? "M" : "F", QStringLiteral("2026-12-%1 06:40:00").arg(1 + i % 11, 2, 10, QLatin1Char('0'))});
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, BillingDate, "
                             "RoomID, AccountNum) VALUES (?, ?, ?, ?, ?, ?)"),
              {idNum, hospNum, QStringLiteral("2026-12-%1 07:05:00").arg(1 + i % 11, 2, 10, QLatin1Char('0')),
               i % 7 == 0 ? db::Value("2026-12-12 07:30:00") : db::Value(), i % 2 ? "BN-1" : "BN-2", hospNum});
    c.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyTAVO, OkeyPH) VALUES (?, ?, ?)"),
              {idNum, i % 5 == 0 ? 0 : 1, i % 10 == 0 ? 0 : 1});
  }
  tx.commit();
  return c;
}

bool listedEveryone(benchmark::State& state, int rows) {
  if (rows == kPatients && ui::MessageBox::shown().isEmpty()) return true;
  state.SkipWithError("the list did not load the ward's patients");
  return false;
}

void BM_PatientList_LoadIntoGrid(benchmark::State& state) {
  db::Connection& c = signInToABusyWard();
  frmSearch& list = ui::Forms::get<frmSearch>();
  list.LoadPatientList();
  {
    StatementCount count(state, c);
    for (auto _ : state) {
      list.LoadPatientList();
      benchmark::DoNotOptimize(list.MSHFlexList->Rows());
    }
  }
  if (!listedEveryone(state, list.MSHFlexList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  ui::Forms::reset();
  resetGlobals();
}

// The statements a load after the first sends (the list procedure's),
// recorded from the window's load and replayed bare: what any list costs.
void BM_PatientList_BareQuery(benchmark::State& state) {
  db::Connection& c = signInToABusyWard();
  frmSearch& list = ui::Forms::get<frmSearch>();
  const std::vector<RecordedStatement> load = recordWarm(c, [&] { list.LoadPatientList(); });
  const int rows = list.MSHFlexList->Rows() - 1;
  ui::Forms::reset();
  replayRecorded(state, c, load);
  if (!listedEveryone(state, rows)) return;
  state.SetItemsProcessed(state.iterations() * kPatients);
  resetGlobals();
}

BENCHMARK(BM_PatientList_LoadIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatientList_BareQuery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter("BM_PatientList_LoadIntoGrid", "BM_PatientList_BareQuery",
                         "the patient list of 2,000 against its statements");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
