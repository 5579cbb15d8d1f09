/*
 * Tests the main window's pollers by calling their timer handlers directly against a test
 * database, and check which buttons show and blink, what the genie and merlin characters say, and
 * how failed polls are reported in message boxes and in status-bar panel 4. Pollers first clears
 * every table a poll reads, so a test sees only the work it inserts. PollersWithoutTheServer
 * injects "server unreachable" failures on the shared connection and reads the error log from the
 * offset taken in SetUp. PollersForAClerk starts the window as a clerk, without the table
 * clearing. The last group clicks buttons and characters and inspects the modal window each one
 * opens.
 */
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include "components/clsPatientSearch.h"
#include "core/ErrorLog.h"
#include "core/MainWindowTest.h"
#include "core/clsParameters.h"
#include "db/ControlObserver.h"
#include "support/RealBoxes.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

// The pollers of a running main window, against rows that the discharge,
// billing, laboratory and admitting programs write.
class Pollers : public MainWindowTest {
 protected:
  // Clears the rows every poll looks for, after start() and on the connection the pollers
  // themselves use (the statement observer below sees their statements on conn()).
  void SetUp() override {
    MainWindowTest::SetUp();
    // A fatal failure in the base setup leaves no window to start, so nothing more runs.
    if (HasFatalFailure()) return;
    start();
    // Nothing is waiting unless a test puts it there.
    conn().execute("DELETE FROM BILLING..tbBillClaimSlip");
    conn().execute("DELETE FROM STATION..tbDischargeNotice");
    // The results poll counts rows whose PrintedDate is NULL, so stamping every result as printed
    // leaves it nothing to find.
    conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = '2026-12-11 06:00:00'");
    // The table name goes in through %1 because a bound parameter cannot name a table.
    for (const char* table : {"tbXRResult", "tbCTResult", "tbUlResult"})
      conn().execute(QStringLiteral("UPDATE RADIOLOGY..%1 SET PrintedDate = '2026-12-11 06:00:00'").arg(table));
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
    // Patients with a NULL or empty DischargeDate stay admitted; only real discharge dates move
    // back to the 10th, so none of them counts as discharged on the test's day.
    conn().execute(
        "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-10 10:00:00' "
        "WHERE IFNULL(DischargeDate, '') <> ''");
  }

  // Billing has processed the discharge order of an admitted baby of the
  // station; the bill was good up to the given time.
  void processedOrder(const QString& idNum, const db::Value& goodUpTo) {
    // Writes a processed ('P') order whose ProcessedDate is the bill's Good Up To; goodUpTo may be
    // NULL or a non-date text such as "soon", which the failure tests use.
    conn().execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, ProcessedDate) "
        "VALUES (?, 'P', '2026-12-12 07:00:00', '2026-12-12', ?)",
        {idNum, goodUpTo});
  }
  // Server time moved back by whole minutes and forward by seconds: (20, 59) gives -1200 + 59 =
  // -1141 s, 19 min 1 s ago, in the same text form the SQL literals use.
  static QString minutesBeforeNow(int minutes, int seconds = 0) {
    return serverNow().addSecs(-60 * minutes + seconds).toString("yyyy-MM-dd HH:mm:ss");
  }

  // Keeps only "Speak " requests, minus that six-character prefix; with no genie character the
  // list is empty.
  QStringList genieSpeech() {
    QStringList said;
    if (ui::AgentCharacter* g = character("genie"))
      for (const QString& r : g->requests())
        if (r.startsWith("Speak ")) said << r.mid(6);
    return said;
  }

  // isHidden reports only an explicit hide, so it works whether or not the main window is on
  // screen.
  static bool visible(QPushButton* b) { return !b->isHidden(); }
};

