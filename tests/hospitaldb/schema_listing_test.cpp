#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "hospitaldb/Subsystems.h"

// The schema of a fresh hospital database, table by table, compared with the
// committed listing: any change to a table, a column, a key, a collation or
// an index shows up as a diff in review.
namespace {

const char* const kListing = NURSERY_SOURCE_DIR "/tests/hospitaldb/schema.txt";

// Names sort without regard to letter case, as the server shows them; the
// exact spelling breaks ties so the order never depends on the engine.
void sortNames(QStringList& names) {
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
}

// The collation of a column is not in pragma_table_info; the engine's own
// metadata has it.
QString columnCollation(db::Connection& conn, const QString& database, const QString& table, const QString& column) {
  const char* collation = nullptr;
  const int rc =
      sqlite3_table_column_metadata(conn.handle(), database.toUtf8().constData(), table.toUtf8().constData(),
                                    column.toUtf8().constData(), nullptr, &collation, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK && collation ? QString::fromUtf8(collation) : QStringLiteral("?");
}

bool isAutoIncrement(db::Connection& conn, const QString& database, const QString& table, const QString& column) {
  int autoIncrement = 0;
  sqlite3_table_column_metadata(conn.handle(), database.toUtf8().constData(), table.toUtf8().constData(),
                                column.toUtf8().constData(), nullptr, nullptr, nullptr, nullptr, &autoIncrement);
  return autoIncrement != 0;
}

QString indexLine(db::Connection& conn, const QString& database, const db::Row index) {
  const QString name = index["name"].toString();
  QStringList keyColumns;
  const db::Recordset parts = conn.query(
      QStringLiteral("SELECT name, coll, \"desc\" FROM pragma_index_xinfo(?, ?) WHERE key = 1 ORDER BY seqno"),
      {name, database});
  for (const db::Row p : parts) {
    QString part = p["name"].isNull() ? QStringLiteral("<expression>") : p["name"].toString();
    if (p["coll"].toString().compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0)
      part += QStringLiteral(" COLLATE ") + p["coll"].toString();
    if (p["desc"].toInt() != 0) part += QStringLiteral(" DESC");
    keyColumns << part;
  }
  const QString origin = index["origin"].toString();
  QString line = QStringLiteral("    %1index %2 (%3)")
                     .arg(index["unique"].toInt() != 0 ? QStringLiteral("unique ") : QString(), name,
                          keyColumns.join(QStringLiteral(", ")));
  if (origin == QLatin1String("pk")) line += QStringLiteral(" for the primary key");
  if (origin == QLatin1String("u")) line += QStringLiteral(" for a unique constraint");
  if (index["partial"].toInt() != 0) line += QStringLiteral(" partial");
  return line;
}

void listTable(db::Connection& conn, const QString& database, const db::Row table, QStringList& out) {
  const QString name = table["name"].toString();
  QString header = QStringLiteral("  ") + name;
  if (table["wr"].toInt() != 0) header += QStringLiteral(" WITHOUT ROWID");
  if (table["strict"].toInt() != 0) header += QStringLiteral(" STRICT");
  out << header;

  const db::Recordset columns = conn.query(
      QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?, ?) ORDER BY cid"),
      {name, database});
  int keyColumns = 0;
  for (const db::Row c : columns)
    if (c["pk"].toInt() > 0) ++keyColumns;
  for (const db::Row c : columns) {
    const QString column = c["name"].toString();
    QStringList parts{column};
    if (!c["type"].toString().isEmpty()) parts << c["type"].toString();
    const QString collation = columnCollation(conn, database, name, column);
    if (collation.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0)
      parts << QStringLiteral("COLLATE ") + collation;
    if (c["notnull"].toInt() != 0) parts << QStringLiteral("NOT NULL");
    if (!c["dflt_value"].isNull()) parts << QStringLiteral("DEFAULT ") + c["dflt_value"].toString();
    if (const qint64 key = c["pk"].toInt(); key > 0)
      parts << (keyColumns > 1 ? QStringLiteral("PRIMARY KEY (%1 of %2)").arg(key).arg(keyColumns)
                               : QStringLiteral("PRIMARY KEY"));
    if (isAutoIncrement(conn, database, name, column)) parts << QStringLiteral("AUTOINCREMENT");
    out << QStringLiteral("    ") + parts.join(QLatin1Char(' '));
  }

  const db::Recordset indexes = conn.query(
      QStringLiteral("SELECT name, \"unique\", origin, partial FROM pragma_index_list(?, ?)"), {name, database});
  QStringList names;
  for (const db::Row i : indexes) names << i["name"].toString();
  sortNames(names);
  for (const QString& index : names)
    for (const db::Row i : indexes)
      if (i["name"].toString() == index) out << indexLine(conn, database, i);
}

// Every database of the connection (main and the attached ones, in their
// order), every table with its columns and indexes, and any view or trigger.
QString schemaListing(db::Connection& conn) {
  QStringList out;
  const db::Recordset databases =
      conn.query(QStringLiteral("SELECT name FROM pragma_database_list WHERE name <> 'temp' ORDER BY seq"));
  for (const db::Row d : databases) {
    const QString database = d["name"].toString();
    out << database;
    const db::Recordset tables =
        conn.query(QStringLiteral("SELECT name, wr, strict FROM pragma_table_list WHERE schema = ? AND type = 'table' "
                                  "AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"),
                   {database});
    QStringList names;
    for (const db::Row t : tables) names << t["name"].toString();
    sortNames(names);
    for (const QString& table : names)
      for (const db::Row t : tables)
        if (t["name"].toString() == table) listTable(conn, database, t, out);
    // None today; one added later shows up in the listing too. The database
    // name is the engine's own, never a value from outside.
    const db::Recordset others = conn.query(QStringLiteral("SELECT type, name, sql FROM \"%1\".sqlite_schema "
                                                           "WHERE type IN ('view', 'trigger') ORDER BY type, name")
                                                .arg(database));
    for (const db::Row o : others)
      out << QStringLiteral("  %1 %2: %3")
                 .arg(o["type"].toString(), o["name"].toString(), o["sql"].toString().simplified());
  }
  return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The lines only in the committed listing ("-") and only in the new one
// ("+"), each with the table it belongs to, from a longest common
// subsequence of the two.
QString lineDiff(const QStringList& was, const QStringList& now) {
  const qsizetype n = was.size();
  const qsizetype m = now.size();
  std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
  for (qsizetype i = n - 1; i >= 0; --i)
    for (qsizetype j = m - 1; j >= 0; --j)
      common[i][j] = was[i] == now[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
  QStringList out;
  QString database;
  QString table;
  QString shown;
  auto show = [&](QChar sign, const QString& line) {
    if (table != shown) out << QStringLiteral("@ ") + table;
    shown = table;
    out << sign + line;
  };
  // The table a line belongs to: databases start at the margin, tables are
  // indented by two, their columns and indexes by four.
  auto track = [&](const QString& line) {
    if (!line.startsWith(QLatin1Char(' '))) {
      database = line;
      table = database;
    } else if (!line.startsWith(QLatin1String("    "))) {
      table = database + QLatin1Char('.') + line.trimmed().section(QLatin1Char(' '), 0, 0);
    }
  };
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && was[i] == now[j]) {
      track(was[i]);
      ++i;
      ++j;
    } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
      track(now[j]);
      show(QLatin1Char('+'), now[j]);
      ++j;
    } else {
      track(was[i]);
      show(QLatin1Char('-'), was[i]);
      ++i;
    }
  }
  return out.join(QLatin1Char('\n'));
}

