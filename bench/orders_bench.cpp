// The orders tab's re-initialisation with catalogs of 5,000 exams in each
// of the ten exam catalogs (every picker's list handed over): the grids
// laid out, the settings reloaded and the eleven lists emptied and filled,
// against the statements it sent, recorded from its own run and replayed
// bare on the same connection.
// The difference is what the tab does with the rows: entries built,
// filtered and sorted into the lists. After a save the lists hold the
// catalogs already (BM_Orders_FormInitialize); when the chart opens they
// are empty (BM_Orders_FormInitializeEmptyLists). Saving 50 order rows
// (BM_Orders_Save50Rows) against the statements a save sent, recorded
// from the window's save and replayed as sent (BM_Orders_BareSaveStatements):
// the request numbers a save draws are replayed as they were drawn, so
// every replayed save logs its requests under the recorded numbers while
// still running the statements that draw them.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <vector>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchChart.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "app/Startup.h"
#include "chart/frmFinal.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Globals.h"
#include "hospitaldb/HospitalDb.h"
#include "orders/Catalogs.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderHooks.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTab.h"
#include "orders/SaveRequests.h"
#include "ui/CheckList.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kExams = 5000;

struct ExamTable {
  const char* table;
  const char* key;
  bool common;
};

const ExamTable kTables[] = {
    {"tbCoXrayExam", "XrayExamID", true},    {"tbCoUltraExam", "UltraExamID", true},
    {"tbCoPTExam", "PTExamID", false},       {"tbCoCTExam", "CTExamID", false},
    {"tbCoRTSExam", "RTSExamID", false},     {"tbCoAudioExam", "AudioExamID", false},
    {"tbCoHSExam", "HSExamID", false},       {"tbCoNucExam", "NucExamID", false},
    {"tbCoNeuroExam", "NeuroExamID", false},
};

const char* const kWords[] = {"ANTERIOR", "BILATERAL", "CONTRAST", "DOPPLER",  "EXTREMITY", "FOLLOW-UP",
                              "GUIDED",   "HEAD",      "INFANT",   "JOINT",    "KIDNEY",    "LATERAL",
                              "MULTIPLE", "NEONATAL",  "OBLIQUE",  "PORTABLE", "ROUTINE"};

// A description that sorts nowhere near its code, as a real catalog's.
QString description(int i) {
  return QStringLiteral("%1 %2 STUDY %3")
      .arg(QLatin1String(kWords[(i * 7) % std::size(kWords)]), QLatin1String(kWords[(i * 11) % std::size(kWords)]))
      .arg((i * 7919) % 100003);
}

// Every tenth exam is not active, every ninth not common.
void addExams(db::Connection& c) {
  db::Transaction tx(c);
  c.execute(QStringLiteral("DELETE FROM BUILD_FILE..tbCoLabExam"));
  for (int i = 1; i <= kExams; ++i)
    c.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Description, SectionCode, Status, "
                             "Common, RateA) VALUES (?, ?, ?, ?, ?, 100)"),
              {QString::number(i), description(i), i % 3 ? QStringLiteral("HE") : QStringLiteral("CH"),
               i % 10 ? "A" : "I", i % 9 ? "Y" : "N"});
  for (const ExamTable& t : kTables) {
    c.execute(QStringLiteral("DELETE FROM BUILD_FILE..%1").arg(QLatin1String(t.table)));
    const QString insert =
        t.common ? QStringLiteral(
                       "INSERT INTO BUILD_FILE..%1 (%2, Description, Status, Common, RateA) "
                       "VALUES (?, ?, ?, ?, 100)")
                       .arg(QLatin1String(t.table), QLatin1String(t.key))
                 : QStringLiteral("INSERT INTO BUILD_FILE..%1 (%2, Description, Status, RateA) VALUES (?, ?, ?, 100)")
                       .arg(QLatin1String(t.table), QLatin1String(t.key));
    for (int i = 1; i <= kExams; ++i) {
      db::Params values = {QString::number(i), description(i), i % 10 ? "A" : "I"};
      if (t.common) values.push_back(i % 9 ? "Y" : "N");
      c.execute(insert, values);
    }
  }
  tx.commit();
}

// The pickers' lists, handed over as their hidden windows will.
std::vector<std::unique_ptr<ui::CheckList>> pickerLists() {
  std::vector<std::unique_ptr<ui::CheckList>> lists;
  for (const char* name :
       {"lstListPT", "lstListCT", "lstListRTS", "lstListAudio", "lstListHS", "lstListNuclear", "lstListNeuro"}) {
    lists.push_back(std::make_unique<ui::CheckList>());
    ui::CheckList* list = lists.back().get();
    setExamPickerList(QLatin1String(name), [list] { return list; });
  }
  return lists;
}

db::Connection& signInWithLargeCatalogs() {
  db::Connection& c = signInForTheChart();
  installOrderHooks();
  addExams(c);
  return c;
}

frmFinal& openChart() {
  return openChartAndWait(QStringLiteral("26-0001"), QStringLiteral("2612001"));
}

// How many exams a list shows: the active ones, of the chart's catalogs
// the common ones.
int listed(bool commonOnly) {
  int n = 0;
  for (int i = 1; i <= kExams; ++i) n += i % 10 && (!commonOnly || i % 9) ? 1 : 0;
  return n;
}

bool filled(benchmark::State& state, const frmFinal& chart,
            const std::vector<std::unique_ptr<ui::CheckList>>& pickers) {
  bool whole = OrdersPage::of(chart).lstListXray->ListCount() == listed(true) &&
               OrdersPage::of(chart).lstListLaboratory->ListCount() == listed(true) &&
               OrdersPage::of(chart).lstListOthers->ListCount() > 0 && ui::MessageBox::shown().isEmpty();
  for (const auto& list : pickers) whole = whole && list->ListCount() == listed(false);
  if (!whole) state.SkipWithError("the catalogs were not loaded whole");
  return whole;
}

