#include <QPushButton>

#include "components/clsPatientSearch.h"
#include "core/MainWindowTest.h"
#include "core/clsParameters.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

// The pollers of a running main window, against rows that the discharge,
// billing, laboratory and admitting programs write.
class Pollers : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    start();
    // Nothing is waiting unless a test puts it there.
    conn().execute("DELETE FROM BILLING..tbBillClaimSlip");
    conn().execute("DELETE FROM STATION..tbDischargeNotice");
    conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = '2026-12-11 06:00:00'");
    for (const char* table : {"tbXRResult", "tbCTResult", "tbUlResult"})
      conn().execute(QStringLiteral("UPDATE RADIOLOGY..%1 SET PrintedDate = '2026-12-11 06:00:00'").arg(table));
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
    conn().execute(
        "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-10 10:00:00' "
        "WHERE IFNULL(DischargeDate, '') <> ''");
  }

  // Billing has processed the discharge order of an admitted baby of the
  // station; the bill was good up to the given time.
  void processedOrder(const QString& idNum, const db::Value& goodUpTo) {
    conn().execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, ProcessedDate) "
        "VALUES (?, 'P', '2026-12-12 07:00:00', '2026-12-12', ?)",
        {idNum, goodUpTo});
  }
  static QString minutesBeforeNow(int minutes, int seconds = 0) {
    return serverNow().addSecs(-60 * minutes + seconds).toString("yyyy-MM-dd HH:mm:ss");
  }

  QStringList genieSpeech() {
    QStringList said;
    if (ui::AgentCharacter* g = character("genie"))
      for (const QString& r : g->requests())
        if (r.startsWith("Speak ")) said << r.mid(6);
    return said;
  }

  static bool visible(QPushButton* b) { return !b->isHidden(); }
};

TEST_F(Pollers, WithNoWorkAnywhereNoButtonAndNoCharacterShows) {
  w().tmrChkDischarge_Timer();
  w().tmrChkClaimSlip_Timer();
  w().tmrDCRInstructions_Timer();
  w().tmrComm_Timer();
  w().tmrNotice_Timer();
  for (QPushButton* b :
       {w().cmdDischarge, w().cmdClaimSlip, w().cmdDCRInstructionsMedicationSheet, w().cmdCommunication})
    EXPECT_FALSE(visible(b)) << b->objectName().toStdString();
  for (QTimer* t : {w().tmrDischarge, w().tmrClaimSlip, w().tmrDCRInsMeds, w().tmrButton})
    EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
  EXPECT_FALSE(character("genie")->isShown());
  EXPECT_FALSE(character("merlin")->isShown());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Pollers, TheStatusBarClockFollowsTheServer) {
  EXPECT_EQ(w().tmrServerTime->interval(), 30000);
  conn().clock().set(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 40)));
  w().tmrServerTime_Timer();
  EXPECT_EQ(w().Panel(6), "02:05 PM");
  EXPECT_EQ(w().Panel(7), "12/13/2026");
}

TEST_F(Pollers, APatientReadyForDischargeShowsAndBlinksTheDischargeButtonUntilDischarged) {
  processedOrder("2612001", minutesBeforeNow(5));
  w().tmrChkDischarge_Timer();
  EXPECT_TRUE(visible(w().cmdDischarge));
  EXPECT_TRUE(w().tmrDischarge->isActive());
  EXPECT_EQ(w().tmrDischarge->interval(), 50);

  const QColor expected[] = {{255, 192, 192}, {255, 128, 128}, {255, 0, 0},     {192, 0, 0},
                             {128, 0, 0},     {64, 0, 0},      {64, 0, 0},      {128, 0, 0},
                             {192, 0, 0},     {255, 0, 0},     {255, 128, 128}, {255, 192, 192}};
  for (int cycle = 0; cycle < 2; ++cycle)
    for (const QColor& c : expected) {
      w().tmrDischarge_Timer();
      EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdDischarge), c);
    }

  // The patient has gone home: the button goes too.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 09:40:00' WHERE IdNum = '2612001'");
  w().tmrChkDischarge_Timer();
  EXPECT_FALSE(visible(w().cmdDischarge));
  EXPECT_FALSE(w().tmrDischarge->isActive());
}

