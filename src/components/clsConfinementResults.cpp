/*
 * Builds the result lists for one admission's results browser. The trimmed type text picks one
 * query. The medications query reads billing charges restricted to locations whose inventory type
 * is 'P'. The readings helper queries one of three radiology result tables. Each query's rows are
 * copied into a new recordset under display column names. Dates become text through the C locale,
 * so the pattern's month and AM/PM text do not follow the workstation's language.
 */
#include "components/clsConfinementResults.h"

#include <QLocale>

#include "db/Connection.h"

namespace {

// A NULL or unreadable stored value gives an empty string, not text; callers decide whether that
// shows as blank or NULL.
QString formatted(const db::Value& stored, const QString& format) {
  const QDateTime dt = stored.toDateTime();
  return dt.isValid() ? QLocale::c().toString(dt, format) : QString();
}

db::Recordset medications(db::Connection& conn, const QString& idNum) {
  const db::Recordset rows =
      conn.query(QStringLiteral("SELECT b.TransDate, b.Description, b.Dosage, b.Quantity "
                                "FROM BILLING..tbBillDailyBill b "
                                "JOIN BUILD_FILE..tbCoRevenueCode rc ON rc.RevenueID = b.RevenueID "
                                "JOIN INVENTORY..tbInvLocation l ON l.LocationID = rc.LocationID "
                                "WHERE b.IdNum = ? AND l.InventoryType = 'P' "
                                "ORDER BY b.TransDate, b.RefNum"),
                 {idNum});
  // The columns are renamed for the grid, with "Description" shown as "Drug Name"; the row order
  // of the query is kept.
  db::Recordset list(
      {QStringLiteral("TransDate"), QStringLiteral("Drug Name"), QStringLiteral("Dosage"), QStringLiteral("Quantity")});
  for (const db::Row r : rows) {
    const QString date = formatted(r["TransDate"], QStringLiteral("MM/dd/yyyy"));
    // The empty string from an undated charge is turned into a NULL value, so the grid sees NULL
    // rather than a blank text.
    list.addRow({date.isEmpty() ? db::Value() : db::Value(date), r["Description"], r["Dosage"], r["Quantity"]});
  }
  return list;
}

// The table name is spliced into the SQL text because a placeholder cannot name a table; only the
// three fixed literals below reach it.
db::Recordset readings(db::Connection& conn, const QString& idNum, const char* table) {
  // A request the department has not read yet has no result date.
  const db::Recordset rows = conn.query(QStringLiteral("SELECT ExamName, TransDate, Interpretation "
                                                       "FROM RADIOLOGY..%1 WHERE IdNum = ? AND ResultDate IS NOT NULL "
                                                       "ORDER BY TransDate, RequestNum")
                                            .arg(QLatin1String(table)),
                                        {idNum});
  db::Recordset list({QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("Interpretation")});
  // Unlike the medications list, an unreadable exam date stays an empty string here.
  for (const db::Row r : rows)
    list.addRow({r["ExamName"], formatted(r["TransDate"], QStringLiteral("MM/dd/yyyy hh:mm AP")), r["Interpretation"]});
  return list;
}

}  // namespace

db::Recordset clsConfinementResults::GetConfinementResults(db::Connection& connection, const QString& admissionNumber,
                                                           const QString& type) {
  // Both inputs are trimmed, so a type of "2 " still selects the X-ray table.
  const QString idNum = admissionNumber.trimmed();
  const QString kind = type.trimmed();
  if (kind == QLatin1String(kMedications)) return medications(connection, idNum);
  if (kind == QLatin1String(kXray)) return readings(connection, idNum, "tbXRResult");
  if (kind == QLatin1String(kUltrasound)) return readings(connection, idNum, "tbUlResult");
  if (kind == QLatin1String(kCTScan)) return readings(connection, idNum, "tbCTResult");
  // Any other type, including an empty one, gets an empty list with the readings' three columns.
  return db::Recordset({QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("Interpretation")});
}
