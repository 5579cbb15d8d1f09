// The pharmacy request window's save of 40 request rows once the nurse is
// re-validated (the server's time, then the request log's rows in one
// transaction, as Save runs them: BM_Pharmacy_Save40Rows) against the
// statements a save sent, recorded from the window's save and replayed as
// sent (BM_Pharmacy_BareInserts). Each side's timed saves follow an untimed
// first one, as the recording does.
#include <benchmark/benchmark.h>

#include "BareStatements.h"
#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "pharmacy/modPharmacyQueries.h"

namespace {

constexpr int kRows = 40;

// 40 rows of the demo's drops, as the grid holds them after the lookup.
PharmacyRequestBatch fortyRows() {
  PharmacyRequestBatch b;
  b.hospNum = QStringLiteral("26-0001");
  b.idNum = QStringLiteral("2612001");
  b.patientType = QStringLiteral("I");
  b.stationId = QStringLiteral("TAV");
  b.userId = QStringLiteral("NURSE");
  b.doctorCode = QStringLiteral("D002");
  b.doctorName = QStringLiteral("LIM, JOSE");
  for (int i = 0; i < kRows; ++i)
    b.rows.push_back({QStringLiteral("10021"), QStringLiteral("PARACETAMOL 100MG/ML DROPS"), QStringLiteral("OD"),
                      QStringLiteral("2"), QStringLiteral("170"), QStringLiteral("ROW %1").arg(i), QStringLiteral("0"),
                      QStringLiteral("N")});
  return b;
}

// The save's part after the dialogs, as frmPHEntry runs it.
void save(db::Connection& c, PharmacyRequestBatch& batch) {
  GetServerDateTime();
  batch.serverTime = gServerTime;
  db::Transaction tx(c);
  SendPharmacyRequests(c, batch);
  tx.commit();
}

void BM_Pharmacy_Save40Rows(benchmark::State& state) {
  db::Connection& c = signInWardNurse();
  PharmacyRequestBatch batch = fortyRows();
  save(c, batch);
  StatementCount count(state, c);
  for (auto _ : state) save(c, batch);
}

// The statements a save after the first sends (the server's time, the
// procedures' own, their savepoints and the transaction), replayed as sent.
void BM_Pharmacy_BareInserts(benchmark::State& state) {
  db::Connection& c = signInWardNurse();
  PharmacyRequestBatch batch = fortyRows();
  replayInOneTransaction(state, c, recordWarm(c, [&] { save(c, batch); }));
}

BENCHMARK(BM_Pharmacy_Save40Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pharmacy_BareInserts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  RatioReporter reporter("BM_Pharmacy_Save40Rows", "BM_Pharmacy_BareInserts",
                         "saving 40 pharmacy request rows against its statements");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
