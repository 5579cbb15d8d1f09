/*
 * Seeds the pharmacy's demo rows and writes one waiting and one processed department request for a
 * patient. seedPharmacyDemo adds items, stock, company prices, item flags and one issued dose,
 * then calls seedPendingAndProcessedToday with the "PH" revenue. That call writes nothing if
 * either request's item is already on the patient's request log for that revenue. Inserts use ON
 * CONFLICT DO NOTHING or NOT EXISTS, so running again adds no duplicate rows, and the updates set
 * the same flags again.
 */
#include <QDateTime>
#include <algorithm>

#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/pharmacy/DemoRequests.h"

namespace hospitaldb {

// The pharmacy request's demo: tagged items, a company price for the
// company account, a medicine issued and not yet given, one given whole,
// and a pharmacy request still waiting and one processed today.
void seedPharmacyDemo(db::Connection& conn) {
  // Items whose codes are numbers, typed rather than picked: a generic
  // name, a high-alert drug of it with a company price, and a restricted
  // drug out of stock.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationName) "
                              "VALUES (?, 'PARACETAMOL', 'ANALGESICS') ON CONFLICT DO NOTHING"),
               {demo::kTypedGeneric});
  // Placeholders are numbered, so ?3 ties only the drops to the typed generic; the restricted drug
  // has Unrestricted 0 and no generic.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                              "Unrestricted, GenericID, Description, PNF, HighAlert) VALUES "
                              "(?1, 'PARACETAMOL 100MG/ML DROPS', 'PH', 'BOT', 85, 1, ?3, '15ML', 1, 1), "
                              "(?2, 'MORPHINE 10MG/ML AMPULE', 'PH', 'AMP', 60, 0, NULL, NULL, 1, 1) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kTypedMedicine, demo::kRestrictedMedicine, demo::kTypedGeneric});
  // Both items are stocked at location '20', the restricted one with 0 on hand, so it is out of
  // stock.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES "
                              "('20', ?, 40), ('20', ?, 0) ON CONFLICT DO NOTHING"),
               {demo::kTypedMedicine, demo::kRestrictedMedicine});
  // The company price of 70 sits below the selling price of 85 given to the same item above.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) "
                              "VALUES (?, '20', 70) ON CONFLICT DO NOTHING"),
               {demo::kTypedMedicine});
  // These updates only flag items already in tbInvMaster; for an ItemID with no row they change
  // nothing.
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET HighAlert = 1, Refrigerated = 1 WHERE ItemID = ?"),
               {demo::kHighAlertRefrigeratedMedicine});
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET HighAlert = 1 WHERE ItemID = ?"),
               {demo::kHighAlertMedicine});
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Refrigerated = 1 WHERE ItemID = ?"),
               {demo::kRefrigeratedMedicine});
  // The same location '20' as the typed medicine's price, with the amount taken from the demo
  // constant.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) "
                              "VALUES (?, '20', ?) ON CONFLICT DO NOTHING"),
               {demo::kCompanyPricedMedicine, demo::kCompanyPrice});
  // The first baby's vitamin K was issued (the stock card's demo) and not
  // given; the second baby's was given.
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNurse_AdministeredMedicines (IDNum, ItemID, Quantity, "
                     "AdministeredDate, UserID) "
                     "SELECT '2612002', 'M0001', 1, '2026-12-09 15:00:00', 'NURSE' "
                     "WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurse_AdministeredMedicines "
                     "WHERE IDNum = '2612002' AND ItemID = 'M0001')"));

  // Both lines are quantity 1, and the processed one is marked as done by "PHARMACIST".
  seedPendingAndProcessedToday(conn, QStringLiteral("PH"), demo::kPharmacyRequestsPatient,
                               {demo::kPendingMedicine, QStringLiteral("HEPATITIS B VACCINE 0.5ML"), 1},
                               {demo::kProcessedTodayMedicine, QStringLiteral("PROBIOTIC DROPS 5ML"), 1},
                               QStringLiteral("PHARMACIST"));
}

void seedPendingAndProcessedToday(db::Connection& conn, const QString& revenue, const QString& idNum,
                                  const DemoRequestLine& pending, const DemoRequestLine& processed,
                                  const QString& processedBy) {
  // One check covers both items, so the two rows are written together or not at all on a later
  // run.
  if (!conn.query(QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile "
                                 "WHERE IDNum = ? AND RevenueID = ? AND ItemID IN (?, ?) LIMIT 1"),
                  {idNum, revenue, pending.itemId, processed.itemId})
           .empty())
    return;
  // Times come from the connection's clock, so the demo's "today" follows that clock.
  const QDateTime now = conn.clock().now();
  // The request is an hour before now but never before today's midnight: at 14:00 it is 13:00, at
  // 00:30 it is 00:00 the same day.
  const QDateTime requested = std::max(QDateTime(now.date(), QTime(0, 0)), now.addSecs(-3600));
  // Both rows share the request date ?6; the pending row has an empty RecordStatus and no process
  // date, the other 'X', now and processedBy.
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, "
                              "Description, Quantity, RequestDate, RecordStatus, UserID, ProcessDate, ProcessBy) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, '', 'NURSE', NULL, NULL), "
                              "(?1, ?2, ?7, ?8, ?9, ?6, 'X', 'NURSE', ?10, ?11)"),
               {idNum, revenue, pending.itemId, pending.description, pending.quantity, requested, processed.itemId,
                processed.description, processed.quantity, now, processedBy});
}

}  // namespace hospitaldb
