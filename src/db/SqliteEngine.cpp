#include "db/SqliteEngine.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>
#include <cstring>

#include "db/Connection.h"
#include "db/KeyText.h"
#include "db/PrivateFiles.h"

namespace db {
namespace {

constexpr int kCacheLimit = 400;
const QString kOnlyOneRead = QStringLiteral("Only one statement that reads its data may run here.");

void getDate(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* conn = static_cast<Connection*>(sqlite3_user_data(ctx));
  const QByteArray text = conn->clock().now().toString(kDateTimeFormat).toUtf8();
  sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void hostNameFunction(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* conn = static_cast<Connection*>(sqlite3_user_data(ctx));
  const QByteArray text = conn->hostName().toUtf8();
  sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Resets a cached statement however the step loop ends.
struct StatementUse {
  sqlite3_stmt* stmt;
  ~StatementUse() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

int onlyReading(void*, int action, const char*, const char*, const char*, const char*) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    default:
      return SQLITE_DENY;
  }
}

// What may follow the one statement of a read: blanks, semicolons and
// comments.
bool onlyBlanksAfter(const char* p, const char* end) {
  while (p < end) {
    if (*p == ';' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') {
      ++p;
    } else if (p + 1 < end && p[0] == '-' && p[1] == '-') {
      while (p < end && *p != '\n') ++p;
    } else if (p + 1 < end && p[0] == '/' && p[1] == '*') {
      const char* close = p + 2;
      while (close + 1 < end && !(close[0] == '*' && close[1] == '/')) ++close;
      p = close + 2;
    } else {
      return false;
    }
  }
  return true;
}

// SQLite gives a journal its database file's rights but makes the
// super-journal of a commit spanning several files with its default ones
// (0644 less the umask). This VFS is the default one with that file made
// owner-only before SQLite opens it.
sqlite3_vfs* baseVfs = nullptr;
sqlite3_vfs privateVfs;

int openPrivately(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  // A super-journal read back to roll a hot journal back is opened as it is.
  const bool makesSuperJournal = (flags & SQLITE_OPEN_SUPER_JOURNAL) && (flags & SQLITE_OPEN_CREATE) && name;
  if (!makesSuperJournal) return baseVfs->xOpen(baseVfs, name, file, flags, outFlags);
  // Made here as SQLite would make it, new and never an existing file.
  const int fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return SQLITE_CANTOPEN;
  const bool owned = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;  // whatever the umask took from the owner
  ::close(fd);
  const int rc =
      owned ? baseVfs->xOpen(baseVfs, name, file, flags & ~SQLITE_OPEN_EXCLUSIVE, outFlags) : SQLITE_CANTOPEN;
  if (rc != SQLITE_OK) ::unlink(name);
  return rc;
}

const char* registerPrivateVfs() {
  static const bool registered = [] {
    baseVfs = sqlite3_vfs_find(nullptr);
    privateVfs = *baseVfs;  // its other methods read only the base's own data, copied with it
    privateVfs.zName = kPrivateVfs;
    privateVfs.xOpen = openPrivately;
    privateVfs.pNext = nullptr;
    return sqlite3_vfs_register(&privateVfs, 0) == SQLITE_OK;
  }();
  return registered ? kPrivateVfs : nullptr;
}

}  // namespace

SqliteEngine::SqliteEngine(Connection& owner, const QString& folder) : owner_(owner), folder_(folder) {
  const QByteArray path =
      folder.isEmpty() ? QByteArray(":memory:") : QDir(folder).filePath(QStringLiteral("nursery.db")).toUtf8();
  // The files are made owner-only before SQLite opens them; it gives each
  // journal the rights of its database file.
  if (!folder.isEmpty())
    for (const QString& name : QStringList{QStringLiteral("nursery")} + hospitalDatabases())
      if (const QString file = QDir(folder).filePath(name + QStringLiteral(".db")); !makePrivateFile(file))
        throw Error(QStringLiteral("Cannot create the database file %1").arg(file));
  if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      folder.isEmpty() ? nullptr : registerPrivateVfs()) != SQLITE_OK) {
    const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    throw Error(message);
  }
  // A constructor that throws runs no destructor: the handle is closed here.
  try {
    // Before any statement reads the schema: its NOCASE keys use our collation.
    registerKeyText(db_);
    attachAll(folder.isEmpty());
    if (!folder.isEmpty()) removeStaleSuperJournals();
  } catch (...) {
    cache_.clear();
    savepoints_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw;
  }
}