// The windows and pickers' lists gone; the nurse still signed in.
void closeWindows(std::vector<std::unique_ptr<ui::CheckList>>& pickers) {
  ui::Forms::reset();
  for (const char* name :
       {"lstListPT", "lstListCT", "lstListRTS", "lstListAudio", "lstListHS", "lstListNuclear", "lstListNeuro"})
    setExamPickerList(QLatin1String(name), {});
  pickers.clear();
}

void finish(std::vector<std::unique_ptr<ui::CheckList>>& pickers) {
  closeWindows(pickers);
  resetGlobals();
}

void BM_Orders_FormInitialize(benchmark::State& state) {
  db::Connection& c = signInWithLargeCatalogs();
  auto pickers = pickerLists();
  frmFinal& chart = openChart();
  Form_Initialize(chart);
  {
    StatementCount count(state, c);
    for (auto _ : state) Form_Initialize(chart);
  }
  filled(state, chart, pickers);
  finish(pickers);
}

// The chart's opening: every list empty before the re-initialisation
// fills it.
void BM_Orders_FormInitializeEmptyLists(benchmark::State& state) {
  db::Connection& c = signInWithLargeCatalogs();
  auto pickers = pickerLists();
  frmFinal& chart = openChart();
  Form_Initialize(chart);
  {
    StatementCount count(state, c);
    for (auto _ : state) {
      state.PauseTiming();
      for (ui::CheckList* list : chart.findChildren<ui::CheckList*>()) list->Clear();
      for (const auto& list : pickers) list->Clear();
      state.ResumeTiming();
      Form_Initialize(chart);
    }
  }
  filled(state, chart, pickers);
  finish(pickers);
}

// The statements a re-initialisation after the first sends (the
// settings' and the catalogs'), recorded from it and replayed bare.
void BM_Orders_BareCatalogQueries(benchmark::State& state) {
  db::Connection& c = signInWithLargeCatalogs();
  auto pickers = pickerLists();
  frmFinal& chart = openChart();
  const std::vector<RecordedStatement> seen = recordWarm(c, [&] { Form_Initialize(chart); });
  if (!filled(state, chart, pickers)) return;
  closeWindows(pickers);
  replayRecorded(state, c, seen);
  resetGlobals();
}

constexpr int kSavedRows = 50;

// 50 X-ray orders in the grid, the nurse re-validated: each save logs 50
// requests. Every run saves the same grid again (the save leaves the grid
// to its caller). No direct charging: a replay of its statements would
// charge the same requests again and leave the new ones waiting, a
// different amount of work from run to run.
frmFinal& chartWith50Orders(db::Connection& c) {
  Q_UNUSED(c);
  frmFinal& chart = openChart();
  Form_Initialize(chart);
  gValidatedUserID = QStringLiteral("NURSE");
  gStationID = QStringLiteral("TAV");
  OrdersGrid grid(*OrdersPage::of(chart).mshflexOrders);
  for (int i = 1; i <= kSavedRows; ++i) {
    OrderRow row;
    row[OrderRow::DEPT] = QStringLiteral("XR");
    row[OrderRow::CODE] = QString::number(i);
    row[OrderRow::DESCRIPTION] = description(i);
    row[OrderRow::QTY] = QStringLiteral("1");
    row[OrderRow::AMOUNT] = QStringLiteral(" 100");
    row[OrderRow::STAT] = QStringLiteral("N");
    row[OrderRow::AMPICKUP] = QStringLiteral("0");
    grid.Add(row);
  }
  return chart;
}

// The save as the save button runs it after the re-validation and the
// requesting doctor.
bool save(frmFinal& chart) {
  return Save_Requests(chart, QStringLiteral("NURSE"), {QStringLiteral("D001"), QStringLiteral("SANTOS, MARIA")});
}

bool savedWhole(benchmark::State& state, bool saved) {
  if (!saved || !ui::MessageBox::shown().isEmpty()) state.SkipWithError("the save failed");
  return saved;
}

void BM_Orders_Save50Rows(benchmark::State& state) {
  db::Connection& c = signInWithLargeCatalogs();
  auto pickers = pickerLists();
  frmFinal& chart = chartWith50Orders(c);
  bool saved = save(chart);  // untimed, as the bare's recording follows a first save
  {
    StatementCount count(state, c);
    for (auto _ : state) saved = saved && save(chart);
  }
  savedWhole(state, saved);
  finish(pickers);
}

// The statements a save after the first sends (the procedures' own, their
// savepoints and the transaction included), recorded from the window's
// save and replayed as sent.
void BM_Orders_BareSaveStatements(benchmark::State& state) {
  db::Connection& c = signInWithLargeCatalogs();
  auto pickers = pickerLists();
  frmFinal& chart = chartWith50Orders(c);
  bool saved = true;
  const std::vector<RecordedStatement> seen = recordWarm(c, [&] { saved = save(chart) && saved; });
  if (!savedWhole(state, saved)) return;
  closeWindows(pickers);
  replayInOneTransaction(state, c, seen);
  resetGlobals();
}

BENCHMARK(BM_Orders_FormInitialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orders_Save50Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orders_BareSaveStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orders_FormInitializeEmptyLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orders_BareCatalogQueries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter(
      {{"BM_Orders_FormInitialize", "BM_Orders_BareCatalogQueries",
        "orders tab's re-initialisation against its statements"},
       {"BM_Orders_FormInitializeEmptyLists", "BM_Orders_BareCatalogQueries", "the same into empty lists"},
       {"BM_Orders_Save50Rows", "BM_Orders_BareSaveStatements", "saving 50 order rows against its statements"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
