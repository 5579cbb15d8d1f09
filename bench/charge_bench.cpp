// The charge window's save of 50 rows, half of them stock issues, once the
// nurse is re-validated (the server's time, then the slip's number and
// every row's records in one transaction, as Save runs them:
// BM_Charge_Save50Rows) against the same statements run bare in one
// transaction (BM_Charge_BareInserts).
#include <benchmark/benchmark.h>

#include "BareStatements.h"
#include "BenchApp.h"
#include "ChargeRows.h"
#include "RatioReporter.h"
#include "charges/ChargeSave.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

constexpr int kRows = 50;

// 25 medicines and supplies issued from their stock, 25 services, as the
// grid holds them after the lookups.
ChargeSlipBatch fiftyRows() {
  ChargeSlipBatch b;
  b.hospNum = QStringLiteral("26-0001");
  b.idNum = QStringLiteral("2612001");
  b.room = QStringLiteral("NICU-1");
  b.department = b.stationId = QStringLiteral("TAVO");
  b.userId = QStringLiteral("NURSE");
  b.numberForm = chargeSlipNumberForm();
  const BenchService nurseryCare{"NC", "NC001", "850", QString()};
  for (int i = 0; i < kRows; ++i) b.rows.push_back(stockOrServiceRow(i, QStringLiteral("ROW %1").arg(i), nurseryCare));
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
  db::Connection& c = signInWithDrugObject();
  ChargeSlipBatch batch = fiftyRows();
  save(c, batch);  // the first save also reads what later ones keep, as its bare's recording skips it
  StatementCount count(state, c);
  for (auto _ : state) save(c, batch);
}

// The statements a save after the first sends (the procedures' and the
// drug object's own, their savepoints and the transaction included),
// replayed as they were sent.
void BM_Charge_BareInserts(benchmark::State& state) {
  db::Connection& c = signInWithDrugObject();
  ChargeSlipBatch batch = fiftyRows();
  replayInOneTransaction(state, c, recordWarm(c, [&] { save(c, batch); }));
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
