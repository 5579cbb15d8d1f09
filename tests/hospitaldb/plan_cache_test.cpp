// A workstation runs the same polls, searches and lists all day on one
// server session. The server plans each statement once, at its first run,
// and the plan it keeps must still reach the ward's rows through their
// indexes; only a pattern the nurse typed is planned with its value.
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "support/HospitalTest.h"
#include "support/WardHistory.h"
#include "support/WardPaths.h"

namespace {

class PlanCache : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    if (!testdb::onServer()) GTEST_SKIP() << "runs on the PostgreSQL server only";
  }

  // Runs a path, failing the test (not the loop) when it throws.
  void runPath(const WardPath& path) {
    try {
      path.run(conn());
    } catch (const std::exception& e) {
      ADD_FAILURE() << path.name.toStdString() << " failed: " << e.what();
    }
  }
};

TEST_F(PlanCache, EachStatementKeepsOneKindOfPlanAndATypedPatternIsPlannedWithItsValue) {
  addWardHistory(conn(), 200);
  const QDateTime now = conn().clock().now();
  const std::vector<WardPath> paths = wardPaths(wardFacts(now), now);
  constexpr int kRounds = 7;  // past the five runs after which the server would choose for itself
  for (int round = 0; round < kRounds; ++round)
    for (const WardPath& path : paths) runPath(path);

  int generic = 0;
  int custom = 0;
  bool resultsPoll = false;
  const db::Recordset plans = conn().query(
      QStringLiteral("SELECT statement, generic_plans AS Generic, custom_plans AS Custom FROM pg_prepared_statements "
                     "WHERE statement NOT LIKE 'SELECT statement%'"));
  for (const db::Row r : plans) {
    const std::string statement = r[0].toString().toStdString();
    const qint64 generics = r[1].toInt();
    const qint64 customs = r[2].toInt();
    EXPECT_TRUE(generics == 0 || customs == 0) << "planned both ways: " << statement;
    if (r[0].toString().contains(QLatin1String("ILIKE")) && r[0].toString().contains(QLatin1Char('$'))) {
      EXPECT_EQ(generics, 0) << "planned without its pattern: " << statement;
    }
    // The dearest poll, every five seconds all day.
    if (r[0].toString().contains(QLatin1String("RADIOLOGY.tbUlResult"))) {
      resultsPoll = true;
      EXPECT_EQ(customs, 0) << "planned again on its session: " << statement;
      EXPECT_EQ(generics, kRounds);
    }
    (customs > 0 ? custom : generic)++;
  }
  EXPECT_TRUE(resultsPoll);
  EXPECT_GT(generic, custom);
  EXPECT_GT(custom, 0) << "no path searched by a typed pattern";
}

// The plan kept for every run is made without the values: what it reads is
// what the server counts for the transaction, whatever plan EXPLAIN would
// show for one set of values.
TEST_F(PlanCache, NoKeptPlanReadsAHistoryTableWhole) {
  addWardHistory(conn(), 20000);
  const QDateTime now = conn().clock().now();
  const QStringList history = {"tbpatient",
                               "tboutpatient",
                               "tbmaster",
                               "tbpatient2",
                               "tblabresult",
                               "tbbillclaimslip",
                               "tbnursedischargenotice",
                               "tbdischargenotice",
                               "tbnewbornregistration",
                               "tbstationlogs",
                               "tbnursecommunicationfile",
                               "tbnursenotes",
                               "tbnursevitalsigns",
                               "tborschedule",
                               "tborschedulerequest",
                               "tbopenclosetank",
                               "tbcsroxygen"};
  for (const WardPath& path : wardPaths(wardFacts(now), now)) {
    QStringList statements;
    conn().setStatementObserver([&](const QString& sql, const db::Params&) { statements << sql; });
    // The server's counts may still hold earlier transactions' reads: what
    // the path read is the difference, inside one transaction.
    conn().beginTrans();
    const auto wholeReads = [&] {
      QHash<QString, qint64> reads;
      for (const db::Row r : conn().query(QStringLiteral("SELECT relname, seq_scan FROM pg_stat_xact_user_tables"))) {
        const QString table = r[0].toString().toLower();
        if (history.contains(table)) reads[table] += r[1].toInt();
      }
      return reads;
    };
    const QHash<QString, qint64> before = wholeReads();
    runPath(path);
    conn().setStatementObserver(nullptr);
    const QHash<QString, qint64> after = wholeReads();
    conn().rollbackTrans();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
      if (it.value() > before.value(it.key()))
        ADD_FAILURE() << path.name.toStdString() << " reads " << it.key().toStdString() << " whole; its statements:\n  "
                      << statements.join(QStringLiteral("\n  ")).toStdString();
  }
}

}  // namespace
