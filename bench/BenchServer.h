#pragma once

#include <libpq-fe.h>

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

#include "support/ServerMaintenance.h"

// A benchmark that needs whole hospitals of its own on the server
// NURSERY_BENCH_SERVER names makes them as databases beside the one it
// names, anew on each run.

inline QString benchServer() {
  return qEnvironmentVariable("NURSERY_BENCH_SERVER");
}

// The server's connection text with another database.
inline QString benchServerDatabase(const QString& dbname) {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(benchServer().toUtf8().constData(), &error);
  if (!options) {
    const std::string message = error ? error : "unreadable connection text";
    PQfreemem(error);
    throw std::runtime_error("NURSERY_BENCH_SERVER: " + message);
  }
  QStringList parts;
  for (const PQconninfoOption* o = options; o->keyword; ++o) {
    if (!o->val || qstrcmp(o->keyword, "dbname") == 0) continue;
    QString value = QString::fromUtf8(o->val);
    value.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
    parts << QStringLiteral("%1='%2'").arg(QLatin1String(o->keyword), value);
  }
  PQconninfoFree(options);
  parts << QStringLiteral("dbname=") + dbname;
  return parts.join(QLatin1Char(' '));
}

// Drops the database `name` (our own constant) when it is there and makes
// it again, empty; answers its connection text.
inline QString freshBenchDatabase(const QString& name) {
  runServerMaintenance(benchServerDatabase(QStringLiteral("postgres")),
                       {QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name),
                        QStringLiteral("CREATE DATABASE %1").arg(name)},
                       "benchmark server");
  return benchServerDatabase(name);
}