void SqliteEngine::FinalizeStatement::operator()(sqlite3_stmt* stmt) const {
  sqlite3_finalize(stmt);
}

SqliteEngine::~SqliteEngine() {
  cache_.clear();  // statements go before their connection
  savepoints_.clear();
  if (db_) sqlite3_close_v2(db_);
}

void SqliteEngine::attachAll(bool inMemory) {
  sqlite3_busy_timeout(db_, owner_.CommandTimeout * 1000);
  sqlite3_extended_result_codes(db_, 1);
  for (const QString& name : hospitalDatabases()) {
    const QString file = inMemory ? QStringLiteral(":memory:") : QDir(folder_).filePath(name + QStringLiteral(".db"));
    // The file name is bound; the schema name is one of our ten constants.
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(name).toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) fail(QString::fromUtf8(sql));
    const QByteArray f = file.toUtf8();
    sqlite3_bind_text(stmt, 1, f.constData(), static_cast<int>(f.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) fail(QString::fromUtf8(sql));
  }
  // Rollback journal with full syncs: a commit that spans several of the
  // attached files stays atomic through a power loss.
  for (const QString& schema : QStringList{QStringLiteral("main")} + hospitalDatabases()) {
    command(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(schema).toUtf8().constData());
    command(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(schema).toUtf8().constData());
  }
  sqlite3_create_function_v2(db_, "GETDATE", 0, SQLITE_UTF8, &owner_, getDate, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db_, "HOST_NAME", 0, SQLITE_UTF8, &owner_, hostNameFunction, nullptr, nullptr, nullptr);
}

// A kill during a commit that spans several files can leave its
// super-journal behind. One is needed while a hot journal names it: taking
// the write lock on every file rolls each hot journal back first (and SQLite
// then deletes a super-journal no journal needs), and keeps any other
// workstation out of a commit meanwhile. A super-journal none of whose
// journals is left after that (but this lock's own) is needed by nobody. Start-up does not wait
// for a workstation holding a lock: the leftovers then go at a later start.
void SqliteEngine::removeStaleSuperJournals() {
  sqlite3_busy_timeout(db_, 0);
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    // Our own files' hot journals are rolled back now; a journal of one of
    // them is this lock's own (an empty file gets its first page written).
    QStringList ours;
    for (const QString& schema : QStringList{QStringLiteral("main")} + hospitalDatabases())
      if (const char* file = sqlite3_db_filename(db_, schema.toUtf8().constData()); file && *file)
        ours << QString::fromUtf8(file) + QStringLiteral("-journal");
    const QDir dir(folder_);
    for (const QString& name : dir.entryList({QStringLiteral("nursery.db-mj*")}, QDir::Files | QDir::Hidden)) {
      QFile super(dir.filePath(name));
      if (!super.open(QIODevice::ReadOnly)) continue;
      const QList<QByteArray> journals = super.readAll().split('\0');
      super.close();
      const bool needed = std::any_of(journals.begin(), journals.end(), [&ours](const QByteArray& journal) {
        const QString path = QString::fromUtf8(journal);
        return !path.isEmpty() && !ours.contains(path) && QFileInfo::exists(path);
      });
      if (needed)
        super.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      else
        super.remove();
    }
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_busy_timeout(db_, owner_.CommandTimeout * 1000);
}

