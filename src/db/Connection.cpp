#include "db/Connection.h"

#include <QDir>
#include <QSysInfo>

#include "db/PostgresEngine.h"
#include "db/PrivateFiles.h"
#include "db/SqliteEngine.h"

namespace db {
namespace {

// A text holding a NUL character cannot be stored whole: the server's text
// holds none, and a C string ends at it. It is refused before anything
// runs, alike on both engines, so that no save stores less than was typed
// and reports success.
void refuseNul(const Params& params, const QString& statement) {
  for (const Value& v : params)
    if (v.type() == Value::Type::Text && v.rawText().find('\0') != std::string::npos)
      throw Error(QStringLiteral("The text contains a NUL character (code 0), which the database cannot store."),
                  statement);
}

}  // namespace

Connection::Connection() : hostName_(QSysInfo::machineHostName()) {}

Connection::~Connection() = default;

const QStringList& Connection::databaseNames() {
  return hospitalDatabases();
}

std::unique_ptr<Connection> Connection::open(const QString& folder) {
  if (!makePrivateFolder(folder)) throw Error(QStringLiteral("Cannot create the database folder %1").arg(folder));
  std::unique_ptr<Connection> c(new Connection());
  c->folder_ = QDir(folder).absolutePath();
  c->engine_ = std::make_unique<SqliteEngine>(*c, c->folder_);
  return c;
}

std::unique_ptr<Connection> Connection::openInMemory() {
  std::unique_ptr<Connection> c(new Connection());
  c->engine_ = std::make_unique<SqliteEngine>(*c, QString());
  return c;
}

std::unique_ptr<Connection> Connection::openServer(const QString& conninfo) {
  std::unique_ptr<Connection> c(new Connection());
  c->engine_ = std::make_unique<PostgresEngine>(*c, conninfo);
  return c;
}

Dialect Connection::dialect() const {
  return engine_->dialect();
}

sqlite3* Connection::handle() {
  auto* embedded = dynamic_cast<SqliteEngine*>(engine_.get());
  return embedded ? embedded->handle() : nullptr;
}

QString Connection::ConnectionString() const {
  return engine_->connectionString();
}

QString Connection::serverName() const {
  return engine_->serverName();
}

int Connection::schemaVersion() {
  return engine_->schemaVersion();
}

void Connection::setSchemaVersion(int version) {
  engine_->setSchemaVersion(version);
}

void Connection::executeScript(const QString& sql) {
  if (scriptsReadOnly_) {
    learnSpellings(sql);
    return;
  }
  engine_->executeScript(sql);
}

void Connection::countStatement(const QString& statement) {
  if (unreachable_) throw Error::serverUnreachable(QStringLiteral("Injected failure: connection refused."), statement);
  if (failIn_ > 0 && --failIn_ == 0)
    throw Error(QStringLiteral("Injected failure: the connection was lost."), statement);
}

Recordset Connection::query(const QString& sql, const Params& params) {
  countStatement(sql);
  refuseNul(params, sql);
  if (observer_) observer_(sql, params);
  return engine_->query(sql, params);
}

Recordset Connection::queryReadOnly(const QString& sql, const Params& params) {
  countStatement(sql);
  refuseNul(params, sql);
  return engine_->queryReadOnly(sql, params);
}

int Connection::execute(const QString& sql, const Params& params) {
  countStatement(sql);
  refuseNul(params, sql);
  if (observer_) observer_(sql, params);
  return engine_->execute(sql, params);
}

Recordset Connection::call(const QString& procedure, const Params& args) {
  countStatement(procedure.trimmed());
  const Procedure* p = procedures_.find(procedure);
  if (!p)
    throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure.trimmed()), procedure.trimmed());
  if (args.size() > static_cast<size_t>(p->parameters.size()))
    throw Error(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(p->name), p->name);
  refuseNul(args, p->name);
  Params padded = args;
  padded.resize(static_cast<size_t>(p->parameters.size()));
  if (p->readsOnly && (frames_.empty() || engine_->dialect() == Dialect::Sqlite))
    return callReading(*p, procedure.trimmed(), padded);
  // On the server a savepoint needs a transaction around it: a procedure
  // called outside one runs in its own, as a statement would.
  std::optional<Transaction> own;
  // The body's statements succeed or fail together, inside whatever
  // transaction the caller holds.
  // Named by how deep the call runs: a save calling a procedure for each row
  // reuses one name (the embedded engine keeps its commands prepared), and
  // a procedure another calls has a name of its own.
  const QByteArray sp = "proc_" + QByteArray::number(procDepth_ + 1);
  ++procDepth_;
  const struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{procDepth_};
  try {
    if (engine_->dialect() == Dialect::Postgres && frames_.empty()) own.emplace(*this);
    engine_->command(("SAVEPOINT " + sp).constData());
  } catch (const Error& e) {
    throw e.inProcedure(procedure.trimmed());  // the log names the procedure that could not start
  }
  const ProcedureBody body = p->body;  // the registry may change while it runs
  Recordset rs;
  try {
    rs = body(*this, padded);
    engine_->command(("RELEASE " + sp).constData());
  } catch (const Error& e) {
    undoProcedure(sp);
    throw e.inProcedure(procedure.trimmed());
  } catch (...) {
    undoProcedure(sp);
    throw;
  }
  if (own) own->commit();
  return rs;
}

