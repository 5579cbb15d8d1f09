/*
 * Tests start-up and shutdown of the main MDI window through the MainWindowTest fixture. load()
 * brings the window up, while tests that call start() see the one-shot Timer1 already fired. Tests
 * check the status panels, the station log row, and which timers, menus and toolbar entries each
 * client site and station setup turns on. They also check the order in which helper components
 * take the connection string, the failures that end the program, and the charge slip counter read
 * at each activation. Table-driven tests unload the window, reset it and call resetGlobals after
 * every case, so each load starts from the initial global state.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "app/Startup.h"
#include "components/ItemPicker.h"
#include "components/Patient.h"
#include "components/clsChargeSlip.h"
#include "components/clsDrug.h"
#include "components/clsIssuedMedicines.h"
#include "components/clsListDrugs.h"
#include "components/clsListGeneric.h"
#include "components/clsPatientSearch.h"
#include "core/MainWindowTest.h"
#include "core/clsParameters.h"

namespace {

// Built as "major.minor.patch" from the three version macros; the window title and the log-in
// remark both end with it, so a version change needs no edit to the expected strings.
const QString kVersion =
    QStringLiteral("%1.%2.%3").arg(NURSERY_VERSION_MAJOR).arg(NURSERY_VERSION_MINOR).arg(NURSERY_VERSION_PATCH);

using StartUp = MainWindowTest;

// Checks the state right after load, before the one-shot Timer1 has fired.
TEST_F(StartUp, TheNurseSeesTheMainWindowWithHerNameTheClockAndTheServer) {
  ASSERT_TRUE(load());

  EXPECT_EQ(w().windowTitle(), "Zedezu Qorvan - Nursery Room " + kVersion);
  EXPECT_EQ(w().Panel(2), "MCS");
  EXPECT_EQ(w().Panel(3), "SANTOS, MARIA CRUZ");
  EXPECT_EQ(w().Panel(6), "09:30 AM");
  EXPECT_EQ(w().Panel(7), "12/12/2026");
  // With the address not hidden, the panel shows the server name, which in this fixture equals the
  // local host name.
  EXPECT_EQ(w().Panel(8), "Server Name : " + QSysInfo::machineHostName());
  EXPECT_EQ(w().lblCS[0]->text(), "Next Charge Slip #");
  EXPECT_EQ(w().lblCS[1]->text(), "1001") << "the activation after the load shows the counter";
  EXPECT_EQ(conn().CommandTimeout, 120);
  EXPECT_EQ(conn().CursorLocation, 3);
  EXPECT_EQ(w().HelpFile(), QDir(tmp.path()).filePath("Reports/ICU.Hlp"));
  EXPECT_TRUE(gLoggedIn);
  EXPECT_EQ(gStationName, "NEONATAL ICU");

  // Rows from the two named hosts are excluded, so exactly one row must remain: the log-in written
  // by this load.
  const db::Recordset log = conn().query(
      QStringLiteral("SELECT Idnum, Remarks, UserID, StationID FROM STATION..tbStationLogs WHERE Hostname <> "
                     "'NURSERY-PC1' AND Hostname <> 'NURSERY-PC2'"));
  ASSERT_EQ(log.RecordCount(), 1);
  EXPECT_EQ(log.at(0, "Remarks").toString(), "Log In: Version: " + kVersion);
  EXPECT_EQ(log.at(0, "Idnum").toString(), "NURSE");
  EXPECT_EQ(log.at(0, "StationID").toString(), "TAV");

  // Until the one-shot timer: no patient window, no toolbar, only the clock.
  EXPECT_FALSE(w().Toolbar1->isEnabled());
  // Timer1 is the one-shot timer; the server clock poll is the only poller already running at this
  // point.
  EXPECT_TRUE(w().Timer1->isActive());
  EXPECT_TRUE(w().polls().tmrServerTime->isActive());
  // These four pollers are idle at load; the next test sees three of them running once Timer1 has
  // fired.
  for (QTimer* t : {w().polls().tmrChkDischarge, w().polls().tmrChkClaimSlip, w().polls().tmrDCRInstructions,
                    w().polls().tmrNotice})
    EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
  // Whether this poll runs at load depends on the client site; the site table below shows the
  // codes that start it.
  EXPECT_TRUE(w().polls().tmrComm->isActive()) << "the demo hospital's site polls for verified results";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// start() lets Timer1 fire, so this test sees everything the timer sets up.
TEST_F(StartUp, OneSecondLaterTheSplashThePatientListThePollersAndTheGenie) {
  start();

  EXPECT_FALSE(w().Timer1->isActive()) << "the timer runs once";
  // The splash form is shown exactly once, by the timer and not by the load.
  EXPECT_EQ(ui::Modal::shownLog().filter("frmSplash").size(), 1);
  QMdiSubWindow* active = w().MDIArea->activeSubWindow();
  ASSERT_NE(active, nullptr) << "the patient list is a child window";
  EXPECT_EQ(active->widget()->objectName(), "frmSearch");
  EXPECT_TRUE(w().Toolbar1->isEnabled());
  for (QTimer* t : {w().polls().tmrChkDischarge, w().polls().tmrChkClaimSlip, w().polls().tmrDCRInstructions})
    EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
  EXPECT_TRUE(gGenieLoaded);
  EXPECT_NE(character("genie"), nullptr);
  EXPECT_NE(character("merlin"), nullptr) << "merlin comes with the window";
}

struct SiteCase {
  const char* client;
  const char* station;
  bool dischargePollAtLoad;
  bool resultsPollAtLoad;
};

TEST_F(StartUp, TheStationCodeAndTheEarlyPollersFollowTheClientSite) {
  // The site code is compared exactly. "ZUV" gets station TAVO and the discharge poll at load,
  // while lower-case "zuv" is treated like the empty code: TAV and no early pollers.
  const SiteCase cases[] = {
      {"", "TAV", false, false},   {"KEV", "TAVO", false, false}, {"ZUV", "TAVO", true, false},
      {"DUJ", "TAV", false, true}, {"zuv", "TAV", false, false},
  };
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.client);
    setClientName(c.client);
    ASSERT_TRUE(load());
    EXPECT_EQ(gStationID, c.station);
    EXPECT_EQ(w().polls().tmrChkDischarge->isActive(), c.dischargePollAtLoad);
    EXPECT_EQ(w().polls().tmrComm->isActive(), c.resultsPollAtLoad);
    // The results poll and tmrButton start together, and only for DUJ.
    EXPECT_EQ(w().polls().tmrButton->isActive(), c.resultsPollAtLoad);
    EXPECT_EQ(gAllowIncomeExport, QLatin1String(c.client) == QLatin1String("DUJ"));
    // Unload, then reset the window, then resetGlobals; without the last step the next case would
    // load on top of this case's globals.
    window->Unload();
    window.reset();
    resetGlobals();
  }
}

// ServerLabel with hide false returns the prefix, " : " and the server name. With hide true, it
// compares the server with the live and test names exactly, so "live-db" gets UNKNOWN SERVER.
TEST(ServerLabel, ShowsTheServerOrWhichServerItIsWhenTheAddressIsHidden) {
  struct Case {
    const char* server;
    bool hide;
    const char* expected;
  };
  const Case cases[] = {
      {"DB-01", false, "Server Name : DB-01"},         {"LIVE-DB", false, "Server Name : LIVE-DB"},
      {"LIVE-DB", true, "Server Name : LIVE SERVER"},  {"TEST-DB", true, "Server Name : TEST SERVER"},
      {"DB-01", true, "Server Name : UNKNOWN SERVER"}, {"live-db", true, "Server Name : UNKNOWN SERVER"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ServerLabel("Server Name", c.server, c.hide, "LIVE-DB", "TEST-DB"), c.expected) << c.server;
}

// The three setup rows feed ServerLabel. Because the server is the local host, putting the host
// name in the live or test field picks the label.
TEST_F(StartUp, TheServerPanelHidesTheAddressWhenTheStationSetupSaysSo) {
  const QString host = QSysInfo::machineHostName();
  struct Case {
    const char* hide;
    QString live;
    QString test;
    QString expected;
  };
  // Third case: live is "OTHER" and test is the host, so the host matches only the test name and
  // TEST SERVER is shown.
  const Case cases[] = {
      {"0", host, "", "Server Name : " + host},
      {"1", host, "", "Server Name : LIVE SERVER"},
      {"1", "OTHER", host, "Server Name : TEST SERVER"},
      {"1", "OTHER", "ANOTHER", "Server Name : UNKNOWN SERVER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    setSetup("HideServerIP", c.hide);
    setSetup("LiveServerIP", c.live);
    setSetup("TestServerIP", c.test);
    ASSERT_TRUE(load());
    EXPECT_EQ(w().Panel(8), c.expected);
    window->Unload();
    window.reset();
    resetGlobals();
  }
}

// Every menu item that start-up may show, and whether it is shown.
QStringList visibleOf(mdiOrMenu& w, const QStringList& names) {
  // The result keeps the order of names, not menu order. A name with no matching QAction child
  // drops out and does not fail, so the expected lists must follow the order of kSiteMenus.
  QStringList visible;
  for (const QString& n : names)
    if (auto* a = w.findChild<QAction*>(n); a && a->isVisible()) visible << n;
  return visible;
}

// Union of the site-dependent menus checked below; mnuMonthly appears in every expected list.
const QStringList kSiteMenus = {"mnuLogbook",
                                "mnuPackages",
                                "mnuApgar",
                                "mnuScreening",
                                "mnuNewBornClassification",
                                "mnuNewBornDiscInstructions",
                                "mnuMaturity",
                                "mnuLabChemistry",
                                "mnuLabHematology",
                                "mnuLabMicrobiology",
                                "mnuLabMicroscopic",
                                "mnuLabImmunoSerology",
                                "mnuDrugConsumption",
                                "mnuInventoryMonitoring",
                                "mnuPriceList",
                                "mnuMonthly"};

// Each site code shows its own group plus mnuMonthly; the empty code shows mnuMonthly alone.
TEST_F(StartUp, MenusAreShownByClientSite) {
  const std::pair<const char*, QStringList> cases[] = {
      {"", {"mnuMonthly"}},
      {"GAX", {"mnuLogbook", "mnuPackages", "mnuMonthly"}},
      {"BUREL",
       {"mnuApgar", "mnuScreening", "mnuNewBornClassification", "mnuNewBornDiscInstructions", "mnuMaturity",
        "mnuLabChemistry", "mnuLabHematology", "mnuLabMicrobiology", "mnuLabMicroscopic", "mnuLabImmunoSerology",
        "mnuMonthly"}},
      {"JV", {"mnuDrugConsumption", "mnuInventoryMonitoring", "mnuMonthly"}},
      {"TOXAB", {"mnuPriceList", "mnuMonthly"}},
  };
  for (const auto& [client, shown] : cases) {
    SCOPED_TRACE(client);
    setClientName(client);
    ASSERT_TRUE(load());
    EXPECT_EQ(visibleOf(w(), kSiteMenus), shown);
    window->Unload();
    window.reset();
    resetGlobals();
  }
}

TEST_F(StartUp, MenusAreShownByTheStationSetup) {
  struct Case {
    const char* field;
    const char* value;
    QStringList shown;
  };
  const QStringList names = {"mnuReprintLab", "mnuDetailedHOLQ", "mnuSummaryHOLQ",     "mnuDetailed",
                             "mnuSummary",    "mnuCF4",          "mnuStocksMonitoring"};
  // mnuDetailed and mnuSummary are shown unless ShowNewFormatIncomeReport is on; with it on, the
  // HOLQ pair takes their place.
  const Case cases[] = {
      {"TAVOShowReprintLab", "0", {"mnuDetailed", "mnuSummary"}},
      {"TAVOShowReprintLab", "1", {"mnuReprintLab", "mnuDetailed", "mnuSummary"}},
      {"ShowNewFormatIncomeReport", "1", {"mnuDetailedHOLQ", "mnuSummaryHOLQ"}},
      {"TAVOShowCF4", "1", {"mnuDetailed", "mnuSummary", "mnuCF4"}},
      {"TAVOShowStocksMonitoring", "1", {"mnuDetailed", "mnuSummary", "mnuStocksMonitoring"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.value);
    // All four setup flags are set to '0' before each case, so only the one flag set next is on
    // and earlier cases leave nothing behind.
    other()->execute(
        QStringLiteral("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field IN "
                       "('TAVOShowReprintLab', 'ShowNewFormatIncomeReport', 'TAVOShowCF4', "
                       "'TAVOShowStocksMonitoring')"));
    setSetup(c.field, c.value);
    ASSERT_TRUE(load());
    EXPECT_EQ(visibleOf(w(), names), c.shown);
    // gCF4 is created only when TAVOShowCF4 is on, not merely hidden otherwise.
    EXPECT_EQ(gCF4 != nullptr, QLatin1String(c.field) == QLatin1String("TAVOShowCF4"))
        << "the claim-form component is taken only when the setup shows it";
    window->Unload();
    window.reset();
    resetGlobals();
  }
}

TEST_F(StartUp, NewbornEntriesFollowTheWardSettingAndTheSetup) {
  struct Case {
    int allowNewBorn;
    const char* hideEntryButton;
    bool menuShown;
    bool buttonShown;
  };
  // The menu entry follows isAllowNewBornEntry and the toolbar button follows HideNewEntryButton,
  // each on its own, so all four combinations are checked.
  const Case cases[] = {{1, "0", true, true}, {1, "1", true, false}, {0, "0", false, true}, {0, "1", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.allowNewBorn << " " << c.hideEntryButton);
    other()->execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET isAllowNewBornEntry = ?"),
                     {c.allowNewBorn});
    setSetup("HideNewEntryButton", c.hideEntryButton);
    ASSERT_TRUE(load());
    EXPECT_EQ(action("mnuNewBornRequests")->isVisible(), c.menuShown);
    EXPECT_EQ(action("tbrEntry")->isVisible(), c.buttonShown);
    window->Unload();
    window.reset();
    resetGlobals();
  }
}

// Which components were handed the connection string.
QStringList connected() {
  // Lists, in fixed order, the globals whose connection string is not empty; an equality check
  // then shows where the hand-off stopped.
  QStringList names;
  if (!gDrug->connectionString().isEmpty()) names << "gDrug";
  if (!gDrugList->connectionString().isEmpty()) names << "gDrugList";
  if (!gPatientInfo->connectionString().isEmpty()) names << "gPatientInfo";
  if (!gIssuedMedicines->connectionString().isEmpty()) names << "gIssuedMedicines";
  if (!gChargeSlipList->connectionString().isEmpty()) names << "gChargeSlipList";
  if (!gSupplyList->connectionString().isEmpty()) names << "gSupplyList";
  return names;
}

// The connection goes to gDrug, gDrugList, gPatientInfo, gIssuedMedicines and gChargeSlipList in
// that order, and gSupplyList last when Bygeneric is 1. For example, refusing clsIssuedMedicines
// leaves only the first three connected, and refusing clsDrug leaves none.
TEST_F(StartUp, TheConnectionIsHandedOnUntilTheFirstComponentRefusesIt) {
  struct Case {
    const char* refusing;
    int byGeneric;
    QStringList connected;
    bool suppliesChosen;
  };
  const QStringList all = {"gDrug", "gDrugList", "gPatientInfo", "gIssuedMedicines", "gChargeSlipList"};
  const Case cases[] = {
      {"", 0, all, true},
      {"clsDrug", 0, {}, false},
      {"clsIssuedMedicines", 0, {"gDrug", "gDrugList", "gPatientInfo"}, false},
      {"clsChargeSlip", 0, {"gDrug", "gDrugList", "gPatientInfo", "gIssuedMedicines"}, false},
      // By generic the supply picker is a component of its own and takes
      // the connection last.
      {"", 1, all + QStringList{"gSupplyList"}, true},
      {"clsListDrugs", 1, all, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.refusing << " bygeneric " << c.byGeneric);
    helperobjects::reset();
    helperobjects::setEndProgramHook([this] { programEnded = true; });
    if (*c.refusing) helperobjects::refuseConnection(c.refusing);
    other()->execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET Bygeneric = ?"), {c.byGeneric});
    ASSERT_TRUE(load()) << "a refused connection does not stop the start-up";
    EXPECT_EQ(connected(), c.connected);
    // DrugsORCSR is false only when the hand-off reached the supply list.
    EXPECT_EQ(gSupplyList->DrugsORCSR, !c.suppliesChosen);
    EXPECT_EQ(dynamic_cast<clsListGeneric*>(gDrugList.get()) != nullptr, c.byGeneric == 1);
    // The patient search gets the connection even when the chain stopped early.
    EXPECT_TRUE(gPatientSearch->ValidateAdmission("2612001")) << "the patient search has the connection";
    EXPECT_TRUE(gCurrentUser->QORVANClasses().initialised());
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    window->Unload();
    window.reset();
    resetGlobals();
  }
}

TEST_F(StartUp, AComponentThatCannotBeCreatedEndsTheProgram) {
  // clsCurrentuser fails before sign-in; clsDrug and Patient fail during load. The message names
  // the component in each case.
  for (const char* component : {"clsCurrentuser", "clsDrug", "Patient"}) {
    SCOPED_TRACE(component);
    helperobjects::reset();
    programEnded = false;
    helperobjects::setEndProgramHook([this] { programEnded = true; });
    helperobjects::failCreation(HelperClassId(component));
    ui::MessageBox::clearShown();
    const bool beforeSignIn = QLatin1String(component) == QLatin1String("clsCurrentuser");
    bool started = true;
    if (beforeSignIn) {
      // Calls MDIForm_Load directly so the test can check that no sign-in form was shown.
      window = std::make_unique<mdiOrMenu>(folder);
      started = window->MDIForm_Load();
      EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "nobody is asked to sign in";
    } else {
      started = load();
    }
    EXPECT_FALSE(started);
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(
        ui::MessageBox::last(),
        (ui::ShownMessage{QStringLiteral("Cannot create object QORVANComponents.%1. Register this DLL.").arg(component),
                          QStringLiteral("Notification"), ui::Icon::Information}));
    EXPECT_FALSE(w().Timer1->isActive()) << "nothing after the failed component ran";
    if (!beforeSignIn) {
      // After a failure past sign-in, gCurrentUser is still set: the end hook does not release it.
      EXPECT_NE(gCurrentUser, nullptr) << "the end unloads nothing and releases nothing";
    }
    window.reset();
    resetGlobals();
  }
}

TEST_F(StartUp, ASecondCopyIsTurnedAway) {
  // Holding the lock file with tryLock(0) makes the new window see a copy already running, so its
  // load refuses before any sign-in.
  QLockFile running(tmp.filePath(QStringLiteral("nursery.lock")));
  ASSERT_TRUE(running.tryLock(0));
  window = std::make_unique<mdiOrMenu>(folder);
  EXPECT_FALSE(window->MDIForm_Load());
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("Program is already loaded."),
                                                      QStringLiteral("Notification"), ui::Icon::Information}));
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "nobody is asked to sign in";
  EXPECT_TRUE(window->isShutDown());
}

TEST_F(StartUp, NoSignInMeansConnectionFailedAndNothingLogged) {
  // Cancelling the sign-in must end the load with a single "Connection Failed." box.
  ui::Modal::onNext(QStringLiteral("frmSignIn"), [](QWidget& w) { clickButton(w, "cmdCancel"); });
  window = std::make_unique<mdiOrMenu>(folder);
  EXPECT_FALSE(window->MDIForm_Load());
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("Connection Failed."),
                                                      QStringLiteral("Notification"), ui::Icon::Critical}));
  EXPECT_TRUE(window->isShutDown());
  EXPECT_FALSE(gLoggedIn);
  // The notes record terminate and release calls on the helper objects; none are made when nobody
  // signed in.
  EXPECT_TRUE(helperobjects::notes().isEmpty()) << "no browser is terminated when nobody signed in";
  EXPECT_EQ(other()->query("SELECT 1 FROM STATION..tbStationLogs WHERE Remarks LIKE 'Log In:%'").RecordCount(), 0);
}

TEST_F(StartUp, AStartUpThatCannotReadTheServerEndsWithTheErrorAndNoLogRow) {
  ui::Modal::onNext(QStringLiteral("frmSignIn"), [](QWidget& w) {
    typeInto(w, "txtUserID", "NURSE");
    typeInto(w, "txtAccessCode", "nurse123");
    clickButton(w, "cmdOK");
    // After OK is clicked, the statement named in the trailing comment is set to fail, so sign-in
    // succeeds but the load cannot finish.
    gCurrentUser->sqlConnection()->failStatement(1);  // the server clock
  });
  window = std::make_unique<mdiOrMenu>(folder);
  EXPECT_FALSE(window->MDIForm_Load());
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
  EXPECT_TRUE(window->isShutDown());
  // Timer1 is never started when the load fails after sign-in.
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_EQ(other()->query("SELECT 1 FROM STATION..tbStationLogs WHERE Remarks LIKE 'Log In:%'").RecordCount(), 0);
}

// Each MDIForm_Activate reads the counter again: a value updates the label, a missing row leaves
// the text as it was, and a NULL value empties it.
TEST_F(StartUp, TheNextChargeSlipNumberIsReadAtEveryActivation) {
  ASSERT_TRUE(load());
  conn().execute("UPDATE STATION..tbNURChargeSlip SET Chargeslip = 123");
  w().MDIForm_Activate();
  EXPECT_EQ(w().lblCS[1]->text(), "123");

  conn().execute("DELETE FROM STATION..tbNURChargeSlip");
  w().MDIForm_Activate();
  EXPECT_EQ(w().lblCS[1]->text(), "123") << "without a counter row the label keeps its text";

  conn().execute("INSERT INTO STATION..tbNURChargeSlip (Chargeslip) VALUES (NULL)");
  w().MDIForm_Activate();
  EXPECT_EQ(w().lblCS[1]->text(), "");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "an empty counter is no error";

  // A failing read is told once, not at every activation that its own box
  // brings about.
  conn().failStatement(1);
  // Two activations, each with a failing read, yield exactly one box.
  w().MDIForm_Activate();
  conn().failStatement(1);
  w().MDIForm_Activate();
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
}

// After a resize and an activation, the right edge of Picture2 lines up with the right edge of the
// window.
TEST_F(StartUp, TheChargeSlipBoxStaysAtTheRightEdge) {
  ASSERT_TRUE(load());
  w().resize(900, 600);
  w().MDIForm_Activate();
  EXPECT_EQ(w().Picture2->x() + w().Picture2->width(), w().width());
}

// Each axis is fitted separately: a side that fits keeps its position and size, and one that
// doesn't is moved to the area's start and cut to its length. For example, width 800 in an area
// 640 wide becomes x 0, width 640, while height 600 in 768 keeps y 100.
TEST(WorkArea, AWindowLargerThanTheWorkAreaIsFittedIntoIt) {
  struct Case {
    QRect window;
    QRect area;
    QRect expected;
  };
  const Case cases[] = {
      {{100, 100, 800, 600}, {0, 0, 1024, 768}, {100, 100, 800, 600}},
      {{100, 100, 800, 600}, {0, 0, 640, 768}, {0, 100, 640, 600}},
      {{100, 100, 800, 600}, {0, 40, 1024, 480}, {100, 40, 800, 480}},
      {{100, 100, 800, 600}, {10, 20, 640, 480}, {10, 20, 640, 480}},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setGeometry(c.window);
    mdiOrMenu::FitIntoWorkArea(window, c.area);
    EXPECT_EQ(window.geometry(), c.expected);
  }
}

QStringList& unloadLog() {
  // A function-local static, so it outlives every window; the test clears it before use.
  static QStringList log;
  return log;
}

// A window that notes when it is unloaded.
class NotingWindow : public ui::Form {
 protected:
  void Form_Unload(bool&) override { unloadLog() << objectName(); }
};

// The close box runs the whole shutdown. Children are unloaded newest first, each helper is
// terminated and then released in a fixed order, the component globals are reset while gParameters
// stays, and every QTimer child is stopped.
TEST_F(StartUp, ShutdownTerminatesTheBrowsersAndUnloadsTheWindowsNewestFirst) {
  start();
  unloadLog().clear();
  helperobjects::reset();
  for (const char* name : {"first", "second", "third"}) {
    NotingWindow& child = ui::Forms::create<NotingWindow>();
    child.setObjectName(name);
    child.showChild();
  }

  w().close();  // the window's close box

  EXPECT_EQ(unloadLog(), QStringList({"third", "second", "first"}));
  EXPECT_EQ(ui::Forms::loaded().size(), 1) << "only the main window is left";
  EXPECT_EQ(helperobjects::notes(),
            QStringList({"terminate clsResults", "release clsResults", "terminate clsRequest", "release clsRequest",
                         "terminate clsConfinement", "release clsConfinement", "terminate clsConfinementResults",
                         "release clsConfinementResults"}));
  EXPECT_EQ(gCurrentUser, nullptr);
  EXPECT_EQ(gPatientSearch, nullptr);
  EXPECT_EQ(gDrug, nullptr);
  EXPECT_NE(gParameters, nullptr) << "the station setup is kept";
  EXPECT_FALSE(gGenieLoaded);
  EXPECT_EQ(character("genie"), nullptr);
  EXPECT_TRUE(w().isShutDown());
  for (QTimer* t : w().findChildren<QTimer*>()) EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
}

TEST_F(StartUp, AScreenshotOfTheMainWindowAfterSignIn) {
  start();
  // The claim slip timers are run by hand so the waiting claim slip is part of the grab.
  w().polls().tmrChkClaimSlip_Timer();  // the demo's claim slip waits for printing
  w().polls().tmrClaimSlip_Timer();
  w().resize(1100, 700);
  w().show();
  QApplication::processEvents();
  const QImage shot = w().grab().toImage();
  // NURSERY_SCREENSHOT overrides the output path; otherwise the image goes to the parent of the
  // test binary's folder.
  QString path = qEnvironmentVariable("NURSERY_SCREENSHOT");
  if (path.isEmpty()) path = QDir(QCoreApplication::applicationDirPath()).filePath("../mainwindow.png");
  ASSERT_TRUE(shot.save(path)) << path.toStdString();
  EXPECT_EQ(shot.width(), w().width());
}

}  // namespace
