/*
 * Seeds central supply's request demo at location '21': four supply items, their stock, one
 * company price and a cash-basis flag, then one pending and one processed-today request through
 * seedPendingAndProcessedToday. Each insert uses ON CONFLICT DO NOTHING, so seeding again leaves
 * existing rows as they are.
 */
#include <QDateTime>
#include <algorithm>

#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/pharmacy/DemoRequests.h"

namespace hospitaldb {

// Central supply's request demo: supplies with typed codes in stock, out
// of stock, inactive and restricted, a company price, a supply request
// still waiting and one processed today, and a patient held on cash basis
// for central supply.
void seedSupplyRequestDemo(db::Connection& conn) {
  // The numbered placeholders bind by position in the list: ?1 to ?4 are the four item codes, ?5
  // the typed supply's name and ?6 its price. The restricted item is the only row with
  // Unrestricted 0.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                              "Unrestricted) VALUES (?1, ?5, 'CS', 'PC', ?6, 1), "
                              "(?2, 'SURGICAL GLOVES 6.5', 'CS', 'PAIR', 30, 1), "
                              "(?3, 'PAPER TAPE 1 INCH', 'CS', 'ROLL', 45, 1), "
                              "(?4, 'IV CANNULA G24', 'CS', 'PC', 80, 0) ON CONFLICT DO NOTHING"),
               {demo::kTypedSupply, demo::kOutOfStockSupply, demo::kInactiveSupply, demo::kRestrictedSupply,
                demo::kTypedSupplyName, demo::kTypedSupplyPrice});
  // A separate update sets the flag even when the item's row already existed and the insert above
  // skipped it.
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Inactive = 1 WHERE ItemID = ?"),
               {demo::kInactiveSupply});
  // Plain placeholders bind in list order: the typed supply gets kTypedSupplyOnHand, the
  // out-of-stock supply 0, the inactive one 10 and the restricted one 20.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES "
                              "('21', ?, ?), ('21', ?, 0), ('21', ?, 10), ('21', ?, 20) ON CONFLICT DO NOTHING"),
               {demo::kTypedSupply, demo::kTypedSupplyOnHand, demo::kOutOfStockSupply, demo::kInactiveSupply,
                demo::kRestrictedSupply});
  // Only the typed supply gets a company price, so getCompanyPrice returns no row for the other
  // three.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) "
                              "VALUES (?, '21', ?) ON CONFLICT DO NOTHING"),
               {demo::kTypedSupply, demo::kSupplyCompanyPrice});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IdNum = ?"),
               {demo::kSupplyCashBasisPatient});

  // Both requests are under revenue "CS" for the same patient: the pending one for 2 and the
  // processed one for 10.
  seedPendingAndProcessedToday(conn, QStringLiteral("CS"), demo::kSupplyRequestsPatient,
                               {demo::kPendingSupply, QStringLiteral("COTTON BALLS"), 2},
                               {demo::kProcessedTodaySupply, QStringLiteral("DIAPER NEWBORN"), 10},
                               QStringLiteral("CSR"));
}

}  // namespace hospitaldb