// Each handler runs once by hand, so no timer interval has to pass.
TEST_F(Pollers, WithNoWorkAnywhereNoButtonAndNoCharacterShows) {
  w().polls().tmrChkDischarge_Timer();
  w().polls().tmrChkClaimSlip_Timer();
  w().polls().tmrDCRInstructions_Timer();
  w().polls().tmrComm_Timer();
  w().polls().tmrNotice_Timer();
  for (QPushButton* b :
       {w().cmdDischarge, w().cmdClaimSlip, w().cmdDCRInstructionsMedicationSheet, w().cmdCommunication})
    EXPECT_FALSE(visible(b)) << b->objectName().toStdString();
  for (QTimer* t :
       {w().polls().tmrDischarge, w().polls().tmrClaimSlip, w().polls().tmrDCRInsMeds, w().polls().tmrButton})
    EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
  EXPECT_FALSE(character("genie")->isShown());
  EXPECT_FALSE(character("merlin")->isShown());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Pollers, TheStatusBarClockFollowsTheServer) {
  // The clock poll runs every 30 s.
  EXPECT_EQ(w().polls().tmrServerTime->interval(), 30000);
  // With the server clock at 14:05:40, panel 6 shows 12-hour time without seconds and panel 7
  // shows month/day/year.
  conn().clock().set(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 40)));
  w().polls().tmrServerTime_Timer();
  EXPECT_EQ(w().Panel(6), "02:05 PM");
  EXPECT_EQ(w().Panel(7), "12/13/2026");
}

// A processed order five minutes old shows the button at once, before the genie's twenty minutes.
TEST_F(Pollers, APatientReadyForDischargeShowsAndBlinksTheDischargeButtonUntilDischarged) {
  processedOrder("2612001", minutesBeforeNow(5));
  w().polls().tmrChkDischarge_Timer();
  EXPECT_TRUE(visible(w().cmdDischarge));
  EXPECT_TRUE(w().polls().tmrDischarge->isActive());
  EXPECT_EQ(w().polls().tmrDischarge->interval(), 50);

  // Twelve steps that darken and then lighten again; running two cycles checks that step 13 starts
  // over at the first colour.
  const QColor expected[] = {{255, 192, 192}, {255, 128, 128}, {255, 0, 0},     {192, 0, 0},
                             {128, 0, 0},     {64, 0, 0},      {64, 0, 0},      {128, 0, 0},
                             {192, 0, 0},     {255, 0, 0},     {255, 128, 128}, {255, 192, 192}};
  for (int cycle = 0; cycle < 2; ++cycle)
    for (const QColor& c : expected) {
      w().polls().tmrDischarge_Timer();
      EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdDischarge), c);
    }

  // The patient has gone home: the button goes too.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 09:40:00' WHERE IdNum = '2612001'");
  // Once the patient has a discharge date, the next poll hides the button and stops its blink
  // timer.
  w().polls().tmrChkDischarge_Timer();
  EXPECT_FALSE(visible(w().cmdDischarge));
  EXPECT_FALSE(w().polls().tmrDischarge->isActive());
}

// Rows with status 'S' or 'F' and a room outside this station must not show the button, even
// though a 'P' order exists.
TEST_F(Pollers, OnlyTheStationsProcessedOrdersCount) {
  // Preliminary and final orders are not processed yet; a room of the other
  // station code belongs to another ward.
  conn().execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612002', 'S'), "
      "('2612003', 'F')");
  // The room is changed before the order is written, so this processed order belongs to a patient
  // the poll must skip.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'NB-201' WHERE IdNum = '2612001'");
  processedOrder("2612001", minutesBeforeNow(5));
  w().polls().tmrChkDischarge_Timer();
  EXPECT_FALSE(visible(w().cmdDischarge));
}