QString SqliteEngine::connectionString() const {
  return QStringLiteral("Provider=SQLite;Data Source=%1").arg(folder_.isEmpty() ? QStringLiteral(":memory:") : folder_);
}

// The database files live on this machine; an in-memory hospital has no
// machine of its own.
QString SqliteEngine::serverName() const {
  return folder_.isEmpty() ? QStringLiteral("(local)") : QSysInfo::machineHostName();
}

void SqliteEngine::fail(const QString& statement) {
  throw Error(QString::fromUtf8(sqlite3_errmsg(db_)), statement);
}

namespace {

// The savepoint commands a save repeats for every procedure it calls: one
// command each (a script of several runs as a script).
bool isSavepointCommand(const char* sql) {
  return (std::strncmp(sql, "SAVEPOINT ", 10) == 0 || std::strncmp(sql, "RELEASE ", 8) == 0 ||
          std::strncmp(sql, "ROLLBACK TO ", 12) == 0) &&
         !std::strchr(sql, ';');
}

// The names are those of procedures and transactions by how deeply they
// nest: a few. Any beyond these are not kept.
constexpr size_t kSavepointLimit = 64;

}  // namespace

void SqliteEngine::command(const char* sql) {
  if (isSavepointCommand(sql)) {
    savepointCommand(sql);
    return;
  }
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const QString message = QString::fromUtf8(err ? err : "error");
    sqlite3_free(err);
    throw Error(message, QString::fromUtf8(sql));
  }
}

// A save of a hundred rows makes and releases a savepoint for each row's
// procedure under the same few names: each command is parsed once and kept.
void SqliteEngine::savepointCommand(const char* sql) {
  const QByteArray text = QByteArray::fromRawData(sql, qstrlen(sql));  // looked up without a copy
  auto it = savepoints_.find(text);
  if (it == savepoints_.end()) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK)
      fail(QString::fromUtf8(text));
    if (savepoints_.size() >= kSavepointLimit) savepoints_.clear();
    it = savepoints_.emplace(QByteArray(sql), CachedStatement(stmt)).first;
  }
  sqlite3_stmt* stmt = it->second.get();
  const int rc = sqlite3_step(stmt);
  const QString message = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) throw Error(message, QString::fromUtf8(text));
}

void SqliteEngine::executeScript(const QString& script) {
  command(translateSql(script).toUtf8().constData());
}

sqlite3_stmt* SqliteEngine::prepare(const QString& sql) {
  if (auto it = cache_.find(sql); it != cache_.end()) return it->second.get();
  if (cache_.size() >= kCacheLimit) cache_.clear();
  const QByteArray text = translateSql(sql).toUtf8();
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                         &tail) != SQLITE_OK)
    fail(sql);
  if (!stmt) throw Error(QStringLiteral("Command text was not set for the command object."), sql);
  cache_.emplace(sql, CachedStatement(stmt));
  return stmt;
}

void SqliteEngine::bind(sqlite3_stmt* stmt, const Params& params, const QString& sql) {
  const int expected = sqlite3_bind_parameter_count(stmt);
  if (expected != static_cast<int>(params.size()))
    throw Error(QStringLiteral("Statement expects %1 values, %2 given: %3").arg(expected).arg(params.size()).arg(sql),
                sql);
  for (int i = 0; i < expected; ++i) {
    const Value& v = params[static_cast<size_t>(i)];
    int rc = SQLITE_OK;
    switch (v.type()) {
      case Value::Type::Null:
        rc = sqlite3_bind_null(stmt, i + 1);
        break;
      case Value::Type::Integer:
        rc = sqlite3_bind_int64(stmt, i + 1, v.rawInt());
        break;
      case Value::Type::Real:
        rc = sqlite3_bind_double(stmt, i + 1, v.rawReal());
        break;
      case Value::Type::Text:
        rc = sqlite3_bind_text(stmt, i + 1, v.rawText().data(), static_cast<int>(v.rawText().size()), SQLITE_STATIC);
        break;
    }
    if (rc != SQLITE_OK) fail(sql);
  }
}

