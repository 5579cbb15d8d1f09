// The charge window's save of 50 rows, half of them stock issues, once the
// nurse is re-validated (the server's time, then the slip's number and
// every row's records in one transaction, as Save runs them:
// BM_Charge_Save50Rows) against the same statements run bare in one
// transaction (BM_Charge_BareInserts).
#include <benchmark/benchmark.h>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeSave.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

constexpr int kRows = 50;

db::Connection& signIn() {
  db::Connection& c = signInWardNurse();
  gDrug = std::make_unique<clsDrug>();
  gDrug->Connection = &c;
  return c;
}

// 25 medicines and supplies issued from their stock, 25 services, as the
// grid holds them after the lookups.
ChargeSlipBatch fiftyRows() {
  using C = ChargeEntry;
  ChargeSlipBatch b;
  b.hospNum = QStringLiteral("26-0001");
  b.idNum = QStringLiteral("2612001");
  b.room = QStringLiteral("NICU-1");
  b.department = b.stationId = QStringLiteral("TAVO");
  b.userId = QStringLiteral("NURSE");
  b.numberForm.prefix = QStringLiteral("C");
  b.numberForm.suffix = QString(QChar(0x00D1));
  b.numberForm.passUsed = true;
  for (int i = 0; i < kRows; ++i) {
    QStringList cells;
    for (int c = 0; c < C::kColumns; ++c) cells << QString();
    const bool stock = i % 2 == 0;
    const bool medicine = i % 4 == 0;
    cells[C::DeptCode] = stock ? (medicine ? "PH" : "CS") : "NC";
    cells[C::ItemCode] = stock ? (medicine ? "M0001" : "S0002") : "NC001";
    cells[C::ItemDescription] = QStringLiteral("ROW %1").arg(i);
    cells[C::Quantity] = QStringLiteral("1");
    cells[C::UnitPrice] = cells[C::Amount] = stock ? QStringLiteral("35") : QStringLiteral("850");
    cells[C::LocationID] = stock ? (medicine ? "20" : "21") : "";
    cells[C::DosageID] = medicine ? QStringLiteral("OD") : QString();
    b.rows.push_back(cells);
  }
  return b;
}

// The save's part after the dialogs, as frmCharge runs it.
void save(db::Connection& c, ChargeSlipBatch& batch) {
  GetServerDateTime();
  batch.savedAt = gServerTime;
  db::Transaction tx(c);
  PostChargeSlip(c, batch);
  tx.commit();
}

void BM_Charge_Save50Rows(benchmark::State& state) {
  db::Connection& c = signIn();
  ChargeSlipBatch batch = fiftyRows();
  for (auto _ : state) save(c, batch);
}

// The statements one save runs (the procedures' and the drug object's own
// included), replayed as plain statements in one transaction.
void BM_Charge_BareInserts(benchmark::State& state) {
  db::Connection& c = signIn();
  ChargeSlipBatch batch = fiftyRows();
  replayInOneTransaction(state, c, recordStatements(c, [&] { save(c, batch); }));
}

BENCHMARK(BM_Charge_Save50Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Charge_BareInserts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter("BM_Charge_Save50Rows", "BM_Charge_BareInserts",
                         "saving 50 charge rows, half of them stock, against its statements");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