QStringList linesOf(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

TEST(SchemaListing, FreshDatabaseMatchesTheCommittedListing) {
  auto conn = hospitaldb::openInMemory(false);
  const QString listing = schemaListing(*conn);

  QFile committed(QString::fromUtf8(kListing));
  const QString expected = committed.open(QIODevice::ReadOnly) ? QString::fromUtf8(committed.readAll()) : QString();
  if (listing == expected) return;

  // Beside the test program, for the developer to review and copy over.
  const QString fresh = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("schema.txt"));
  QFile out(fresh);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fresh.toStdString();
  out.write(listing.toUtf8());
  out.close();
  ADD_FAILURE() << "The schema differs from " << kListing << " (- committed, + now):\n"
                << lineDiff(linesOf(expected), linesOf(listing)).toStdString() << "\nThe new listing is in "
                << fresh.toStdString() << "; copy it over " << kListing << " if the change is meant.";
}

// A database records how many steps it has applied; opening it applies
// the rest, and it ends up as a new one would.
TEST(SchemaListing, AnOlderDatabaseGetsTheStepsItLacks) {
  auto conn = db::Connection::openInMemory();
  {
    db::Transaction tx(*conn);
    hospitaldb::createCoreTables(*conn);
    conn->executeScript("PRAGMA main.user_version = 7");  // the core step's number
    tx.commit();
  }
  hospitaldb::prepare(*conn);
  EXPECT_EQ(conn->query("PRAGMA main.user_version").at(0, 0).toInt(), hospitaldb::schemaVersion());
  EXPECT_EQ(schemaListing(*conn).toStdString(), schemaListing(*hospitaldb::openInMemory(false)).toStdString());
  EXPECT_NO_THROW(hospitaldb::prepare(*conn)) << "applied steps are not run again";
}

