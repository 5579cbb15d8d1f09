/*
 * Tests clsDrug's item lookups and stock-card writes against a fresh demo hospital database.
 * SearchDrug and Generic.Search fill the Drug state shared by both paths, read through DrugCode,
 * DrugName, Status and Invent. AppendStockCard writes a card row and moves the location's stock,
 * which onHand reads back. The write tests check that it joins a caller's transaction and leaves
 * nothing after a rollback or any failing statement. One server-only test checks that a lookup
 * does not read the whole item table.
 */
#include <gtest/gtest.h>

#include <optional>

#include "components/clsDrug.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "support/FaultSweep.h"
#include "support/TestDatabase.h"

namespace {

namespace demo = hospitaldb::demo;

class DrugObject : public ::testing::Test {
 protected:
  void SetUp() override {
    conn_ = testdb::freshHospital();
    drug_.Connection = conn_.get();
  }

  db::Connection& conn() { return *conn_; }
  // Reads OnHand from the first stock row for the location and item, converted to double.
  double onHand(const char* location, const char* item) {
    return conn()
        .query(QStringLiteral("SELECT OnHand FROM INVENTORY..tbInvStock WHERE LocationID = ? AND ItemID = ?"),
               {location, item})
        .firstValue(QStringLiteral("OnHand"))
        .toDouble();
  }

  std::unique_ptr<db::Connection> conn_;
  clsDrug drug_;
};

// What the object holds after each search of a sequence: a search that
// finds nothing leaves the item of the one before.
TEST_F(DrugObject, ASearchHoldsTheItemItFoundInThatInventory) {
  struct Held {
    const char* code;
    const char* name;
    bool inactive;
    double onHand, priceIn, priceOut, averageCost;
  };
  const Held vitaminK{"M0001", demo::kInStockDrugName, false, 50, 95, 110, 60};
  const Held pump{"S0004", demo::kApostropheSupplyName, false, 3, 950, 950, 570};
  // Steps run in order on one object: padded code and inventory still match, a pharmacy-only drug
  // is not found in the supply inventory, and a miss, such as X9999 or a code carrying quotes,
  // keeps the values of the step before.
  const struct {
    const char* code;
    const char* inventory;
    bool found;
    Held held;
  } steps[] = {
      {demo::kInStockDrug, demo::kPharmacyInventory, true, vitaminK},
      {" m0001 ", " 20 ", true, vitaminK},
      {demo::kInStockDrug, demo::kSupplyInventory, false, vitaminK},  // kept at the pharmacy only
      {demo::kOutOfStockDrug, "20", true, {"M0002", "ERYTHROMYCIN EYE OINTMENT 0.5%", false, 0, 180, 200, 120}},
      {demo::kInactiveDrug, "20", true, {"M0004", "CHLORAMPHENICOL 250MG VIAL", true, 10, 150, 170, 90}},
      {"X9999", "20", false, {"M0004", "CHLORAMPHENICOL 250MG VIAL", true, 10, 150, 170, 90}},
      {demo::kApostropheSupply, demo::kSupplyInventory, true, pump},
      {"S0004' OR '1'='1", "21", false, pump},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.code) + " in " + s.inventory);
    // Every field is compared after every step, found or not, so a miss is shown to change
    // nothing.
    EXPECT_EQ(drug_.Drug.SearchDrug(s.code, s.inventory), s.found);
    EXPECT_EQ(drug_.Drug.DrugCode(), QLatin1String(s.held.code));
    EXPECT_EQ(drug_.Drug.DrugName(), QString::fromUtf8(s.held.name));
    EXPECT_EQ(drug_.Drug.Status(), s.held.inactive);
    EXPECT_EQ(drug_.Drug.Invent.StockOnHand, s.held.onHand);
    EXPECT_EQ(drug_.Drug.Invent.SellingPriceIn, s.held.priceIn);
    EXPECT_EQ(drug_.Drug.Invent.SellingPriceOut, s.held.priceOut);
    EXPECT_EQ(drug_.Drug.Invent.averagecost, s.held.averageCost);
  }
}

TEST_F(DrugObject, TheSearchWithTheAdmissionFindsTheSameItem) {
  // Given the admission number, the search also fills the description and the generic name; the
  // same item is not found at inventory 21.
  ASSERT_TRUE(drug_.Drug.SearchDrug(demo::kInStockDrug, "20", "2612001"));
  EXPECT_EQ(drug_.Drug.Description(), "IM/IV");
  EXPECT_EQ(drug_.Drug.GenericName(), demo::kGenericName);
  EXPECT_EQ(drug_.Drug.Invent.SellingPriceIn, 95);
  EXPECT_FALSE(drug_.Drug.SearchDrug(demo::kInStockDrug, "21", "2612001"));
}

