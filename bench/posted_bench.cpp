// The charge window's posted list of an admission with 2,000 posted lines,
// 50 of them oxygen tanks with their tank records (the list bound, the
// headings and widths set, reversing lines and tanks coloured), against
// the bare call of the list procedure for the same rows.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "charges/frmCharge.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// Each pass of the loop below adds exactly one posted line, whichever branch it takes, so the list
// should show kLines rows.
constexpr int kLines = 2000;
// Only reported as a counter. It matches the i % 40 == 0 branch below: 0, 40, …, 1960 gives 50
// tanks out of 2,000.
constexpr int kTankLines = 50;

// The demo's posted-charges patient with 2,000 lines: every 40th an oxygen
// tank (half of them closed), every 10th a medicine from stock, every
// 25th a reversal, the rest services.
void signInToALongStay() {
  // When this is empty, the demo hospital is opened in memory; otherwise the named server database
  // is used.
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  db::Connection& c =
      signInWardNurse(server.isEmpty() ? hospitaldb::openInMemory() : hospitaldb::openDatabase(server, true));
  gStationID = QStringLiteral("TAVO");
  const QString idNum = QString::fromLatin1(hospitaldb::demo::kPostedChargesPatient);
  const QString hospNum = QString::fromLatin1(hospitaldb::demo::kPostedChargesHospNum);
  // The deletes and inserts share one transaction. Clearing the patient's lines first means a
  // server database rerun starts from the same 2,000 lines.
  db::Transaction tx(c);
  c.execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook WHERE IDNum = ?"), {idNum});
  c.execute(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard WHERE IDNum = ?"), {idNum});
  c.execute(QStringLiteral("DELETE FROM STATION..tbOpenCloseTank WHERE IDNum = ?"), {idNum});
  for (int i = 0; i < kLines; ++i) {
    const QString slip = QStringLiteral("C%1").arg(100000 + i);
    const QString at = QDateTime(QDate(2026, 10, 1), QTime(8, 0)).addSecs(i * 3600).toString(db::kDateTimeFormat);
    // The tank test comes before the i % 10 test, so i = 40 becomes a tank, not a medicine.
    if (i % 40 == 0) {
      c.execute(
          QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, ReferenceNum, RevenueID, ItemID, "
                         "Description, Quantity, Amount, TransDate, UserID, StationID, DebitCredit) "
                         "VALUES (?, ?, ?, 'OX', 'OX002', 'OXYGEN TANK (FULL)', 1, 1500, ?, 'NURSE', 'TAVO', 'D')"),
          {idNum, hospNum, slip, at});
      // Status is 0 only for multiples of 80 (0, 80, …, 1920), which is 25 of the 50 tanks; the
      // other 25 get 1.
      c.execute(QStringLiteral("INSERT INTO STATION..tbOpenCloseTank (StationID, HospNum, IDNum, ItemID, RefNum, "
                               "Status, openingtime) VALUES ('TAVO', ?, ?, 'OX002', ?, ?, ?)"),
                {hospNum, idNum, slip, i % 80 == 0 ? 0 : 1, at});
    } else if (i % 10 == 0) {
      // These are multiples of 10 that are not multiples of 40: 200 − 50 = 150 stock lines.
      c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemId, TransDate, RefNum, "
                               "Quantity, Amount, UserID, LocationID, RevenueID) "
                               "VALUES (?, ?, 'M0001', ?, ?, -1, 120, 'NURSE', '20', 'PH')"),
                {hospNum, idNum, at, slip});
    } else {
      // Only multiples of 25 that are not multiples of 10 reach this branch. For example, 25 and
      // 75 are reversals, while 50 goes to the stock branch. A reversal carries quantity −1,
      // amount −100 and 'C'.
      const bool reversal = i % 25 == 0;
      c.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (IDNum, HospNum, ReferenceNum, RevenueID, ItemID, "
                               "Description, Quantity, Amount, TransDate, UserID, StationID, DebitCredit) "
                               "VALUES (?, ?, ?, 'SV', 'SV001', 'NEBULIZATION', ?, ?, ?, 'NURSE', 'TAVO', ?)"),
                {idNum, hospNum, slip, reversal ? -1 : 1, reversal ? -100 : 100, at, reversal ? "C" : "D"});
    }
  }
  // The lines are committed before the settings are loaded and the tank flag is set.
  tx.commit();
  LoadSettings();
  gisallowopenclosetank = true;
}

bool listedEverything(benchmark::State& state, int rows) {
  // The run passes only with exactly kLines rows and no message box shown. Any other count, or any
  // message, skips the run with the count in its text.
  if (rows == kLines && ui::MessageBox::shown().isEmpty()) return true;
  state.SkipWithError(
      QStringLiteral("the list showed %1 of the admission's posted lines").arg(rows).toStdString().c_str());
  return false;
}

void BM_PostedCharges_ListIntoGrid(benchmark::State& state) {
  signInToALongStay();
  frmCharge& window = ui::Forms::get<frmCharge>();
  window.txtPno->setText(QString::fromLatin1(hospitaldb::demo::kPostedChargesHospNum));
  window.txtId->setText(QString::fromLatin1(hospitaldb::demo::kPostedChargesPatient));
  {
    // The statement count is scoped to the timed loop, so the row check below is not counted.
    StatementCount count(state, *gCurrentUser->sqlConnection());
    for (auto _ : state) {
      window.ListPostedCharges();
      // Reading the row count keeps the list's result in use.
      benchmark::DoNotOptimize(window.MSHFlexList->Rows());
    }
  }
  // The heading row is left out of the count. On failure the run returns before the forms and
  // globals are reset.
  if (!listedEverything(state, window.MSHFlexList->Rows() - 1)) return;
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["tanks"] = kTankLines;
  ui::Forms::reset();
  resetGlobals();
}

// The statements the window's list sends (its four reads), recorded from
// it and replayed bare.
void BM_PostedCharges_BareProcedure(benchmark::State& state) {
  signInToALongStay();
  db::Connection& c = *gCurrentUser->sqlConnection();
  frmCharge& window = ui::Forms::get<frmCharge>();
  window.txtPno->setText(QString::fromLatin1(hospitaldb::demo::kPostedChargesHospNum));
  window.txtId->setText(QString::fromLatin1(hospitaldb::demo::kPostedChargesPatient));
  // One call is made through the window to record its statements. The row count is taken from that
  // call before the forms are reset.
  const std::vector<RecordedStatement> list = recordWarm(c, [&] { window.ListPostedCharges(); });
  const int rows = window.MSHFlexList->Rows() - 1;
  ui::Forms::reset();
  // The replay is timed before the check. A wrong count from the recorded call still skips the run
  // afterwards.
  replayRecorded(state, c, list);
  if (!listedEverything(state, rows)) return;
  state.SetItemsProcessed(state.iterations() * kLines);
  resetGlobals();
}

BENCHMARK(BM_PostedCharges_ListIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostedCharges_BareProcedure)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  // Pairs the window's list with its bare replay under one description.
  RatioReporter reporter("BM_PostedCharges_ListIntoGrid", "BM_PostedCharges_BareProcedure",
                         "the posted charges of 2,000 lines");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
