/*
 * Checks how a db::Connection to a real PostgreSQL server started by OwnServer behaves when that
 * server stops under it or hands over to another. The fixture gives each test its own database,
 * holding a tbNote table and a client-side sp_AddNote procedure that inserts through the same
 * connection. failureOf runs one command and returns the db::Error it throws. The tests cover
 * commands while the server is down, a transaction cut in the middle, a host list whose first
 * entry is gone, a switch to a second server, and a COMMIT whose answer never arrives. TearDown
 * restarts the shared server, so a test that stopped it cannot leave the next test without one.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUrl>
#include <functional>
#include <memory>

#include "db/Connection.h"
#include "db/PostgresEngine.h"
#include "support/OwnServer.h"
#include "support/ServerMaintenance.h"

namespace {

// The server stopped under a workstation's connection, as an administrator
// stops it at once, and started again.
class ServerStopped : public ::testing::Test {
 protected:
  void SetUp() override {
    // When OwnServer gives a reason it cannot run, the test is skipped before server is set, so
    // TearDown finds it null and does not call start.
    if (const QString why = OwnServer::unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    server = &OwnServer::shared();
    // The counter is static, so it keeps counting across every test in the process and each test
    // gets its own database on the shared server: ward_1, then ward_2, and so on.
    static int serial = 0;
    const QString database = QStringLiteral("ward_%1").arg(++serial);
    server->createDatabase(database);
    name = database;
    c = db::Connection::openServer(server->conninfo(database));
    c->execute(QStringLiteral("CREATE TABLE STATION.tbNote (Remarks TEXT)"));
    // The procedure is a lambda run in the client: a call sends its INSERT through the connection
    // with the first parameter and returns an empty Recordset.
    c->procedures().add(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("@Remarks")},
                        [](db::Connection& conn, const db::Params& a) {
                          conn.execute(QStringLiteral("INSERT INTO STATION..tbNote (Remarks) VALUES (?)"), {a[0]});
                          return db::Recordset();
                        });
  }

  // Sorting by Remarks makes the comparisons below independent of the order in which rows were
  // inserted.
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
    // ADD_FAILURE does not abort the test, so the caller's checks still run, against an Error with
    // an empty message.
    ADD_FAILURE() << "the command worked";
    return db::Error(QString());
  }

  void TearDown() override {
    // A test may end with the server stopped, and the server is shared, so it is started again
    // whatever the outcome.
    if (server) server->start();  // for the next test, whatever became of this one
  }

  OwnServer* server = nullptr;
  QString name;
  std::unique_ptr<db::Connection> c;
};

// The socket folder a cluster's connection text names.
QString hostOf(const QString& conninfo) {
  // Takes the non-space text after "host=". For example, "host=/tmp/s dbname=ward_1" gives
  // "/tmp/s"; with no host= it gives an empty string.
  return QRegularExpression(QStringLiteral("host=(\\S+)")).match(conninfo).captured(1);
}

TEST_F(ServerStopped, EveryCommandWhileItIsDownSaysSoInTheWardsWordsAndTheFirstAfterItWorks) {
  // This sets the contrast for the cases below: an error from a live server (an unknown column) is
  // not unreachable and carries no detail.
  const db::Error refused = failureOf([&] { c->query(QStringLiteral("SELECT Missing FROM STATION..tbNote")); });
  EXPECT_FALSE(refused.isServerUnreachable()) << "a statement the server refuses is no lost server";
  EXPECT_TRUE(refused.detail().isEmpty());

  // The connection c stays open across the stop, so the first case meets a connection that was cut
  // under it.
  server->stop();
  struct Case {
    const char* what;
    std::function<void()> command;
    const char* statement;  // what the log names
  };
  // The cases run in order: the first meets the cut, and the others find the server already down.
  // The save expects BEGIN because its failure comes when the transaction opens, before the DELETE
  // is sent.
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
    // This holds even for the save, whose Transaction is destroyed while the exception unwinds.
    EXPECT_EQ(c->transactionDepth(), 0);
  }

  server->start();
  // The same Connection object serves the first command after the restart. "lost" never reached
  // the table, so "back" is the only note.
  c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("back")});
  EXPECT_EQ(notes(), QStringList{"back"});
}

TEST_F(ServerStopped, ASaveTheStopCutLeavesNothingAndTheNextSaveIsStored) {
  {
    db::Transaction tx(*c);
    c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("first of two")});
    // The server stops while the transaction holds one uncommitted insert. The next call and the
    // commit must both fail as unreachable.
    server->stop();
    const db::Error e = failureOf([&] { c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("second")}); });
    EXPECT_TRUE(e.isServerUnreachable());
    EXPECT_TRUE(failureOf([&] { tx.commit(); }).isServerUnreachable()) << "the save fails whole";
  }
  // The Transaction was destroyed without committing, and the depth is back to zero.
  EXPECT_EQ(c->transactionDepth(), 0);
  server->start();
  {
    db::Transaction tx(*c);
    c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("after")});
    tx.commit();
  }
  // "first of two" does not survive, because its transaction never committed.
  EXPECT_EQ(notes(), QStringList{"after"});
}

// A hospital's server is a primary with a standby: the workstation is given
// both, and whichever accepts writes is the one it works on.
TEST_F(ServerStopped, AListOfServersWhoseFirstIsDownReachesTheNextInEitherSpelling) {
  // This path does not exist, so the first host cannot be reached and connecting must move on to
  // the socket folder in use.
  const QString gone = QStringLiteral("/nonexistent/nursery-primary");
  const QString here = hostOf(server->conninfo(name));
  struct Case {
    const char* what;
    QString conninfo;
  };
  // The same host list appears in both connection-string forms. In the URL form the socket paths
  // are percent-encoded because they contain "/".
  const Case cases[] = {
      {"keywords",
       QStringLiteral("host=%1,%2 user=nursery dbname=%3 target_session_attrs=read-write").arg(gone, here, name)},
      {"URL", QStringLiteral("postgresql://%1,%2/%3?user=nursery&target_session_attrs=read-write")
                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(gone)),
                       QString::fromLatin1(QUrl::toPercentEncoding(here)), name)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto both = db::Connection::openServer(k.conninfo);
    both->execute(QStringLiteral("INSERT INTO STATION..tbNote (Remarks) VALUES (?)"), {QStringLiteral("noted")});
    // ConnectionString must report the host actually connected to, with a "Host=" prefix.
    EXPECT_TRUE(both->ConnectionString().contains(QStringLiteral("Host=") + here))
        << "the server in use, not the first of the list: " << both->ConnectionString().toStdString();
  }
}

// The primary lost, the next command finds the server that took over; the
// command that met the loss fails, and the status bar names the new one.
TEST_F(ServerStopped, WhenTheFirstServerIsLostTheNextCommandWorksOnTheOther) {
  // A second, local server. Its database has no table until this connection creates one after the
  // switch.
  OwnServer standIn;
  standIn.createDatabase(name);
  const QString first = hostOf(server->conninfo(name));
  const QString second = hostOf(standIn.conninfo(name));
  auto both = db::Connection::openServer(
      QStringLiteral("host=%1,%2 user=nursery dbname=%3 target_session_attrs=read-write").arg(first, second, name));
  // The first host is up at this point, so the connection must land on it.
  ASSERT_TRUE(both->ConnectionString().contains(QStringLiteral("Host=") + first));

  server->stop();
  // The command that meets the loss fails; the CREATE TABLE after it is the first command to reach
  // the second server.
  EXPECT_TRUE(
      failureOf([&] { both->query(QStringLiteral("SELECT Remarks FROM STATION..tbNote")); }).isServerUnreachable());
  both->execute(QStringLiteral("CREATE TABLE STATION.tbNote (Remarks TEXT)"));
  {
    db::Transaction tx(*both);
    both->execute(QStringLiteral("INSERT INTO STATION..tbNote (Remarks) VALUES (?)"), {QStringLiteral("on the other")});
    tx.commit();
  }
  EXPECT_TRUE(both->ConnectionString().contains(QStringLiteral("Host=") + second))
      << both->ConnectionString().toStdString();
  EXPECT_EQ(both->query(QStringLiteral("SELECT Remarks FROM STATION..tbNote")).at(0, 0).toString(),
            QStringLiteral("on the other"));
}

// A save whose COMMIT reached the server but whose answer did not (here the
// server ends the session while committing) may be stored: it is reported
// as failed, saying so, never as saved nor as surely not stored.
TEST_F(ServerStopped, ASaveWhoseCommitGoesUnansweredIsReportedAsPerhapsStored) {
  // A deferred constraint trigger fires at COMMIT, after the insert itself succeeded, and ends its
  // own backend. The server therefore ends the session while committing, and the client never gets
  // its answer.
  runServerMaintenance(
      server->conninfo(name),
      {QStringLiteral("CREATE FUNCTION station.cut_at_commit() RETURNS trigger LANGUAGE plpgsql AS "
                      "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$"),
       QStringLiteral("CREATE CONSTRAINT TRIGGER cut_at_commit AFTER INSERT ON station.tbnote DEFERRABLE INITIALLY "
                      "DEFERRED FOR EACH ROW EXECUTE FUNCTION station.cut_at_commit()")},
      "cut at commit");
  // saved is set only if commit returned normally.
  bool saved = false;
  const db::Error e = failureOf([&] {
    db::Transaction tx(*c);
    c->call(QStringLiteral("STATION..sp_AddNote"), {QStringLiteral("in flight")});
    tx.commit();
    saved = true;
  });
  EXPECT_FALSE(saved);
  EXPECT_EQ(e.message(), db::commitUnansweredMessage()) << "not the outage's \"is not stored\"";
  // "COMMIT (" is 8 characters, so a size above 10 requires at least 3 characters of driver text
  // after it.
  EXPECT_TRUE(e.statement().startsWith(QStringLiteral("COMMIT (")) && e.statement().size() > 10)
      << "the driver's text, for the log: " << e.statement().toStdString();
  EXPECT_EQ(c->transactionDepth(), 0);
  // The session was ended, so this query succeeds only if the connection opens again.
  EXPECT_NO_THROW(notes()) << "the next command opens the connection again";
}

}  // namespace
