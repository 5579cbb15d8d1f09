/*
 * Builds one admission's result query, adding a condition only for each key that is not blank
 * after trimming.
 */
#include "components/modLabResultViewer.h"

#include "db/Connection.h"

db::Recordset GetLabResults(db::Connection& conn, const QString& idNum, const QString& chargeSlip,
                            const QString& requestNum) {
  // A key narrows the list only when the caller gives one.
  QString sql = QStringLiteral(
      "SELECT RequestNum AS \"Request No.\", ExamName AS Exam, Result, Unit, NormalValues AS \"Normal Values\", "
      "ResultDate AS \"Result Date\", VerifiedBy AS \"Verified By\" "
      "FROM LABORATORY..tbLabResult WHERE IdNum = ?");
  // Each "?" appended to sql pushes its value in the same order, so placeholders and parameters
  // stay in step.
  db::Params params{idNum.trimmed()};
  if (!chargeSlip.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND ChargeSlip = ?");
    params.push_back(chargeSlip.trimmed());
  }
  if (!requestNum.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND RequestNum = ?");
    params.push_back(requestNum.trimmed());
  }
  // Sorting goes by result date, then request, then exam.
  return conn.query(sql + QStringLiteral(" ORDER BY ResultDate, RequestNum, ExamName"), params);
}