TEST_F(Pollers, OnlyTheStationsProcessedOrdersCount) {
  // Preliminary and final orders are not processed yet; a room of the other
  // station code belongs to another ward.
  conn().execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612002', 'S'), "
      "('2612003', 'F')");
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'NB-201' WHERE IdNum = '2612001'");
  processedOrder("2612001", minutesBeforeNow(5));
  w().tmrChkDischarge_Timer();
  EXPECT_FALSE(visible(w().cmdDischarge));
}

TEST_F(Pollers, TheGenieSpeaksFromTwentyMinutesPastTheFirstRowsGoodUpTo) {
  struct Case {
    const char* what;
    std::vector<db::Value> goodUpTo;  // one row per value, admission order
    bool speaks;
  };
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
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
    const char* admissions[] = {"2612001", "2612002"};
    for (size_t i = 0; i < c.goodUpTo.size(); ++i) processedOrder(admissions[i], c.goodUpTo[i]);
    character("genie")->clearRequests();

    w().tmrChkDischarge_Timer();
    EXPECT_TRUE(visible(w().cmdDischarge)) << "the button shows whether or not the genie speaks";
    if (c.speaks) {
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

TEST_F(Pollers, TheGenieRepeatsAtEveryPollAndHidesWhenNobodyWaits) {
  processedOrder("2612001", minutesBeforeNow(45));
  w().tmrChkDischarge_Timer();
  w().tmrChkDischarge_Timer();
  EXPECT_EQ(genieSpeech().size(), 4);
  conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
  w().tmrChkDischarge_Timer();
  EXPECT_FALSE(character("genie")->isShown());
  EXPECT_TRUE(character("genie")->balloonText().isEmpty()) << "stopped";
}

TEST_F(Pollers, AFailingPollIsReportedOnceUntilItWorksAgain) {
  processedOrder("2612001", "soon");  // not a date
  for (int i = 0; i < 3; ++i) w().tmrChkDischarge_Timer();
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.contains("Good Up To"));
  EXPECT_TRUE(w().tmrChkDischarge->isActive()) << "the poll goes on";

  conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET ProcessedDate = NULL");
  w().tmrChkDischarge_Timer();
  conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET ProcessedDate = 'later'");
  w().tmrChkDischarge_Timer();
  EXPECT_EQ(ui::MessageBox::shown().size(), 2) << "a new failure after a success is told again";

  // Each poll has its own account of failures.
  conn().failStatement(1);
  w().tmrChkClaimSlip_Timer();
  EXPECT_EQ(ui::MessageBox::shown().size(), 3);
}

TEST_F(Pollers, AClaimSlipWaitingForPrintingBlinksTheClaimSlipButton) {
  conn().execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612002', NULL)");
  w().tmrChkClaimSlip_Timer();
  EXPECT_TRUE(visible(w().cmdClaimSlip));
  EXPECT_TRUE(w().tmrClaimSlip->isActive());

  const QColor expected[] = {{0, 64, 0},      {0, 128, 0},     {0, 192, 0},     {0, 255, 0},
                             {128, 255, 128}, {192, 255, 192}, {192, 255, 192}, {128, 255, 128},
                             {0, 255, 0},     {0, 192, 0},     {0, 128, 0},     {0, 64, 0}};
  for (int i = 0; i < 5; ++i) {
    w().tmrClaimSlip_Timer();
    EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdClaimSlip), expected[i]);
  }

  conn().execute("UPDATE BILLING..tbBillClaimSlip SET status = 'P', NurseID = 'NURSE'");
  w().tmrChkClaimSlip_Timer();
  EXPECT_FALSE(visible(w().cmdClaimSlip));
  EXPECT_FALSE(w().tmrClaimSlip->isActive());
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdClaimSlip), expected[4]) << "keeps the last colour painted";

  // A slip shown again blinks on from where it stopped.
  conn().execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612003', NULL)");
  w().tmrChkClaimSlip_Timer();
  w().tmrClaimSlip_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdClaimSlip), expected[5]);
}

TEST_F(Pollers, PatientsDueForTheInstructionSheetBlinkItsButton) {
  EXPECT_FALSE(w().cmdDCRInstructionsMedicationSheet->isEnabled()) << "disabled as designed";
  conn().execute("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612002', 'F')");
  w().tmrDCRInstructions_Timer();
  QPushButton* b = w().cmdDCRInstructionsMedicationSheet;
  EXPECT_TRUE(visible(b));
  EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(w().tmrDCRInsMeds->isActive());
  EXPECT_EQ(w().tmrDCRInsMeds->interval(), 500);

  const QColor face = mdiOrMenu::BackColor(*b);
  w().tmrDCRInsMeds_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*b), QColor(192, 255, 255));
  w().tmrDCRInsMeds_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*b), face);

  conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
  w().tmrDCRInstructions_Timer();
  EXPECT_FALSE(visible(b));
  EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(w().tmrDCRInsMeds->isActive());
  // Discharged today, the baby still needs the sheet.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 08:15:00' WHERE IdNum = '2612004'");
  w().tmrDCRInstructions_Timer();
  EXPECT_TRUE(visible(b));
}

