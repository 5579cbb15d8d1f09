/*
 * Snapshots every table as sorted text and drives the fault sweep. Each run calls prepare, takes a
 * snapshot, arms statement n to fail and then runs save. If the armed failure is still pending
 * when save returns, the save ran fewer than n statements, so that run was the complete save and
 * ends the sweep. Otherwise the database must equal its snapshot and no transaction may be open.
 */
#include "support/FaultSweep.h"

#include "db/Connection.h"

QStringList snapshotDatabase(db::Connection& c) {
  QStringList out;
  for (const QString& database : db::Connection::databaseNames()) {
    // The schema names are our ten constants; each table name comes from the
    // engine's own catalogue.
    for (const QString& name : c.tableNames(database)) {
      const QString table = database + QLatin1Char('.') + name;
      // Sorted below, so a table of one column (a counter) reads as any other.
      const db::Recordset rows = c.query(QStringLiteral("SELECT * FROM %1").arg(table));
      QStringList lines;
      for (int r = 0; r < rows.RecordCount(); ++r) {
        QStringList cells;
        for (int f = 0; f < rows.FieldCount(); ++f) {
          const db::Value v = rows.at(r, f);
          cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        lines << table + QStringLiteral(": ") + cells.join(QLatin1Char('|'));
      }
      // Sorting takes the engine's row order out of the comparison; the table name that starts
      // each line keeps tables apart.
      lines.sort();
      out << lines;
    }
  }
  return out;
}

FaultSweepResult sweepFaults(db::Connection& c, const std::function<void()>& prepare, const std::function<void()>& save,
                             const std::function<void(int n)>& afterFailure, int limit) {
  FaultSweepResult result;
  for (int n = 1; n <= limit; ++n) {
    prepare();
    const QStringList before = snapshotDatabase(c);
    c.failStatement(n);
    save();
    // For example, if n = 7 is still pending, the save ran 6 statements; failStatement(0) disarms
    // the failure so it cannot hit a later statement.
    if (c.failurePending()) {
      c.failStatement(0);
      result.statements = n - 1;
      return result;
    }
    if (snapshotDatabase(c) != before)
      result.failures << QStringLiteral("statement %1 failed and the database was changed").arg(n);
    if (c.transactionDepth() != 0)
      result.failures << QStringLiteral("statement %1 failed and a transaction was left open").arg(n);
    afterFailure(n);
  }
  // Reached only when every run up to limit consumed its failure.
  c.failStatement(0);
  result.failures << QStringLiteral("the save ran more than %1 statements").arg(limit);
  return result;
}