// Each case rebuilds the order list and checks only whether the genie speaks; the button shows in
// every case.
TEST_F(Pollers, TheGenieSpeaksFromTwentyMinutesPastTheFirstRowsGoodUpTo) {
  struct Case {
    const char* what;
    std::vector<db::Value> goodUpTo;  // one row per value, admission order
    bool speaks;
  };
  // 19 minutes is silent and 20 speaks, so the threshold is 20 minutes inclusive; 20 min minus 59
  // s still speaks, so seconds are dropped before comparing.
  const Case cases[] = {
      {"19 minutes", {minutesBeforeNow(19)}, false},
      {"20 minutes", {minutesBeforeNow(20)}, true},
      {"seconds do not count", {minutesBeforeNow(20, 59)}, true},
      {"in the future", {serverNow().addSecs(600).toString("yyyy-MM-dd HH:mm:ss")}, false},
      {"no Good Up To", {db::Value()}, false},
      // The list comes longest waiting first, a bill not yet processed
      // in time at the top.
      {"only the first row counts", {db::Value(), minutesBeforeNow(90)}, false},
      {"the first row is the longest waiting", {minutesBeforeNow(5), minutesBeforeNow(25)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty order table, so rows from the previous case never lead the
    // list.
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
    const char* admissions[] = {"2612001", "2612002"};
    // The values go to admissions in order, so a case may hold at most two.
    for (size_t i = 0; i < c.goodUpTo.size(); ++i) processedOrder(admissions[i], c.goodUpTo[i]);
    // Clears earlier requests so that the exact sequence below belongs to this case alone.
    character("genie")->clearRequests();

    w().polls().tmrChkDischarge_Timer();
    EXPECT_TRUE(visible(w().cmdDischarge)) << "the button shows whether or not the genie speaks";
    if (c.speaks) {
      // The whole sequence is compared, the double space of the second sentence included.
      EXPECT_EQ(character("genie")->requests(),
                QStringList({"Show", "LanguageID 1033", "Play announce",
                             "Speak There are available patients ready to be discharge.",
                             "Speak  Double click me to view the list."}));
      EXPECT_TRUE(character("genie")->isShown());
    } else {
      EXPECT_TRUE(genieSpeech().isEmpty());
    }
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Two polls with the same patient waiting give two sentences each, four in all; once nobody waits,
// the genie hides and its balloon is emptied.
TEST_F(Pollers, TheGenieRepeatsAtEveryPollAndHidesWhenNobodyWaits) {
  processedOrder("2612001", minutesBeforeNow(45));
  w().polls().tmrChkDischarge_Timer();
  w().polls().tmrChkDischarge_Timer();
  EXPECT_EQ(genieSpeech().size(), 4);
  conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
  w().polls().tmrChkDischarge_Timer();
  EXPECT_FALSE(character("genie")->isShown());
  EXPECT_TRUE(character("genie")->balloonText().isEmpty()) << "stopped";
}

// Every statement and control command sent during one handler is recorded; each poll must cost
// exactly one round trip, even the discharge poll, which also needs the server's clock.
TEST_F(Pollers, EachPollIsOneStatementWithWorkWaiting) {
  // Work for every poll, the discharge poll past the genie's time so that
  // it also reads the server's clock.
  processedOrder("2612001", minutesBeforeNow(45));
  conn().execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612002', NULL)");
  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE IdNum = '2612003'");
  conn().execute(
      "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, Noticedate) VALUES "
      "('2612001', 'NB-101', '2026-12-12 09:00:00')");
  QStringList sent;
  // The observers capture the local list by reference, so they are removed before the test ends.
  conn().setStatementObserver([&sent](const QString& sql, const db::Params&) { sent << sql; });
  db::setControlObserver(conn(),
                         [&sent](db::Control, const QByteArray& command) { sent << QString::fromUtf8(command); });
  // Pointers to the handlers with a name for each, so a failed count says which poll it was.
  const std::pair<const char*, void (MainPollers::*)()> polls[] = {
      {"discharge", &MainPollers::tmrChkDischarge_Timer},
      {"claim slips", &MainPollers::tmrChkClaimSlip_Timer},
      {"instructions", &MainPollers::tmrDCRInstructions_Timer},
      {"results", &MainPollers::tmrComm_Timer},
      {"notices", &MainPollers::tmrNotice_Timer},
      {"clock", &MainPollers::tmrServerTime_Timer},
  };
  for (const auto& [name, tick] : polls) {
    sent.clear();
    (w().polls().*tick)();
    EXPECT_EQ(sent.size(), 1) << name << ": " << sent.join(QStringLiteral(" | ")).toStdString();
  }
  db::setControlObserver(conn(), nullptr);
  conn().setStatementObserver(nullptr);
  for (QPushButton* b :
       {w().cmdDischarge, w().cmdClaimSlip, w().cmdDCRInstructionsMedicationSheet, w().cmdCommunication})
    EXPECT_TRUE(visible(b)) << b->objectName().toStdString();
  // The genie spoke, so the discharge poll did get the server's clock, inside its single
  // statement.
  EXPECT_EQ(genieSpeech().size(), 2) << "the clock read with the list";
  EXPECT_TRUE(character("merlin")->isShown());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// A row whose Good Up To is not a date makes the discharge poll fail; three failing rounds give
// one box, and the poll timer keeps running.
TEST_F(Pollers, AFailingPollIsReportedOnceUntilItWorksAgain) {
  processedOrder("2612001", "soon");  // not a date
  for (int i = 0; i < 3; ++i) w().polls().tmrChkDischarge_Timer();
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.contains("Good Up To"));
  EXPECT_TRUE(w().polls().tmrChkDischarge->isActive()) << "the poll goes on";

  // With no Good Up To the poll succeeds, which resets its failure account, so the next failure
  // shows a second box.
  conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET ProcessedDate = NULL");
  w().polls().tmrChkDischarge_Timer();
  conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET ProcessedDate = 'later'");
  w().polls().tmrChkDischarge_Timer();
  EXPECT_EQ(ui::MessageBox::shown().size(), 2) << "a new failure after a success is told again";

  // Each poll has its own account of failures.
  conn().failStatement(1);
  w().polls().tmrChkClaimSlip_Timer();
  EXPECT_EQ(ui::MessageBox::shown().size(), 3);
}

// Green ramp up and back down; only the first five steps are checked before the slip is printed.
TEST_F(Pollers, AClaimSlipWaitingForPrintingBlinksTheClaimSlipButton) {
  conn().execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612002', NULL)");
  w().polls().tmrChkClaimSlip_Timer();
  EXPECT_TRUE(visible(w().cmdClaimSlip));
  EXPECT_TRUE(w().polls().tmrClaimSlip->isActive());

  const QColor expected[] = {{0, 64, 0},      {0, 128, 0},     {0, 192, 0},     {0, 255, 0},
                             {128, 255, 128}, {192, 255, 192}, {192, 255, 192}, {128, 255, 128},
                             {0, 255, 0},     {0, 192, 0},     {0, 128, 0},     {0, 64, 0}};
  for (int i = 0; i < 5; ++i) {
    w().polls().tmrClaimSlip_Timer();
    EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdClaimSlip), expected[i]);
  }

  conn().execute("UPDATE BILLING..tbBillClaimSlip SET status = 'P', NurseID = 'NURSE'");
  w().polls().tmrChkClaimSlip_Timer();
  EXPECT_FALSE(visible(w().cmdClaimSlip));
  EXPECT_FALSE(w().polls().tmrClaimSlip->isActive());
  // Hiding stops the timer without repainting, so the fifth colour stays on the button.
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdClaimSlip), expected[4]) << "keeps the last colour painted";

  // A slip shown again blinks on from where it stopped.
  conn().execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612003', NULL)");
  w().polls().tmrChkClaimSlip_Timer();
  // The step index is not reset by hiding, so the next tick paints the sixth colour.
  w().polls().tmrClaimSlip_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdClaimSlip), expected[5]);
}

