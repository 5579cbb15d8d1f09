#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <ctime>

#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"
#include "support/TestDatabase.h"

namespace {

db::Recordset checkAccess(db::Connection& c, const QString& user, const QString& code, const QString& dept) {
  return c.call("Station..sp_Check_User_Department_Access", {user, ScrambleAccessCode(code), dept});
}

TEST(HospitalDb, DemoUsersAreAcceptedOnlyWithTheirCodeAndDepartment) {
  auto c = hospitaldb::openInMemory();
  const db::Recordset ok = checkAccess(*c, "SUPER", "super123", "TAVO");
  ASSERT_EQ(ok.RecordCount(), 1);
  EXPECT_EQ(ok.first()["Lastname"].toString(), "REYES");
  EXPECT_EQ(ok.first()["FirstName"].toString(), "ANGELA");
  EXPECT_EQ(ok.first()["MiddleName"].toString(), "LIM");
  EXPECT_EQ(checkAccess(*c, "super", "super123", "tavo").RecordCount(), 1) << "codes compare without case";
  EXPECT_EQ(checkAccess(*c, "super ", "super123", "tavo").first()["EmployeeCode"].toString(), "SUPER")
      << "the user's code as the table holds it, for the caller to record";
  EXPECT_TRUE(checkAccess(*c, "SUPER", "SUPER123", "TAVO").empty());
  EXPECT_TRUE(checkAccess(*c, "SUPER", "", "TAVO").empty());
  EXPECT_TRUE(checkAccess(*c, "SUPER", "super123", "PHARM").empty());
  EXPECT_TRUE(checkAccess(*c, "NOBODY", "super123", "TAVO").empty());
}

TEST(HospitalDb, AccessCodesAreNeverStoredInTheClearOrScrambled) {
  auto c = hospitaldb::openInMemory();
  const db::Recordset rs = c->query("SELECT * FROM BUILD_FILE..tbEmployee");
  ASSERT_GE(rs.RecordCount(), 4);
  for (const hospitaldb::demo::User& u : hospitaldb::demo::users()) {
    for (const db::Row row : rs)
      for (int col = 0; col < rs.FieldCount(); ++col) {
        const QString v = row[col].toString();
        EXPECT_FALSE(v.contains(u.accessCode, Qt::CaseInsensitive));
        EXPECT_FALSE(v.contains(ScrambleAccessCode(u.accessCode)));
      }
  }
}

TEST(HospitalDb, FreshTestHospitalIsQuickToBuild) {
#ifdef NURSERY_SANITIZED
  GTEST_SKIP() << "timing is not measured under the sanitizers";
#endif
  hospitaldb::openInMemory();  // the demo users' hashes are derived once per run
  // Processor time, so a busy machine running other suites does not count.
  const std::clock_t start = std::clock();
  for (int i = 0; i < 10; ++i) hospitaldb::openInMemory();
  const double msPerFixture = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / 10;
  EXPECT_LT(msPerFixture, 100) << "ms per fixture";
}

TEST(HospitalDb, FolderIsPreparedOnceAndReopenedAsIs) {
  QTemporaryDir dir;
  {
    auto c = hospitaldb::openFolder(dir.path());
    EXPECT_EQ(c->query("PRAGMA main.user_version").at(0, 0).toInt(), hospitaldb::schemaVersion());
    c->execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'KEV'");
  }
  auto c = hospitaldb::openFolder(dir.path());
  EXPECT_EQ(c->query("SELECT COUNT(*) FROM PATIENT_DATA..tbHospitalInfo").at(0, 0).toInt(), 1);
  EXPECT_EQ(c->query("SELECT ClientName FROM PATIENT_DATA..tbHospitalInfo").at(0, 0).toString(), "KEV");
  EXPECT_GT(c->procedures().size(), 0);
}

// A database made before the newborn names' search tables gets them filled
// with the requests already there when the program upgrades it.
TEST(HospitalDb, AnUpgradedDatabaseSearchesTheRequestsItHadBefore) {
  QTemporaryDir dir;
  {
    auto c = hospitaldb::openFolder(dir.path());
    // As the steps before left it: no search tables, no triggers, no index.
    c->executeScript(
        "DROP TRIGGER STATION.trNewBornNameSearchInsert; DROP TRIGGER STATION.trNewBornNameSearchUpdate; "
        "DROP TRIGGER STATION.trNewBornNameSearchDelete; DROP TABLE STATION.tbNewBornNameSearch; "
        "DROP INDEX STATION.ixDischargeNoticeDate; DROP TRIGGER STATION.trNewBornNameGramsInsert; "
        "DROP TRIGGER STATION.trNewBornNameGramsUpdate; DROP TRIGGER STATION.trNewBornNameGramsDelete; "
        "DROP TABLE STATION.tbNewBornNameGrams;");
    c->execute(
        "INSERT INTO STATION..tbNewBornRegistration (IDNum, LastName, FirstName, NameOfMother, AdmissionDateTime) "
        "VALUES ('2612090', 'QUIXOTE', 'BABY', 'QUIXOTE, DULCINEA', '2026-12-01 08:00:00')");
    // Made before the last four steps: these searches, the short names'
    // pieces, the key columns and the orders' hash index.
    c->executeScript(QStringLiteral("PRAGMA main.user_version = %1").arg(hospitaldb::schemaVersion() - 4));
  }
  auto c = hospitaldb::openFolder(dir.path());
  EXPECT_EQ(c->query("SELECT r.IDNum FROM STATION..tbNewBornRegistration r WHERE r.rowid IN (SELECT rowid FROM "
                     "STATION..tbNewBornNameSearch WHERE tbNewBornNameSearch MATCH ?)",
                     {"{LastName} : \"UIXOT\""})
                .firstValue("IDNum")
                .toString(),
            "2612090");
  EXPECT_NO_THROW(
      c->execute("INSERT INTO STATION..tbNewBornNameSearch (tbNewBornNameSearch) VALUES ('integrity-check')"));
  // A key of two letters, by the baby's names and by the mother's.
  QStringList pieces;
  for (const db::Row r : c->query("SELECT Kind, Gram FROM STATION..tbNewBornNameGrams WHERE Gram IN ('qu', 'du') "
                                  "ORDER BY Kind, Gram"))
    pieces << r["Kind"].toString() + r["Gram"].toString();
  EXPECT_EQ(pieces, QStringList({"Mdu", "Mqu", "Nqu"}));
}

// A server database made before every case-blind column was the key type
// held some as text under the case-blind collation, where a trailing blank
// counted. Upgraded, a stock row's item code is found as the embedded
// engine finds it: letter case and trailing blanks do not count, a leading
// blank and an accent do; and it joins the catalogue through its key.
TEST(HospitalDb, AnUpgradedDatabaseComparesEveryCaseBlindColumnAsAKey) {
  const testdb::Location place;
  place.open();
  {
    auto c = place.openBare();
    if (c->dialect() == db::Dialect::Postgres) {
      // The columns as the steps before made them.
      c->executeScript(QStringLiteral(
          "ALTER TABLE INVENTORY.tbInvStock ALTER COLUMN LocationID TYPE text COLLATE public.nursery_ci, "
          "ALTER COLUMN ItemID TYPE text COLLATE public.nursery_ci"));
      ASSERT_EQ(c->query(QStringLiteral("SELECT format_type(atttypid, atttypmod) FROM pg_catalog.pg_attribute "
                                        "WHERE attrelid = 'inventory.tbinvstock'::regclass AND attname = 'itemid'"))
                    .at(0, 0)
                    .toString(),
                "text");
    }
    c->execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES "
                              "('22', 'M0001 ', 1), ('23 ', 'm0001', 2), ('24', ?, 4)"),
               {QString::fromUtf8("ñ0001")});
    c->setSchemaVersion(hospitaldb::schemaVersion() - 2);  // before the key columns' step
  }
  auto c = place.open();
  EXPECT_EQ(c->schemaVersion(), hospitaldb::schemaVersion());
  if (c->dialect() == db::Dialect::Postgres) {
    const db::Recordset left = c->query(
        QStringLiteral("SELECT n.nspname || '.' || r.relname || '.' || a.attname FROM pg_catalog.pg_attribute a "
                       "JOIN pg_catalog.pg_class r ON r.oid = a.attrelid "
                       "JOIN pg_catalog.pg_namespace n ON n.oid = r.relnamespace "
                       "JOIN pg_catalog.pg_collation k ON k.oid = a.attcollation "
                       "WHERE r.relkind = 'r' AND a.attnum > 0 AND a.atttypid = 'pg_catalog.text'::pg_catalog.regtype "
                       "AND k.collname = 'nursery_ci'"));
    QStringList columns;
    for (const db::Row r : left) columns << r[0].toString();
    EXPECT_EQ(columns, QStringList()) << "case-blind columns that are not the key type";
  }
  const struct {
    const char* key;
    int onHand;  // the sum of the rows found
  } cases[] = {
      {"M0001", 50 + 1 + 2},  // the demo's row and both spellings
      {"m0001  ", 53},       {" M0001", 0}, {"Ñ0001", 4}, {"N0001", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.key);
    const QString key = QString::fromUtf8(k.key);
    EXPECT_EQ(
        c->query(QStringLiteral("SELECT COALESCE(SUM(OnHand), 0) FROM INVENTORY..tbInvStock WHERE ItemID = ?"), {key})
            .at(0, 0)
            .toInt(),
        k.onHand);
  }
  // Through the catalogue's key, by location: the blank after '23' counts
  // no more than the one after 'M0001'.
  const db::Recordset joined = c->query(
      QStringLiteral("SELECT s.LocationID, m.ItemName FROM INVENTORY..tbInvStock s JOIN INVENTORY..tbInvMaster m "
                     "ON m.ItemID = s.ItemID WHERE s.LocationID IN ('22', '23') ORDER BY s.LocationID"));
  ASSERT_EQ(joined.RecordCount(), 2);
  EXPECT_EQ(joined.at(0, "ItemName").toString(), "VITAMIN K 1MG/0.5ML AMPULE");
  EXPECT_EQ(joined.at(1, "ItemName").toString(), "VITAMIN K 1MG/0.5ML AMPULE");
  const auto codes = [&](const QString& locations) {
    return c
        ->query(QStringLiteral("SELECT COUNT(DISTINCT ItemID) FROM INVENTORY..tbInvStock WHERE LocationID IN (%1)")
                    .arg(locations))
        .at(0, 0)
        .toInt();
  };
  EXPECT_EQ(codes(QStringLiteral("'20', '22', '23'")), codes(QStringLiteral("'20'")))
      << "the two spellings of M0001 are the demo's code at 20";
}

