// The server engine: reading 10,000 rows into a Recordset against a bare
// libpq loop over the same rows. Runs when NURSERY_BENCH_SERVER names an
// empty scratch database ("host=... dbname=..."); its tables are replaced.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "RatioReporter.h"
#include "RowTable.h"
#include "db/Connection.h"

namespace {

QString server() {
  return qEnvironmentVariable("NURSERY_BENCH_SERVER");
}

std::unique_ptr<db::Connection> makeRows() {
  auto c = db::Connection::openServer(server());
  fillRows(*c);
  return c;
}

void BM_Server_Query_Recordset(benchmark::State& state) {
  if (server().isEmpty()) return state.SkipWithError("NURSERY_BENCH_SERVER is not set");
  auto c = makeRows();
  for (auto _ : state) {
    db::Recordset rs = c->query(QString::fromLatin1(kSql));
    benchmark::DoNotOptimize(rs.RecordCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// The same rows by hand over libpq, kept prepared, converted by column
// type into the same cells: the floor for any layer.
void BM_Server_Query_BareLibpq(benchmark::State& state) {
  if (server().isEmpty()) return state.SkipWithError("NURSERY_BENCH_SERVER is not set");
  makeRows();
  PGconn* pg = PQconnectdb(server().toUtf8().constData());
  PQclear(PQprepare(pg, "rows", kSql, 0, nullptr));
  using Cell = std::variant<std::monostate, long long, double, std::string>;
  for (auto _ : state) {
    PGresult* r = PQexecPrepared(pg, "rows", 0, nullptr, nullptr, nullptr, 0);
    const int rows = PQntuples(r);
    const int cols = PQnfields(r);
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < cols; ++col) {
        const char* v = PQgetvalue(r, row, col);
        const int n = PQgetlength(r, row, col);
        if (PQgetisnull(r, row, col)) {
          cells.emplace_back(std::monostate());
        } else if (PQftype(r, col) == 23) {
          long long x = 0;
          std::from_chars(v, v + n, x);
          cells.emplace_back(x);
        } else if (PQftype(r, col) == 701) {
          double x = 0;
          std::from_chars(v, v + n, x);
          cells.emplace_back(x);
        } else {
          cells.emplace_back(std::string(v, static_cast<size_t>(n)));
        }
      }
    PQclear(r);
    benchmark::DoNotOptimize(cells.size());
  }
  PQfinish(pg);
  state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_Server_Query_Recordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Server_Query_BareLibpq)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter("BM_Server_Query_Recordset", "BM_Server_Query_BareLibpq", "Recordset / bare libpq loop");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