TEST_F(Pollers, PatientsDueForTheInstructionSheetBlinkItsButton) {
  // The button starts out disabled; the poll enables it when patients are due.
  EXPECT_FALSE(w().cmdDCRInstructionsMedicationSheet->isEnabled()) << "disabled as designed";
  conn().execute("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612002', 'F')");
  w().polls().tmrDCRInstructions_Timer();
  QPushButton* b = w().cmdDCRInstructionsMedicationSheet;
  EXPECT_TRUE(visible(b));
  EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(w().polls().tmrDCRInsMeds->isActive());
  // It blinks every 500 ms between light cyan and the button's own face colour.
  EXPECT_EQ(w().polls().tmrDCRInsMeds->interval(), 500);

  const QColor face = mdiOrMenu::BackColor(*b);
  w().polls().tmrDCRInsMeds_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*b), QColor(192, 255, 255));
  w().polls().tmrDCRInsMeds_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*b), face);

  conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
  w().polls().tmrDCRInstructions_Timer();
  EXPECT_FALSE(visible(b));
  EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(w().polls().tmrDCRInsMeds->isActive());
  // Discharged today, the baby still needs the sheet.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 08:15:00' WHERE IdNum = '2612004'");
  w().polls().tmrDCRInstructions_Timer();
  EXPECT_TRUE(visible(b));
}