// Two stock rows another program wrote whose item codes differ by a
// trailing blank alone cannot share the key type's unique key: that table
// stays as it was, the others convert and the database opens.
TEST(HospitalDb, AnUpgradeKeepsATableWhoseKeysDifferOnlyByATrailingBlank) {
  const testdb::Location place;
  place.open();
  {
    auto c = place.openBare();
    if (c->dialect() != db::Dialect::Postgres) GTEST_SKIP() << "the embedded engine never stores such a pair";
    c->executeScript(
        QStringLiteral("ALTER TABLE INVENTORY.tbInvStock ALTER COLUMN LocationID TYPE text COLLATE public.nursery_ci, "
                       "ALTER COLUMN ItemID TYPE text COLLATE public.nursery_ci; "
                       "ALTER TABLE INVENTORY.tbInvStockCard ALTER COLUMN IDNum TYPE text COLLATE public.nursery_ci"));
    c->execute(
        QStringLiteral("INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES ('20', 'M0001 ', 1)"));
    c->setSchemaVersion(hospitaldb::schemaVersion() - 2);  // before the key columns' step
  }
  auto c = place.open();
  EXPECT_EQ(c->schemaVersion(), hospitaldb::schemaVersion());
  const auto type = [&](const char* table, const char* column) {
    return c
        ->query(QStringLiteral("SELECT format_type(atttypid, atttypmod) FROM pg_catalog.pg_attribute "
                               "WHERE attrelid = ?::regclass AND attname = ?"),
                {QString::fromLatin1(table), QString::fromLatin1(column)})
        .at(0, 0)
        .toString();
  };
  EXPECT_EQ(type("inventory.tbinvstock", "itemid"), "text");
  EXPECT_EQ(type("inventory.tbinvstockcard", "idnum"), "nursery_key");
  EXPECT_EQ(c->query(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStock WHERE LocationID = '20' AND "
                                    "ItemID IN ('M0001', 'M0001 ')"))
                .at(0, 0)
                .toInt(),
            2);
}

