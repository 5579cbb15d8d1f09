// Workstations saving newborn admission requests in a loop while the
// hospital's primary server is lost and its standby takes over:
// scripts/failover-test.sh starts it, kills the primary and promotes the
// standby meanwhile. Each save is the entry window's (the request's
// procedure in a transaction of its own) on a connection of its own to the
// connection text given, which names both servers. A workstation whose
// save failed shows its box and waits, as the main window's pollers do,
// quietly polling the server's clock until it answers before it saves again.
// Afterwards every save is looked for on the server that took over.
//
//   failover_load --server TEXT --setup        the schema and the demo hospital, once
//   failover_load --server TEXT [--seconds N] [--workstations N]
//
// Exits 1 when a save reported done is missing, a save told "not stored"
// was stored, no save failed (the primary was not lost during the run), a
// workstation never saved again or stopped on an error of its own.
#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "db/Connection.h"
#include "db/PostgresEngine.h"
#include "hospitaldb/HospitalDb.h"
#include "hospitaldb/patients/NewbornRequest.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kBetweenSaves = std::chrono::milliseconds(20);
constexpr auto kBetweenPolls = std::chrono::milliseconds(250);

struct Failure {
  QString firstName;
  QString message;
};

struct Workstation {
  int index = 0;
  QString lastName;  // marks its requests
  QStringList done;  // first names of the saves it was told were stored
  std::vector<Failure> failures;
  int boxes = 0;
  QString serverBefore;
  QString serverAfter;
  std::optional<Clock::time_point> firstFailure;
  std::optional<Clock::time_point> firstSuccessAfter;
  QString error;  // what stopped it, if anything did
};

hospitaldb::NewbornRequest requestOf(const QString& lastName, const QString& firstName) {
  hospitaldb::NewbornRequest r;
  r.admissionType = QStringLiteral("NBI");
  r.lastName = lastName;
  r.firstName = firstName;
  r.middleName = QString();
  r.gender = QStringLiteral("F");
  r.weight = QStringLiteral("3250");
  r.birthDateTime = QStringLiteral("12/12/2026 07:05:09 AM");
  r.attendingDr = QStringLiteral("D001");
  r.admittingDr = QStringLiteral("D002");
  r.provisionalDiagnosis = QStringLiteral("TERM NEWBORN");
  r.nameOfMother = QStringLiteral("SANTOS, MARIA CRUZ");
  r.nameOfFather = QString();
  r.enteredBy = QStringLiteral("NURSE");
  r.registrationType = QStringLiteral("X");
  r.weightUnit = QStringLiteral("g");
  r.hospPlan = QStringLiteral("P");
  return r;
}

// The entry window's save: one transaction, reported done only after the
// commit.
void save(db::Connection& conn, const hospitaldb::NewbornRequest& request) {
  db::Transaction tx(conn);
  conn.call(QStringLiteral("Station..sp_Save_NewBorn_Baby"), hospitaldb::newbornRequestValues(request));
  tx.commit();
}

void work(const QString& where, Workstation& ws, Clock::time_point end) {
  try {
    auto conn = hospitaldb::openDatabase(where, false);
    ws.serverBefore = conn->ConnectionString();
    bool waiting = false;
    for (int n = 1; Clock::now() < end; ++n) {
      if (waiting) {
        std::this_thread::sleep_for(kBetweenPolls);
        try {
          conn->query(QStringLiteral("select GETDATE() AS Tdate"));  // the main window's clock poll
          waiting = false;
        } catch (const db::Error& e) {
          if (!e.isServerUnreachable()) throw;
        }
        continue;
      }
      const QString firstName = QStringLiteral("N%1").arg(n, 6, 10, QLatin1Char('0'));
      try {
        save(*conn, requestOf(ws.lastName, firstName));
        ws.done << firstName;
        if (ws.firstFailure && !ws.firstSuccessAfter) ws.firstSuccessAfter = Clock::now();
      } catch (const db::Error& e) {
        ws.failures.push_back({firstName, e.message()});
        ++ws.boxes;  // the save's one error box
        if (!ws.firstFailure) ws.firstFailure = Clock::now();
        waiting = true;  // the nurse reads the box and saves again once the server answers
      }
      std::this_thread::sleep_for(kBetweenSaves);
    }
    ws.serverAfter = conn->ConnectionString();
  } catch (const std::exception& e) {
    ws.error = QString::fromUtf8(e.what());
  }
}

