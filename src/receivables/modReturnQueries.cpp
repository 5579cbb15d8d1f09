/*
 * Holds the returns window's reads and writes, each run on the connection the caller passes so
 * several can share one transaction. The reads check for a waiting request, find the unit amount
 * an item was issued at, and test whether a credit-memo number is already on the stock card. The
 * writes re-stamp the ward's log book, store the pharmacy communication line, copy the reason onto
 * the stock card, and revoke a request that is still pending.
 */
#include "receivables/modReturnQueries.h"

#include "db/Connection.h"
#include "receivables/ReturnFormats.h"

bool HasPendingReturnRequest(db::Connection& conn, const QString& idNum, const QString& chargeSlip,
                             const QString& itemCode) {
  // An empty or null RecordStatus marks a request the pharmacy has not taken up yet; LIMIT 1
  // because only existence counts.
  return !conn.query(QStringLiteral("SELECT 1 AS Pending FROM INVENTORY..TBPHARMACOMMUNICATION "
                                    "WHERE IDNUM = ? AND ChargeSlip = ? AND ItemID = ? "
                                    "AND (RecordStatus IS NULL OR RecordStatus = '') LIMIT 1"),
                     {idNum.trimmed(), chargeSlip.trimmed(), itemCode.trimmed()})
              .empty();
}

QString GetActualAmount(db::Connection& conn, const QString& chargeSlip, const QString& itemCode) {
  const db::Recordset rs =
      conn.call(QStringLiteral("INVENTORY..Pharma_GetActualAmount"), {chargeSlip.trimmed(), itemCode.trimmed()});
  // No row means the item was not issued on that slip, shown as the text "0" like a zero amount.
  if (rs.empty()) return QStringLiteral("0");
  const double amount = rs.firstValue(QStringLiteral("Amount")).toDouble();
  // The grid's text, e.g. 12.5 shows as "12.5" and 12 as "12".
  return FormatHashDecimals(amount);
}

bool IsCreditMemoUsed(db::Connection& conn, const QString& number) {
  return !conn.query(QStringLiteral("SELECT IDNum FROM INVENTORY..tbInvStockCard WHERE CreditMemo = ? LIMIT 1"),
                     {number.trimmed()})
              .empty();
}

void RestampLogBook(db::Connection& conn, const QString& stationId, const QString& idNum, const QString& revenue,
                    const QString& itemCode, const QString& chargeSlip) {
  // Only rows matching all four keys move to the station; revenue goes as given, untrimmed.
  conn.execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET StationID = ? "
                              "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? AND ReferenceNum = ?"),
               {stationId.trimmed(), idNum.trimmed(), revenue, itemCode.trimmed(), chargeSlip.trimmed()});
}

void SaveCreditMemoCommunication(db::Connection& conn, const ReturnLine& line, bool withReason) {
  // The values are positional and must match the procedure's parameter order; the empty QString
  // fills the tenth slot.
  db::Params args = {line.hospNum, line.idNum,      line.revenue,    line.code, line.qtyIssued, line.qtyReturned,
                     line.amount,  line.chargeSlip, line.creditMemo, QString(), line.userId,    line.stationId};
  // The reason goes only when withReason is set, so the call sends twelve values otherwise.
  if (withReason) args.push_back(line.reason.trimmed());
  conn.call(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"), args);
}

void SetCreditMemoRemarks(db::Connection& conn, const QString& creditMemo, const QString& reason) {
  // Every stock-card line carrying this credit memo gets the same remark.
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET Remarks = ? WHERE CreditMemo = ?"),
               {reason.trimmed(), creditMemo.trimmed()});
}

db::Recordset LoadPendingReturnedItems(db::Connection& conn, const QString& idNum) {
  return conn.call(QStringLiteral("STATION..LoadPendingReturnedItems"), {idNum});
}

bool RevokeReturnRequest(db::Connection& conn, const QString& idNum, const QString& chargeSlip, const QString& itemCode,
                         const QString& creditMemo) {
  // The status test in the WHERE leaves a request the pharmacy already took up, or one already
  // revoked, untouched. The affected-row count then tells the caller whether this call revoked it;
  // idNum is compared as given, untrimmed.
  return conn.execute(QStringLiteral("UPDATE INVENTORY..TBPHARMACOMMUNICATION SET RecordStatus = 'R' "
                                     "WHERE IDNUM = ? AND ChargeSlip = ? AND ItemID = ? AND CreditMemo = ? "
                                     "AND (RecordStatus IS NULL OR RecordStatus = '')"),
                      {idNum, chargeSlip.trimmed(), itemCode.trimmed(), creditMemo.trimmed()}) > 0;
}
