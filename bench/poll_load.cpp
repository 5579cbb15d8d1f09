// The load the ward's workstations put on the server while nobody does
// anything: 50 main windows polling a hospital of 20,000 admissions at the
// main window's intervals, each poll with a start offset of its own, for a
// minute (--seconds N for a shorter run, --workstations N for another
// count, --bare for the round trips alone). Prints the CPU time the
// server's backends spent meanwhile, read from /proc/<pid>/stat of each
// connection's backend, so the server must run on this machine. Needs NURSERY_BENCH_SERVER; the hospital is made
// anew as the database nursery_bench_poll_load beside the one it names
// (--database NAME for another; --keep: the one the last run made). --only NAME runs that poll alone
// ("results to print"), for its own server time.
// Not a test: run it by hand.
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "BenchServer.h"
#include "hospitaldb/HospitalDb.h"
#include "hospitaldb/StationPolls.h"
#include "support/WardHistory.h"

namespace {

using Clock = std::chrono::steady_clock;

QDateTime serverNow() {
  return QDateTime(QDate(2026, 12, 12), QTime(9, 30));
}

// The main window's polls (app/Pollers), as the ward signed in under TAVO
// runs them; the discharge poll, which only one client site starts,
// counted in.
QString station() {
  return QStringLiteral("TAVO");
}

struct Poll {
  const char* name;
  int intervalMs;
  void (*run)(db::Connection&);
};
const Poll kPolls[] = {
    {"results to print", 5000, [](db::Connection& c) { hospitaldb::anyResultsToPrint(c, station()); }},
    {"patients for discharge", 10000, [](db::Connection& c) { hospitaldb::patientsReadyForDischarge(c, station()); }},
    {"claim slips", 10000, [](db::Connection& c) { hospitaldb::anyClaimSlipsToPrint(c, station()); }},
    {"discharge instructions", 10000, [](db::Connection& c) { hospitaldb::anyDueForDischargeSheet(c, station()); }},
    {"discharge notice", 60000, [](db::Connection& c) { hospitaldb::anyOpenDischargeNotice(c); }},
    {"server clock", 30000, [](db::Connection& c) { c.query(QStringLiteral("select GETDATE() AS Tdate")); }},
};
constexpr int kPollCount = static_cast<int>(std::size(kPolls));

// `bare`: a statement that reads nothing instead, at the same times: what
// the round trips alone cost the server.
void runPoll(db::Connection& conn, const Poll& poll, bool bare = false) {
  if (bare)
    conn.query(QStringLiteral("SELECT 1 AS One"));
  else
    poll.run(conn);
}

struct Tally {
  std::atomic<long> runs[kPollCount] = {};
  std::atomic<long> micros[kPollCount] = {};
  std::atomic<long> failures{0};
};

// One workstation: its polls fall due at their intervals from their own
// offsets until the end.
void workstation(db::Connection& conn, int index, Clock::time_point start, Clock::time_point end, bool bare, int only,
                 Tally& tally) {
  Clock::time_point due[kPollCount];
  for (int p = 0; p < kPollCount; ++p)
    due[p] = only >= 0 && p != only
                 ? end
                 : start + std::chrono::milliseconds((index * 7919 + p * 104729) % kPolls[p].intervalMs);
  for (;;) {
    int next = 0;
    for (int p = 1; p < kPollCount; ++p)
      if (due[p] < due[next]) next = p;
    if (due[next] >= end) return;
    std::this_thread::sleep_until(due[next]);
    const Clock::time_point began = Clock::now();
    try {
      runPoll(conn, kPolls[next], bare);
    } catch (const std::exception& e) {
      if (tally.failures++ == 0) std::fprintf(stderr, "%s failed: %s\n", kPolls[next].name, e.what());
    }
    tally.runs[next]++;
    tally.micros[next] +=
        static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began).count());
    due[next] += std::chrono::milliseconds(kPolls[next].intervalMs);
  }
}

// utime + stime of a process, in clock ticks; -1 when unreadable.
long long cpuTicks(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // The fields after the command's closing parenthesis, from the state on:
  // utime and stime are the 12th and 13th of them.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  return fields[11].toLongLong() + fields[12].toLongLong();
}