int option(const QStringList& args, const QString& name, int fallback) {
  const qsizetype i = args.indexOf(name);
  return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype at = args.indexOf(QStringLiteral("--server"));
  if (at < 0 || at + 1 >= args.size()) {
    std::fprintf(stderr, "usage: failover_load --server TEXT [--setup | --seconds N --workstations N]\n");
    return 2;
  }
  const QString where = args[at + 1];
  if (args.contains(QStringLiteral("--setup"))) {
    hospitaldb::openDatabase(where, true);
    return 0;
  }
  const int seconds = option(args, QStringLiteral("--seconds"), 30);
  const int count = option(args, QStringLiteral("--workstations"), 2);

  std::vector<Workstation> stations(static_cast<size_t>(count));
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) {
    Workstation& ws = stations[static_cast<size_t>(i)];
    ws.index = i + 1;
    ws.lastName = QStringLiteral("WORKSTATION %1").arg(i + 1);
    threads.emplace_back(work, where, std::ref(ws), end);
  }
  for (std::thread& t : threads) t.join();

  // What the server that took over holds, read on a connection of its own.
  int lost = 0;
  int toldNotStoredButStored = 0;
  int failed = 0;
  int perhapsStored = 0;
  int perhapsAndStored = 0;
  bool recovered = true;
  bool failedOver = false;
  std::optional<Clock::time_point> outage;
  std::optional<Clock::time_point> back;
  try {
    auto conn = hospitaldb::openDatabase(where, false);
    for (Workstation& ws : stations) {
      QSet<QString> stored;
      for (const db::Row r :
           conn->query(QStringLiteral("SELECT FirstName FROM STATION..tbNewBornRegistration WHERE LastName = ?"),
                       {ws.lastName}))
        stored.insert(r[0].toString().trimmed());
      for (const QString& name : ws.done)
        if (!stored.contains(name)) {
          ++lost;
          std::printf("  LOST: %s, %s was reported saved\n", qPrintable(ws.lastName), qPrintable(name));
        }
      for (const Failure& f : ws.failures) {
        ++failed;
        const bool perhaps = f.message == db::commitUnansweredMessage();
        perhapsStored += perhaps;
        if (stored.contains(f.firstName)) {
          if (perhaps) {
            ++perhapsAndStored;
          } else {
            ++toldNotStoredButStored;
            std::printf("  STORED though told otherwise: %s, %s\n", qPrintable(ws.lastName), qPrintable(f.firstName));
          }
        }
      }
      if (ws.firstFailure) {
        failedOver = true;
        if (!outage || *ws.firstFailure < *outage) outage = ws.firstFailure;
        if (!ws.firstSuccessAfter) recovered = false;
        if (ws.firstSuccessAfter && (!back || *ws.firstSuccessAfter < *back)) back = ws.firstSuccessAfter;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "failover_load: cannot read the saves back: %s\n", e.what());
    return 1;
  }

  bool stopped = false;
  for (const Workstation& ws : stations) {
    std::printf("workstation %d: %lld saves reported done, %lld failed, %d boxes shown\n", ws.index,
                static_cast<long long>(ws.done.size()), static_cast<long long>(ws.failures.size()), ws.boxes);
    std::printf("  server before: %s\n  server after:  %s\n", qPrintable(ws.serverBefore), qPrintable(ws.serverAfter));
    for (const Failure& f : ws.failures) std::printf("  box: %s\n", qPrintable(f.message));
    if (ws.firstFailure && ws.firstSuccessAfter)
      std::printf("  first save stored %.2f s after its first failure\n",
                  secondsBetween(*ws.firstFailure, *ws.firstSuccessAfter));
    if (!ws.error.isEmpty()) {
      stopped = true;
      std::printf("  stopped: %s\n", qPrintable(ws.error));
    }
  }
  std::printf("saves reported done and missing: %d\n", lost);
  std::printf("saves in flight reported as failed: %d (%d told they may have been stored, %d of them were)\n", failed,
              perhapsStored, perhapsAndStored);
  std::printf("saves told \"not stored\" but stored: %d\n", toldNotStoredButStored);
  if (outage && back)
    std::printf("seconds until the first save succeeded after the loss: %.2f\n", secondsBetween(*outage, *back));
  if (!failedOver) std::printf("no save failed: the primary was not lost during the run\n");
  if (!recovered) std::printf("a workstation never saved again after the loss\n");
  return lost || toldNotStoredButStored || !recovered || !failedOver || stopped ? 1 : 0;
}
