/*
 * Works out, per charge slip and item, what an admission may still return. The stock card's issue
 * totals come first; posted returns and pending return requests are then summed into hashes keyed
 * by issueKey and subtracted. The medicines flag picks revenue codes PH/PC, or CS/CC for supplies.
 */
#include "components/modIssuedMedicinesQueries.h"

#include <QHash>

#include "db/Connection.h"

namespace {

// Keys compare as the server compares them: case and trailing blanks do
// not count.
QString issueKey(const db::Value& slip, const db::Value& item) {
  // The 0x1f separator keeps slip "AB" with item "C" apart from "A" with "BC". Trimming and
  // upper-casing make "ab " and "AB" one key.
  return slip.toString().trimmed().toUpper() + QChar(0x1f) + item.toString().trimmed().toUpper();
}

QHash<QString, double> quantities(const db::Recordset& rs) {
  QHash<QString, double> byIssue;
  // Columns 0 to 2 must be slip, item and quantity. Rows that fall on one key after folding are
  // added together, not overwritten.
  for (int i = 0; i < rs.RecordCount(); ++i) byIssue[issueKey(rs.at(i, 0), rs.at(i, 1))] += rs.at(i, 2).toDouble();
  return byIssue;
}

}  // namespace

db::Recordset IssuedItems(db::Connection& conn, const QString& idNum, bool medicines, const QString& chargeSlip) {
  const QString issueRevenue = medicines ? QStringLiteral("PH") : QStringLiteral("CS");
  const QString returnRevenue = medicines ? QStringLiteral("PC") : QStringLiteral("CC");
  const QString id = idNum.trimmed();
  // Issues are kept negative on the stock card, revocations positive.
  const db::Recordset issued = conn.query(
      QStringLiteral("SELECT s.RefNum, s.ItemId, -SUM(s.Quantity) AS Issued, MAX(m.ItemName) AS ItemName, "
                     "MAX(m.Description) AS Description "
                     "FROM INVENTORY..tbInvStockCard s LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = s.ItemId "
                     "WHERE s.IDNum = ? AND s.RevenueID = ? "
                     "AND (s.TransType IS NULL OR s.TransType = '' OR s.TransType = 'D') "
                     "GROUP BY s.RefNum, s.ItemId ORDER BY s.RefNum, s.ItemId"),
      {id, issueRevenue});
  // Posted returns carry the return revenue code and TransType 'C'.
  const QHash<QString, double> returned = quantities(
      conn.query(QStringLiteral("SELECT RefNum, ItemId, SUM(Quantity) AS Returned FROM INVENTORY..tbInvStockCard "
                                "WHERE IDNum = ? AND RevenueID = ? AND TransType = 'C' GROUP BY RefNum, ItemId"),
                 {id, returnRevenue}));
  // Only requests whose RecordStatus is null or blank count as pending.
  const QHash<QString, double> pending = quantities(conn.query(
      QStringLiteral("SELECT ChargeSlip, ItemID, SUM(QtyReturned) AS Pending FROM INVENTORY..TBPHARMACOMMUNICATION "
                     "WHERE IDNUM = ? AND RevenueID = ? AND (RecordStatus IS NULL OR RecordStatus = '') "
                     "GROUP BY ChargeSlip, ItemID"),
      {id, returnRevenue}));
  db::Recordset list({QStringLiteral("ChargeSlip"), QStringLiteral("Code"), QStringLiteral("ItemName"),
                      QStringLiteral("Description"), QStringLiteral("Issued"), QStringLiteral("Returnable")});
  // A blank slip after trimming lists every slip; otherwise slips compare trimmed and
  // case-insensitively, as the keys do.
  const QString slip = chargeSlip.trimmed().toUpper();
  for (int i = 0; i < issued.RecordCount(); ++i) {
    const db::Row r = issued.row(i);
    if (!slip.isEmpty() && r["RefNum"].toString().trimmed().toUpper() != slip) continue;
    const QString key = issueKey(r["RefNum"], r["ItemId"]);
    // QHash::value gives 0 for a key with no returns. Example: 10 issued, 3 returned and 2 pending
    // leave 5.
    const double left = r["Issued"].toDouble() - returned.value(key) - pending.value(key);
    if (left <= 0) continue;
    // Issued keeps the full issued total; only Returnable has the returns taken off.
    list.addRow({r["RefNum"].toString().trimmed(), r["ItemId"].toString().trimmed(), r["ItemName"], r["Description"],
                 r["Issued"].toDouble(), left});
  }
  return list;
}
