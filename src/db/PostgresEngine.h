#pragma once

#include <QHash>
#include <QStringList>
#include <unordered_map>

#include "db/Engine.h"

struct pg_conn;
struct pg_result;

namespace db {

class Connection;

// The hospital's shared server: one PostgreSQL database holding the ten
// hospital databases as schemas. Statements are translated once
// (translateForServer) and kept prepared; values travel as untyped text so
// the server compares them as the column they meet.
class PostgresEngine : public Engine {
 public:
  PostgresEngine(Connection& owner, const QString& conninfo);
  ~PostgresEngine() override;

  Dialect dialect() const override { return Dialect::Postgres; }
  Recordset query(const QString& sql, const Params& params) override;
  int execute(const QString& sql, const Params& params) override;
  Recordset queryReadOnly(const QString& sql, const Params& params) override;
  void executeScript(const QString& script) override;
  void command(const char* sql) override;
  void commit() override;
  bool inTransaction() override;
  void beginWrite() override;
  void beginRead() override;
  qint64 lastInsertRowId() override;
  void alignRowNumbers() override;
  QStringList tableNames(const QString& database) override;
  int schemaVersion() override;
  void setSchemaVersion(int version) override;
  QString connectionString() const override;
  QString serverName() const override;

  pg_conn* handle() { return pg_; }

 private:
  struct Prepared {
    QByteArray name;
    ServerStatement statement;
    QStringList columns;  // as the statement spells them, once known
    bool columnsKnown = false;
    bool customPlan = false;  // planned anew with each run's values
    bool givesRows = false;   // described as giving rows (a read's check)
  };
  void setUpDatabase();
  void ensureConnected(const QString& statement);
  Prepared& prepare(const QString& sql);
  pg_result* run(const QString& sql, const Params& params, Prepared*& used);
  void usePlans(bool custom);
  [[noreturn]] void fail(pg_result* result, const QString& statement);
  QString columnName(pg_result* result, int column, const Prepared& p);
  QString tableOf(unsigned int oid);

  Connection& owner_;
  QHash<unsigned int, QString> tables_;  // "db.table" by the server's table number
  pg_conn* pg_ = nullptr;
  std::unordered_map<QString, Prepared> cache_;
  int serial_ = 0;
  bool broken_ = false;  // a failure said the connection is gone; the next command opens it again
  enum class PlanMode { Unknown, Generic, Custom };
  PlanMode planMode_ = PlanMode::Unknown;  // the session's plan_cache_mode, as last set
  qint64 lastId_ = 0;
};

// What the nurse is told when the server was lost after a save asked it to
// commit and before it answered (a failover, a crash): the save may be
// stored, on the standby that takes over too, or not, and the program
// cannot tell. It is reported as failed, never as saved, and the nurse
// looks before entering it again, so that it is not stored twice.
QString commitUnansweredMessage();

// The key of the advisory lock every write transaction on the server takes
// first: the server's own serialisation of the ward's saves.
inline constexpr long long kWriteLockKey = 0x4E55525345525931;  // "NURSERY1"

}  // namespace db
