#pragma once

#include <QString>

#include "db/Value.h"

// Rules that many statements share, written once: how keys compare, how a
// patient's name is shown, which stored dates are no dates. The SQL pieces
// take column names and table aliases, which are always our own constants;
// values never enter statement text, they are bound.
namespace hospitaldb {

// A key argument as the shared server compares it: trailing blanks do not
// count, leading ones do (letter case does not count either: the key
// columns are NOCASE). The windows send some keys untrimmed.
inline QString serverKey(const db::Value& v) {
  QString s = v.toString();
  qsizetype end = s.size();
  while (end > 0 && s.at(end - 1).isSpace()) --end;
  s.truncate(end);
  return s;
}

namespace sql {

// The SQL side of serverKey: column equals value (a placeholder or another
// column) without regard to trailing blanks or letter case.
inline QString sameKey(const QString& column, const QString& value) {
  return QStringLiteral("RTRIM(%1) = RTRIM(%2) COLLATE NOCASE").arg(column, value);
}

// A typed search key as the literal text of a LIKE pattern: \, % and _ in
// it stand for themselves. The escaping is written into the statement, so
// the caller binds the key as typed and no search can forget it; value is
// a placeholder (?, ?1, or ## of a lookup statement). Letter case does not
// count for any letter on either engine (db/KeyText.h, db/SqlText.h).
inline QString likeLiteral(const QString& value) {
  return QStringLiteral("replace(replace(replace(") + value +
         QStringLiteral(", '\\', '\\\\'), '%', '\\%'), '_', '\\_')");
}

// The column starts with the key (an empty key: every row but NULLs).
inline QString startsWith(const QString& column, const QString& value) {
  return QStringLiteral("(") + column + QStringLiteral(" LIKE ") + likeLiteral(value) +
         QStringLiteral(" || '%' ESCAPE '\\')");
}

// The key stands anywhere in the column.
inline QString contains(const QString& column, const QString& value) {
  return QStringLiteral("(") + column + QStringLiteral(" LIKE '%' || ") + likeLiteral(value) +
         QStringLiteral(" || '%' ESCAPE '\\')");
}

// "LAST, FIRST MIDDLE" of the patient master row with the given alias, each
// part trimmed and a missing part empty, as the program shows a patient.
inline QString patientName(const QString& master) {
  QString sql = QStringLiteral(
      "RTRIM(TRIM(IFNULL(@m.LastName, '')) || ', ' || TRIM(IFNULL(@m.FirstName, '')) || ' ' || "
      "TRIM(IFNULL(@m.MiddleName, '')))");
  return sql.replace(QStringLiteral("@m"), master);
}

// A user's name from the employee row joined under the given alias, as
// the sign-in and the re-validation give it ("LAST, FIRST MIDDLE"), so
// that a slip names its user one way whichever it prints; empty when the
// employee is not on file.
inline QString employeeName(const QString& employee) {
  return QStringLiteral("CASE WHEN %1.EmployeeCode IS NULL THEN '' ELSE %2 END").arg(employee, patientName(employee));
}

// True when a stored date column holds no date: NULL, blanks, or one of
// the zero dates the server keeps for "none".
inline QString noDate(const QString& column) {
  QString sql = QStringLiteral("(IFNULL(TRIM(@c), '') = '' OR substr(@c, 1, 10) IN ('1900-01-01', '1899-12-30'))");
  return sql.replace(QStringLiteral("@c"), column);
}

// The admission (or visit) with the given alias is still in the house: it
// has no discharge date. Written as the partial indexes of the admissions
// write it, so that they serve every statement that uses it.
inline QString inHouse(const QString& admission) {
  return noDate(admission + QStringLiteral(".DischargeDate"));
}

// The result (a laboratory or radiology result row with the given alias)
// has been verified by its department and not yet printed on the ward.
// Written as the result tables' partial indexes write it, so that the
// verified-results lists and the main window's poll read only such rows.
inline QString toPrint(const QString& result) {
  QString sql = QStringLiteral("@r.PrintedDate IS NULL AND TRIM(IFNULL(@r.VerifiedBy, '')) <> ''");
  return sql.replace(QStringLiteral("@r."), result.isEmpty() ? QString() : result + QLatin1Char('.'));
}

}  // namespace sql
}  // namespace hospitaldb