TEST_F(Pollers, VerifiedResultsBlinkTheResultsButtonOnlyWhileItShows) {
  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE IdNum = '2612003'");
  w().tmrComm_Timer();
  EXPECT_TRUE(visible(w().cmdCommunication));
  EXPECT_TRUE(w().tmrButton->isActive());
  w().tmrButton_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdCommunication), QColor(255, 255, 192));

  // Hidden, the step moves on but nothing is painted.
  w().cmdCommunication->hide();
  w().tmrButton_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdCommunication), QColor(255, 255, 192));
  w().cmdCommunication->show();
  w().tmrButton_Timer();
  EXPECT_EQ(mdiOrMenu::BackColor(*w().cmdCommunication), QColor(255, 255, 0)) << "step 2";

  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = '2026-12-12 09:35:00'");
  w().tmrComm_Timer();
  EXPECT_FALSE(visible(w().cmdCommunication));
  EXPECT_FALSE(w().tmrButton->isActive());
}

TEST_F(Pollers, MerlinSpeaksWhileDischargeNoticesAreOpen) {
  EXPECT_FALSE(w().tmrNotice->isActive()) << "not before the notice list was used";
  conn().execute(
      "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, Noticedate) VALUES "
      "('2612001', 'NB-101', '2026-12-12 09:00:00')");
  w().tmrNotice_Timer();
  ui::AgentCharacter* merlin = character("merlin");
  EXPECT_TRUE(merlin->isShown());
  EXPECT_EQ(merlin->requests(), QStringList({"Show", "Play announce", "Speak You have discharge notice."}));
  EXPECT_TRUE(w().tmrNotice->isActive());
  EXPECT_EQ(w().tmrNotice->interval(), 60000);

  conn().execute("UPDATE STATION..tbDischargeNotice SET ClearDate = '2026-12-12 09:20:00'");
  w().tmrNotice_Timer();
  EXPECT_FALSE(merlin->isShown());
  EXPECT_TRUE(w().tmrNotice->isActive());
}

TEST_F(Pollers, AFailedNoticeCountDoesNotEndTheNoticePoll) {
  conn().failStatement(1);
  w().tmrNotice_Timer();
  EXPECT_TRUE(w().tmrNotice->isActive());
  conn().failStatement(1);
  w().tmrNotice_Timer();
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(w().tmrNotice->isActive());
}

// --- the buttons and the characters -----------------------------------------

TEST_F(Pollers, TheDischargeButtonOpensTheDischargeListAndRefreshesTheCurrentAdmission) {
  processedOrder("2612001", minutesBeforeNow(5));
  w().tmrChkDischarge_Timer();
  gIdNum = QStringLiteral("2612002 ");
  int listed = 0;
  ui::Modal::onNext("frmDischargeComm", [&](QWidget& win) {
    auto* grid = child<ui::FlexGrid>(win, "mshFlexDcrList");
    listed = grid->Rows() - 1;
    EXPECT_EQ(grid->TextMatrix(1, 1), "2612001");
    EXPECT_EQ(grid->TextMatrix(1, 3), "DELA CRUZ, BABY BOY SANTOS");
    EXPECT_TRUE(w().tmrChkDischarge->isActive()) << "the poll keeps running";
  });
  clickButton(w(), "cmdDischarge");
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(gPatientSearch->Admission().IDNumber(), "2612002") << "the list's patient is current again";
}

TEST_F(Pollers, TheGenieDoubleClickOpensTheDischargeListAndPollsAgain) {
  processedOrder("2612001", minutesBeforeNow(30));
  w().tmrChkDischarge_Timer();
  ASSERT_TRUE(character("genie")->isShown());
  ui::Modal::onNext("frmDischargeComm", [&](QWidget&) {
    EXPECT_FALSE(w().tmrChkDischarge->isActive()) << "no poll while the list is open";
    EXPECT_FALSE(character("genie")->isShown());
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");  // discharged meanwhile
  });
  QTest::mouseDClick(character("genie"), Qt::LeftButton);
  EXPECT_TRUE(w().tmrChkDischarge->isActive());
  EXPECT_FALSE(visible(w().cmdDischarge)) << "polled at once after the list closed";
}