// The first builds made the same schema in eight smaller steps and recorded
// 8: such a database opens as it is; one they left part-made is refused.
TEST(SchemaListing, DatabasesOfTheFirstBuildsOpenOrAreRefusedWhenUnfinished) {
  for (int version = 1; version <= 6; ++version) {
    auto conn = db::Connection::openInMemory();
    conn->executeScript(QStringLiteral("PRAGMA main.user_version = %1").arg(version));
    EXPECT_THROW(hospitaldb::prepare(*conn), db::Error) << version;
  }
}

// The listing is the proof that a schema change is seen, so it must show
// each kind of change, under the table it belongs to.
TEST(SchemaListing, EveryKindOfChangeShowsInTheDiff) {
  struct Case {
    const char* change;
    const char* script;
    QStringList expected;
  };
  const Case cases[] = {
      {"an added column with its collation, constraint and default",
       "ALTER TABLE STATION.tbNurseSetup ADD COLUMN Extra TEXT COLLATE NOCASE NOT NULL DEFAULT 'x'",
       {"@ STATION.tbNurseSetup", "+    Extra TEXT COLLATE NOCASE NOT NULL DEFAULT 'x'"}},
      {"an added index",
       "CREATE INDEX STATION.ixNurseSetupField ON tbNurseSetup(Field COLLATE NOCASE DESC, value)",
       {"@ STATION.tbNurseSetup", "+    index ixNurseSetupField (Field COLLATE NOCASE DESC, value)"}},
      {"a key column that lost its collation",
       "DROP TABLE BUILD_FILE.tbCoStation; CREATE TABLE BUILD_FILE.tbCoStation (StationID TEXT PRIMARY KEY, "
       "Station TEXT)",
       {"@ BUILD_FILE.tbCoStation", "-    StationID TEXT COLLATE NOCASE PRIMARY KEY", "+    StationID TEXT PRIMARY KEY",
        "-    unique index sqlite_autoindex_tbCoStation_1 (StationID COLLATE NOCASE) for the primary key",
        "+    unique index sqlite_autoindex_tbCoStation_1 (StationID) for the primary key"}},
      {"a key of two columns",
       "DROP TABLE BUILD_FILE.tbCoStation; CREATE TABLE BUILD_FILE.tbCoStation (StationID TEXT COLLATE NOCASE, "
       "Station TEXT, PRIMARY KEY (StationID, Station))",
       {"@ BUILD_FILE.tbCoStation", "+    StationID TEXT COLLATE NOCASE PRIMARY KEY (1 of 2)",
        "+    Station TEXT PRIMARY KEY (2 of 2)"}},
      {"a dropped table",
       "DROP TABLE STATION.tbNURChargeSlip",
       {"@ STATION.tbNURChargeSlip", "-  tbNURChargeSlip", "-    Chargeslip INTEGER"}},
      {"a view",
       "CREATE VIEW STATION.vwSetup AS SELECT Field FROM tbNurseSetup",
       {"+  view vwSetup: CREATE VIEW vwSetup AS SELECT Field FROM tbNurseSetup"}},
  };
  const QStringList before = linesOf(schemaListing(*hospitaldb::openInMemory(false)));
  for (const Case& c : cases) {
    auto conn = hospitaldb::openInMemory(false);
    conn->executeScript(QString::fromUtf8(c.script));
    const QStringList diff = lineDiff(before, linesOf(schemaListing(*conn))).split(QLatin1Char('\n'));
    for (const QString& line : c.expected)
      EXPECT_TRUE(diff.contains(line)) << c.change << ": no line \"" << line.toStdString() << "\" in\n"
                                       << diff.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
