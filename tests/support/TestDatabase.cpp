#include "support/TestDatabase.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "hospitaldb/HospitalDb.h"
#include "support/ServerMaintenance.h"

namespace testdb {
namespace {

QString serverBase() {
  return qEnvironmentVariable("NURSERY_TEST_SERVER");
}

QString withDatabase(const QString& name) {
  return serverBase() + QStringLiteral(" dbname=") + name;
}

std::vector<QString>& made() {
  static std::vector<QString> names;
  return names;
}

// Statements on the server's maintenance database. The names in them are
// the tests' own constants.
void onMaintenance(const QStringList& statements) {
  runServerMaintenance(withDatabase(QStringLiteral("postgres")), statements, "test server");
}

bool databaseExists(const QString& name) {
  PGconn* pg = PQconnectdb(withDatabase(name).toUtf8().constData());
  const bool ok = PQstatus(pg) == CONNECTION_OK;
  PQfinish(pg);
  return ok;
}

enum class Kind { Empty, Schema, Demo };

// One template per kind for the whole run, made by whichever test program
// gets there first (the others wait on the lock). The tag keeps a run from
// using another run's templates.
QString templateFor(Kind kind) {
  static QString names[3];
  QString& name = names[static_cast<int>(kind)];
  if (!name.isEmpty()) return name;
  const QString tag = qEnvironmentVariable("NURSERY_TEST_TEMPLATE_TAG", QStringLiteral("dev"));
  const char* kinds[] = {"empty", "schema", "demo"};
  const QString wanted = QStringLiteral("nursery_tpl_%1_%2").arg(QLatin1String(kinds[static_cast<int>(kind)]), tag);
  PGconn* lock = PQconnectdb(withDatabase(QStringLiteral("postgres")).toUtf8().constData());
  PQclear(PQexec(lock, "SELECT pg_advisory_lock(4242)"));
  try {
    if (!databaseExists(wanted)) {
      const QString building = wanted + QStringLiteral("_building");
      onMaintenance({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(building),
                     QStringLiteral("CREATE DATABASE %1").arg(building)});
      {
        auto conn = db::Connection::openServer(withDatabase(building));
        if (kind != Kind::Empty) hospitaldb::prepare(*conn);
        if (kind == Kind::Demo) hospitaldb::seedDemo(*conn);
      }
      onMaintenance({QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, wanted)});
    }
  } catch (...) {
    PQfinish(lock);
    throw;
  }
  PQfinish(lock);
  name = wanted;
  return name;
}

QString newDatabase(Kind kind) {
  static int serial = 0;
  const QString name = QStringLiteral("t_%1_%2").arg(getpid()).arg(++serial);
  onMaintenance({QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, templateFor(kind))});
  made().push_back(name);
  return name;
}

// The embedded hospital of each kind is built once per test program and
// copied page by page into each test's own new connection, which then
// registers the procedures as the program's start does: the same database a
// new build gives, for a fraction of the time of building it.
std::unique_ptr<db::Connection> copyOfInMemory(Kind kind) {
  static std::unique_ptr<db::Connection> built[3];
  std::unique_ptr<db::Connection>& source = built[static_cast<int>(kind)];
  if (!source) source = hospitaldb::openInMemory(kind == Kind::Demo);
  auto conn = db::Connection::openInMemory();
  for (const QString& name : QStringList{QStringLiteral("main")} + db::Connection::databaseNames()) {
    const QByteArray schema = name.toUtf8();
    sqlite3_backup* copy =
        sqlite3_backup_init(conn->handle(), schema.constData(), source->handle(), schema.constData());
    if (!copy) throw std::runtime_error(sqlite3_errmsg(conn->handle()));
    const int stepped = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
      throw std::runtime_error("copying the test hospital's " + schema.toStdString() + " failed");
  }
  hospitaldb::prepare(*conn);
  return conn;
}

}  // namespace

bool onServer() {
  return !serverBase().isEmpty();
}

std::unique_ptr<db::Connection> fresh() {
  if (!onServer()) return db::Connection::openInMemory();
  return db::Connection::openServer(withDatabase(newDatabase(Kind::Empty)));
}

std::unique_ptr<db::Connection> freshHospital(bool withDemo) {
  if (!onServer()) return copyOfInMemory(withDemo ? Kind::Demo : Kind::Schema);
  auto conn = db::Connection::openServer(withDatabase(newDatabase(withDemo ? Kind::Demo : Kind::Schema)));
  hospitaldb::prepare(*conn);
  return conn;
}

Location::Location() {
  if (onServer()) {
    where_ = withDatabase(newDatabase(Kind::Demo));
    return;
  }
  QTemporaryDir dir;
  dir.setAutoRemove(false);
  if (!dir.isValid()) throw std::runtime_error("no temporary folder");
  folder_ = dir.path();
  where_ = folder_;
}

Location::~Location() {
  if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
}

std::unique_ptr<db::Connection> Location::open() const {
  return hospitaldb::openDatabase(where_, true);
}

std::unique_ptr<db::Connection> Location::openBare() const {
  return onServer() ? db::Connection::openServer(where_) : db::Connection::open(where_);
}

void dropTestDatabases() {
  if (made().empty()) return;
  QStringList drops;
  for (const QString& name : made()) drops << QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name);
  made().clear();
  onMaintenance(drops);
}

}  // namespace testdb