// The blink step advances on every tick, but a hidden button is not painted, so the colour after
// it reappears follows on from the skipped step, not from the first one.
TEST_F(Pollers, VerifiedResultsBlinkTheResultsButtonOnlyWhileItShows) {
  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE IdNum = '2612003'");
  w().polls().tmrComm_Timer();
  EXPECT_TRUE(visible(w().cmdCommunication));
  EXPECT_TRUE(w().polls().tmrButton->isActive());
  w().polls().tmrButton_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdCommunication), QColor(255, 255, 192));

  // Hidden, the step moves on but nothing is painted.
  w().cmdCommunication->hide();
  w().polls().tmrButton_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdCommunication), QColor(255, 255, 192));
  w().cmdCommunication->show();
  w().polls().tmrButton_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdCommunication), QColor(255, 255, 0)) << "step 2";

  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = '2026-12-12 09:35:00'");
  w().polls().tmrComm_Timer();
  EXPECT_FALSE(visible(w().cmdCommunication));
  EXPECT_FALSE(w().polls().tmrButton->isActive());
}

TEST_F(Pollers, MerlinSpeaksWhileDischargeNoticesAreOpen) {
  // The notice poll is not running at start; the handler called below starts it at a one-minute
  // interval.
  EXPECT_FALSE(w().polls().tmrNotice->isActive()) << "not before the notice list was used";
  conn().execute(
      "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, Noticedate) VALUES "
      "('2612001', 'NB-101', '2026-12-12 09:00:00')");
  w().polls().tmrNotice_Timer();
  ui::AgentCharacter* merlin = character("merlin");
  EXPECT_TRUE(merlin->isShown());
  EXPECT_EQ(merlin->requests(), QStringList({"Show", "Play announce", "Speak You have discharge notice."}));
  EXPECT_TRUE(w().polls().tmrNotice->isActive());
  EXPECT_EQ(w().polls().tmrNotice->interval(), 60000);

  // A cleared notice hides merlin while the poll itself keeps running.
  conn().execute("UPDATE STATION..tbDischargeNotice SET ClearDate = '2026-12-12 09:20:00'");
  w().polls().tmrNotice_Timer();
  EXPECT_FALSE(merlin->isShown());
  EXPECT_TRUE(w().polls().tmrNotice->isActive());
}

TEST_F(Pollers, AFailedNoticeCountDoesNotEndTheNoticePoll) {
  // Two failed counts in a row give one box, and neither stops the timer.
  conn().failStatement(1);
  w().polls().tmrNotice_Timer();
  EXPECT_TRUE(w().polls().tmrNotice->isActive());
  conn().failStatement(1);
  w().polls().tmrNotice_Timer();
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(w().polls().tmrNotice->isActive());
}

// --- a server that cannot be reached ----------------------------------------

class PollersWithoutTheServer : public Pollers {
 protected:
  void SetUp() override {
    Pollers::SetUp();
    if (HasFatalFailure()) return;
    // QFile::size needs no open file; the offset lets logged() return only this test's lines.
    QFile log(errorLogPath());
    logStart = log.size();
  }
  void TearDown() override {
    // Guarded because a SetUp that stopped early may have left no user or connection to reset.
    if (gCurrentUser && gCurrentUser->sqlConnection()) conn().failAsUnreachable(false);
    Pollers::TearDown();
  }

  // What the error log got since the test started.
  QString logged() const {
    QFile log(errorLogPath());
    // An unreadable log or a failed seek gives an empty text, so the contains() checks fail
    // plainly.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(logStart)) return {};
    return QString::fromUtf8(log.readAll());
  }

  // Every poll and the activation's refresh, as their timers and the
  // window run them.
  void pollAll() {
    // The six polls in timer order, then the window's activation refresh, which also reads the
    // database.
    MainPollers& p = w().polls();
    p.tmrServerTime_Timer();
    p.tmrChkDischarge_Timer();
    p.tmrChkClaimSlip_Timer();
    p.tmrDCRInstructions_Timer();
    p.tmrComm_Timer();
    p.tmrNotice_Timer();
    w().MDIForm_Activate();
  }
  // The six poll timers, without the blink timers, which stop when their work goes.
  QList<QTimer*> pollTimers() {
    MainPollers& p = w().polls();
    return {p.tmrServerTime, p.tmrChkDischarge, p.tmrChkClaimSlip, p.tmrDCRInstructions, p.tmrComm, p.tmrNotice};
  }

