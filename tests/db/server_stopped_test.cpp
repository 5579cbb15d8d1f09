#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/Connection.h"
#include "support/OwnServer.h"

namespace {

// The server stopped under a workstation's connection, as an administrator
// stops it at once, and started again.
class ServerStopped : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const QString why = OwnServer::unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    server = &OwnServer::shared();
    static int serial = 0;
    const QString database = QStringLiteral("ward_%1").arg(++serial);
    server->createDatabase(database);
    c = db::Connection::openServer(server->conninfo(database));
    c->execute(QStringLiteral("CREATE TABLE STATION.tbNote (Remarks TEXT)"));
    c->procedures().add(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("@Remarks")},
                        [](db::Connection& conn, const db::Params& a) {
                          conn.execute(QStringLiteral("INSERT INTO STATION..tbNote (Remarks) VALUES (?)"), {a[0]});
                          return db::Recordset();
                        });
  }

  QStringList notes() {
    QStringList texts;
    for (const db::Row r : c->query(QStringLiteral("SELECT Remarks FROM STATION..tbNote ORDER BY Remarks")))
      texts << r[0].toString();
    return texts;
  }

  // The failure a command meets, or a test failure when it meets none.
  static db::Error failureOf(const std::function<void()>& command) {
    try {
      command();
    } catch (const db::Error& e) {
      return e;
    }
    ADD_FAILURE() << "the command worked";
    return db::Error(QString());
  }

  void TearDown() override {
    if (server) server->start();  // for the next test, whatever became of this one
  }

  OwnServer* server = nullptr;
  std::unique_ptr<db::Connection> c;
};

TEST_F(ServerStopped, EveryCommandWhileItIsDownSaysSoInTheWardsWordsAndTheFirstAfterItWorks) {
  const db::Error refused = failureOf([&] { c->query(QStringLiteral("SELECT Missing FROM STATION..tbNote")); });
  EXPECT_FALSE(refused.isServerUnreachable()) << "a statement the server refuses is no lost server";
  EXPECT_TRUE(refused.detail().isEmpty());

  server->stop();
  struct Case {
    const char* what;
    std::function<void()> command;
    const char* statement;  // what the log names
  };
  const Case cases[] = {
      {"the statement the stop cut", [&] { notes(); }, "SELECT Remarks FROM STATION..tbNote"},
      {"a statement while it is down", [&] { c->execute(QStringLiteral("DELETE FROM STATION..tbNote")); },
       "DELETE FROM STATION..tbNote"},
      {"a procedure", [&] { c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("lost")}); },
       "STATION..sp_AddNote"},
      {"a save",
       [&] {
         db::Transaction tx(*c);
         c->execute(QStringLiteral("DELETE FROM STATION..tbNote"));
         tx.commit();
       },
       "BEGIN"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const db::Error e = failureOf(k.command);
    EXPECT_TRUE(e.isServerUnreachable());
    EXPECT_EQ(e.message(), db::Error::serverUnreachableMessage());
    EXPECT_FALSE(e.detail().isEmpty()) << "the driver's own text, for the log";
    EXPECT_TRUE(e.statement().contains(QLatin1String(k.statement))) << e.statement().toStdString();
    EXPECT_EQ(c->transactionDepth(), 0);
  }

  server->start();
  c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("back")});
  EXPECT_EQ(notes(), QStringList{"back"});
}

TEST_F(ServerStopped, ASaveTheStopCutLeavesNothingAndTheNextSaveIsStored) {
  {
    db::Transaction tx(*c);
    c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("first of two")});
    server->stop();
    const db::Error e = failureOf([&] { c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("second")}); });
    EXPECT_TRUE(e.isServerUnreachable());
    EXPECT_TRUE(failureOf([&] { tx.commit(); }).isServerUnreachable()) << "the save fails whole";
  }
  EXPECT_EQ(c->transactionDepth(), 0);
  server->start();
  {
    db::Transaction tx(*c);
    c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("after")});
    tx.commit();
  }
  EXPECT_EQ(notes(), QStringList{"after"});
}

}  // namespace
