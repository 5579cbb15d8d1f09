#include "hospitaldb/SchemaTools.h"

namespace hospitaldb {

bool hasColumn(db::Connection& conn, const QString& database, const QString& table, const QString& column) {
  const db::Recordset rs = conn.query(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {table, database});
  for (const db::Row r : rs)
    if (r[0].toString().compare(column, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void addColumnIfMissing(db::Connection& conn, const QString& database, const QString& table, const QString& column,
                        const QString& declaration) {
  if (hasColumn(conn, database, table, column)) return;
  conn.executeScript(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4").arg(database, table, column, declaration));
}

}  // namespace hospitaldb