Recordset SqliteEngine::query(const QString& sql, const Params& params) {
  return readRows(prepare(sql), params, sql);
}

Recordset SqliteEngine::queryReadOnly(const QString& sql, const Params& params) {
  const QByteArray text = translateSql(sql).toUtf8();
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  // The authorizer refuses, while the statement is compiled, anything but
  // reading: writes, pragmas, attaching, transaction control.
  sqlite3_set_authorizer(db_, onlyReading, nullptr);
  const int rc = sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()), 0, &raw, &tail);
  sqlite3_set_authorizer(db_, nullptr, nullptr);
  const CachedStatement stmt(raw);
  if (rc == SQLITE_AUTH) throw WriteRefused(kOnlyOneRead, sql);
  if (rc != SQLITE_OK) fail(sql);
  if (!stmt) throw Error(QStringLiteral("Command text was not set for the command object."), sql);
  if (!onlyBlanksAfter(tail, text.constData() + text.size()) || !sqlite3_stmt_readonly(stmt.get()) ||
      sqlite3_column_count(stmt.get()) == 0)
    throw WriteRefused(kOnlyOneRead, sql);
  return readRows(stmt.get(), params, sql);
}

Recordset SqliteEngine::readRows(sqlite3_stmt* stmt, const Params& params, const QString& sql) {
  StatementUse use{stmt};
  bind(stmt, params, sql);
  const int cols = sqlite3_column_count(stmt);
  QStringList names;
  names.reserve(cols);
  for (int c = 0; c < cols; ++c) names << QString::fromUtf8(sqlite3_column_name(stmt, c));
  Recordset rs(names);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    for (int c = 0; c < cols; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
          rs.emplaceValue(static_cast<long long>(sqlite3_column_int64(stmt, c)));
          break;
        case SQLITE_FLOAT:
          rs.emplaceValue(sqlite3_column_double(stmt, c));
          break;
        case SQLITE_NULL:
          rs.emplaceValue(nullptr);
          break;
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          rs.emplaceValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
        }
      }
    }
  }
  if (rc != SQLITE_DONE) fail(sql);
  return rs;
}

int SqliteEngine::execute(const QString& sql, const Params& params) {
  sqlite3_stmt* stmt = prepare(sql);
  StatementUse use{stmt};
  bind(stmt, params, sql);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) fail(sql);
  return static_cast<int>(sqlite3_changes64(db_));
}

bool SqliteEngine::inTransaction() {
  return !sqlite3_get_autocommit(db_);
}

void SqliteEngine::beginWrite() {
  command("BEGIN IMMEDIATE");
}

// A deferred transaction takes the shared lock at its first read and keeps
// it to the end: its statements read one state of the files.
void SqliteEngine::beginRead() {
  command("BEGIN DEFERRED");
}

qint64 SqliteEngine::lastInsertRowId() {
  return sqlite3_last_insert_rowid(db_);
}

int SqliteEngine::schemaVersion() {
  return static_cast<int>(query(QStringLiteral("PRAGMA main.user_version"), {}).at(0, 0).toInt());
}

void SqliteEngine::setSchemaVersion(int version) {
  // The version is a number of ours, not a value from outside.
  command(QStringLiteral("PRAGMA main.user_version = %1").arg(version).toUtf8().constData());
}

QStringList SqliteEngine::tableNames(const QString& database) {
  if (!hospitalDatabases().contains(database, Qt::CaseInsensitive))
    throw Error(QStringLiteral("No database %1.").arg(database));
  // The schema name is one of our ten constants.
  const Recordset rs =
      query(QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type = 'table' ORDER BY name COLLATE NOCASE")
                .arg(database.toUpper()),
            {});
  QStringList names;
  for (const Row r : rs) names << r[0].toString();
  return names;
}

}  // namespace db
