#include "db/PostgresEngine.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include <QRegularExpression>
#include <QSysInfo>

#include "db/Connection.h"

namespace db {
namespace {

constexpr size_t kCacheLimit = 400;

// Type numbers of the server's built-in types that are not text.
enum : Oid {
  kBool = 16,
  kInt8 = 20,
  kInt2 = 21,
  kInt4 = 23,
  kOid = 26,
  kFloat4 = 700,
  kFloat8 = 701,
  kNumeric = 1700,
};

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

void ignoreNotice(void*, const char*) {}

QString serverMessage(PGconn* pg, PGresult* r) {
  const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  QString message = QString::fromUtf8(primary ? primary : PQerrorMessage(pg)).trimmed();
  return message.isEmpty() ? QStringLiteral("The connection to the hospital database server was lost.") : message;
}

// Whether a failure is the connection's rather than the statement's: the
// connection broke, the driver could not talk to the server at all (its
// own failures carry no SQLSTATE), or the server is ending the session
// (class 08, or 57P01 to 57P03: shutting down, crashed, starting up).
bool connectionLost(PGconn* pg, PGresult* r) {
  if (PQstatus(pg) == CONNECTION_BAD) return true;
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  if (!state) return true;
  return qstrncmp(state, "08", 2) == 0 || qstrcmp(state, "57P01") == 0 || qstrcmp(state, "57P02") == 0 ||
         qstrcmp(state, "57P03") == 0;
}

bool retryable(PGresult* r) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return state && (qstrcmp(state, "40001") == 0 || qstrcmp(state, "40P01") == 0);
}

Value cell(PGresult* r, int row, int col, Oid type) {
  if (PQgetisnull(r, row, col)) return Value();
  const char* text = PQgetvalue(r, row, col);
  const int length = PQgetlength(r, row, col);
  switch (type) {
    case kBool:
      return Value(text[0] == 't');
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: {
      long long v = 0;
      std::from_chars(text, text + length, v);
      return Value(v);
    }
    case kNumeric: {
      // A sum or an average: whole numbers stay integers, as on the
      // embedded engine.
      long long whole = 0;
      const auto [end, ec] = std::from_chars(text, text + length, whole);
      if (ec == std::errc() && end == text + length) return Value(whole);
      [[fallthrough]];
    }
    case kFloat4:
    case kFloat8: {
      double v = 0;
      std::from_chars(text, text + length, v);
      return Value(v);
    }
    default:
      return Value(std::string(text, static_cast<size_t>(length)));
  }
}

const char* const kOnlyOneRead = "Only one statement that reads its data may run here.";

// Whether the text holds one statement: nothing but blanks, semicolons and
// comments after the first semicolon outside quotes, quoted names, dollar
// quotes and comments. The server refuses several statements in one
// prepare anyway; this says so with our own message.
bool singleStatement(const QByteArray& text) {
  const char* p = text.constData();
  const char* const end = p + text.size();
  bool ended = false;
  while (p < end) {
    const char c = *p;
    if (c == ';') {
      ended = true;
      ++p;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      ++p;
    } else if (c == '-' && p + 1 < end && p[1] == '-') {
      while (p < end && *p != '\n') ++p;
    } else if (c == '/' && p + 1 < end && p[1] == '*') {
      int depth = 1;  // the server's block comments nest
      p += 2;
      while (p < end && depth > 0) {
        if (p + 1 < end && p[0] == '/' && p[1] == '*') {
          ++depth;
          p += 2;
        } else if (p + 1 < end && p[0] == '*' && p[1] == '/') {
          --depth;
          p += 2;
        } else {
          ++p;
        }
      }
    } else if (ended) {
      return false;
    } else if (c == '\'' || c == '"') {
      ++p;
      while (p < end && *p != c) ++p;  // a doubled quote reads as two quoted runs
      ++p;
    } else if (c == '$') {
      const char* q = p + 1;
      while (q < end && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q < end && *q == '$') {
        const QByteArray tag(p, static_cast<qsizetype>(q - p + 1));
        const qsizetype close = text.indexOf(tag, q + 1 - text.constData());
        p = close < 0 ? end : text.constData() + close + tag.size();
      } else {
        p = q;
      }
    } else {
      ++p;
    }
  }
  return true;
}

// Whether a statement must be planned with each run's values, the plan
// made without them reading far more rows: a pattern taken from a value (a
// search by what the nurse typed: a prefix can use the column's index), or
// a range bound by a value on one side only (the server takes a third of
// the table for it without the value; "since yesterday" is a few rows).
bool needsItsValues(const ServerStatement& st) {
  if (st.placeholders == 0) return false;
  if (st.text.contains("ILIKE")) return true;
  static const QRegularExpression bound(QStringLiteral(R"((?<![<>!=])([<>])=?\s*\$\d)"));
  bool lower = false;
  bool upper = false;
  for (auto it = bound.globalMatch(QString::fromUtf8(st.text)); it.hasNext();)
    (it.next().captured(1) == QLatin1String(">") ? lower : upper) = true;
  return lower != upper;
}

}  // namespace