  qint64 logStart = 0;
};

// Three rounds of six polls plus an activation must still give one box, in the application's own
// wording; the driver's text goes only to the log.
TEST_F(PollersWithoutTheServer, AreToldOnceInPlainWordsNotedInTheStatusBarAndKeepTrying) {
  conn().failAsUnreachable(true);
  for (int round = 0; round < 3; ++round) pollAll();

  ASSERT_EQ(ui::MessageBox::shown().size(), 1) << "one box for every poller and every round";
  const ui::ShownMessage box = ui::MessageBox::last();
  EXPECT_TRUE(box.text.startsWith(db::Error::serverUnreachableMessage())) << box.text.toStdString();
  EXPECT_FALSE(box.text.contains("refused")) << "the driver's text is not for the nurse";
  EXPECT_EQ(w().Panel(4), MainPollers::UnreachableNote());
  for (QTimer* t : pollTimers()) EXPECT_TRUE(t->isActive()) << t->objectName().toStdString() << " tries again";
  EXPECT_TRUE(logged().contains("Injected failure: connection refused.")) << "the driver's text goes to the log";

  // The server answers again: the note goes, without a box.
  conn().failAsUnreachable(false);
  // One successful poll is enough to clear panel 4, and no box is shown for the recovery.
  w().polls().tmrChkClaimSlip_Timer();
  EXPECT_EQ(w().Panel(4), "");
  pollAll();
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(logged().contains("answers again"));

  // Gone another time, it is told another time.
  conn().failAsUnreachable(true);
  pollAll();
  EXPECT_EQ(ui::MessageBox::shown().size(), 2);
  EXPECT_EQ(w().Panel(4), MainPollers::UnreachableNote());
}

// The outage box is already shown, yet a command the nurse starts gets its own box, and the
// discharge list stays closed.
TEST_F(PollersWithoutTheServer, ACommandTheNurseStartsStillGetsItsOwnBox) {
  processedOrder("2612001", minutesBeforeNow(5));
  w().polls().tmrChkDischarge_Timer();
  conn().failAsUnreachable(true);
  pollAll();
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);

  clickButton(w(), "cmdDischarge");  // the right test reads the rights table
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith(db::Error::serverUnreachableMessage()));
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmDischargeComm").isEmpty());
  EXPECT_TRUE(logged().contains("tbNurseUserRights")) << "the log names the statement";
  EXPECT_EQ(w().Panel(4), MainPollers::UnreachableNote());
}

// The outage must not swallow an ordinary failure: once the server answers, the bad Good Up To
// still shows its own box.
TEST_F(PollersWithoutTheServer, AnotherFailureIsStillShownAsThePollsOwn) {
  processedOrder("2612001", "soon");  // not a date
  conn().failAsUnreachable(true);
  pollAll();
  conn().failAsUnreachable(false);
  w().polls().tmrChkDischarge_Timer();
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  EXPECT_TRUE(ui::MessageBox::last().text.contains("Good Up To"));
  EXPECT_EQ(w().Panel(4), "") << "the server answered the poll";
}

