#include "db/Connection.h"

#include <QDir>
#include <QSysInfo>
#include <atomic>
#include <map>
#include <mutex>

#include "db/ControlObserver.h"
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

// The observers of connections' own commands, by connection: only a
// benchmark or a test that records sets one, so a connection asks only
// while any is set.
std::atomic<int> gObserved{0};
std::mutex gObserversLock;
std::map<const Connection*, ControlObserver>& observers() {
  static std::map<const Connection*, ControlObserver> all;
  return all;
}

ControlObserver observerOf(const Connection* c) {
  if (gObserved.load(std::memory_order_acquire) == 0) return nullptr;
  const std::lock_guard<std::mutex> lock(gObserversLock);
  const auto it = observers().find(c);
  return it == observers().end() ? nullptr : it->second;
}

// Every command of a connection's own goes out here, so the observer sees
// it in order with the statements.
void sendOwn(const Connection& c, Engine& engine, Control kind, const QByteArray& command) {
  if (const ControlObserver observer = observerOf(&c)) observer(kind, command);
  switch (kind) {
    case Control::BeginWrite:
      engine.beginWrite();
      break;
    case Control::BeginRead:
      engine.beginRead();
      break;
    case Control::Commit:
      engine.commit();
      break;
    case Control::Rollback:
      engine.command("ROLLBACK");
      break;
    case Control::Command:
      engine.command(command.constData());
      break;
    case Control::ReadOnlyRead:  // a mark: the read sends its own
      break;
  }
}

}  // namespace

// A savepoint's three commands, spelt once.
struct SavepointCommands {
  QByteArray save, release, rollbackTo;
  static SavepointCommands named(const QByteArray& name) {
    return {"SAVEPOINT " + name, "RELEASE " + name, "ROLLBACK TO " + name};
  }
};

namespace {

// The commands of a procedure's savepoint, named by how deep the call runs,
// spelt once for the depths a save reaches.
const SavepointCommands& procedureSavepoint(int depth) {
  static const std::vector<SavepointCommands> spelt = [] {
    std::vector<SavepointCommands> all;
    for (int d = 1; d <= 16; ++d) all.push_back(SavepointCommands::named("proc_" + QByteArray::number(d)));
    return all;
  }();
  if (depth >= 1 && depth <= static_cast<int>(spelt.size())) return spelt[static_cast<size_t>(depth - 1)];
  thread_local std::map<int, SavepointCommands> deeper;
  auto it = deeper.find(depth);
  if (it == deeper.end())
    it = deeper.emplace(depth, SavepointCommands::named("proc_" + QByteArray::number(depth))).first;
  return it->second;
}

}  // namespace

void setControlObserver(Connection& c, ControlObserver observer) {
  const std::lock_guard<std::mutex> lock(gObserversLock);
  if (observer)
    observers()[&c] = std::move(observer);
  else
    observers().erase(&c);
  gObserved.store(static_cast<int>(observers().size()), std::memory_order_release);
}

// The transaction's start and end go through the connection's own
// bookkeeping, which sends them as it did; the others through the engine's
// own command path, as the connection sent them (on the server a simple
// command, not a statement prepared and bound), so that a replay costs the
// engine what the recorded work did.
void sendControl(Connection& c, Control kind, const QByteArray& command) {
  switch (kind) {
    case Control::BeginWrite:
      c.beginTrans();
      break;
    case Control::Commit:
      c.commitTrans();
      break;
    case Control::Rollback:
      if (c.transactionDepth() > 0)
        c.rollbackTrans();
      else
        sendOwn(c, *c.engine_, kind, command);
      break;
    case Control::BeginRead:
    case Control::Command:
      sendOwn(c, *c.engine_, kind, command);
      break;
    case Control::ReadOnlyRead:
      break;
  }
}

Connection::Connection() : hostName_(QSysInfo::machineHostName()) {}

Connection::~Connection() {
  if (gObserved.load(std::memory_order_acquire) > 0) setControlObserver(*this, nullptr);
}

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
  if (const ControlObserver marks = observerOf(this)) marks(Control::ReadOnlyRead, {});
  if (observer_) observer_(sql, params);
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
  // Padded with NULLs only when the caller gave fewer: a save passes every
  // argument of a row, which need not be copied.
  Params padded;
  if (args.size() < static_cast<size_t>(p->parameters.size())) {
    padded = args;
    padded.resize(static_cast<size_t>(p->parameters.size()));
  }
  const Params& given = padded.empty() ? args : padded;
  if (p->readsOnly && (frames_.empty() || engine_->dialect() == Dialect::Sqlite))
    return callReading(*p, procedure.trimmed(), given);
  // On the server a savepoint needs a transaction around it: a procedure
  // called outside one runs in its own, as a statement would.
  std::optional<Transaction> own;
  // The body's statements succeed or fail together, inside whatever
  // transaction the caller holds.
  // Named by how deep the call runs: a save calling a procedure for each row
  // reuses one name (the embedded engine keeps its commands prepared), and
  // a procedure another calls has a name of its own.
  const SavepointCommands& sp = procedureSavepoint(procDepth_ + 1);
  ++procDepth_;
  const struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{procDepth_};
  try {
    if (engine_->dialect() == Dialect::Postgres && frames_.empty()) own.emplace(*this);
    sendOwn(*this, *engine_, Control::Command, sp.save);
  } catch (const Error& e) {
    throw e.inProcedure(procedure.trimmed());  // the log names the procedure that could not start
  }
  const ProcedureBody body = p->body;  // the registry may change while it runs
  Recordset rs;
  try {
    rs = body(*this, given);
    sendOwn(*this, *engine_, Control::Command, sp.release);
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
    sendOwn(*this, *engine_, Control::BeginRead, {});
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
    sendOwn(*this, *engine_, Control::Command, "COMMIT");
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
    if (engine_->inTransaction()) sendOwn(*this, *engine_, Control::Rollback, {});
  } catch (...) {
  }
}

void Connection::undoProcedure(const SavepointCommands& savepoint) {
  try {
    sendOwn(*this, *engine_, Control::Command, savepoint.rollbackTo);
    sendOwn(*this, *engine_, Control::Command, savepoint.release);
  } catch (...) {
  }
}

void Connection::beginTrans() {
  // A transaction opened inside a procedure's own unit of work nests as a
  // savepoint; otherwise it takes the write lock at once, so two
  // workstations never interleave their saves.
  if (!engine_->inTransaction()) {
    sendOwn(*this, *engine_, Control::BeginWrite, {});
    frames_.push_back(QByteArray());
  } else {
    const QByteArray name = "trans_" + QByteArray::number(static_cast<int>(frames_.size()));
    sendOwn(*this, *engine_, Control::Command, "SAVEPOINT " + name);
    frames_.push_back(name);
  }
}

void Connection::commitTrans() {
  if (frames_.empty()) throw Error(QStringLiteral("No transaction is active."));
  const QByteArray name = frames_.back();
  if (name.isEmpty())
    sendOwn(*this, *engine_, Control::Commit, {});
  else
    sendOwn(*this, *engine_, Control::Command, "RELEASE " + name);
  frames_.pop_back();
}

void Connection::rollbackTrans() {
  if (frames_.empty()) throw Error(QStringLiteral("No transaction is active."));
  const QByteArray name = frames_.back();
  frames_.pop_back();
  if (name.isEmpty()) {
    if (engine_->inTransaction()) sendOwn(*this, *engine_, Control::Rollback, {});
  } else {
    sendOwn(*this, *engine_, Control::Command, "ROLLBACK TO " + name);
    sendOwn(*this, *engine_, Control::Command, "RELEASE " + name);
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