PostgresEngine::PostgresEngine(Connection& owner, const QString& conninfo) : owner_(owner) {
  const QByteArray info = conninfo.toUtf8();
  pg_ = PQconnectdb(info.constData());
  if (PQstatus(pg_) != CONNECTION_OK) {
    // Whatever kept the session from opening (no server listening, a name
    // that does not resolve, a refused log-in), the nurse can do nothing
    // but wait or call IT: she reads the ward's words, IT the driver's text
    // in the log.
    const QString driverText = QString::fromUtf8(PQerrorMessage(pg_)).trimmed();
    PQfinish(pg_);
    pg_ = nullptr;
    throw Error::serverUnreachable(driverText);
  }
  setUpDatabase();
}

PostgresEngine::~PostgresEngine() {
  if (pg_) PQfinish(pg_);
}

// Every session speaks UTF-8, keeps quiet about objects that already exist
// and gives up a statement after the command time-out. A new database gets
// the ten schemas, the key collation and domain, and the version table.
void PostgresEngine::setUpDatabase() {
  PQsetNoticeProcessor(pg_, ignoreNotice, nullptr);
  PQsetClientEncoding(pg_, "UTF8");
  command(QStringLiteral("SET statement_timeout = %1").arg(owner_.CommandTimeout * 1000).toUtf8().constData());
  // The hospital's tables live in the server's memory: a row read through
  // an index costs about what a row read in turn does, so the planner
  // reaches the few rows a poll needs by their indexes. The ward's
  // statements read few rows; starting parallel workers for them costs
  // more than it saves.
  command("SET random_page_cost = 1.1; SET max_parallel_workers_per_gather = 0");
  // Each prepared statement is planned once on the session, when it first
  // runs, not again for every run (see usePlans).
  command("SET plan_cache_mode = force_generic_plan");
  planMode_ = PlanMode::Generic;
  const Result found(PQexec(pg_,
                            "SELECT 1 WHERE to_regtype('public.nursery_key') IS NOT NULL AND "
                            "to_regprocedure('public.nursery_instr(text,text)') IS NOT NULL"));
  if (PQresultStatus(found.get()) == PGRES_TUPLES_OK && PQntuples(found.get()) == 1) return;
  QString setUp = QStringLiteral("SELECT pg_advisory_lock(%1);").arg(kWriteLockKey);
  for (const QString& name : hospitalDatabases()) setUp += QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1;").arg(name);
  // Keys compare as the shared server compares them: letter case and
  // trailing blanks do not count (bpchar drops trailing blanks, the ICU
  // collation at level 2 ignores case), a leading blank does.
  setUp += QStringLiteral(
      "CREATE COLLATION IF NOT EXISTS public.nursery_ci (provider = icu, locale = 'und-u-ks-level2', "
      "deterministic = false);"
      "DO $$ BEGIN "
      "IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_type WHERE typname = 'nursery_key') THEN "
      "CREATE DOMAIN public.nursery_key AS bpchar COLLATE public.nursery_ci; END IF; END $$;"
      "CREATE TABLE IF NOT EXISTS public.nursery_schema (version integer NOT NULL);"
      // Where one text stands in another, counted as the embedded engine's
      // instr counts: by exact characters, which the case-blind key
      // collation cannot search by.
      "CREATE OR REPLACE FUNCTION public.nursery_instr(t text, part text) RETURNS integer LANGUAGE sql IMMUTABLE AS "
      "$$ SELECT strpos(t COLLATE \"C\", part COLLATE \"C\") $$;");
  setUp += QStringLiteral("SELECT pg_advisory_unlock(%1);").arg(kWriteLockKey);
  command(setUp.toUtf8().constData());
}

QString PostgresEngine::connectionString() const {
  // Never the password: this text is shown and logged.
  return QStringLiteral("Provider=PostgreSQL;Host=%1;Port=%2;Database=%3;User=%4")
      .arg(QString::fromUtf8(PQhost(pg_)), QString::fromUtf8(PQport(pg_)), QString::fromUtf8(PQdb(pg_)),
           QString::fromUtf8(PQuser(pg_)));
}

