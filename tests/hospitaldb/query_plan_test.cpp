// Every workstation polls the shared database every few seconds and the
// nurses search and list patients all day: those statements must cost what
// the ward costs, not what the hospital's history costs. On a hospital of
// 20,000 admissions each statement of each poll, search and list is
// planned by the engine with the values it ran with, and no plan may read a
// history table whole.
#include <gtest/gtest.h>

#include <QMultiHash>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "support/HospitalTest.h"
#include "support/WardHistory.h"
#include "support/WardPaths.h"

namespace {

// The tables that grow with every admission the hospital ever had.
const QStringList kHistoryTables = {"tbPatient",
                                    "tbOutPatient",
                                    "tbMaster",
                                    "tbPatient2",
                                    "tbLabResult",
                                    "tbBillClaimSlip",
                                    "TBNURSEDISCHARGENOTICE",
                                    "tbDischargeNotice",
                                    "tbNewBornRegistration",
                                    "tbStationLogs",
                                    "tbNurseCommunicationFile",
                                    "tbNurseNotes",
                                    "tbNurseVitalSigns",
                                    "tbORSchedule",
                                    "tbORScheduleRequest",
                                    "tbOpenCloseTank",
                                    "tbCSROxygen"};

bool isHistory(const QString& table) {
  return kHistoryTables.contains(table, Qt::CaseInsensitive);
}

struct Scan {
  QString table;
  QString planLine;
};

// The tables of a statement by the names its plan gives them: the alias of
// FROM and JOIN, or the table's own name. One alias may stand for several
// tables, one in each part of a UNION.
QMultiHash<QString, QString> tablesByName(const QString& sql) {
  static const QRegularExpression source(
      QStringLiteral(R"(\b(?:FROM|JOIN)\s+(?:\w+\.+)?(?:dbo\.)?(\w+)(?:\s+(?:AS\s+)?(\w+))?)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QStringList notAliases = {"WHERE", "JOIN",  "LEFT",  "RIGHT", "INNER", "OUTER", "CROSS",
                                         "ON",    "ORDER", "GROUP", "UNION", "LIMIT", "SET",   "VALUES"};
  QMultiHash<QString, QString> names;
  for (auto it = source.globalMatch(sql); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    names.insert(m.captured(1).toLower(), m.captured(1));
    if (!m.captured(2).isEmpty() && !notAliases.contains(m.captured(2), Qt::CaseInsensitive))
      names.insert(m.captured(2).toLower(), m.captured(1));
  }
  return names;
}

// The indexes with a condition (lower case): each holds only the rows its
// condition keeps (the unprinted, the open, the patients in the house), so
// reading one whole reads no history.
QStringList partialIndexes(db::Connection& conn) {
  QStringList names;
  if (conn.dialect() == db::Dialect::Postgres) {
    for (const db::Row r :
         conn.query(QStringLiteral("SELECT c.relname AS name FROM pg_index i "
                                   "JOIN pg_class c ON c.oid = i.indexrelid WHERE i.indpred IS NOT NULL")))
      names << r[0].toString().toLower();
    return names;
  }
  for (const QString& database : db::Connection::databaseNames())
    for (const db::Row r : conn.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index' "
                                                     "AND sql LIKE '% WHERE %'")
                                          .arg(database)))
      names << r[0].toString().toLower();
  return names;
}

// The embedded engine: "SCAN x" reads all of x, through an index or not (a
// whole index is still the whole history, unless a condition keeps it to
// the ward); so does a search through an automatic index, which is built
// from the whole table first.
std::vector<Scan> embeddedScans(const db::Recordset& plan, const QString& sql, const QStringList& partial) {
  static const QRegularExpression scan(QStringLiteral(
      R"(^(?:SCAN (?:\w+\.)?(\w+)(?: USING (?:COVERING )?INDEX (\w+))?|SEARCH (?:\w+\.)?(\w+) USING AUTOMATIC))"));
  const QMultiHash<QString, QString> tables = tablesByName(sql);
  std::vector<Scan> found;
  for (const db::Row row : plan) {
    const QString line = row[QStringLiteral("detail")].toString();
    const QRegularExpressionMatch m = scan.match(line);
    if (!m.hasMatch() || partial.contains(m.captured(2).toLower())) continue;
    const QString name = (m.captured(1).isEmpty() ? m.captured(3) : m.captured(1)).toLower();
    QStringList history;
    for (const QString& table : tables.values(name))
      if (isHistory(table) && !history.contains(table)) history << table;
    if (!history.isEmpty()) found.push_back({history.join(QStringLiteral(" or ")), line});
  }
  return found;
}

