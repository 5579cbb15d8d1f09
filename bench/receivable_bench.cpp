// The receivable update's save of 100 lines, half of them stock issues,
// once the nurse is re-validated (the server's time, then the slip's
// number, every line's records and the late-charges flag in one
// transaction, as Save runs them: BM_Receivable_Save100Lines) against the
// same statements run bare in one transaction (BM_Receivable_BareInserts).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchApp.h"
#include "BenchSignIn.h"
#include "RatioReporter.h"
#include "charges/ChargeEntryGrid.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "receivables/ReceivableSave.h"

namespace {

constexpr int kLines = 100;

struct Replayed {
  QString sql;
  db::Params params;
};

db::Connection& signIn() {
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  db::Connection& c =
      signInWardNurse(server.isEmpty() ? hospitaldb::openInMemory() : hospitaldb::openDatabase(server, true));
  gDrug = std::make_unique<clsDrug>();
  gDrug->Connection = &c;
  return c;
}

// 50 medicines and supplies issued from their stock and 50 services, as
// the grid holds them after the lookups, for the discharged demo patient.
ChargeSlipBatch hundredLines() {
  using C = ChargeEntry;
  namespace demo = hospitaldb::demo;
  ChargeSlipBatch b;
  b.hospNum = QString::fromLatin1(demo::kReceivableHospNum);
  b.idNum = QString::fromLatin1(demo::kReceivablePatient);
  b.room = QStringLiteral("NB-101");
  b.department = QStringLiteral("TAV");
  b.stationId = QStringLiteral("TAVO");
  b.userId = QStringLiteral("NURSE");
  b.patientType = QStringLiteral("I");
  b.numberForm.prefix = QStringLiteral("C");
  b.numberForm.suffix = QString(QChar(0x00D1));
  b.numberForm.passUsed = true;
  for (int i = 0; i < kLines; ++i) {
    QStringList cells;
    for (int c = 0; c < C::kColumns; ++c) cells << QString();
    const bool stock = i % 2 == 0;
    const bool medicine = i % 4 == 0;
    cells[C::DeptCode] = stock ? (medicine ? "PH" : "CS") : "SV";
    cells[C::ItemCode] = stock ? (medicine ? "M0001" : "S0002") : "SV001";
    cells[C::ItemDescription] = QStringLiteral("LINE %1").arg(i);
    cells[C::Quantity] = QStringLiteral("1");
    cells[C::UnitPrice] = cells[C::Amount] = stock ? QStringLiteral("35") : QStringLiteral("100");
    cells[C::LocationID] = stock ? (medicine ? "20" : "21") : "";
    cells[C::ARCode] = stock ? QString() : QStringLiteral("AR-SV-3");
    cells[C::DosageID] = medicine ? QStringLiteral("OD") : QString();
    b.rows.push_back(cells);
  }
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
  db::Connection& c = signIn();
  ChargeSlipBatch batch = hundredLines();
  for (auto _ : state) save(c, batch);
}

// The statements one save runs (the procedures' and the drug object's own
// included), replayed as plain statements in one transaction.
void BM_Receivable_BareInserts(benchmark::State& state) {
  db::Connection& c = signIn();
  ChargeSlipBatch batch = hundredLines();
  std::vector<Replayed> seen;
  c.setStatementObserver([&seen](const QString& sql, const db::Params& params) { seen.push_back({sql, params}); });
  save(c, batch);
  c.setStatementObserver(nullptr);
  for (auto _ : state) {
    db::Transaction tx(c);
    for (const Replayed& s : seen) c.query(s.sql, s.params);
    tx.commit();
  }
  state.counters["statements"] = double(seen.size());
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
