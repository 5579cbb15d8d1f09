// The ward's polls, searches and lists (tests/support/WardPaths.h) on two
// hospitals with the same ward in the house, one of 200 admissions and one
// of 20,000: a statement that reads the ward costs the same on both, one
// that reads the history a hundred times more. Prints each path's two
// times and their ratio after the usual table. With NURSERY_BENCH_SERVER
// set, the two hospitals are databases of their own beside the one it
// names (nursery_bench_history_200 and _20000, made anew).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "BenchServer.h"
#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "hospitaldb/HospitalDb.h"
#include "support/WardHistory.h"
#include "support/WardPaths.h"

namespace {

constexpr int kSmall = 200;
constexpr int kLarge = 20000;

QDateTime serverNow() {
  return QDateTime(QDate(2026, 12, 12), QTime(9, 30));
}

// A nurse signed in on a new demo hospital with the given history.
std::unique_ptr<clsCurrentuser> makeHospital(int admissions) {
  const bool server = !benchServer().isEmpty();
  auto conn = server ? hospitaldb::openDatabase(
                           freshBenchDatabase(QStringLiteral("nursery_bench_history_%1").arg(admissions)), true)
                     : hospitaldb::openInMemory();
  conn->clock().set(serverNow());
  QElapsedTimer clock;
  clock.start();
  addWardHistory(*conn, admissions);
  std::printf("%s hospital of %d admissions generated in %.2f s\n", server ? "Server" : "Embedded", admissions,
              static_cast<double>(clock.elapsed()) / 1000.0);
  auto user = std::make_unique<clsCurrentuser>();
  user->PasswordDeptCode = QStringLiteral("TAVO");
  if (!user->signIn(std::move(conn), QStringLiteral("NURSE"), QStringLiteral("nurse123")))
    throw std::runtime_error("the demo nurse could not sign in");
  return user;
}

std::map<int, std::unique_ptr<clsCurrentuser>>& hospitals() {
  static std::map<int, std::unique_ptr<clsCurrentuser>> signedIn;
  return signedIn;
}

// The hospital's nurse is the program's current user while a benchmark
// runs: the paths run on the shared connection.
class SignedIn {
 public:
  explicit SignedIn(int admissions) : slot_(hospitals().at(admissions)) { std::swap(slot_, gCurrentUser); }
  ~SignedIn() { std::swap(slot_, gCurrentUser); }
  SignedIn(const SignedIn&) = delete;
  SignedIn& operator=(const SignedIn&) = delete;

 private:
  std::unique_ptr<clsCurrentuser>& slot_;
};

// Rows each path found on the small hospital, to hold the large one to.
std::map<QString, int>& smallRows() {
  static std::map<QString, int> rows;
  return rows;
}

void runPath(benchmark::State& state, const WardPath& path, int admissions) {
  const SignedIn nurse(admissions);
  db::Connection& conn = *gCurrentUser->sqlConnection();
  int found = 0;
  try {
    for (auto _ : state) {
      found = path.run(conn);
      benchmark::DoNotOptimize(found);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  state.counters["rows"] = found;
  if (admissions == kSmall) smallRows()[path.name] = found;
  const auto small = smallRows().find(path.name);
  if (admissions == kLarge && path.sameRows && small != smallRows().end() && small->second != found)
    state.SkipWithError("finds other rows than on the small hospital, where the ward is the same");
}

std::string benchmarkName(int admissions, const WardPath& path) {
  return "History/" + std::to_string(admissions) + "/" + path.name.toStdString();
}

// After the usual table, each path's time on both hospitals and how many
// times the larger one takes.
class HistoryReporter : public benchmark::ConsoleReporter {
 public:
  explicit HistoryReporter(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const double ms = r.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      for (int admissions : {kSmall, kLarge}) {
        const std::string prefix = "History/" + std::to_string(admissions) + "/";
        if (r.benchmark_name().rfind(prefix, 0) == 0) times_[r.benchmark_name().substr(prefix.size())][admissions] = ms;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %12s %12s %8s\n", "path", "200 adm.", "20,000 adm.", "ratio");
    for (const std::string& path : paths_) {
      const auto t = times_.find(path);
      if (t == times_.end() || !t->second.count(kSmall) || !t->second.count(kLarge)) continue;
      const double small = t->second.at(kSmall), large = t->second.at(kLarge);
      std::printf("%-48s %9.3f ms %9.3f ms %7.1fx\n", path.c_str(), small, large, small > 0 ? large / small : 0.0);
    }
  }

 private:
  std::vector<std::string> paths_;
  std::map<std::string, std::map<int, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  BenchApp app(argc, argv);
  resetGlobals();
  for (int admissions : {kSmall, kLarge}) hospitals()[admissions] = makeHospital(admissions);

  const std::vector<WardPath> paths = wardPaths(wardFacts(serverNow()), serverNow());
  std::vector<std::string> names;
  for (const WardPath& path : paths) names.push_back(path.name.toStdString());
  for (int admissions : {kSmall, kLarge})
    for (const WardPath& path : paths)
      benchmark::RegisterBenchmark(benchmarkName(admissions, path).c_str(), [&path,
                                                                             admissions](benchmark::State& state) {
        runPath(state, path, admissions);
      })->Unit(benchmark::kMicrosecond);

  HistoryReporter reporter(names);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  hospitals().clear();
  resetGlobals();
  return 0;
}