// The boxes as the nurse meets them: each waits for her in a loop of its
// own, in which the timers go on firing.
TEST_F(PollersWithoutTheServer, NoBoxPilesUpOnTheOneTheNurseHasNotClosedYet) {
  // Real modal boxes each spin their own event loop, and the 10 ms poll timers keep firing inside
  // it.
  RealMessageBoxes real;
  for (QTimer* t : pollTimers()) t->setInterval(10);
  // While the first box is open the server comes back and goes again; then
  // the nurse closes it. Each step waits for the pollers to have seen the
  // one before.
  enum Step { BoxOpen, Back, GoneAgain, Closed } step = BoxOpen;
  QStringList boxes;
  QTimer nurse;
  nurse.setInterval(5);
  // Runs every 5 ms, also inside any modal loop; it never closes the first box before Closed, and
  // it records and closes at once any box that shows after the first was recorded.
  QObject::connect(&nurse, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (step == BoxOpen && box) {
      conn().failAsUnreachable(false);
      step = Back;
    } else if (step == Back && w().Panel(4).isEmpty()) {
      conn().failAsUnreachable(true);
      step = GoneAgain;
    } else if (step == GoneAgain && w().Panel(4) == MainPollers::UnreachableNote()) {
      step = Closed;
    }
    // boxes.size() > 0 means the first box has been recorded, so any box after it is one that
    // piled up.
    if (box && (step == Closed || boxes.size() > 0)) {
      boxes << box->text();
      box->reject();
    }
  });
  nurse.start();
  conn().failAsUnreachable(true);
  // Done when the steps are through and no modal is open.
  EXPECT_TRUE(QTest::qWaitFor([&] { return step == Closed && !QApplication::activeModalWidget(); }, 20000))
      << "step " << step;
  // A further 200 ms gives the pollers time to raise a late second box.
  QTest::qWait(200);  // some more rounds of every poll
  nurse.stop();

  // Only the first box may have been shown, although the server came back and went away again
  // while it was open.
  EXPECT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
  EXPECT_EQ(w().Panel(4), MainPollers::UnreachableNote());
}

// --- the buttons and the characters -----------------------------------------

TEST_F(Pollers, TheDischargeButtonOpensTheDischargeListAndRefreshesTheCurrentAdmission) {
  processedOrder("2612001", minutesBeforeNow(5));
  w().polls().tmrChkDischarge_Timer();
  // The trailing space is dropped: afterwards the current admission reads "2612002".
  gIdNum = QStringLiteral("2612002 ");
  int listed = 0;
  // onNext runs inside the modal window as it opens; the header is row 0, hence Rows() - 1.
  ui::Modal::onNext("frmDischargeComm", [&](QWidget& win) {
    auto* grid = child<ui::FlexGrid>(win, "mshFlexDcrList");
    listed = grid->Rows() - 1;
    EXPECT_EQ(grid->TextMatrix(1, 1), "2612001");
    EXPECT_EQ(grid->TextMatrix(1, 3), "DELA CRUZ, BABY BOY SANTOS");
    EXPECT_TRUE(w().polls().tmrChkDischarge->isActive()) << "the poll keeps running";
  });
  clickButton(w(), "cmdDischarge");
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), "2612002") << "the list's patient is current again";
}

// While the list opened from the genie is open, the discharge poll is stopped and the genie
// hidden; the poll runs again as soon as the list closes.
TEST_F(Pollers, TheGenieDoubleClickOpensTheDischargeListAndPollsAgain) {
  processedOrder("2612001", minutesBeforeNow(30));
  w().polls().tmrChkDischarge_Timer();
  ASSERT_TRUE(character("genie")->isShown());
  ui::Modal::onNext("frmDischargeComm", [&](QWidget&) {
    EXPECT_FALSE(w().polls().tmrChkDischarge->isActive()) << "no poll while the list is open";
    EXPECT_FALSE(character("genie")->isShown());
    // Removing the order while the list is open shows that the poll runs again right after the
    // list closes.
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");  // discharged meanwhile
  });
  QTest::mouseDClick(character("genie"), Qt::LeftButton);
  EXPECT_TRUE(w().polls().tmrChkDischarge->isActive());
  EXPECT_FALSE(visible(w().cmdDischarge)) << "polled at once after the list closed";
}

TEST_F(Pollers, MerlinsDoubleClickListsTheNotices) {
  conn().execute(
      "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, Noticedate) VALUES "
      "('2612001', 'NB-101', '2026-12-12 09:00:00')");
  w().polls().tmrNotice_Timer();
  ui::Modal::onNext("frmDischargeNotice", [](QWidget& win) { clickButton(win, "cmdClose"); });
  // Only the character named "merlin" opens the notice list.
  w().Agent1_DblClick("merlin");
  EXPECT_EQ(ui::Modal::shownLog().filter("frmDischargeNotice").size(), 1);
  w().Agent1_DblClick("somebody");
  EXPECT_EQ(ui::Modal::shownLog().filter("frmDischargeNotice").size(), 1) << "other characters do nothing";
}