TEST(HospitalDb, NewerDatabaseIsRefused) {
  QTemporaryDir dir;
  { hospitaldb::openFolder(dir.path())->executeScript("PRAGMA main.user_version = 9999"); }
  EXPECT_THROW(hospitaldb::openFolder(dir.path()), db::Error);
}

// The demo's two profiles, chosen as it is made: the standard site, and RIQ
// with the discharge's combo layout; a profile's name is taken in any case.
TEST(HospitalDb, TheDemoIsMadeInTheProfileChosen) {
  using hospitaldb::DemoProfile;
  EXPECT_EQ(hospitaldb::demoProfileNamed("standard"), DemoProfile::Standard);
  EXPECT_EQ(hospitaldb::demoProfileNamed("RIQ"), DemoProfile::RIQ);
  EXPECT_EQ(hospitaldb::demoProfileNamed("duj"), std::nullopt);
  EXPECT_EQ(hospitaldb::demoProfileNamed(""), std::nullopt);
  const struct {
    DemoProfile profile;
    const char* site;
  } cases[] = {{DemoProfile::Standard, hospitaldb::demo::kClientSite},
               {DemoProfile::RIQ, hospitaldb::demo::kRiqClientSite}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site);
    auto conn = hospitaldb::openInMemory(true, c.profile);
    EXPECT_EQ(conn->query("SELECT ClientName FROM PATIENT_DATA..tbHospitalInfo").at(0, 0).toString(), c.site);
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM STATION..tbNursing_Settings").at(0, 0).toInt(), 1);
    // Oxygen tanks and advance doses can be tried in either profile.
    EXPECT_EQ(conn->query("SELECT isallowopenclosetank FROM PATIENT_DATA..tbHospitalInfo").at(0, 0).toInt(), 1);
    EXPECT_EQ(conn->query("SELECT AdmMedsAdvQty FROM STATION..tbNursing_Settings").at(0, 0).toInt(), 1);
    if (c.profile == DemoProfile::RIQ) {
      EXPECT_EQ(conn->query("SELECT isAllowShowNewResult FROM STATION..tbNursing_Settings").at(0, 0).toInt(), 1);
    }
  }
  QTemporaryDir dir;
  hospitaldb::openDatabase(dir.path(), true, DemoProfile::RIQ);
  EXPECT_EQ(hospitaldb::openFolder(dir.path())
                ->query("SELECT ClientName FROM PATIENT_DATA..tbHospitalInfo")
                .at(0, 0)
                .toString(),
            "RIQ")
      << "a hospital already made keeps its profile";
}

}  // namespace
