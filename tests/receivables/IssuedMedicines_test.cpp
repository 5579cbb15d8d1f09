// What an admission may give back: the drug object's issued quantity and
// credit-memo counter, and the issued-items lists the returns window picks
// from.
#include <gtest/gtest.h>

#include <QSet>

#include "components/clsDrug.h"
#include "components/clsIssuedMedicines.h"
#include "components/modIssuedMedicinesQueries.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "support/AtOnce.h"
#include "support/TestDatabase.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

class IssuedItemsTest : public UiTest {
 protected:
  // Each test starts from a fresh demo hospital database, and both objects under test are pointed
  // at that one connection, which conn_ owns and keeps alive for the whole test.
  void SetUp() override {
    UiTest::SetUp();
    conn_ = testdb::freshHospital();
    drug_.Connection = conn_.get();
    issued_.Connection = conn_.get();
  }

  db::Connection& conn() { return *conn_; }
  // A return request for the pharmacy, pending unless a status is given.
  void request(const char* slip, const char* item, double qty, const char* status = "") {
    // Every request is filed for the demo admission under revenue 'PC'. Omitting the status leaves
    // the request pending, so it counts against what can still be returned.
    conn().execute(QStringLiteral("INSERT INTO INVENTORY..TBPHARMACOMMUNICATION (IDNUM, RevenueID, ItemID, "
                                  "QtyReturned, ChargeSlip, RecordStatus) VALUES (?, 'PC', ?, ?, ?, ?)"),
                   {demo::kPostedItemsPatient, item, qty, slip, QString::fromLatin1(status)});
  }
  // Each record becomes "slip item issued/returnable" from columns 0, 1, 4 and 5. For example,
  // "RX-0101 M0005 3/2" means 3 were issued and 2 can still come back.
  QStringList rows(const db::Recordset& rs) {
    QStringList out;
    for (int i = 0; i < rs.RecordCount(); ++i)
      out << QStringLiteral("%1 %2 %3/%4")
                 .arg(rs.at(i, 0).toString(), rs.at(i, 1).toString())
                 .arg(rs.at(i, 4).toDouble())
                 .arg(rs.at(i, 5).toDouble());
    return out;
  }

  std::unique_ptr<db::Connection> conn_;
  clsDrug drug_;
  clsIssuedMedicines issued_;
};

// The demo admission has two slips of medicines, part of one already
// returned and one item revoked, and one slip of supplies.
TEST_F(IssuedItemsTest, TheListHoldsWhatIsStillReturnableBySlip) {
  const QString longItem = QString::fromLatin1(demo::kLongDescriptionItem);
  // Passing true lists medicines and false lists supplies. M0003 is absent because it was revoked,
  // not because its quantity is zero.
  EXPECT_EQ(rows(IssuedItems(conn(), demo::kPostedItemsPatient, true)),
            (QStringList{"RX-0101 M0001 2/1", "RX-0101 M0005 3/2", QStringLiteral("RX-0102 %1 1/1").arg(longItem)}))
      << "M0003 of RX-0102 was revoked";
  EXPECT_EQ(rows(IssuedItems(conn(), demo::kPostedItemsPatient, false)), (QStringList{"RX-0201 S0001 10/6"}))
      << "S0004's one piece waits in a return request";
  // The patient id arrives with its spaces trimmed, and the slip filter "rx-0102 " still matches
  // RX-0102, despite the different case and the trailing space.
  EXPECT_EQ(rows(IssuedItems(conn(), QStringLiteral(" %1 ").arg(demo::kPostedItemsPatient).trimmed(), true,
                             QStringLiteral("rx-0102 "))),
            (QStringList{QStringLiteral("RX-0102 %1 1/1").arg(longItem)}));
  // An id carrying quotes and an OR clause must match no admission at all, rather than widening
  // the list.
  EXPECT_TRUE(IssuedItems(conn(), QStringLiteral("2612013' OR '1'='1"), true).empty());

  // Pending requests count against the issue; revoked or taken ones do not.
  request("RX-0101", "M0005", 1);
  // Requests with status "R" or "P" leave M0005 at 2 returnable. Only the pending one lowers it to
  // 1.
  request("RX-0101", "M0005", 1, "R");
  request("RX-0101", "M0005", 1, "P");
  // M0001 had 1 returnable, so a pending request of 1 leaves 0, and the row drops out of the list.
  request("RX-0101", "M0001", 1);
  EXPECT_EQ(rows(IssuedItems(conn(), demo::kPostedItemsPatient, true)),
            (QStringList{"RX-0101 M0005 3/1", QStringLiteral("RX-0102 %1 1/1").arg(longItem)}))
      << "M0001 has nothing left to give back";
}

