#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {

// The ten databases of the hospital's shared server, in attachment order
// (embedded) or as schemas of one database (server).
const QStringList& hospitalDatabases();

enum class Dialect { Sqlite, Postgres };

// Rewrites statement text written for the shared server into the embedded
// engine's: "DB..object" and "DB.dbo.object" become "DB.object" for the ten
// hospital databases, in any letter case, and ISNULL( becomes IFNULL(.
// Quoted text is left alone.
QString translateSql(const QString& sql);

// Values the server statement takes after the caller's own: the settable
// clock behind GETDATE() and the workstation name behind HOST_NAME().
enum class Implicit { Now, HostName };

// A statement as the server runs it.
struct ServerStatement {
  QByteArray text;
  int placeholders = 0;              // the caller's values, $1..$n
  std::vector<Implicit> implicits;   // $n+1.. in this order
  QHash<QString, QString> spelling;  // lower-case word -> as written
};

// The server's spelling of the same statement: the names as above; "?" and
// "?N" become "$n"; ISNULL( and IFNULL( become COALESCE(; GETDATE() and
// HOST_NAME() become values bound after the caller's; "COLLATE NOCASE"
// becomes the key collation; LIKE compares without regard to the case of
// any letter (COLLATE "und-x-icu" ILIKE: the key collation cannot match
// patterns, and ILIKE under "C" folds A-Z alone); instr(
// becomes public.nursery_instr( (strpos by exact characters); REAL is double precision.
ServerStatement translateForServer(const QString& sql);

// A schema script for the server: key text columns (TEXT COLLATE NOCASE)
// become the key domain, INTEGER PRIMARY KEY numbers itself (an identity
// column), "CREATE INDEX DB.ix ON tb" becomes "CREATE INDEX ix ON DB.tb";
// then the statement rules above.
QString translateScriptForServer(const QString& script);

// Names as the schema scripts write them, for result columns the server
// names in lower case (SELECT *): the scripts run, or only read, in this
// program teach them.
void learnSpellings(const QString& script);
QString spellingOf(const QString& lowerCaseName);
// A column's name as its table ("db.table") writes it; null when the table
// has no such column.
QString columnSpelling(const QString& table, const QString& lowerCaseName);

}  // namespace db
