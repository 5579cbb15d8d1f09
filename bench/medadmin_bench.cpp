// The administered-medicines window for a long stay: 200 medicines issued
// to the baby and 3,000 doses given. Its load (the ledger refreshed from the
// stock card, the medicine list bound and laid out, the server time read)
// and the choice of a medicine (its issues, stock-card lines and doses)
// against the procedures they call, called bare on the same connection.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTimer>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "app/Startup.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Globals.h"
#include "hospitaldb/HospitalDb.h"
#include "pharmacy/frmAdministeredMeds.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"

namespace {

const QString kHospNum = QStringLiteral("26-0001");
const QString kIdNum = QStringLiteral("2612001");
constexpr int kMedicines = 200;
constexpr int kDosesEach = 15;

db::Connection& signInWithALongStay() {
  // NURSERY_BENCH_SERVER: the same stay on the server's database.
  db::Connection& c = signInWardNurse();
  AfterSignIn();
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(&c, QString());
  gRequestBrowser = std::make_unique<clsRequest>();
  db::Transaction tx(c);
  // A server database keeps them from the benchmark before: each starts
  // from the same stay.
  c.execute(QStringLiteral("DELETE FROM STATION..tbNurse_AdministeredMedicines WHERE IDNum = ?"), {kIdNum});
  c.execute(QStringLiteral("DELETE FROM STATION..tbNursePatientMedicines WHERE IDNum = ?"), {kIdNum});
  c.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = ?"), {kIdNum});
  for (int m = 0; m < kMedicines; ++m) {
    const QString item = QStringLiteral("B%1").arg(m, 4, 10, QLatin1Char('0'));
    c.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvMaster WHERE ItemID = ?"), {item});
    c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                             "Unrestricted) VALUES (?, ?, 'PH', 'AMP', 50, 1)"),
              {item, QStringLiteral("MEDICINE %1 AMPULE").arg(m)});
    c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (IDNum, ItemId, RefNum, LocationID, RevenueID, "
                             "TransDate, Quantity, UserID) VALUES (?, ?, ?, '20', 'PH', '2026-11-01 08:00:00', ?, "
                             "'PHARMACIST')"),
              {kIdNum, item, QStringLiteral("P%1").arg(m), -(kDosesEach + 5)});
  }
  c.call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {kIdNum});
  for (int m = 0; m < kMedicines; ++m) {
    const QString item = QStringLiteral("B%1").arg(m, 4, 10, QLatin1Char('0'));
    for (int d = 0; d < kDosesEach; ++d)
      c.execute(QStringLiteral("INSERT INTO STATION..tbNurse_AdministeredMedicines (IDNum, ItemID, Quantity, "
                               "AdministeredDate, UserID, EnteredBy, EnteredDate) VALUES (?, ?, 1, ?, 'NURSE', "
                               "'NURSE', ?)"),
                {kIdNum, item, QStringLiteral("2026-11-%1 08:00:00").arg(d + 2, 2, 10, QLatin1Char('0')),
                 QStringLiteral("2026-11-%1 08:05:00").arg(d + 2, 2, 10, QLatin1Char('0'))});
  }
  tx.commit();
  return c;
}

frmAdministeredMeds& openWindow() {
  frmFinal::OpenFor(kHospNum, kIdNum, frmFinal::kOrders);
  frmFinal& chart = ui::Forms::get<frmFinal>();
  QElapsedTimer waited;
  waited.start();
  while (chart.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()) {
    if (waited.elapsed() > 5000) throw std::runtime_error("the chart did not load");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  gValidatedUserID = QStringLiteral("NURSE");
  return ui::Forms::get<frmAdministeredMeds>();
}

bool listed(benchmark::State& state, const frmAdministeredMeds& w) {
  if (w.MSHFlexList->Rows() > kMedicines) return true;
  state.SkipWithError("the window did not list the medicines");
  return false;
}

void finish() {
  ui::Forms::reset();
  resetGlobals();
}

void BM_AdministeredMeds_Load(benchmark::State& state) {
  signInWithALongStay();
  frmAdministeredMeds& w = openWindow();
  {
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) w.LoadWindow();
  }
  listed(state, w);
  finish();
}

// The statements the window's load sends, recorded from it, replayed bare.
void BM_AdministeredMeds_LoadBare(benchmark::State& state) {
  db::Connection& c = signInWithALongStay();
  frmAdministeredMeds& w = openWindow();
  const std::vector<RecordedStatement> load = recordWarm(c, [&] { w.LoadWindow(); });
  if (!listed(state, w)) return;
  replayRecorded(state, c, load);
  finish();
}

// Choosing the last medicine of the list: its issues, the stock-card lines
// of the first issue and its doses.
void BM_AdministeredMeds_Choose(benchmark::State& state) {
  signInWithALongStay();
  frmAdministeredMeds& w = openWindow();
  if (!listed(state, w)) return;
  const int row = w.MSHFlexList->Rows() - 1;
  {
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) {
      w.MSHFlexList->setCurrentCell(row, 2);
      emit w.MSHFlexList->Click();
    }
  }
  finish();
}

// The statements the window's choice sends, recorded from it, replayed bare.
void BM_AdministeredMeds_ChooseBare(benchmark::State& state) {
  db::Connection& c = signInWithALongStay();
  frmAdministeredMeds& w = openWindow();
  if (!listed(state, w)) return;
  const int row = w.MSHFlexList->Rows() - 1;
  const std::vector<RecordedStatement> choose = recordWarm(c, [&] {
    w.MSHFlexList->setCurrentCell(row, 2);
    emit w.MSHFlexList->Click();
  });
  replayRecorded(state, c, choose);
  finish();
}

BENCHMARK(BM_AdministeredMeds_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdministeredMeds_LoadBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdministeredMeds_Choose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdministeredMeds_ChooseBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter(
      {{"BM_AdministeredMeds_Load", "BM_AdministeredMeds_LoadBare", "window load against its procedures"},
       {"BM_AdministeredMeds_Choose", "BM_AdministeredMeds_ChooseBare", "choosing a medicine against its procedures"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
