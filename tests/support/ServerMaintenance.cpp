/*
 * Runs a list of statements over a single libpq connection, in order. The connection is closed on
 * every path, and the first connection or statement failure throws std::runtime_error prefixed
 * with the caller's tag.
 */
#include "support/ServerMaintenance.h"

#include <libpq-fe.h>

#include <stdexcept>
#include <string>

void runServerMaintenance(const QString& conninfo, const QStringList& statements, const char* who) {
  PGconn* pg = PQconnectdb(conninfo.toUtf8().constData());
  if (PQstatus(pg) != CONNECTION_OK) {
    const std::string message = PQerrorMessage(pg);
    PQfinish(pg);
    throw std::runtime_error(std::string(who) + ": " + message);
  }
  // The empty notice processor replaces libpq's default one, which prints server notices (such as
  // those from DROP ... IF EXISTS) to stderr.
  PQsetNoticeProcessor(
      pg, [](void*, const char*) {}, nullptr);
  for (const QString& sql : statements) {
    PGresult* r = PQexec(pg, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok) {
      PQfinish(pg);
      throw std::runtime_error(std::string(who) + ": " + sql.toStdString() + ": " + message);
    }
  }
  PQfinish(pg);
}
