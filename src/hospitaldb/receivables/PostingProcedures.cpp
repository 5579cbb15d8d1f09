#include <cmath>

#include "db/Connection.h"
#include "db/ProcedureRegistry.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

namespace {

// The unit amount an item was issued at on a charge slip: the first issue
// line's amount over its quantity. No row when it was not issued there.
db::Recordset actualAmount(db::Connection& conn, const db::Params& a) {
  const db::Recordset rs = conn.query(QStringLiteral("SELECT Amount, Quantity FROM INVENTORY..tbInvStockCard "
                                                     "WHERE RefNum = ? AND ItemId = ? "
                                                     "AND (TransType IS NULL OR TransType = '') "
                                                     "ORDER BY SequenceNumber LIMIT 1"),
                                      {serverKey(a[0]), serverKey(a[1])});
  db::Recordset amount({QStringLiteral("Amount")});
  if (rs.empty()) return amount;
  const double quantity = std::abs(rs.at(0, 1).toDouble());
  amount.addRow({quantity > 0 ? std::abs(rs.at(0, 0).toDouble()) / quantity : 0.0});
  return amount;
}

// One returned line for the pharmacy. A line already posted on the stock
// card under its credit memo is recorded as posted ('P'); otherwise it is a
// return request the pharmacy has still to take up (an empty status).
db::Recordset saveCommunication(db::Connection& conn, const db::Params& a) {
  const QString creditMemo = serverKey(a[8]);
  const bool posted = !conn.query(QStringLiteral("SELECT IDNum FROM INVENTORY..tbInvStockCard "
                                                 "WHERE CreditMemo = ? AND ItemId = ? AND RefNum = ? LIMIT 1"),
                                  {creditMemo, serverKey(a[3]), serverKey(a[7])})
                           .empty();
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (HospNum, IDNUM, RevenueID, ItemID, "
                              "QtyIssued, QtyReturned, Amount, ChargeSlip, CreditMemo, Blank10, UserID, StationID, "
                              "Remarks, RequestDate, RecordStatus) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), serverKey(a[3]), a[4].toDouble(), a[5].toDouble(),
                a[6].toDouble(), serverKey(a[7]), creditMemo, a[9], serverKey(a[10]), serverKey(a[11]),
                a.size() > 12 ? a[12] : db::Value(), posted ? QStringLiteral("P") : QString()});
  return {};
}

// The admission's return requests for the pharmacy (not the lines posted
// directly), oldest first, with the status the ward reads.
db::Recordset pendingReturnedItems(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT c.RequestDate AS \"Date/Time Requested\", c.ChargeSlip AS \"Ref. No.\", "
                                   "c.ItemID AS Code, TRIM(IFNULL(m.ItemName, '') || ' ' || IFNULL(m.Description, '')) "
                                   "AS Description, c.QtyReturned AS Qty, c.Amount AS \"Net Amount\", "
                                   "CASE WHEN c.RecordStatus IS NULL OR c.RecordStatus = '' THEN 'PENDING' "
                                   "WHEN c.RecordStatus = 'R' THEN 'REVOKED' ELSE 'RECEIVED' END AS Status, "
                                   "c.CreditMemo AS \"Credit Memo\" "
                                   "FROM INVENTORY..TBPHARMACOMMUNICATION c "
                                   "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = c.ItemID "
                                   "WHERE c.IDNUM = ? AND (c.RecordStatus IS NULL OR c.RecordStatus <> 'P') "
                                   "ORDER BY c.RequestID"),
                    {serverKey(a[0])});
}

}  // namespace

void registerReturnPostingProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("INVENTORY.dbo.Pharma_GetActualAmount"), {"@ChargeSlip", "@ItemID"}, actualAmount);
  registry.add(QStringLiteral("STATION.dbo.sp_Nurse_Save_CreditMemo_CommunicationFile"),
               {"@HospNum", "@IdNum", "@RevenueID", "@ItemID", "@QtyIssued", "@QtyReturned", "@Amount", "@ChargeSlip",
                "@CreditMemo", "@Blank", "@UserID", "@StationID", "@Remarks"},
               saveCommunication);
  registry.addReading(QStringLiteral("STATION.dbo.LoadPendingReturnedItems"), {"@IdNum"}, pendingReturnedItems);
}

}  // namespace hospitaldb