// Opens the slip list without any rights check; the callback also closes it with lblExit_0.
TEST_F(Pollers, TheClaimSlipButtonOpensTheSlipsWithoutAnyRightTest) {
  conn().execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612002', NULL)");
  w().polls().tmrChkClaimSlip_Timer();
  ui::Modal::onNext("frmClaimBillSLip", [](QWidget& win) {
    auto* grid = child<ui::FlexGrid>(win, "mshflexClaimBillSlip");
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), "2612002");
    EXPECT_EQ(grid->TextMatrix(1, 3), "REYES, BABY GIRL GARCIA");
    clickButton(win, "lblExit_0");
  });
  clickButton(w(), "cmdClaimSlip");
}

// The results poll and its blink stay stopped while the print list is open.
TEST_F(Pollers, TheResultsButtonPausesTheResultsPollWhileTheListIsOpen) {
  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE IdNum = '2612003'");
  w().polls().tmrComm_Timer();
  ui::Modal::onNext("frmAutoPrint", [&](QWidget& win) {
    EXPECT_FALSE(w().polls().tmrComm->isActive());
    EXPECT_FALSE(w().polls().tmrButton->isActive());
    EXPECT_EQ(child<ui::FlexGrid>(win, "grdResults")->Rows(), 3) << "the two requests and the header";
  });
  clickButton(w(), "cmdCommunication");
  // After the list closes, the poll runs at once and work still waiting shows the button without
  // waiting for the timer.
  EXPECT_TRUE(w().polls().tmrComm->isActive());
  EXPECT_TRUE(visible(w().cmdCommunication)) << "work still waiting shows the button again at once";
}

// Setting "1" opens the new sheet form and "0" the older one; parameters are reloaded after each
// change.
TEST_F(Pollers, TheInstructionButtonOpensTheSheetOfTheStationSetupAndPollsAfter) {
  conn().execute("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612002', 'F')");
  gClientName = QStringLiteral("ZUV");  // where the older sheet opens on its list
  for (const char* setting : {"0", "1"}) {
    SCOPED_TRACE(setting);
    conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'NewDischargeMedication'", {setting});
    gParameters->LoadParameters();
    w().polls().tmrDCRInstructions_Timer();
    // The flag must be cleared by the time the sheet is open.
    gOpenDischargeSheetForPatient = true;
    const QString sheet = QLatin1String(setting) == QLatin1String("1")
                              ? QStringLiteral("frmDCRInstructionMedicationSheetNew")
                              : QStringLiteral("frmDCRInstructionMedicationSheet");
    ui::Modal::onNext(sheet, [&](QWidget& win) {
      EXPECT_FALSE(gOpenDischargeSheetForPatient);
      EXPECT_FALSE(w().polls().tmrDCRInsMeds->isActive());
      EXPECT_EQ(child<ui::FlexGrid>(win, "mshFlexDcrList")->TextMatrix(1, 1), "2612002");
    });
    clickButton(w(), "cmdDCRInstructionsMedicationSheet");
    EXPECT_TRUE(w().polls().tmrDCRInsMeds->isActive()) << "patients remain: blinking again";
  }
}

class PollersForAClerk : public Pollers {
 protected:
  // Calls MainWindowTest::SetUp, not Pollers::SetUp, so the tables are not cleared and the window
  // starts as CLERK.
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    start("CLERK");
  }
};

TEST_F(PollersForAClerk, AUserWithoutTheDischargeRightIsRefused) {
  // This fixture does not clear the order table, so the test does it before writing its own order.
  conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
  processedOrder("2612001", minutesBeforeNow(30));
  w().polls().tmrChkDischarge_Timer();
  clickButton(w(), "cmdDischarge");
  // The capitalised name still reaches the genie's handler, which refuses like the button does:
  // two identical information boxes.
  w().Agent1_DblClick("Genie");
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  for (const ui::ShownMessage& m : ui::MessageBox::shown())
    EXPECT_EQ(m, (ui::ShownMessage{QStringLiteral("Sorry, you have no user rights to discharge patients."),
                                   QStringLiteral("Notification"), ui::Icon::Information}));
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmDischargeComm").isEmpty());
  EXPECT_TRUE(character("genie")->isShown()) << "a refused double click leaves the genie";
}

}  // namespace