// The server: a sequential scan, or an index scan without an index
// condition under it (the whole index in its order) of an index without a
// condition of its own.
std::vector<Scan> serverScans(const db::Recordset& plan, const QStringList& partial) {
  static const QRegularExpression seq(QStringLiteral(R"(Seq Scan on (\w+))"));
  static const QRegularExpression index(QStringLiteral(R"(Index (?:Only )?Scan (?:Backward )?using (\S+) on (\w+))"));
  QStringList lines;
  for (const db::Row row : plan) lines << row[0].toString();
  std::vector<Scan> found;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (const QRegularExpressionMatch m = seq.match(lines[i]); m.hasMatch()) {
      if (isHistory(m.captured(1))) found.push_back({m.captured(1), lines[i].trimmed()});
      continue;
    }
    const QRegularExpressionMatch m = index.match(lines[i]);
    if (!m.hasMatch() || !isHistory(m.captured(2)) || partial.contains(m.captured(1).toLower())) continue;
    // The node's own lines are indented under it, before its children.
    bool condition = false;
    for (qsizetype j = i + 1; j < lines.size(); ++j) {
      const QString text = lines[j].trimmed();
      const qsizetype indent = lines[j].indexOf(text);
      if (indent <= m.capturedStart(0) || text.startsWith(QLatin1String("->"))) break;
      if (text.startsWith(QLatin1String("Index Cond:"))) condition = true;
    }
    if (!condition) found.push_back({m.captured(2), lines[i].trimmed()});
  }
  return found;
}

// The history tables the engine would read whole to run the statement
// with these values.
std::vector<Scan> historyScans(db::Connection& conn, const QString& sql, const db::Params& params) {
  static const QRegularExpression planned(QStringLiteral(R"(^\s*(SELECT|WITH|INSERT|UPDATE|DELETE)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
  if (!planned.match(sql).hasMatch()) return {};
  const QStringList partial = partialIndexes(conn);
  if (conn.dialect() == db::Dialect::Postgres)
    return serverScans(conn.query(QStringLiteral("EXPLAIN ") + sql, params), partial);
  return embeddedScans(conn.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params), sql, partial);
}

struct Observed {
  QString sql;
  db::Params params;
};

class QueryPlan : public HospitalTest {};

TEST_F(QueryPlan, NoPollSearchOrListReadsAHistoryTableWhole) {
  addWardHistory(conn(), 20000);
  const QDateTime now = conn().clock().now();
  for (const WardPath& path : wardPaths(wardFacts(now), now)) {
    std::vector<Observed> seen;
    conn().setStatementObserver([&](const QString& sql, const db::Params& params) { seen.push_back({sql, params}); });
    int found = 0;
    try {
      found = path.run(conn());
    } catch (const std::exception& e) {
      ADD_FAILURE() << path.name.toStdString() << " failed: " << e.what();
    }
    conn().setStatementObserver(nullptr);
    EXPECT_GT(found, 0) << path.name.toStdString() << " found nothing: its key misses the generated ward";
    for (const Observed& s : seen)
      for (const Scan& scan : historyScans(conn(), s.sql, s.params))
        ADD_FAILURE() << path.name.toStdString() << " reads " << scan.table.toStdString()
                      << " whole\n  statement: " << s.sql.toStdString() << "\n  plan: " << scan.planLine.toStdString();
  }
}

// The check itself: a statement that does read history tables whole is
// caught, each table by its name, whether the statement names it by an
// alias or by itself.
TEST_F(QueryPlan, AStatementReadingHistoryTablesWholeIsCaught) {
  const std::vector<Scan> scans =
      historyScans(conn(),
                   QStringLiteral("SELECT IdNum FROM LABORATORY..tbLabResult WHERE Result = ? "
                                  "UNION ALL SELECT c.IDNum FROM BILLING..tbBillClaimSlip c WHERE c.NurseID = ?"),
                   {"165", "NURSE"});
  QStringList tables;
  for (const Scan& scan : scans) {
    tables << scan.table.toLower();
    EXPECT_FALSE(scan.planLine.isEmpty());
  }
  tables.sort();
  EXPECT_EQ(tables, QStringList({"tbbillclaimslip", "tblabresult"}));
}

}  // namespace