// The issued total ignores returns and requests. S0001 gives 10 here but only 6 returnable in the
// list. Item codes match regardless of spaces and case. An unknown item, an empty code or an
// unknown admission each give 0.
TEST_F(IssuedItemsTest, QuantityIssuedIsWhatTheAdmissionHoldsOverEverySlip) {
  const struct {
    const char* idNum;
    const char* item;
    double issued;
  } cases[] = {
      {demo::kPostedItemsPatient, "M0001", 2},  {demo::kPostedItemsPatient, " m0005 ", 3},
      {demo::kPostedItemsPatient, "M0003", 0},  // revoked
      {demo::kPostedItemsPatient, "S0001", 10}, {demo::kPostedItemsPatient, "X9999", 0},
      {demo::kPostedItemsPatient, "", 0},       {"0000000", "M0001", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.idNum) + "/" + c.item);
    EXPECT_EQ(drug_.Drug.QuantityIssued(c.idNum, c.item), c.issued);
  }
}

TEST_F(IssuedItemsTest, APickSetsTheSlipAndWhatIsReturnable) {
  issued_.DrugsORCSR = false;
  // The handler is registered before the call that opens the search window, so it runs when that
  // window appears.
  ui::Modal::onNext(QStringLiteral("frmCodeSearch"), [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdList");
    // The grid has a header row plus S0001 only. S0004 is left out because its single returnable
    // piece already waits in a request.
    ASSERT_EQ(grid->Rows(), 2) << "the supply not waiting in a request";
    grid->setRow(1);
    clickButton(w, "cmdSelect");
  });
  // The pick returns the item code and also records the slip and the returnable count (6, not the
  // 10 issued).
  EXPECT_EQ(issued_.ListIssuedbyDrugs(demo::kPostedItemsPatient, QStringLiteral("List of Issued Supplies")),
            QStringLiteral("S0001"));
  EXPECT_EQ(issued_.Chargeslip(), QStringLiteral("RX-0201"));
  EXPECT_EQ(issued_.IssuedQuantity(), 6);

  // Closed without a pick: nothing picked, the last pick kept.
  issued_.DrugsORCSR = true;
  ui::Modal::onNext(QStringLiteral("frmCodeSearch"), [](QWidget& w) { clickButton(w, "cmdCancel"); });
  // Cancelling returns an empty code and leaves the slip and quantity from the earlier pick
  // untouched.
  EXPECT_EQ(issued_.ShowList(demo::kPostedItemsPatient, QStringLiteral("RX-0102"), nullptr), QString());
  EXPECT_EQ(issued_.Chargeslip(), QStringLiteral("RX-0201"));
  EXPECT_EQ(issued_.IssuedQuantity(), 6);
}

TEST_F(IssuedItemsTest, TheCounterSkipsNumbersAlreadyOnTheStockCard) {
  const QString first = drug_.Drug.Chargeslip.CurrentCreditMemo();
  const qint64 n = first.toLongLong();
  // Stock card row 201 is given the number n+1, so the counter has to step over it.
  conn().execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET CreditMemo = ? WHERE SequenceNumber = 201"),
                 {QString::number(n + 1)});
  // The first take yields n. The second skips n+1, already on the stock card, and yields n+2,
  // which leaves n+3 as current. UpdateCreditMemo then advances the counter to n+4.
  EXPECT_EQ(drug_.Drug.Chargeslip.TakeCreditMemo(), first);
  EXPECT_EQ(drug_.Drug.Chargeslip.TakeCreditMemo(), QString::number(n + 2));
  EXPECT_EQ(drug_.Drug.Chargeslip.CurrentCreditMemo(), QString::number(n + 3));
  drug_.Drug.Chargeslip.UpdateCreditMemo();
  EXPECT_EQ(drug_.Drug.Chargeslip.CurrentCreditMemo(), QString::number(n + 4));
  {
    // The transaction is never committed, so leaving this scope undoes the take.
    db::Transaction tx(conn());
    drug_.Drug.Chargeslip.TakeCreditMemo();
  }
  EXPECT_EQ(drug_.Drug.Chargeslip.CurrentCreditMemo(), QString::number(n + 4)) << "a rollback gives it back";
}

TEST(CreditMemoCounterAtOnce, TwoWorkstationsNeverShareANumber) {
  const testdb::Location hospital;
  constexpr int kTakes = 20;
  QStringList numbers[2];
  // Both workers take numbers inside committed transactions. Worker i writes only to numbers[i],
  // so the two lists are never written by both.
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    clsDrug drug;
    drug.Connection = &c;
    for (int n = 0; n < kTakes; ++n) {
      db::Transaction tx(c);
      numbers[i] << drug.Drug.Chargeslip.TakeCreditMemo();
      tx.commit();
    }
  });
  ASSERT_EQ(errors, (std::vector<QString>{"", ""}));
  QSet<QString> all(numbers[0].cbegin(), numbers[0].cend());
  all.unite(QSet<QString>(numbers[1].cbegin(), numbers[1].cend()));
  // Any duplicate, whether within one workstation or across the two, would shrink the union below
  // 40.
  EXPECT_EQ(all.size(), 2 * kTakes);
}

}  // namespace