int option(const QStringList& args, const QString& name, int fallback) {
  const qsizetype i = args.indexOf(name);
  return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (benchServer().isEmpty()) {
    std::fprintf(stderr, "poll_load: set NURSERY_BENCH_SERVER to a PostgreSQL server on this machine\n");
    return 2;
  }
  const QStringList args = app.arguments();
  const int seconds = option(args, QStringLiteral("--seconds"), 60);
  const int count = option(args, QStringLiteral("--workstations"), 50);
  const bool bare = args.contains(QStringLiteral("--bare"));
  int only = -1;
  if (const qsizetype i = args.indexOf(QStringLiteral("--only")); i >= 0 && i + 1 < args.size()) {
    for (int p = 0; p < kPollCount; ++p)
      if (args[i + 1] == QLatin1String(kPolls[p].name)) only = p;
    if (only < 0) {
      std::fprintf(stderr, "poll_load: no poll is called %s\n", qPrintable(args[i + 1]));
      return 2;
    }
  }

  QString name = QStringLiteral("nursery_bench_poll_load");
  if (const qsizetype i = args.indexOf(QStringLiteral("--database")); i >= 0 && i + 1 < args.size()) name = args[i + 1];
  const bool keep = args.contains(QStringLiteral("--keep"));
  const QString where = keep ? benchServerDatabase(name) : freshBenchDatabase(name);
  if (!keep) {
    auto conn = hospitaldb::openDatabase(where, true);
    conn->clock().set(serverNow());
    QElapsedTimer clock;
    clock.start();
    addWardHistory(*conn, 20000);
    std::printf("hospital of 20,000 admissions generated and vacuumed in %.2f s\n",
                static_cast<double>(clock.elapsed()) / 1000.0);
  }

  std::vector<std::unique_ptr<db::Connection>> connections;
  std::vector<qint64> backends;
  for (int i = 0; i < count; ++i) {
    connections.push_back(hospitaldb::openDatabase(where, false));
    connections.back()->clock().set(serverNow());
    backends.push_back(connections.back()->query(QStringLiteral("SELECT pg_backend_pid() AS pid")).at(0, 0).toInt());
  }
  // A workstation keeps its connection all day: the first run of each
  // statement on a new connection (the server reading its catalogs, the
  // statement prepared) is start-up, not the minute's polling. Eight at a
  // time, for a shorter wait.
  {
    std::atomic<size_t> next{0};
    std::vector<std::thread> warming;
    for (int t = 0; t < 8; ++t)
      warming.emplace_back([&] {
        for (size_t i = next++; i < connections.size(); i = next++)
          for (const Poll& poll : kPolls) runPoll(*connections[i], poll);
      });
    for (std::thread& t : warming) t.join();
  }
  std::vector<long long> before;
  for (qint64 pid : backends) {
    before.push_back(cpuTicks(pid));
    if (before.back() < 0) {
      std::fprintf(stderr, "poll_load: cannot read /proc/%lld/stat: the server must run on this machine\n",
                   static_cast<long long>(pid));
      return 2;
    }
  }

  // Said at once, for a profiler to be started on the server meanwhile.
  std::printf("%d workstations connected; polling for %d s\n", count, seconds);
  std::fflush(stdout);
  Tally tally;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + std::chrono::seconds(seconds);
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i)
    threads.emplace_back(workstation, std::ref(*connections[static_cast<size_t>(i)]), i, start, end, bare, only,
                         std::ref(tally));
  for (std::thread& t : threads) t.join();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();

  long long ticks = 0;
  for (size_t i = 0; i < backends.size(); ++i) ticks += cpuTicks(backends[i]) - before[i];
  const double cpu = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));

  std::printf("polled for %.1f s\n", wall);
  for (int p = 0; p < kPollCount; ++p) {
    const long runs = tally.runs[p];
    std::printf("  %-24s %6ld runs, %8.2f ms each\n", kPolls[p].name, runs,
                runs ? static_cast<double>(tally.micros[p]) / 1000.0 / static_cast<double>(runs) : 0.0);
  }
  long polls = 0;
  for (int p = 0; p < kPollCount; ++p) polls += tally.runs[p];
  if (tally.failures) std::printf("  %ld polls failed\n", static_cast<long>(tally.failures));
  std::printf("server CPU time of the backends: %.2f s, %.1f%% of one core, %.3f ms a poll\n", cpu, 100.0 * cpu / wall,
              polls ? 1000.0 * cpu / static_cast<double>(polls) : 0.0);
  return tally.failures ? 1 : 0;
}
