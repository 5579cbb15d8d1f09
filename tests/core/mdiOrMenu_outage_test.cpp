#include <QPushButton>

#include "core/MainWindowTest.h"
#include "support/OwnServer.h"

namespace {

// The hospital's server stopped at once under a running main window and
// started again, as the ward met it: a server of the test's own, the
// pollers at short intervals.
class ServerOutage : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    if (const QString why = OwnServer::unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    server = &OwnServer::shared();
    static int serial = 0;
    const QString database = QStringLiteral("hospital_%1").arg(++serial);
    server->createDatabase(database);
    folder = server->conninfo(database);
    billing()->execute("DELETE FROM BILLING..tbBillClaimSlip");
    start();
    MainPollers& p = w().polls();
    for (QTimer* t : {p.tmrServerTime, p.tmrChkDischarge, p.tmrChkClaimSlip, p.tmrDCRInstructions, p.tmrComm}) {
      t->setInterval(40);
      t->start();
    }
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    if (server) server->start();  // for the next test, whatever became of this one
  }

  // Another department's connection to the same server (the demo hospital
  // is made on the first).
  std::unique_ptr<db::Connection> billing() { return hospitaldb::openDatabase(folder, true); }

  OwnServer* server = nullptr;
};

TEST_F(ServerOutage, OneBoxForTheWholeOutageThePollersResumeAndTheNextSaveIsStored) {
  server->stop();
  QTest::qWait(1000);  // some twenty rounds of every poll
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith(db::Error::serverUnreachableMessage()))
      << ui::MessageBox::last().text.toStdString();
  EXPECT_EQ(w().Panel(4), MainPollers::UnreachableNote());

  server->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w().Panel(4).isEmpty(); }, 5000)) << "the note goes once answered";
  billing()->execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612002', NULL)");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w().cmdClaimSlip->isHidden(); }, 5000)) << "the pollers poll again";
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);

  {
    db::Transaction save(conn());
    conn().call(QStringLiteral("STATION..sp_Save_Station_Logs"), {"2612001", "after the outage", "NURSE", "TAV"});
    save.commit();
  }
  EXPECT_EQ(billing()
                ->query(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = ?"),
                        {QStringLiteral("after the outage")})
                .at(0, 0)
                .toInt(),
            1);
}

}  // namespace