// A server reached through a local socket runs on this machine.
QString PostgresEngine::serverName() const {
  const QString host = QString::fromUtf8(PQhost(pg_));
  return host.isEmpty() || host.startsWith(QLatin1Char('/')) ? QSysInfo::machineHostName() : host;
}

void PostgresEngine::fail(PGresult* result, const QString& statement) {
  // A write in a read-only transaction: a report's query that tried one.
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  if (state && qstrcmp(state, "25006") == 0) throw WriteRefused(QString::fromLatin1(kOnlyOneRead), statement);
  // The connection broke under the statement (the server stopped, or
  // ended this session): whatever the driver says, the nurse is told the
  // server cannot be reached, and the next command opens it again.
  if (connectionLost(pg_, result)) {
    broken_ = true;
    throw Error::serverUnreachable(serverMessage(pg_, result), statement);
  }
  throw Error(serverMessage(pg_, result), statement);
}

// A connection the server dropped is opened again before the next
// statement, unless a transaction was open on it: that one is lost, and
// the save that held it fails whole.
void PostgresEngine::ensureConnected(const QString& statement) {
  if (PQstatus(pg_) == CONNECTION_OK && !broken_) return;
  if (owner_.transactionDepth() > 0)
    throw Error::serverUnreachable(
        QStringLiteral("The connection was lost during a transaction: ") + QString::fromUtf8(PQerrorMessage(pg_)),
        statement);
  // The list of hosts is tried anew: after a failover the server that
  // answers may be another, with its own statements and table numbers.
  PQreset(pg_);
  cache_.clear();
  tables_.clear();
  broken_ = false;
  if (PQstatus(pg_) != CONNECTION_OK) throw Error::serverUnreachable(QString::fromUtf8(PQerrorMessage(pg_)), statement);
  setUpDatabase();
}

QString commitUnansweredMessage() {
  return QStringLiteral(
      "The hospital database server was lost while it was storing this save, so it may or may not have been stored. "
      "When the server answers again, look at the record before you enter it again.");
}

// A COMMIT the server received may be stored (with a synchronous standby,
// on the standby that takes over too) although its answer never came back:
// the save fails with words that say so, not with those of an outage,
// which say that nothing is stored. The driver's text goes to the log with
// the statement. The next command opens the connection again.
void PostgresEngine::commit() {
  ensureConnected(QStringLiteral("COMMIT"));
  const Result r(PQexec(pg_, "COMMIT"));
  if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) {
    // The server ends a transaction in which a statement failed with a
    // ROLLBACK, and says so only in the command's tag: a save whose caller
    // went on after a failure is not stored, and must not be reported so.
    if (qstrcmp(PQcmdStatus(r.get()), "COMMIT") != 0)
      throw Error(QStringLiteral("The save was not stored: one of its statements had failed."),
                  QStringLiteral("COMMIT"));
    return;
  }
  if (connectionLost(pg_, r.get())) {
    broken_ = true;
    throw Error(commitUnansweredMessage(), QStringLiteral("COMMIT (%1)").arg(serverMessage(pg_, r.get())));
  }
  fail(r.get(), QStringLiteral("COMMIT"));
}

void PostgresEngine::command(const char* sql) {
  if (PQstatus(pg_) != CONNECTION_OK || broken_) ensureConnected(QString::fromUtf8(sql));
  // A rollback also undoes a plan mode set since the transaction or the
  // savepoint began: the next statement sets it again.
  if (qstrncmp(sql, "ROLLBACK", 8) == 0) planMode_ = PlanMode::Unknown;
  const Result r(PQexec(pg_, sql));
  const ExecStatusType status = PQresultStatus(r.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(r.get(), QString::fromUtf8(sql));
}

void PostgresEngine::executeScript(const QString& script) {
  command(translateScriptForServer(script).toUtf8().constData());
}

PostgresEngine::Prepared& PostgresEngine::prepare(const QString& sql) {
  if (auto it = cache_.find(sql); it != cache_.end()) return it->second;
  if (cache_.size() >= kCacheLimit) {
    cache_.clear();
    command("DEALLOCATE ALL");
  }
  Prepared p;
  p.statement = translateForServer(sql);
  p.name = "s" + QByteArray::number(++serial_);
  p.customPlan = needsItsValues(p.statement);
  const Result r(PQprepare(pg_, p.name.constData(), p.statement.text.constData(), 0, nullptr));
  if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) fail(r.get(), sql);
  return cache_.emplace(sql, std::move(p)).first->second;
}

