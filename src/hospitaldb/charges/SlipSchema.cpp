#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Where a drawn slip number is looked for before it is handed out: the
// in- and out-patients' daily bills and the stock card, by reference
// number.
void addSlipNumberChecks(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- The out-patients' daily bill: a charge of an admission ending in "B".
CREATE TABLE BILLING.tbBillOPDailyOut (
  IdNum TEXT COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  Amount REAL,
  TransDate TEXT,
  UserID TEXT COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE
);
CREATE INDEX BILLING.ixOPDailyOutIdNum ON tbBillOPDailyOut(IdNum);
CREATE INDEX BILLING.ixOPDailyOutRefNum ON tbBillOPDailyOut(RefNum);
CREATE INDEX BILLING.ixDailyBillRefNum ON tbBillDailyBill(RefNum);
CREATE INDEX INVENTORY.ixStockCardRefNum ON tbInvStockCard(RefNum);
)sql"));
}

}  // namespace hospitaldb
