// The pharmacy's item picker over 20,000 items narrowed by two letters
// (the statement, the picker window filled and a row picked), against the
// statements the picker sent, recorded from its own run and replayed bare
// for the same rows.
#include <benchmark/benchmark.h>

#include <QAbstractButton>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "components/clsListDrugs.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

constexpr int kItems = 20000;

// Names start with two letters of 26 × 26, so two letters find some 30.
// A server database made by an earlier run keeps its items.
db::Connection& signInToABigPharmacy() {
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  db::Connection& c =
      signInWardNurse(server.isEmpty() ? hospitaldb::openInMemory() : hospitaldb::openDatabase(server, true));
  db::Transaction tx(c);
  for (int i = 0; i < kItems; ++i) {
    const QString code = QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'));
    const QChar first(QLatin1Char(static_cast<char>('A' + (i * 7) % 26)));
    const QChar second(QLatin1Char(static_cast<char>('A' + (i / 26 * 11 + i) % 26)));
    const QString name = QString(first) + second + QStringLiteral("XOMYCIN %1MG TABLET").arg(i % 500);
    c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                             "Unrestricted) VALUES (?, ?, 'PH', 'TAB', ?, 1) ON CONFLICT DO NOTHING"),
              {code, name, 5 + i % 90});
    c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES ('20', ?, ?) "
                             "ON CONFLICT DO NOTHING"),
              {code, i % 300});
  }
  tx.commit();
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
