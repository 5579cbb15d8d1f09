#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <ctime>

#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/HospitalDb.h"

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
    c->executeScript(QStringLiteral("PRAGMA main.user_version = %1").arg(hospitaldb::schemaVersion() - 2));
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