// A generic holds the total stock of its active items in the inventory.
TEST_F(DrugObject, AGenericHoldsTheStockOfItsItems) {
  ASSERT_TRUE(drug_.Drug.SearchDrug(demo::kOutOfStockDrug, "20"));
  // A plain item's code is refused by the generic search, and the item held from the search before
  // stays.
  EXPECT_FALSE(drug_.Drug.Generic.Search(demo::kInStockDrug)) << "an item is no generic";
  EXPECT_EQ(drug_.Drug.DrugCode(), "M0002");

  // A generic search overwrites DrugCode, DrugName, Status and the stock with the generic's, so
  // the object then stands for the generic.
  ASSERT_TRUE(drug_.Drug.Generic.Search(QStringLiteral(" g001 ")));
  EXPECT_EQ(drug_.Drug.Generic.GenericName(), demo::kGenericName);
  EXPECT_EQ(drug_.Drug.Generic.ClassificationName(), demo::kGenericClassification);
  EXPECT_EQ(drug_.Drug.DrugCode(), demo::kGeneric);
  EXPECT_EQ(drug_.Drug.DrugName(), demo::kGenericName);
  EXPECT_FALSE(drug_.Drug.Status());
  EXPECT_EQ(drug_.Drug.Invent.StockOnHand, demo::kGenericOnHand);

  // Marking M0007 inactive drops its stock from the generic's total, leaving the in-stock drug's
  // quantity alone.
  conn().execute(QStringLiteral("UPDATE INVENTORY..tbInvMaster SET Inactive = 1 WHERE ItemID = 'M0007'"));
  ASSERT_TRUE(drug_.Drug.Generic.Search(demo::kGeneric));
  EXPECT_EQ(drug_.Drug.Invent.StockOnHand, demo::kInStockDrugOnHand);
  ASSERT_TRUE(drug_.Drug.Generic.Search(demo::kGeneric, demo::kSupplyInventory));
  // The search still succeeds in the supply inventory, but none of the generic's items is kept
  // there, so the total is 0.
  EXPECT_EQ(drug_.Drug.Invent.StockOnHand, 0) << "none of its items is kept there";
}

// Builds a card line for the in-stock drug at location 20, with Amount = quantity × 95, its
// inpatient price; the table below uses kind D for a revocation and C for a return.
StockCardLine issue(double quantity, const char* kind = "") {
  StockCardLine line;
  line.HospNum = QStringLiteral("26-0001");
  line.IdNum = QStringLiteral("2612001");
  line.ItemCode = QString::fromLatin1(hospitaldb::demo::kInStockDrug);
  line.TransDate = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 5));
  line.RefNum = QStringLiteral("C2001Ñ");
  line.Quantity = quantity;
  line.Amount = quantity * 95;
  line.UserID = QStringLiteral("NURSE");
  line.DosageID = QStringLiteral("BID");
  line.LocationID = QStringLiteral("20");
  line.RoomID = QStringLiteral("NB-101");
  line.RevenueID = line.StockCardRevenueID = QStringLiteral("PH");
  line.Kind = QLatin1String(kind);
  line.PatientType = QStringLiteral("I");
  return line;
}

// An issue takes the quantity out of the location's stock, a revocation
// (negative quantity) and a return put it back; the stock card keeps each
// as a movement of that sign, with no package.
TEST_F(DrugObject, AStockCardLineMovesTheStockOfItsLocation) {
  // Worked trace from 50 on hand: an issue of 2 records -2 and leaves 48, a revocation of -2
  // records +2 and leaves 50, and a return of 1 records +1 and leaves 51.
  const struct {
    const char* what;
    StockCardLine line;
    double movement;
    double onHand;
  } steps[] = {
      {"issue", issue(2), -2, 48},
      {"revocation", issue(-2, "D"), 2, 50},
      {"return", issue(1, "C"), 1, 51},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    drug_.Drug.AppendStockCard(s.line);
    // The newest card row for this admission, item and reference, by highest SequenceNumber, so
    // each step reads its own row.
    const db::Recordset card = conn().query(
        QStringLiteral("SELECT HospNum, Quantity, Amount, TransDate, RevenueID, UserID, DosageID, RoomID, TransType, "
                       "PatientType, PackageID FROM INVENTORY..tbInvStockCard "
                       "WHERE IDNum = ? AND ItemId = ? AND RefNum = ? ORDER BY SequenceNumber DESC LIMIT 1"),
        {"2612001", demo::kInStockDrug, QStringLiteral("C2001Ñ")});
    ASSERT_EQ(card.RecordCount(), 1);
    const auto at = [&](const char* field) { return card.firstValue(QLatin1String(field)); };
    EXPECT_EQ(at("Quantity").toDouble(), s.movement);
    EXPECT_EQ(at("Amount").toDouble(), s.line.Amount);
    // The time given is stored to the second.
    EXPECT_EQ(at("TransDate").toString(), "2026-12-12 09:30:05");
    EXPECT_EQ(at("HospNum").toString() + at("RevenueID").toString() + at("UserID").toString() +
                  at("DosageID").toString() + at("RoomID").toString() + at("PatientType").toString(),
              "26-0001PHNURSEBIDNB-101I");
    EXPECT_EQ(at("TransType").toString(), s.line.Kind);
    // A single line records no package.
    EXPECT_TRUE(at("PackageID").isNull());
    EXPECT_EQ(onHand("20", demo::kInStockDrug), s.onHand);
  }
}