// The server plans a prepared statement again for every run unless told
// otherwise, and a poll's planning costs it several times its execution.
// Statements of fixed shape take the plan made at their first run, the
// plan the ward's indexes give whatever the values; the session is switched
// only for a statement that must be planned with its values.
void PostgresEngine::usePlans(bool custom) {
  const PlanMode wanted = custom ? PlanMode::Custom : PlanMode::Generic;
  if (planMode_ == wanted) return;
  command(custom ? "SET plan_cache_mode = force_custom_plan" : "SET plan_cache_mode = force_generic_plan");
  planMode_ = wanted;
}

PGresult* PostgresEngine::run(const QString& sql, const Params& params, Prepared*& used) {
  ensureConnected(sql);
  Prepared& p = prepare(sql);
  used = &p;
  usePlans(p.customPlan);
  const ServerStatement& st = p.statement;
  if (static_cast<int>(params.size()) != st.placeholders)
    throw Error(
        QStringLiteral("Statement expects %1 values, %2 given: %3").arg(st.placeholders).arg(params.size()).arg(sql),
        sql);
  const int count = st.placeholders + static_cast<int>(st.implicits.size());
  std::vector<std::string> texts(static_cast<size_t>(count));
  std::vector<const char*> values(static_cast<size_t>(count), nullptr);
  for (int i = 0; i < st.placeholders; ++i) {
    const Value& v = params[static_cast<size_t>(i)];
    switch (v.type()) {
      case Value::Type::Null:
        continue;
      case Value::Type::Integer:
        texts[i] = std::to_string(v.rawInt());
        break;
      case Value::Type::Real:
        texts[i] = QByteArray::number(v.rawReal(), 'g', 17).toStdString();
        break;
      case Value::Type::Text:
        // A text parameter travels as a C string, whole because the
        // connection refuses a text holding a NUL before it gets here.
        values[i] = v.rawText().c_str();
        continue;
    }
    values[i] = texts[i].c_str();
  }
  for (size_t k = 0; k < st.implicits.size(); ++k) {
    const size_t i = static_cast<size_t>(st.placeholders) + k;
    texts[i] = (st.implicits[k] == Implicit::Now ? owner_.clock().now().toString(kDateTimeFormat) : owner_.hostName())
                   .toStdString();
    values[i] = texts[i].c_str();
  }
  for (int attempt = 0;; ++attempt) {
    PGresult* r = PQexecPrepared(pg_, p.name.constData(), count, values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) return r;
    // A statement of its own that lost a deadlock or a serialisation
    // conflict is run once more; inside a save the save reports it.
    if (attempt == 0 && retryable(r) && !inTransaction()) {
      PQclear(r);
      continue;
    }
    const Result failed(r);
    fail(r, sql);
  }
}

// The server folds unquoted names to lower case; the windows show them as
// the embedded engine names them: a table's column as the table spells it,
// anything else as the statement does.
QString PostgresEngine::columnName(pg_result* result, int column, const Prepared& p) {
  const QString name = QString::fromUtf8(PQfname(result, column));
  const Oid table = PQftable(result, column);
  if (table != InvalidOid)
    if (const QString spelt = columnSpelling(tableOf(table), name); !spelt.isNull()) return spelt;
  return p.statement.spelling.value(name, spellingOf(name));
}

QString PostgresEngine::tableOf(unsigned int oid) {
  const auto found = tables_.constFind(oid);
  if (found != tables_.cend()) return *found;
  const QByteArray number = QByteArray::number(oid);
  const char* values[] = {number.constData()};
  const Result r(PQexecParams(pg_,
                              "SELECT n.nspname || '.' || c.relname FROM pg_catalog.pg_class c "
                              "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = $1::oid",
                              1, nullptr, values, nullptr, nullptr, 0));
  const QString name = PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) == 1
                           ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0))
                           : QString();
  tables_.insert(oid, name);
  return name;
}

Recordset PostgresEngine::query(const QString& sql, const Params& params) {
  Prepared* p = nullptr;
  const Result r(run(sql, params, p));
  const int cols = PQnfields(r.get());
  if (!p->columnsKnown) {
    for (int c = 0; c < cols; ++c) p->columns << columnName(r.get(), c, *p);
    p->columnsKnown = true;
  }
  Recordset rs(p->columns);
  const int rows = PQntuples(r.get());
  rs.reserveRows(rows);
  std::vector<Oid> types(static_cast<size_t>(cols));
  for (int c = 0; c < cols; ++c) types[c] = PQftype(r.get(), c);
  for (int row = 0; row < rows; ++row)
    for (int c = 0; c < cols; ++c) rs.emplaceValue(cell(r.get(), row, c, types[c]));
  return rs;
}

