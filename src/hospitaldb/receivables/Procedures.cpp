#include "db/Connection.h"
#include "db/ProcedureRegistry.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

namespace {

// Removes one user's staged lines of one credit memo.
db::Recordset eraseCreditMemoLines(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("DELETE FROM INVENTORY..tbPharmaCMPrint WHERE UserID = ? AND IdNum = ? AND RefNum = ?"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2])});
  return {};
}

// Stages one line of a credit memo for its slip.
db::Recordset appendCreditMemoLine(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbPharmaCMPrint (UserID, RefNum, Description, Quantity, Amount, "
                              "ChargeSlip, QtyIssued, IdNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[0]), serverKey(a[1]), a[2], a[3].toDouble(), a[4].toDouble(), serverKey(a[5]), a[6].toInt(),
                serverKey(a[7])});
  return {};
}

// The stock-card lines of one credit memo of the admission (its returns),
// or of one revoked charge slip (its adjustments), in the order they were
// written, with the user who wrote them.
db::Recordset creditMemoPrint(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT s.ItemId AS ItemID, s.Quantity, s.Amount, s.RefNum AS REFNUM, ") +
                        sql::employeeName(QStringLiteral("e")) +
                        QStringLiteral(" AS DispenserName, "
                                       "s.UserID AS Encoder "
                                       "FROM INVENTORY..tbInvStockCard s "
                                       "LEFT JOIN BUILD_FILE..tbEmployee e ON e.EmployeeCode = s.UserID "
                                       "WHERE s.IDNum = ?1 AND ((s.TransType = 'C' AND s.CreditMemo = ?2) "
                                       "OR (s.TransType = 'D' AND s.RefNum = ?2)) "
                                       "ORDER BY s.SequenceNumber"),
                    {serverKey(a[0]), serverKey(a[1])});
}

}  // namespace

void registerReturnsProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("Inventory.dbo.Pharma_EraseCM"), {"@strID", "@strIdNum", "@strRefNum"},
               eraseCreditMemoLines);
  registry.add(QStringLiteral("Inventory.dbo.Pharma_AppendCM"),
               {"@strUserID", "@strRefNum", "@strDescription", "@intQuantity", "@monQuantity", "@strChargeSlip",
                "@intQtyIssued", "@strIdNum"},
               appendCreditMemoLine);
  registry.addReading(QStringLiteral("Inventory.dbo.Pharma_GetCMPrint"), {"@IdNum", "@RefNum"}, creditMemoPrint);
}

}  // namespace hospitaldb
