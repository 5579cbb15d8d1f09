// Opening the chart for a baby with a year of records behind her: the whole
// opening (the window made, shown, its header loaded and the banner built);
// the header load alone (as F5 runs it), the vital-signs tab with a year of
// hourly readings and the notes tab with a year of hourly notes, each
// against the statements it sent recorded from its own run and replayed
// bare on the same connection: the load's own cost, and a check that
// nothing in it runs a query per row. The loads only read, so a replay
// reads what the window read.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchChart.h"
#include "BenchServer.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "app/Startup.h"
#include "chart/frmFinal.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Globals.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

const QString kHospNum = QStringLiteral("26-0001");
const QString kIdNum = QStringLiteral("2612001");

// The demo hospital with a nurse signed in, and a year of the baby's
// results, requests and log rows.
db::Connection& signInWithAYearOfRecords() {
  // On the server a hospital of its own, made anew: the year is added once.
  db::Connection& c =
      signInWardNurse(benchServer().isEmpty()
                          ? hospitaldb::openInMemory()
                          : hospitaldb::openDatabase(freshBenchDatabase(QStringLiteral("nursery_chart_bench")), true));
  AfterSignIn();
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(&c, QString());
  gRequestBrowser = std::make_unique<clsRequest>();
  db::Transaction tx(c);
  const QDate today(2026, 12, 12);
  for (int day = 1; day <= 365; ++day) {
    const QString at = today.addDays(-day).toString(Qt::ISODate) + QStringLiteral(" 06:00:00");
    for (int exam = 0; exam < 5; ++exam)
      c.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, ExamName, Result, "
                               "ResultDate, VerifiedBy, PrintedDate) VALUES (?, ?, 'HE', ?, '12', ?, 'MEDTECH', ?)"),
                {kIdNum, QStringLiteral("Y-%1").arg(day), QStringLiteral("EXAM %1").arg(exam), at, at});
    c.execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, "
                             "StationID) VALUES (?, ?, 'UPDATE VITAL SIGNS', 'NURSE', 'WS1', 'TAV')"),
              {kIdNum, at});
    c.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, Description, "
                             "Quantity, RequestDate, RecordStatus, UserID) VALUES (?, 'LB', 'LB010', "
                             "'COMPLETE BLOOD COUNT', 1, ?, '', 'NURSE')"),
              {kIdNum, at});
    for (int hour = 0; hour < 24; ++hour) {
      const QString taken =
          today.addDays(-day).toString(Qt::ISODate) + QStringLiteral(" %1:05:00").arg(hour, 2, 10, QLatin1Char('0'));
      c.execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TRANSDATE, BP, TEMPERATURE, PULSERATE, "
                               "RESPRATE, O2Sat, NInitial, Protocol, ProcItemID, Remarks, Remarks2, ScheduleTime, "
                               "EncodedDate) VALUES (?, ?, '70/40', '36.8', '140', '45', '98', 'NURSE', "
                               "'Every Hour', '2', 'DONE', '', ?, ?)"),
                {kIdNum, taken, taken, taken});
      c.execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, TransDate, Dayshift, Notes, UserID, "
                               "StationID, EncodedDate) VALUES (?, ?, '6AM-2PM', "
                               "'Baby asleep in the incubator, feeding well, no distress.', 'NURSE', 'TAV', ?)"),
                {kIdNum, taken, taken});
    }
  }
  tx.commit();
  return c;
}

// Opens the chart as the patient list does and waits for its header.
frmFinal& openChart() {
  return openChartAndWait(kHospNum, kIdNum);
}

bool loaded(benchmark::State& state, const frmFinal& chart) {
  if (chart.Header().patientName == QLatin1String("DELA CRUZ, BABY BOY SANTOS") && ui::MessageBox::shown().isEmpty())
    return true;
  state.SkipWithError("the chart did not show the baby's header");
  return false;
}

void BM_Chart_Open(benchmark::State& state) {
  signInWithAYearOfRecords();
  for (auto _ : state) {
    frmFinal& chart = openChart();
    if (!loaded(state, chart)) return;
    chart.Unload();
    QCoreApplication::processEvents();
  }
  ui::Forms::reset();
  resetGlobals();
}

// A load of the open chart (its header as F5 runs it, or a tab), once
// untimed so what it keeps is kept, then timed.
void chartLoad(benchmark::State& state, void (frmFinal::*load)()) {
  db::Connection& c = signInWithAYearOfRecords();
  frmFinal& chart = openChart();
  (chart.*load)();
  {
    StatementCount count(state, c);
    for (auto _ : state) (chart.*load)();
  }
  if (!loaded(state, chart)) return;
  ui::Forms::reset();
  resetGlobals();
}

// The statements the same load sent after its first, recorded from the
// window's run and replayed bare.
void chartLoadBare(benchmark::State& state, void (frmFinal::*load)()) {
  db::Connection& c = signInWithAYearOfRecords();
  frmFinal& chart = openChart();
  const std::vector<RecordedStatement> seen = recordWarm(c, [&] { (chart.*load)(); });
  if (!loaded(state, chart)) return;
  ui::Forms::reset();
  replayRecorded(state, c, seen);
  resetGlobals();
}

void BM_Chart_HeaderLoad(benchmark::State& state) {
  chartLoad(state, &frmFinal::Load_Patient);
}
void BM_Chart_BareStatements(benchmark::State& state) {
  chartLoadBare(state, &frmFinal::Load_Patient);
}
void BM_Chart_VitalSignsTab(benchmark::State& state) {
  chartLoad(state, &frmFinal::Get_VitalSigns);
}
void BM_Chart_VitalSignsBare(benchmark::State& state) {
  chartLoadBare(state, &frmFinal::Get_VitalSigns);
}
void BM_Chart_NotesTab(benchmark::State& state) {
  chartLoad(state, &frmFinal::Load_NurseNotes);
}
void BM_Chart_NotesBare(benchmark::State& state) {
  chartLoadBare(state, &frmFinal::Load_NurseNotes);
}

BENCHMARK(BM_Chart_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_VitalSignsTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_VitalSignsBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_NotesTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_NotesBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_HeaderLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart_BareStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter(
      {{"BM_Chart_HeaderLoad", "BM_Chart_BareStatements", "header load against its statements"},
       {"BM_Chart_VitalSignsTab", "BM_Chart_VitalSignsBare", "vital-signs tab against its statements"},
       {"BM_Chart_NotesTab", "BM_Chart_NotesBare", "notes tab against its statements"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