int PostgresEngine::execute(const QString& sql, const Params& params) {
  Prepared* p = nullptr;
  const Result r(run(sql, params, p));
  const char* changed = PQcmdTuples(r.get());
  return changed && *changed ? atoi(changed) : 0;
}

// One statement that returns rows, run in a read-only transaction (a
// savepoint made read-only inside the caller's), so that whatever it would
// write is refused by the server itself.
Recordset PostgresEngine::queryReadOnly(const QString& sql, const Params& params) {
  ensureConnected(sql);
  // A statement prepared before is one: the server prepares no more.
  if (cache_.find(sql) == cache_.end() && !singleStatement(translateForServer(sql).text))
    throw WriteRefused(QString::fromLatin1(kOnlyOneRead), sql);
  Prepared& p = prepare(sql);
  if (!p.givesRows) {  // what a prepared statement gives never changes: asked once
    const Result described(PQdescribePrepared(pg_, p.name.constData()));
    if (PQresultStatus(described.get()) != PGRES_COMMAND_OK) fail(described.get(), sql);
    if (PQnfields(described.get()) == 0) throw WriteRefused(QString::fromLatin1(kOnlyOneRead), sql);
    p.givesRows = true;
  }
  const bool own = !inTransaction();
  if (own) {
    command("BEGIN READ ONLY");
  } else {
    command("SAVEPOINT report_read");
    command("SET LOCAL transaction_read_only = on");
  }
  auto undo = [&] {
    // Nothing of the read is kept: its transaction or savepoint goes.
    planMode_ = PlanMode::Unknown;
    const Result r(PQexec(pg_, own ? "ROLLBACK" : "ROLLBACK TO report_read; RELEASE report_read"));
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) fail(r.get(), sql);
  };
  Recordset rs;
  try {
    rs = query(sql, params);
  } catch (...) {
    try {
      undo();
    } catch (...) {
    }
    throw;
  }
  undo();
  return rs;
}

bool PostgresEngine::inTransaction() {
  const PGTransactionStatusType s = PQtransactionStatus(pg_);
  return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void PostgresEngine::beginWrite() {
  command("BEGIN");
  try {
    execute(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kWriteLockKey});
  } catch (...) {
    planMode_ = PlanMode::Unknown;
    const Result r(PQexec(pg_, "ROLLBACK"));
    throw;
  }
}

// Repeatable read gives the transaction one snapshot, taken at its first
// statement; read only, the server refuses any write in it and needs no
// serialisation checks.
void PostgresEngine::beginRead() {
  command("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

// An identity column's sequence does not move when a row brings its own
// number: set each to the highest number its column holds.
void PostgresEngine::alignRowNumbers() {
  command(
      "DO $$ DECLARE r record; BEGIN "
      "FOR r IN SELECT n.nspname AS s, c.relname AS t, a.attname AS col FROM pg_catalog.pg_attribute a "
      "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
      "WHERE a.attidentity <> '' AND NOT a.attisdropped AND c.relkind = 'r' LOOP "
      "EXECUTE format('SELECT setval(pg_catalog.pg_get_serial_sequence(%L, %L), "
      "COALESCE((SELECT max(%I) FROM %I.%I), 1), (SELECT max(%I) FROM %I.%I) IS NOT NULL)', "
      "format('%I.%I', r.s, r.t), r.col, r.col, r.s, r.t, r.col, r.s, r.t); "
      "END LOOP; END $$");
}

qint64 PostgresEngine::lastInsertRowId() {
  return query(QStringLiteral("SELECT lastval()"), {}).at(0, 0).toInt();
}

int PostgresEngine::schemaVersion() {
  return static_cast<int>(
      query(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM public.nursery_schema"), {}).at(0, 0).toInt());
}

void PostgresEngine::setSchemaVersion(int version) {
  execute(QStringLiteral("DELETE FROM public.nursery_schema"), {});
  execute(QStringLiteral("INSERT INTO public.nursery_schema (version) VALUES (?)"), {version});
}

QStringList PostgresEngine::tableNames(const QString& database) {
  const Recordset rs = query(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = ? "
                                            "AND table_type = 'BASE TABLE'"),
                             {database.toLower()});
  QStringList names;
  for (const Row r : rs) names << spellingOf(r[0].toString());
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return names;
}

}  // namespace db
