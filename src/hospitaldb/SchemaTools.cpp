#include "hospitaldb/SchemaTools.h"

namespace hospitaldb {

bool hasColumn(db::Connection& conn, const QString& database, const QString& table, const QString& column) {
  const db::Recordset rs = conn.query(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {table, database});
  // Case-insensitive, so "idnum" matches an existing "IdNum".
  for (const db::Row r : rs)
    if (r[0].toString().compare(column, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void addColumnIfMissing(db::Connection& conn, const QString& database, const QString& table, const QString& column,
                        const QString& declaration) {
  if (hasColumn(conn, database, table, column)) return;
  // Names are spliced into the text because ALTER TABLE cannot bind identifiers.
  conn.executeScript(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4").arg(database, table, column, declaration));
}

void addColumnsIfMissing(db::Connection& conn, const char* database, const char* table,
                         std::initializer_list<ColumnDecl> columns) {
  for (const ColumnDecl& c : columns)
    addColumnIfMissing(conn, QString::fromLatin1(database), QString::fromLatin1(table), QString::fromLatin1(c.name),
                       QString::fromLatin1(c.declaration));
}

}  // namespace hospitaldb
