// The receivable update's save of 100 lines, half of them stock issues,
// once the nurse is re-validated (the server's time, then the slip's
// number, every line's records and the late-charges flag in one
// transaction, as Save runs them: BM_Receivable_Save100Lines) against the
// same statements run bare in one transaction (BM_Receivable_BareInserts).
#include <benchmark/benchmark.h>

#include "BareStatements.h"
#include "BenchApp.h"
#include "ChargeRows.h"
#include "RatioReporter.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "receivables/ReceivableSave.h"

namespace {

constexpr int kLines = 100;

// 50 medicines and supplies issued from their stock and 50 services, as
// the grid holds them after the lookups, for the discharged demo patient.
ChargeSlipBatch hundredLines() {
  namespace demo = hospitaldb::demo;
  ChargeSlipBatch b;
  b.hospNum = QString::fromLatin1(demo::kReceivableHospNum);
  b.idNum = QString::fromLatin1(demo::kReceivablePatient);
  b.room = QStringLiteral("NB-101");
  b.department = QStringLiteral("TAV");
  b.stationId = QStringLiteral("TAVO");
  b.userId = QStringLiteral("NURSE");
  b.patientType = QStringLiteral("I");
  b.numberForm = chargeSlipNumberForm();
  const BenchService nebulization{"SV", "SV001", "100", QStringLiteral("AR-SV-3")};
  for (int i = 0; i < kLines; ++i)
    b.rows.push_back(stockOrServiceRow(i, QStringLiteral("LINE %1").arg(i), nebulization));
  return b;
}

// The save's part after the dialogs, as frmRecievable runs it.
void save(db::Connection& c, ChargeSlipBatch& batch) {
  GetServerDateTime();
  batch.savedAt = gServerTime;
  db::Transaction tx(c);
  PostReceivableSlip(c, batch);
  tx.commit();
}

void BM_Receivable_Save100Lines(benchmark::State& state) {
  db::Connection& c = signInWithDrugObject();
  ChargeSlipBatch batch = hundredLines();
  save(c, batch);  // the first save also reads what later ones keep, as its bare's recording skips it
  StatementCount count(state, c);
  for (auto _ : state) save(c, batch);
}

// The statements a save after the first sends (the procedures' and the
// drug object's own, their savepoints and the transaction included),
// replayed as they were sent.
void BM_Receivable_BareInserts(benchmark::State& state) {
  db::Connection& c = signInWithDrugObject();
  ChargeSlipBatch batch = hundredLines();
  replayInOneTransaction(state, c, recordWarm(c, [&] { save(c, batch); }));
}

BENCHMARK(BM_Receivable_Save100Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Receivable_BareInserts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter("BM_Receivable_Save100Lines", "BM_Receivable_BareInserts",
                         "saving 100 receivable lines, half of them stock, against its statements");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
