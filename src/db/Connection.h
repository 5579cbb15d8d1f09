#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "db/Clock.h"
#include "db/ControlObserver.h"
#include "db/Error.h"
#include "db/ProcedureRegistry.h"
#include "db/Recordset.h"
#include "db/SqlText.h"
#include "db/Value.h"

struct sqlite3;

namespace db {

class Engine;
struct SavepointCommands;

// The one connection to the hospital's shared database, on either engine:
// embedded (a main file with the ten hospital databases attached under
// their own names) or the hospital's PostgreSQL server (the ten databases
// as schemas). Callers write one SQL text for both (docs/architecture.md).
// Every value is bound; there is no way to put a value into statement text.
class Connection {
 public:
  // Opens (creating when missing) the database files in a folder.
  static std::unique_ptr<Connection> open(const QString& folder);
  // A private in-memory database, for tests.
  static std::unique_ptr<Connection> openInMemory();
  // The server, by a libpq connection string or postgresql:// URL. A new
  // database gets the ten schemas; the password, if any, comes from the
  // text, the user's password file or the server's own authentication.
  static std::unique_ptr<Connection> openServer(const QString& conninfo);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The ten databases, in attachment order.
  static const QStringList& databaseNames();

  Recordset query(const QString& sql, const Params& params = {});
  // A statement from outside the program's own code (a report template's
  // query): exactly one statement that only reads, else WriteRefused and
  // nothing of it runs.
  Recordset queryReadOnly(const QString& sql, const Params& params = {});
  // Returns the number of rows changed.
  int execute(const QString& sql, const Params& params = {});
  // Runs a stored procedure by name ("STATION..sp_X"); its work is undone
  // as a whole when it fails.
  Recordset call(const QString& procedure, const Params& args = {});
  // Runs several statements without values (schema scripts).
  void executeScript(const QString& sql);
  // While set, schema scripts are only read for the spelling of their
  // names, not run: the steps a server database has already applied.
  void setScriptsReadOnly(bool on) { scriptsReadOnly_ = on; }

  Dialect dialect() const;
  // How many schema steps the database has applied.
  int schemaVersion();
  void setSchemaVersion(int version);

  void beginTrans();
  void commitTrans();
  void rollbackTrans();
  int transactionDepth() const { return static_cast<int>(frames_.size()); }
  qint64 lastInsertRowId() const;
  void alignRowNumbers();
  // The tables of one of the ten databases, by name without regard to case.
  QStringList tableNames(const QString& database);

  ProcedureRegistry& procedures() { return procedures_; }
  Clock& clock() { return clock_; }
  QString hostName() const { return hostName_; }
  void setHostName(const QString& name) { hostName_ = name; }

  // Fault injection: the n-th statement from now (1 = the next) fails with
  // an error, as a lost connection or a constraint would. A procedure call
  // counts as one statement. 0 switches it off.
  void failStatement(int n) { failIn_ = n; }
  // True while an injected failure has not been reached yet.
  bool failurePending() const { return failIn_ > 0; }
  // Fault injection: while on, every statement and procedure call fails as
  // it does on the server when the server cannot be reached.
  void failAsUnreachable(bool on) { unreachable_ = on; }

  // Sees every query and execute with its values before it runs (not
  // procedure calls: the statements inside them): how a test reads the
  // plans of the statements a window or a procedure runs.
  using StatementObserver = std::function<void(const QString& sql, const Params& params)>;
  void setStatementObserver(StatementObserver observer) { observer_ = std::move(observer); }

  // Values the start-up sets on the shared connection; kept for the
  // components that read them (the engine's busy wait stands for the
  // command time-out).
  int CommandTimeout = 120;
  int CursorLocation = 3;
  QString ConnectionString() const;
  // The machine the hospital database lives on.
  QString serverName() const;
  QString folder() const { return folder_; }
  // The embedded engine's handle, or null on the server.
  sqlite3* handle();

 private:
  friend void sendControl(Connection& c, Control kind, const QByteArray& command);
  Connection();
  void countStatement(const QString& statement);
  void undoProcedure(const SavepointCommands& savepoint);
  Recordset callReading(const Procedure& p, const QString& procedure, const Params& args);
  void endRead();

  std::unique_ptr<Engine> engine_;
  QString folder_;
  bool scriptsReadOnly_ = false;
  ProcedureRegistry procedures_;
  Clock clock_;
  QString hostName_;
  std::vector<QByteArray> frames_;  // empty name: the outer BEGIN
  int procDepth_ = 0;               // procedures running inside one another
  int failIn_ = 0;
  bool unreachable_ = false;
  StatementObserver observer_;
};

// Rolls back unless committed: every multi-statement save holds one.
class Transaction {
 public:
  explicit Transaction(Connection& c) : c_(c) { c_.beginTrans(); }
  ~Transaction() {
    if (!done_) {
      try {
        c_.rollbackTrans();
      } catch (...) {
      }
    }
  }
  void commit() {
    c_.commitTrans();
    done_ = true;
  }
  void rollback() {
    done_ = true;
    c_.rollbackTrans();
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  Connection& c_;
  bool done_ = false;
};

}  // namespace db
