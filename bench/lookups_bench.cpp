// The pharmacy's item picker over 20,000 items narrowed by two letters
// (the statement, the picker window filled and a row picked), against the
// statements the picker sent, recorded from its own run and replayed bare
// for the same rows.
#include <benchmark/benchmark.h>

#include <QAbstractButton>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchCatalogue.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "components/clsListDrugs.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

// The pharmacy of a hospital's whole catalogue.
db::Connection& signInToABigPharmacy() {
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  db::Connection& c =
      signInWardNurse(server.isEmpty() ? hospitaldb::openInMemory() : hospitaldb::openDatabase(server, true));
  addCatalogue(c);
  return c;
}

const QString kTyped = QStringLiteral("VI");

// The picker shown for the typed letters, its first row picked; answers
// the rows it listed.
int pickFirst(clsListDrugs& picker, QString& picked) {
  int rows = 0;
  ui::Modal::clear();
  ui::Modal::onNext(QStringLiteral("frmCodeSearch"), [&rows](QWidget& w) {
    auto* grid = w.findChild<ui::FlexGrid*>(QStringLiteral("grdList"));
    rows = grid->Rows() - 1;
    grid->setRow(1);
    w.findChild<QAbstractButton*>(QStringLiteral("cmdSelect"))->click();
  });
  picked = picker.ShowList(kTyped);
  return rows;
}

void BM_ItemPicker_ShowList(benchmark::State& state) {
  db::Connection& c = signInToABigPharmacy();
  ui::Modal::setTestMode(true);
  clsListDrugs picker;
  picker.Connection = &c;
  QString picked;
  int rows = pickFirst(picker, picked);
  {
    StatementCount count(state, c);
    for (auto _ : state) {
      rows = pickFirst(picker, picked);
      benchmark::DoNotOptimize(picked);
    }
  }
  if (rows == 0 || picked.isEmpty()) state.SkipWithError("the picker listed nothing");
  state.counters["rows"] = rows;
  ui::Forms::reset();
  resetGlobals();
}

// The statements a pick after the first sends, recorded from the picker's
// run and replayed bare.
void BM_ItemPicker_BareQuery(benchmark::State& state) {
  db::Connection& c = signInToABigPharmacy();
  ui::Modal::setTestMode(true);
  int rows = 0;
  QString picked;
  std::vector<RecordedStatement> pick;
  {
    clsListDrugs picker;
    picker.Connection = &c;
    pick = recordWarm(c, [&] { rows = pickFirst(picker, picked); });
  }
  ui::Forms::reset();
  replayRecorded(state, c, pick);
  if (rows == 0 || picked.isEmpty()) state.SkipWithError("the picker listed nothing");
  state.counters["rows"] = rows;
  resetGlobals();
}

BENCHMARK(BM_ItemPicker_ShowList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemPicker_BareQuery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter("BM_ItemPicker_ShowList", "BM_ItemPicker_BareQuery",
                         "the item picker narrowed by two letters against its statements");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