// A procedure that only reads never takes the write lock: outside a save
// it runs its one statement as it comes, or its several in one read-only
// snapshot of its own; inside a save it reads the save's own rows. Having
// nothing to undo, it needs no savepoint on the embedded engine, where a
// failed statement spoils nothing else. (On the server a failed statement
// spoils the save's transaction for the statements after it, so a read
// inside a save keeps the savepoint every procedure has there.)
Recordset Connection::callReading(const Procedure& p, const QString& procedure, const Params& args) {
  const ProcedureBody body = p.body;  // the registry may change while it runs
  const bool snapshot = p.statements == Statements::Several && frames_.empty() && !engine_->inTransaction();
  try {
    if (!snapshot) return body(*this, args);
    engine_->beginRead();
  } catch (const Error& e) {
    throw e.inProcedure(procedure);
  }
  // Held as a transaction: a procedure it calls reads in the same snapshot,
  // and a connection lost meanwhile fails the read instead of going on in a
  // new session.
  frames_.push_back(QByteArray());
  try {
    Recordset rs = body(*this, args);
    frames_.clear();
    engine_->command("COMMIT");
    return rs;
  } catch (const Error& e) {
    endRead();
    throw e.inProcedure(procedure);
  } catch (...) {
    endRead();
    throw;
  }
}

// Ends the snapshot of a read that failed, whatever is left of it.
void Connection::endRead() {
  frames_.clear();
  try {
    if (engine_->inTransaction()) engine_->command("ROLLBACK");
  } catch (...) {
  }
}

void Connection::undoProcedure(const QByteArray& savepoint) {
  try {
    engine_->command(("ROLLBACK TO " + savepoint).constData());
    engine_->command(("RELEASE " + savepoint).constData());
  } catch (...) {
  }
}

void Connection::beginTrans() {
  // A transaction opened inside a procedure's own unit of work nests as a
  // savepoint; otherwise it takes the write lock at once, so two
  // workstations never interleave their saves.
  if (!engine_->inTransaction()) {
    engine_->beginWrite();
    frames_.push_back(QByteArray());
  } else {
    const QByteArray name = "trans_" + QByteArray::number(static_cast<int>(frames_.size()));
    engine_->command(("SAVEPOINT " + name).constData());
    frames_.push_back(name);
  }
}

void Connection::commitTrans() {
  if (frames_.empty()) throw Error(QStringLiteral("No transaction is active."));
  const QByteArray name = frames_.back();
  if (name.isEmpty())
    engine_->commit();
  else
    engine_->command(("RELEASE " + name).constData());
  frames_.pop_back();
}

void Connection::rollbackTrans() {
  if (frames_.empty()) throw Error(QStringLiteral("No transaction is active."));
  const QByteArray name = frames_.back();
  frames_.pop_back();
  if (name.isEmpty()) {
    if (engine_->inTransaction()) engine_->command("ROLLBACK");
  } else {
    engine_->command(("ROLLBACK TO " + name).constData());
    engine_->command(("RELEASE " + name).constData());
  }
}

QStringList Connection::tableNames(const QString& database) {
  return engine_->tableNames(database);
}

qint64 Connection::lastInsertRowId() const {
  return engine_->lastInsertRowId();
}

void Connection::alignRowNumbers() {
  engine_->alignRowNumbers();
}

}  // namespace db
