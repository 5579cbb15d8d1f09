// Reading rows through the connection layer against a bare step loop over
// the same rows, and the cost of a stored-procedure call.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "RatioReporter.h"
#include "RowTable.h"
#include "db/Connection.h"

namespace {

// Each benchmark builds and fills its own in-memory database here, before its timed loop, so the
// fill cost never enters the measured time.
std::unique_ptr<db::Connection> makeRows() {
  auto c = db::Connection::openInMemory();
  fillRows(*c);
  return c;
}

void BM_Query_Recordset(benchmark::State& state) {
  auto c = makeRows();
  for (auto _ : state) {
    db::Recordset rs = c->query(QString::fromLatin1(kSql));
    // RecordCount goes through DoNotOptimize so the compiler cannot drop the query whose result
    // would otherwise go unused.
    benchmark::DoNotOptimize(rs.RecordCount());
  }
  // Both query benchmarks report kRows items per iteration, so their rows-per-second figures
  // compare directly.
  state.SetItemsProcessed(state.iterations() * kRows);
}

// The same rows copied out of the engine by hand: the floor for any layer.
void BM_Query_BareStepLoop(benchmark::State& state) {
  auto c = makeRows();
  using Cell = std::variant<std::monostate, long long, double, std::string>;
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    // The statement is prepared and finalized inside the loop, so each iteration pays the compile
    // as well as the step loop.
    sqlite3_prepare_v2(c->handle(), kSql, -1, &stmt, nullptr);
    std::vector<Cell> cells;
    const int cols = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int i = 0; i < cols; ++i) {
        switch (sqlite3_column_type(stmt, i)) {
          case SQLITE_INTEGER:
            cells.emplace_back(static_cast<long long>(sqlite3_column_int64(stmt, i)));
            break;
          case SQLITE_FLOAT:
            cells.emplace_back(sqlite3_column_double(stmt, i));
            break;
          case SQLITE_NULL:
            cells.emplace_back(std::monostate());
            break;
          default:
            // The default branch covers TEXT and BLOB. The text pointer is fetched before the byte
            // count, because SQLite sizes the count to the converted text.
            cells.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                           static_cast<size_t>(sqlite3_column_bytes(stmt, i))));
        }
      }
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(cells.size());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Call_TrivialProcedure(benchmark::State& state) {
  auto c = db::Connection::openInMemory();
  // The procedure takes one parameter and returns an empty Recordset, so the timing is the call
  // path alone.
  c->procedures().add("STATION..sp_Nothing", {"@a"},
                      [](db::Connection&, const db::Params&) { return db::Recordset(); });
  for (auto _ : state) benchmark::DoNotOptimize(c->call("STATION..sp_Nothing", {1}).RecordCount());
}

BENCHMARK(BM_Query_Recordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Query_BareStepLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Call_TrivialProcedure)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The names must match the registered benchmarks exactly for the reporter to pair them.
  RatioReporter reporter("BM_Query_Recordset", "BM_Query_BareStepLoop", "Recordset / bare step loop");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
