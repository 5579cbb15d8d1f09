/*
 * Runs StartUp against a hospital folder of the test's own and checks its outcomes. One test
 * covers the station code chosen from the client name, one a successful sign-in and its
 * station-log row, and the rest each failure path: a cancelled dialog, three wrong codes, a failed
 * server-clock read and an unreachable server. signInAs and each script are queued before StartUp
 * runs and play when StartUp shows frmSignIn. The fixture resets the globals and empties the
 * station log first, so every row counted comes from the test.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "app/Startup.h"
#include "components/clsCurrentuser.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "db/Error.h"
#include "hospitaldb/HospitalDb.h"
#include "support/OwnServer.h"
#include "support/TestDatabase.h"
#include "support/UiTest.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// The program's start-up on a database folder of its own, the nurse at the
// sign-in dialog played by a script.
class StartUpTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    resetGlobals();
    ASSERT_TRUE(tmp.isValid());
    folder = hospital.where();
    // The hospital exists before the program starts, so that its log can be
    // read even when nobody signed in.
    // The demo's own history is not this test's business.
    hospital.open()->execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
  }
  void TearDown() override {
    UiTest::TearDown();
    resetGlobals();
  }

  // Only queues the script; nothing happens until StartUp shows the sign-in dialog.
  static void signInAs(const QString& userId, const QString& code) {
    ui::Modal::onNext(QStringLiteral("frmSignIn"), [=](QWidget& w) {
      typeInto(w, "txtUserID", userId);
      typeInto(w, "txtAccessCode", code);
      clickButton(w, "cmdOK");
    });
  }

  void setClientName(const QString& client) {
    hospital.open()->execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?"), {client});
  }

  // The station log as another workstation would read it.
  db::Recordset stationLog() {
    // Ordering by LogID makes row n the n-th sign-in of the test.
    return hospital.open()->query(
        QStringLiteral("SELECT Idnum, Transdate, Remarks, UserID, Hostname, StationID FROM STATION..tbStationLogs "
                       "ORDER BY LogID"));
  }

  QTemporaryDir tmp;
  testdb::Location hospital;
  QString folder;
};

// Built from the same version macros as the program, so Remarks must match it exactly.
const QString kLogIn = QStringLiteral("Log In: Version: %1.%2.%3")
                           .arg(NURSERY_VERSION_MAJOR)
                           .arg(NURSERY_VERSION_MINOR)
                           .arg(NURSERY_VERSION_PATCH);

TEST(StationCode, IsTAVOAtKEVAndZUVOnly) {
  // The match is exact: lowercase and a trailing space both give TAV, as do an empty name and any
  // other client.
  const std::pair<const char*, const char*> cases[] = {
      {"KEV", "TAVO"}, {"ZUV", "TAVO"}, {"", "TAV"}, {"GAX", "TAV"}, {"kev", "TAV"}, {"ZUV ", "TAV"},
  };
  for (const auto& [client, station] : cases) EXPECT_EQ(StationCodeFor(client), station) << client;
}

TEST_F(StartUpTest, ASignedInNurseIsLoggedWithTheVersionAndTheStation) {
  const std::pair<const char*, const char*> sites[] = {{"", "TAV"}, {"KEV", "TAVO"}, {"ZUV", "TAVO"}};
  int rows = 0;
  // resetGlobals clears the program's state between sites but the database keeps its rows, so the
  // log grows by one per pass and rows tracks the expected count.
  for (const auto& [client, station] : sites) {
    SCOPED_TRACE(client);
    setClientName(client);
    resetGlobals();
    signInAs("nurse", "nurse123");
    ASSERT_TRUE(StartUp(folder));

    EXPECT_TRUE(gLoggedIn);
    EXPECT_TRUE(gAllowReportPrint);
    EXPECT_EQ(gStationName, "NEONATAL ICU");
    EXPECT_TRUE(gServerTime.isValid()) << "the server clock was read";
    EXPECT_EQ(gClientName, client) << "the settings were loaded before the station code was chosen";
    EXPECT_EQ(gStationID, station);

    const db::Recordset log = stationLog();
    ASSERT_EQ(log.RecordCount(), ++rows) << "one row per sign-in";
    const db::Row row = log.row(rows - 1);
    EXPECT_EQ(row["Idnum"].toString(), "NURSE");
    EXPECT_EQ(row["Remarks"].toString(), kLogIn);
    EXPECT_EQ(row["UserID"].toString(), "NURSE");
    EXPECT_EQ(row["StationID"].toString(), station);
    EXPECT_EQ(row["Hostname"].toString(), QSysInfo::machineHostName());
    // Allows up to five seconds between the stored stamp and the clock StartUp read.
    EXPECT_LE(qAbs(row["Transdate"].toDateTime().secsTo(gServerTime)), 5) << "stamped with the server's clock";
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(StartUpTest, NoSignInMeansConnectionFailedAndNoLogRow) {
  const std::pair<const char*, ui::ModalScript> ways[] = {
      {"cancelled", [](QWidget& w) { clickButton(w, "cmdCancel"); }},
      {"three wrong codes",
       [](QWidget& w) {
         // Three failed attempts end the dialog, so StartUp gives up with no user signed in.
         for (int i = 0; i < 3; ++i) {
           typeInto(w, "txtUserID", "NURSE");
           typeInto(w, "txtAccessCode", "nurse");
           clickButton(w, "cmdOK");
         }
       }},
  };
  for (const auto& [how, script] : ways) {
    SCOPED_TRACE(how);
    resetGlobals();
    ui::MessageBox::clearShown();
    ui::Modal::onNext(QStringLiteral("frmSignIn"), script);
    EXPECT_FALSE(StartUp(folder));
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("Connection Failed."),
                                                        QStringLiteral("Notification"), ui::Icon::Critical}));
    EXPECT_FALSE(gLoggedIn);
    EXPECT_FALSE(gAllowReportPrint);
    EXPECT_EQ(gStationID, QString());
    EXPECT_EQ(stationLog().RecordCount(), 0);
  }
}

TEST_F(StartUpTest, AStartUpThatCannotReadTheServerClockIsToldAndLogsNothing) {
  ui::Modal::onNext(QStringLiteral("frmSignIn"), [](QWidget& w) {
    typeInto(w, "txtUserID", "NURSE");
    typeInto(w, "txtAccessCode", "nurse123");
    clickButton(w, "cmdOK");
    ASSERT_TRUE(gCurrentUser->Connected());
    // The first statement after the connection opens fails; the test expects this to be the
    // server-clock read, which stops StartUp before any log row is written.
    gCurrentUser->sqlConnection()->failStatement(1);
  });
  EXPECT_FALSE(StartUp(folder));
  const ui::ShownMessage shown = ui::MessageBox::last();
  EXPECT_TRUE(shown.text.endsWith("Please notify your IT department.")) << shown.text.toStdString();
  EXPECT_EQ(shown.title, "Notification");
  EXPECT_EQ(stationLog().RecordCount(), 0);
}

// A server that cannot be reached at sign-in is told in the ward's words;
// the driver's own text goes to the workstation's log, and the dialog stays
// for another try.
TEST_F(StartUpTest, AServerThatCannotBeReachedAtSignInIsToldPlainlyAndTheDriversTextLogged) {
  // The first address names a socket directory that holds no server, so nothing answers there.
  std::vector<std::pair<const char*, QString>> servers{
      {"nothing listens at the address", QStringLiteral("host=%1 port=1 dbname=hospital").arg(tmp.path())}};
  OwnServer* stopped = nullptr;
  // The stopped-server case is added only when a server of the test's own can be run here.
  if (OwnServer::unavailable().isEmpty()) {
    // A counter kept across calls, so each run in one process creates a database under a new name.
    static int serial = 0;
    const QString database = QStringLiteral("signin_%1").arg(++serial);
    stopped = &OwnServer::shared();
    stopped->createDatabase(database);
    servers.push_back({"the hospital's server stopped", stopped->conninfo(database)});
    stopped->stop();
  }
  const QString logBefore = errorLogPath();
  // Restarts the server and restores the error log even when an ASSERT leaves the test early.
  const auto restore = qScopeGuard([stopped, logBefore] {
    if (stopped) stopped->start();
    if (logBefore.isEmpty())
      closeErrorLog();
    else
      openErrorLog(QFileInfo(logBefore).path());
  });
  const QString logPath = QDir(clsCurrentuser::defaultDatabaseFolder()).filePath(QStringLiteral("nursery.log"));
  for (const auto& [what, where] : servers) {
    SCOPED_TRACE(what);
    resetGlobals();
    ui::MessageBox::clearShown();
    // The log's size before this attempt, so only text written by it is read back.
    const qint64 logStart = QFileInfo(logPath).size();
    ui::Modal::onNext(QStringLiteral("frmSignIn"), [](QWidget& w) {
      typeInto(w, "txtUserID", "NURSE");
      typeInto(w, "txtAccessCode", "nurse123");
      clickButton(w, "cmdOK");
      // After the failure the dialog stays open; Cancel then ends the sign-in, which yields the
      // second box.
      EXPECT_TRUE(w.isVisible()) << "the dialog stays for another try";
      clickButton(w, "cmdCancel");
    });
    EXPECT_FALSE(StartUp(where));
    const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
    // Exactly two boxes: the plain unreachable message first, then Connection Failed.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, db::Error::serverUnreachableMessage()) << "never the driver's text";
    EXPECT_EQ(shown[1].text, "Connection Failed.");

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly) && log.seek(logStart)) << logPath.toStdString();
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(db::Error::serverUnreachableMessage())) << logged.toStdString();
    // PostgreSQL's socket file names contain .s.PGSQL., so this shows the driver's own text
    // reached the log.
    EXPECT_TRUE(logged.contains(QLatin1String(".s.PGSQL.")))
        << "the driver's text names the socket it tried: " << logged.toStdString();
  }
}

}  // namespace