// Inside the open transaction the stock already reads 47; after the rollback the whole database
// snapshot must equal the one taken before.
TEST_F(DrugObject, AStockCardLineOfARolledBackSaveLeavesNothing) {
  const QStringList before = snapshotDatabase(conn());
  {
    db::Transaction tx(conn());
    drug_.Drug.AppendStockCard(issue(3));
    EXPECT_EQ(onHand("20", demo::kInStockDrug), 47);
    tx.rollback();
  }
  EXPECT_EQ(snapshotDatabase(conn()), before);
}

// The line and the stock move together or not at all, inside the caller's
// transaction as alone.
TEST_F(DrugObject, AFailingStockCardLineLeavesNothing) {
  // Runs once on its own and once inside a caller's transaction that commits.
  for (const bool callerHoldsATransaction : {false, true}) {
    SCOPED_TRACE(callerHoldsATransaction);
    std::optional<QString> failure;
    // The reset clears the captured failure before each run, and the per-failure check requires
    // that a db::Error reached the catch; afterwards no failures may be reported, over at least
    // two statements.
    const FaultSweepResult sweep = sweepFaults(
        conn(), [&] { failure.reset(); },
        [&] {
          try {
            if (!callerHoldsATransaction) {
              drug_.Drug.AppendStockCard(issue(1));
              return;
            }
            db::Transaction tx(conn());
            drug_.Drug.AppendStockCard(issue(1));
            tx.commit();
          } catch (const db::Error& e) {
            failure = e.message();
          }
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_TRUE(failure.has_value()) << "the failure reaches the caller";
        });
    EXPECT_TRUE(sweep.failures.isEmpty()) << sweep.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(sweep.statements, 2);
  }
  // 48 is 50 less one unit for each of the two passes, so the runs with a failing statement moved
  // no stock.
  EXPECT_EQ(onHand("20", demo::kInStockDrug), 48);
}

// A hospital's catalogue holds thousands of items, and a save looks up
// each of its lines: the server's plan must reach the item through the
// catalogue's key, not read the catalogue through. What it read is the
// server's own count for the lookup's transaction.
TEST_F(DrugObject, ALookupInALargeCatalogueReadsOnlyItsItem) {
  // Skipped off the server, because the check reads the server's own table statistics.
  if (!testdb::onServer()) GTEST_SKIP() << "the server's plans";
  {
    db::Transaction tx(conn());
    // 3000 items, C00000 to C02999, each stocked 5 at location 20 and committed, so ANALYZE sees
    // them.
    for (int i = 0; i < 3000; ++i) {
      const QString code = QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
      conn().execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, "
                                    "SellingPrice) VALUES (?, ?, 'PH', 'TAB', 10)"),
                     {code, QStringLiteral("CATALOGUE ITEM %1").arg(i)});
      conn().execute(
          QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES ('20', ?, 5)"), {code});
    }
    tx.commit();
  }
  conn().execute(QStringLiteral("ANALYZE INVENTORY..tbInvMaster"));
  conn().execute(QStringLiteral("ANALYZE INVENTORY..tbInvStock"));
  // seq_scan in pg_stat_xact_user_tables counts whole-table scans within the current transaction;
  // the table name is lower case because unquoted names fold to it.
  const auto wholeReads = [&] {
    return conn()
        .query(QStringLiteral("SELECT seq_scan AS N FROM pg_stat_xact_user_tables WHERE relname = 'tbinvmaster'"))
        .firstValue(QStringLiteral("N"))
        .toInt();
  };
  // Wrapping the lookup in one transaction makes both counter reads cover the same transaction;
  // the rollback then discards it.
  conn().beginTrans();
  const int before = wholeReads();
  // The lower-case code still finds item C01234, the item named 1234.
  const bool found = drug_.Drug.SearchDrug(QStringLiteral("c01234"), demo::kPharmacyInventory);
  const int after = wholeReads();
  conn().rollbackTrans();
  EXPECT_TRUE(found);
  EXPECT_EQ(drug_.Drug.DrugName(), QLatin1String("CATALOGUE ITEM 1234"));
  EXPECT_EQ(after, before) << "the lookup read the catalogue whole";
}

TEST_F(DrugObject, WithoutAConnectionASearchFails) {
  // A clsDrug never given a Connection throws db::Error on search instead of returning false.
  clsDrug none;
  EXPECT_THROW(none.Drug.SearchDrug(demo::kInStockDrug, "20"), db::Error);
}

}  // namespace
