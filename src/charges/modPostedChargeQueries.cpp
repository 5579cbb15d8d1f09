/*
 * Reads use the shared connection, while the writes and the remaining-total check take the
 * caller's connection so they share its transaction. Each write either answers through execute's
 * affected-row count or answers nothing.
 */
#include "charges/modPostedChargeQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset ListAllNURCharges(const QString& hospNum, const QString& idNum, const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..List_All_NURCharges"), {hospNum, idNum, stationId});
}

std::optional<double> RemainingTotal(db::Connection& conn, const QString& idNum, const QString& itemId,
                                     const QString& slip, const QString& revenueId) {
  const db::Recordset rs =
      conn.call(QStringLiteral("STATION..sp_VerifyNurse_Charges"), {idNum, itemId, slip, revenueId});
  // An empty result means there is no such line; a line whose remainder is 0 still answers 0, not
  // nothing.
  if (rs.empty()) return std::nullopt;
  return rs.firstValue(QStringLiteral("Amount")).toDouble();
}

QDateTime AccountBillingDate(const QString& idNum) {
  // The number is trimmed and the test ignores case, so " 123b" counts as a visit.
  const bool visit = idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
  const QString sql = visit ? QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?")
                            : QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbPatient WHERE IdNum = ?");
  const db::Value date = sqlConnection().query(sql, {idNum.trimmed()}).firstValue(QStringLiteral("BillingDate"));
  const QDateTime at = date.toDateTime();
  // The server's zero dates are no billing date.
  const bool zero = at.time() == QTime(0, 0) && (at.date() == QDate(1900, 1, 1) || at.date() == QDate(1899, 12, 30));
  return at.isValid() && !zero ? at : QDateTime();
}

void UpdateCharging(db::Connection& conn, const ChargeRevocation& r) {
  // The fifteen arguments follow the struct's field order and the procedure reads them by
  // position, so both must change together.
  conn.call(QStringLiteral("STATION..Nurse_UpdateCharging"),
            {r.hospNum, r.idNum, r.itemId, r.amount, r.quantity, r.revokedAt, r.revenueId, r.userId, r.patientType,
             r.debitCredit, r.roomId, r.slip, r.arCode, r.supervisorId, r.remarks});
}

bool CloseTankOfRevokedLine(db::Connection& conn, const QString& idNum, const QString& slip, const QString& userId) {
  // The Status = 1 filter makes a second close a no-op that answers false; unlike CloseTank, the
  // closing time is the server's GETDATE().
  return conn.execute(QStringLiteral("UPDATE STATION..tbOpenCloseTank SET Status = 0, ClosingTime = GETDATE(), "
                                     "CloseBy = ? WHERE IDNum = ? AND RefNum = ? AND Status = 1"),
                      {userId, idNum, slip}) > 0;
}

void ComputePipeOxygen(db::Connection& conn, const QString& idNum) {
  conn.call(QStringLiteral("STATION..Nurse_ComputePipeOxygen"), {idNum});
}

bool CloseTank(db::Connection& conn, const QString& idNum, const QString& slip, const QString& userId,
               const QDateTime& closedAt) {
  return conn.execute(QStringLiteral("UPDATE STATION..tbOpenCloseTank SET CloseBy = ?, Status = 0, ClosingTime = ? "
                                     "WHERE IDNum = ? AND RefNum = ? AND Status = 1"),
                      {userId, closedAt, idNum, slip}) > 0;
}
