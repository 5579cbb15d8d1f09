#pragma once

#include <QDate>
#include <QDateTime>
#include <memory>

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "support/ServerMaintenance.h"

// The ward's nurse signed in to the benchmark's hospital, as the program
// signs her in, the clock at the benchmarks' morning.
inline db::Connection& signInWardNurse(std::unique_ptr<db::Connection> hospital) {
  resetGlobals();
  gCurrentUser = std::make_unique<clsCurrentuser>();
  gCurrentUser->PasswordDeptCode = QStringLiteral("TAVO");
  gCurrentUser->signIn(std::move(hospital), QStringLiteral("NURSE"), QStringLiteral("nurse123"));
  db::Connection& c = *gCurrentUser->sqlConnection();
  c.clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
  return c;
}

// The same on the benchmarks' hospital: the server NURSERY_BENCH_SERVER
// names, else a new embedded one in memory. A server database is kept from
// run to run, and a save's benchmark leaves it thousands of deleted rows
// its twin, run next, would wade through (a bare replay timed at half its
// window's speed): each benchmark starts from a vacuumed database.
inline db::Connection& signInWardNurse() {
  const QString server = qEnvironmentVariable("NURSERY_BENCH_SERVER");
  if (server.isEmpty()) return signInWardNurse(hospitaldb::openInMemory());
  auto hospital = hospitaldb::openDatabase(server, true);
  runServerMaintenance(server, {QStringLiteral("VACUUM ANALYZE")}, "benchmark server");
  return signInWardNurse(std::move(hospital));
}