TEST_F(Pollers, MerlinsDoubleClickListsTheNotices) {
  conn().execute(
      "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, Noticedate) VALUES "
      "('2612001', 'NB-101', '2026-12-12 09:00:00')");
  w().tmrNotice_Timer();
  ui::Modal::onNext("frmDischargeNotice", [](QWidget& win) { clickButton(win, "cmdClose"); });
  w().Agent1_DblClick("merlin");
  EXPECT_EQ(ui::Modal::shownLog().filter("frmDischargeNotice").size(), 1);
  w().Agent1_DblClick("somebody");
  EXPECT_EQ(ui::Modal::shownLog().filter("frmDischargeNotice").size(), 1) << "other characters do nothing";
}

TEST_F(Pollers, TheClaimSlipButtonOpensTheSlipsWithoutAnyRightTest) {
  conn().execute("INSERT INTO BILLING..tbBillClaimSlip (IDNum, status) VALUES ('2612002', NULL)");
  w().tmrChkClaimSlip_Timer();
  ui::Modal::onNext("frmClaimBillSLip", [](QWidget& win) {
    auto* grid = child<ui::FlexGrid>(win, "mshflexClaimBillSlip");
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), "2612002");
    EXPECT_EQ(grid->TextMatrix(1, 3), "REYES, BABY GIRL GARCIA");
    clickButton(win, "lblExit_0");
  });
  clickButton(w(), "cmdClaimSlip");
}

TEST_F(Pollers, TheResultsButtonPausesTheResultsPollWhileTheListIsOpen) {
  conn().execute("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE IdNum = '2612003'");
  w().tmrComm_Timer();
  ui::Modal::onNext("frmAutoPrint", [&](QWidget& win) {
    EXPECT_FALSE(w().tmrComm->isActive());
    EXPECT_FALSE(w().tmrButton->isActive());
    EXPECT_EQ(child<ui::FlexGrid>(win, "grdResults")->Rows(), 3) << "the two requests and the header";
  });
  clickButton(w(), "cmdCommunication");
  EXPECT_TRUE(w().tmrComm->isActive());
  EXPECT_TRUE(visible(w().cmdCommunication)) << "work still waiting shows the button again at once";
}

TEST_F(Pollers, TheInstructionButtonOpensTheSheetOfTheStationSetupAndPollsAfter) {
  conn().execute("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612002', 'F')");
  for (const char* setting : {"0", "1"}) {
    SCOPED_TRACE(setting);
    conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'NewDischargeMedication'", {setting});
    gParameters->LoadParameters();
    w().tmrDCRInstructions_Timer();
    gOpenDischargeSheetForPatient = true;
    const QString sheet = QLatin1String(setting) == QLatin1String("1")
                              ? QStringLiteral("frmDCRInstructionMedicationSheetNew")
                              : QStringLiteral("frmDCRInstructionMedicationSheet");
    ui::Modal::onNext(sheet, [&](QWidget& win) {
      EXPECT_FALSE(gOpenDischargeSheetForPatient);
      EXPECT_FALSE(w().tmrDCRInsMeds->isActive());
      EXPECT_EQ(child<ui::FlexGrid>(win, "mshFlexDcrList")->TextMatrix(1, 1), "2612002");
    });
    clickButton(w(), "cmdDCRInstructionsMedicationSheet");
    EXPECT_TRUE(w().tmrDCRInsMeds->isActive()) << "patients remain: blinking again";
  }
}

class PollersForAClerk : public Pollers {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    start("CLERK");
  }
};

TEST_F(PollersForAClerk, AUserWithoutTheDischargeRightIsRefused) {
  processedOrder("2612001", minutesBeforeNow(30));
  w().tmrChkDischarge_Timer();
  clickButton(w(), "cmdDischarge");
  w().Agent1_DblClick("Genie");
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  for (const ui::ShownMessage& m : ui::MessageBox::shown())
    EXPECT_EQ(m, (ui::ShownMessage{QStringLiteral("Sorry, you have no user rights to discharge patients."),
                                   QStringLiteral("Notification"), ui::Icon::Information}));
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmDischargeComm").isEmpty());
  EXPECT_TRUE(character("genie")->isShown()) << "a refused double click leaves the genie";
}

}  // namespace
