/*
 * Checks the key and SQL text helpers of hospitaldb against a real test database. serverKey is
 * tested in C++ alone. The sql fragments (noDate, patientName, employeeName, sameKey) are spliced
 * into a SELECT, run on a fresh connection, and their single value is compared with the expected
 * one. The last test runs stored procedures of several subsystems on a seeded hospital, with keys
 * padded, tabbed or in another letter case.
 */
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "hospitaldb/SqlFragments.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace {

using hospitaldb::serverKey;
namespace sql = hospitaldb::sql;

// Only trailing blanks and tabs go: a leading blank stays, letter case is kept ("tav" stays lower
// case), and both an all-blank key and a null Value give an empty string.
TEST(ServerKey, OnlyTrailingBlanksAreDropped) {
  const struct {
    db::Value in;
    QString out;
  } cases[] = {
      {"2612001", "2612001"},
      {"2612001   ", "2612001"},
      {"2612001\t ", "2612001"},
      {" 2612001", " 2612001"},
      {"   ", ""},
      {db::Value(), ""},
      {"tav", "tav"},
  };
  // The input is streamed so that a failure names its case.
  for (const auto& c : cases) EXPECT_EQ(serverKey(c.in), c.out) << c.in.toString().toStdString();
}

class SqlFragments : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so every test starts on its own fresh database.
  std::unique_ptr<db::Connection> conn_ = testdb::fresh();

  // Prefixes SELECT, binds the values in order, and returns the first column of the first row, so
  // the expression must yield at least one row.
  db::Value eval(const QString& expression, const db::Params& values) {
    return conn_->query(QStringLiteral("SELECT ") + expression, values).at(0, 0);
  }
  bool noDate(const db::Value& stored) {
    // noDate yields a condition, not a value, so it is wrapped in CASE to come back as 1 or 0; ?1
    // is the placeholder bound to the stored value.
    return eval(QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(sql::noDate(QStringLiteral("?1"))), {stored})
        .toBool();
  }
};

// NULL, empty, all-blank and the two zero dates count as no date, while 1900-01-02, the day after
// one of them, is a real date.
TEST_F(SqlFragments, ZeroDatesAndBlanksAreNoDate) {
  const struct {
    db::Value stored;
    bool none;
  } cases[] = {
      {db::Value(), true},
      {"", true},
      {"   ", true},
      {"1900-01-01 00:00:00", true},
      {"1899-12-30", true},
      {"1900-01-02 00:00:00", false},
      {"2026-12-12 08:15:00", false},
      {"2026-12-12", false},
  };
  for (const auto& c : cases) EXPECT_EQ(noDate(c.stored), c.none) << c.stored.toString().toStdString();
}

// The comma is always written, so all-NULL parts give "," and an empty first and middle name give
// "SANTOS,"; a missing middle name adds no trailing blank.
TEST_F(SqlFragments, PatientNameTrimsEachPartAndSkipsMissingOnes) {
  const struct {
    db::Value last, first, middle;
    QString name;
  } cases[] = {
      {"SANTOS", "MARIA", "CRUZ", "SANTOS, MARIA CRUZ"},
      {"SANTOS ", " MARIA  ", "CRUZ ", "SANTOS, MARIA CRUZ"},
      {"SANTOS", "BABY GIRL", db::Value(), "SANTOS, BABY GIRL"},
      {"SANTOS", "", "", "SANTOS,"},
      {db::Value(), db::Value(), db::Value(), ","},
  };
  // The derived table aliased m supplies the three columns that the fragment reads through the
  // alias it is given.
  const QString select = QStringLiteral("%1 FROM (SELECT ?1 AS LastName, ?2 AS FirstName, ?3 AS MiddleName) m")
                             .arg(sql::patientName(QStringLiteral("m")));
  for (const auto& c : cases)
    EXPECT_EQ(eval(select, {c.last, c.first, c.middle}).toString(), c.name) << c.name.toStdString();
}

// A user is named as the patient is; a user not on file (no row joined)
// has no name.
TEST_F(SqlFragments, EmployeeNameIsTheWholeNameOrNothing) {
  const struct {
    db::Value code, last, first, middle;
    QString name;
  } cases[] = {
      {"NURSE", "SANTOS", "MARIA", "CRUZ", "SANTOS, MARIA CRUZ"},
      {"NURSE", "SANTOS ", "MARIA", db::Value(), "SANTOS, MARIA"},
      {db::Value(), db::Value(), db::Value(), db::Value(), ""},
  };
  // Unlike patientName, a row with no EmployeeCode yields "" rather than ",".
  const QString select =
      QStringLiteral("%1 FROM (SELECT ?1 AS EmployeeCode, ?2 AS LastName, ?3 AS FirstName, ?4 AS MiddleName) e")
          .arg(sql::employeeName(QStringLiteral("e")));
  for (const auto& c : cases)
    EXPECT_EQ(eval(select, {c.code, c.last, c.first, c.middle}).toString(), c.name) << c.name.toStdString();
}

// Trailing blanks on either side and letter case are ignored, but a leading blank or a different
// digit makes the keys differ.
TEST_F(SqlFragments, SameKeyIgnoresTrailingBlanksAndLetterCase) {
  const struct {
    const char* stored;
    const char* given;
    bool same;
  } cases[] = {
      {"2612001", "2612001", true},     {"2612001  ", "2612001", true}, {"2612001", "2612001 ", true},
      {"dela cruz", "DELA CRUZ", true}, {" 2612001", "2612001", false}, {"2612001", "2612002", false},
  };
  // sameKey takes two SQL expressions, here the placeholders for the stored and the given key.
  const QString test = QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(sql::sameKey("?1", "?2"));
  for (const auto& c : cases) EXPECT_EQ(eval(test, {c.stored, c.given}).toBool(), c.same) << c.stored << "/" << c.given;
}

// Every procedure takes its keys by the server's rule: trailing blanks and
// letter case do not count, a leading blank does.
TEST(ServerKeyArguments, ProceduresOfEverySubsystemFindKeysAsTheServerDoes) {
  // The clock is pinned so that procedures which depend on today's date see the same day on every
  // run.
  auto conn = testdb::freshHospital();
  conn->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
  const struct {
    const char* procedure;
    db::Params args;
    bool found;
  } cases[] = {
      {"STATION..spTAVO_LoadDischargeNoticePatient", {"2612003  "}, true},
      {"STATION..sp_Nurse_Get_Patient_ClaimSlip", {"tav "}, true},
      {"STATION..sp_Get_ADMPackage_Items", {"nbp1 "}, true},
      {"STATION..Lab_view_patientexams", {" 26-0003"}, false},
      {"STATION..Lab_view_patientexams", {"26-0003 "}, true},
      {"STATION..sp_Nurse_Check_ClearedDepartment", {"2612010   ", "dt "}, true},
      {"STATION..sp_Nurse_Check_ClearedDepartment", {" 2612010", "DT"}, false},
      {"STATION..sp_Get_NUR_PatientList", {"a ", "", "", "2612009b  "}, true},
      {"STATION..Nurse_GetXray", {"26-0003\t"}, true},
      {"STATION..sp_Get_Patient_PostedProcedure", {"26-0001 ", "dr "}, true},
      {"STATION..sp_Get_Current_PatientList", {"m ", "garcia "}, true},
  };
  // A key counts as found when the procedure returns at least one row; the first argument is
  // printed to name the case.
  for (const auto& c : cases)
    EXPECT_EQ(!conn->call(QString::fromLatin1(c.procedure), c.args).empty(), c.found)
        << c.procedure << " " << c.args.front().toString().toStdString();
}

}  // namespace
