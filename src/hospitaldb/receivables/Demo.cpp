#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The senior citizen of the medical ward, whom the pharmacy discounts, with
// medicines and supplies issued on several slips: two medicines returned
// under one credit memo and a supply under another, each with its remarks in
// the bill-adjustment note (a return's note is positive), and one medicine
// revoked (adjusted). The items
// cover the slip's description rules: with and without a generic name, an
// injectable (classification "I") and a description longer than a slip
// line holds.
void seedReturnsDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO INVENTORY..tbInvClassification (ClassificationCode, Classification) VALUES "
                     "('I', 'INJECTABLE'), ('O', 'ORAL') ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET ClassificationCode = 'I' WHERE ItemID = 'M0005'"));
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET ClassificationCode = 'O' WHERE ItemID = 'M0001'"));
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                              "Unrestricted, Description, SellingPriceOut, AverageCost) VALUES "
                              "(?, 'MULTIVITAMINS WITH IRON SYRUP', 'PH', 'BOT', 1250, 1, ?, 1300, 800) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kLongDescriptionItem, demo::kLongDescription});
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES ('20', ?, 12) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kLongDescriptionItem});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET PharmaSeniorDiscounted = 1 WHERE IdNum = ?"),
               {demo::kPostedItemsPatient});

  // Issues are negative quantities on the stock card, returns and
  // revocations positive; a revocation's amount is negative. Numbered as
  // the other demo rows are, apart from them.
  conn.execute(
      QStringLiteral(
          "INSERT INTO INVENTORY..tbInvStockCard (SequenceNumber, IDNum, HospNum, ItemId, RefNum, LocationID, "
          "RevenueID, TransDate, Quantity, Amount, UserID, TransType, CreditMemo) VALUES "
          "(201, ?1, ?2, 'M0001', 'RX-0101', '20', 'PH', '2026-12-09 18:00:00', -2, 260, 'NURSE', NULL, NULL), "
          "(202, ?1, ?2, 'M0005', 'RX-0101', '20', 'PH', '2026-12-09 18:00:00', -3, 720, 'NURSE', NULL, NULL), "
          "(203, ?1, ?2, ?3, 'RX-0102', '20', 'PH', '2026-12-10 08:15:00', -1, 1250, 'SUPER', NULL, NULL), "
          "(204, ?1, ?2, 'M0003', 'RX-0102', '20', 'PH', '2026-12-10 08:15:00', -1, 460, 'SUPER', NULL, NULL), "
          "(205, ?1, ?2, 'S0001', 'RX-0201', '21', 'CS', '2026-12-10 09:00:00', -10, 120, 'NURSE', NULL, NULL), "
          "(206, ?1, ?2, 'S0004', 'RX-0201', '21', 'CS', '2026-12-10 09:00:00', -1, 950, 'NURSE', NULL, NULL), "
          "(207, ?1, ?2, 'M0005', 'RX-0101', '20', 'PC', '2026-12-11 10:00:00', 1, 240, 'NURSE', 'C', ?4), "
          "(208, ?1, ?2, 'M0001', 'RX-0101', '20', 'PC', '2026-12-11 10:00:00', 1, 130, 'NURSE', 'C', ?4), "
          "(209, ?1, ?2, 'M0003', 'RX-0102', '20', 'PH', '2026-12-11 11:30:00', 1, -460, 'SUPER', 'D', NULL), "
          "(210, ?1, ?2, 'S0001', 'RX-0201', '21', 'CC', '2026-12-11 12:00:00', 4, 48, 'NURSE', 'C', ?5)"),
      {demo::kPostedItemsPatient, demo::kPostedItemsHospNum, demo::kLongDescriptionItem, demo::kMedicineCreditMemo,
       demo::kSupplyCreditMemo});
  conn.execute(
      QStringLiteral("INSERT INTO BILLING..tbBillAdjustInfo (AdjustID, IdNum, RevenueID, ItemID, Amount, Quantity, "
                     "RefNum, Remarks, TransDate) VALUES "
                     "(201, ?1, 'PC', NULL, 370, 2, ?2, ?4, '2026-12-11 10:00:00'), "
                     "(202, ?1, 'CC', NULL, 48, 4, ?3, 'UNUSED, PATIENT IMPROVED', '2026-12-11 12:00:00')"),
      {demo::kPostedItemsPatient, demo::kMedicineCreditMemo, demo::kSupplyCreditMemo,
       demo::kMedicineCreditMemoRemarks});
}

}  // namespace hospitaldb
