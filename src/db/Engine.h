#pragma once

#include <QString>

#include "db/Recordset.h"
#include "db/SqlText.h"
#include "db/Value.h"

namespace db {

// What one database engine does for the connection. The connection keeps
// everything both engines share (procedures, transactions as a stack,
// fault injection, the clock); an engine runs statements in its own
// dialect and reports failures as db::Error with its own message.
class Engine {
 public:
  virtual ~Engine() = default;
  virtual Dialect dialect() const = 0;

  virtual Recordset query(const QString& sql, const Params& params) = 0;
  virtual int execute(const QString& sql, const Params& params) = 0;
  // Exactly one statement, and one that only reads; anything else throws
  // WriteRefused before it runs.
  virtual Recordset queryReadOnly(const QString& sql, const Params& params) = 0;
  // Statements without values: schema scripts (translated) and the
  // connection's own transaction commands (passed as they are).
  virtual void executeScript(const QString& script) = 0;
  virtual void command(const char* sql) = 0;

  // Ends the outermost transaction, keeping its work.
  virtual void commit() { command("COMMIT"); }

  virtual bool inTransaction() = 0;
  // The outermost transaction of a save: it holds the write lock from its
  // start, so two workstations never interleave their saves.
  virtual void beginWrite() = 0;
  // A transaction of a procedure that only reads, called outside a save:
  // one snapshot of the database for all its statements, without the
  // write lock.
  virtual void beginRead() = 0;

  virtual qint64 lastInsertRowId() = 0;
  // After rows were written with numbers of their own into numbered
  // columns (the demo hospital's), the next number each column gives is
  // above them. The embedded engine always numbers from the highest.
  virtual void alignRowNumbers() {}
  // The tables of one of the ten databases, by name.
  virtual QStringList tableNames(const QString& database) = 0;
  virtual int schemaVersion() = 0;
  virtual void setSchemaVersion(int version) = 0;
  virtual QString connectionString() const = 0;
  // The machine the database lives on, as the status bar names it.
  virtual QString serverName() const = 0;
};

}  // namespace db
