#pragma once

#include <memory>
#include <unordered_map>

#include "db/Engine.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The VFS the embedded engine opens its files through: the default one,
// with a commit's super-journal owner-only as every other file.
inline constexpr char kPrivateVfs[] = "nursery-private";

class Connection;

// The embedded engine: one main file (or memory) with the ten hospital
// databases attached under their own names.
class SqliteEngine : public Engine {
 public:
  // folder empty: in memory.
  SqliteEngine(Connection& owner, const QString& folder);
  ~SqliteEngine() override;

  Dialect dialect() const override { return Dialect::Sqlite; }
  Recordset query(const QString& sql, const Params& params) override;
  int execute(const QString& sql, const Params& params) override;
  Recordset queryReadOnly(const QString& sql, const Params& params) override;
  void executeScript(const QString& script) override;
  void command(const char* sql) override;
  bool inTransaction() override;
  void beginWrite() override;
  void beginRead() override;
  qint64 lastInsertRowId() override;
  QStringList tableNames(const QString& database) override;
  int schemaVersion() override;
  void setSchemaVersion(int version) override;
  QString connectionString() const override;
  QString serverName() const override;

  sqlite3* handle() { return db_; }

 private:
  void attachAll(bool inMemory);
  void removeStaleSuperJournals();
  sqlite3_stmt* prepare(const QString& sql);
  void savepointCommand(const char* sql);
  void bind(sqlite3_stmt* stmt, const Params& params, const QString& sql);
  Recordset readRows(sqlite3_stmt* stmt, const Params& params, const QString& sql);
  [[noreturn]] void fail(const QString& statement);

  Connection& owner_;
  sqlite3* db_ = nullptr;
  QString folder_;
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using CachedStatement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
  std::unordered_map<QString, CachedStatement> cache_;
  std::unordered_map<QByteArray, CachedStatement> savepoints_;  // by their text; a few names
};

}  // namespace db
