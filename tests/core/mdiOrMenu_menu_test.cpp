/*
 * Exercises the main window's menu and toolbar commands, each test starting with NURSE signed in
 * unless it restarts as another user. Commands are fired by triggering the named QAction. The
 * windows they open are caught by ui::Modal::onNext handlers queued before the command, and the
 * shown-window log and the message record are read afterwards. Many commands check a right or a
 * chosen patient and refuse with an information box titled Notification, which refusal() builds
 * for comparison. restartAs() tears the window down and clears globals, messages and queued
 * handlers, so nothing from one user's session reaches the next.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "core/MainWindowTest.h"
#include "receivables/frmRecievable.h"
#include "support/Revalidate.h"
#include "ui/FlexGrid.h"

namespace {

// The main menu and the toolbar of a running main window.
class MainMenu : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Stops when the base setup has already failed fatally, so no window is started on a broken
    // fixture.
    if (HasFatalFailure()) return;
    start(signedIn());
  }
  // Virtual so that a derived fixture can start as another user.
  virtual QString signedIn() const { return QStringLiteral("NURSE"); }

  // Signs another user in on a fresh start.
  void restartAs(const QString& user) {
    // The old window is unloaded and released first. Globals, shown messages and queued handlers
    // are then cleared, so checks after the restart see only what the new user's session produces.
    window->Unload();
    window.reset();
    resetGlobals();
    ui::MessageBox::clearShown();
    ui::Modal::clear();
    start(user);
  }

  // Fires the action just as picking the menu item would.
  void choose(const char* name) { action(name)->trigger(); }

  static const ui::ShownMessage refusal(const QString& text) {
    return {text, QStringLiteral("Notification"), ui::Icon::Information};
  }
};

TEST_F(MainMenu, ChargeSlipSettingNeedsTheRightOfTheRevalidatedUser) {
  restartAs("SUPER");  // the signed-in user holds right 20: it does not count
  const QString refused = QStringLiteral("Sorry, you don't have access right for Charge Slip Setting.");

  // A cancelled revalidation is refused just like a user without the right.
  queueRevalidationCancel();
  choose("mnuChargeSlip");
  EXPECT_EQ(ui::MessageBox::last(), refusal(refused));

  ui::MessageBox::clearShown();
  // Revalidating as NURSE, who lacks the right, is refused, and the verification window never
  // opens.
  queueRevalidationAs("NURSE");
  choose("mnuChargeSlip");
  EXPECT_EQ(ui::MessageBox::last(), refusal(refused));
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmChargeSlipVerification").isEmpty());

  ui::MessageBox::clearShown();
  // Only when SUPER revalidates does the window open, showing charge slip 1001 with no message.
  queueRevalidationAs("SUPER");
  QString shown;
  ui::Modal::onNext("frmChargeSlipVerification",
                    [&](QWidget& win) { shown = child<QLineEdit>(win, "txtChargeSlip")->text(); });
  choose("mnuChargeSlip");
  EXPECT_EQ(shown, "1001");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(MainMenu, ReceivableUpdateNeedsRight13AndLeavesReportPrintingOn) {
  restartAs("CLERK");
  // Cleared first, to show that the command turns report printing back on even when it refuses.
  gAllowReportPrint = false;
  choose("mnuRecvbles");
  EXPECT_EQ(ui::MessageBox::last(), refusal("Sorry, you don't have access right for Receivable Entry."));
  EXPECT_TRUE(gAllowReportPrint);
  EXPECT_EQ(ui::Forms::find<frmRecievable>(), nullptr);

  restartAs("NURSE");
  // These four items are enabled so the test can see that opening the receivable window disables
  // them.
  for (const char* item : {"mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"}) action(item)->setEnabled(true);
  choose("mnuRecvbles");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  ASSERT_NE(ui::Forms::find<frmRecievable>(), nullptr);
  EXPECT_EQ(w().MDIArea->activeSubWindow()->widget(), ui::Forms::find<frmRecievable>()) << "a child window";
  for (const char* item : {"mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"}) EXPECT_FALSE(action(item)->isEnabled()) << item;
}

TEST_F(MainMenu, UserSettingsOpenOnlyForTheAdministratorsPassword) {
  ui::Modal::onNext("frmUserSettingsCheck", [](QWidget& win) {
    // NURSE's own code is rejected here. The check shows a critical Invalid Password warning and
    // does not open the rights editor.
    typeInto(win, "txtAccessCode", "nurse123");
    clickButton(win, "cmdOK");
  });
  choose("mnuUser");
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{QStringLiteral("Invalid Password."), QStringLiteral("Warning"), ui::Icon::Critical}));

  // Signed in as ADMIN with ADMIN's code, the check passes and the rights editor opens without any
  // message.
  restartAs("ADMIN");
  ui::Modal::onNext("frmUserSettingsCheck", [](QWidget& win) {
    typeInto(win, "txtAccessCode", "admin123");
    clickButton(win, "cmdOK");
  });
  ui::Modal::onNext("frmUserRights", [](QWidget&) {});
  choose("mnuUser");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(MainMenu, CommandsThatOpenAWindow) {
  // Each of these commands opens its window with no right check and no message. The last entry in
  // the log shows which window came up.
  const std::pair<const char*, const char*> cases[] = {
      {"mnuChange", "frmMaintainedRoom"},
      {"mnuCancel", "frmCancelMaintainedRoom"},
      {"mnuUserLog", "frmUserLogs"},
      {"mnuStocksMonitoring", "frmStockMonitoring"},
  };
  for (const auto& [item, windowName] : cases) {
    SCOPED_TRACE(item);
    ui::Modal::onNext(windowName, [](QWidget&) {});
    choose(item);
    EXPECT_EQ(ui::Modal::shownLog().last(), windowName);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(MainMenu, ViewPackagesShowsThePackagesWithoutAccept) {
  ui::Modal::onNext("frmListPackage", [](QWidget& win) {
    EXPECT_EQ(win.windowTitle(), "LIST OF PACKAGES");
    // The Accept button keeps its text but is hidden in this view-only use.
    EXPECT_FALSE(child<QPushButton>(win, "cmdOption_1")->isVisibleTo(&win));
    EXPECT_EQ(child<QPushButton>(win, "cmdOption_1")->text(), "&Accept ");
    auto* packages = child<ui::FlexGrid>(win, "mshflexPackage");
    int normal = -1;
    for (int row = 1; row < packages->Rows(); ++row)
      if (packages->TextMatrix(row, 2) == "NORMAL NEWBORN PACKAGE") normal = row;
    ASSERT_GT(normal, 0);
    EXPECT_EQ(packages->TextMatrix(normal, 3), "6500");
    packages->setCurrentCell(normal, 1);
    QTest::keyClick(packages, Qt::Key_Return);  // chosen as a click chooses it
    auto* items = child<ui::FlexGrid>(win, "mshflexPackageItems");
    EXPECT_EQ(items->Rows(), 4) << "the package's three items";
    clickButton(win, "cmdOption_0");
  });
  choose("mnuPackages");
}

TEST_F(MainMenu, ReprintingLaboratoryFormsNeedsAPatient) {
  // With no patient id chosen, the command refuses.
  gIdNum.clear();
  choose("mnuReprintLab");
  EXPECT_EQ(ui::MessageBox::last(), refusal("Please select patient."));

  gIdNum = QStringLiteral("2612003");
  gPatientName = QStringLiteral("BAUTISTA, BABY BOY LIM");
  ui::Modal::onNext("frmReprintLabForm", [](QWidget& win) {
    EXPECT_EQ(win.windowTitle(), "List of Requested Laboratory Exams - BAUTISTA, BABY BOY LIM");
    EXPECT_EQ(child<ui::FlexGrid>(win, "mshflexLabList")->Rows(), 5) << "three laboratory requests and a blank row";
  });
  choose("mnuReprintLab");
}

TEST_F(MainMenu, TheClaimFormEntryIsOpenedEvenWithoutAPatient) {
  gIdNum.clear();
  gPatientName.clear();
  QString title;
  ui::Modal::onNext("frmCF4Entry", [&](QWidget& win) { title = win.windowTitle(); });
  choose("mnuCF4");
  // With no patient chosen, the title keeps its empty brackets.
  EXPECT_EQ(title, "PhilHealth CF4 Entries  -  (  )");

  gIdNum = QStringLiteral("2612003");
  gPatientName = QStringLiteral("BAUTISTA, BABY BOY LIM");
  ui::Modal::onNext("frmCF4Entry", [&](QWidget& win) { title = win.windowTitle(); });
  choose("mnuCF4");
  EXPECT_EQ(title, "PhilHealth CF4 Entries  - BAUTISTA, BABY BOY LIM ( 2612003 )");
  // Opening the entry also fills the shared CF4 object with the patient id, station, employee code
  // and hospital name.
  const clsCF4& cf4 = gCurrentUser->QORVANClasses().clsCF4();
  EXPECT_EQ(cf4.IdNum, "2612003");
  EXPECT_EQ(cf4.StationID, "TAV");
  EXPECT_EQ(cf4.EmployeeCode, "NURSE");
  EXPECT_EQ(cf4.HospitalName, hospitaldb::demo::kCompany);
}

TEST_F(MainMenu, TheFluidSheetTakesThePatientListsCurrentRow) {
  QWidget* search = nullptr;
  // Finds the patient list among the loaded windows by its object name.
  for (QWidget* win : ui::Forms::loaded())
    if (win->objectName() == "frmSearch") search = win;
  ASSERT_NE(search, nullptr);
  auto* grid = child<ui::FlexGrid>(*search, "MSHFlexList");
  ASSERT_GT(grid->Rows(), 2);
  // Row 2 is chosen so that the sheet has to follow the current row, not the first one.
  grid->setRow(2);
  const QString id = grid->TextMatrix(2, 1);
  // The patient label is column 2, a comma and space, column 3, a space, then column 4.
  const QString patient = grid->TextMatrix(2, 2) + ", " + grid->TextMatrix(2, 3) + " " + grid->TextMatrix(2, 4);
  ui::Modal::onNext("frmFluid", [&](QWidget& win) {
    EXPECT_EQ(child<QLabel>(win, "lblID")->text(), id);
    EXPECT_EQ(child<QLabel>(win, "lblPatient")->text(), patient);
  });
  choose("mnuFluidIO");
}

TEST_F(MainMenu, ClosingTheNoticeListWithoutAChoiceStillPollsTheNotices) {
  ui::Modal::onNext("frmDischargeNotice", [](QWidget& win) {
    auto* list = child<QTreeWidget>(win, "lvwRequest");
    ASSERT_EQ(list->topLevelItemCount(), 2) << "the open notice, then the cleared one";
    EXPECT_EQ(list->topLevelItem(0)->text(2), "2612003");
    EXPECT_EQ(list->topLevelItem(0)->text(4), "12/12/2026 7:50:00 AM");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0)) << "the list opens on its first line";
    // Clearing the current item leaves nothing chosen, so Select turns disabled.
    list->setCurrentItem(nullptr);
    EXPECT_FALSE(child<QPushButton>(win, "cmdSelect")->isEnabled()) << "no line chosen: nothing to select";
    EXPECT_TRUE(win.isVisible());
    clickButton(win, "cmdClose");
  });
  choose("mnuListDischargeNotice");
  // Closing without a choice opens no clearing window, yet the notice timer stays active.
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmClearPatient").isEmpty());
  EXPECT_TRUE(w().polls().tmrNotice->isActive());
  EXPECT_TRUE(character("merlin")->isShown()) << "the demo's notice is open";
}

TEST_F(MainMenu, ANoticeChosenFromTheListIsClearedInTheNursesName) {
  ui::Modal::onNext("frmDischargeNotice", [](QWidget& win) {
    auto* list = child<QTreeWidget>(win, "lvwRequest");
    list->setCurrentItem(list->topLevelItem(0));
    clickButton(win, "cmdSelect");
  });
  ui::Modal::onNext("frmClearPatient", [&](QWidget& win) {
    EXPECT_EQ(child<QLineEdit>(win, "txtAdmNo")->text(), "2612003");
    EXPECT_EQ(child<QLineEdit>(win, "txtSname")->text(), "BAUTISTA");
    EXPECT_EQ(child<QLineEdit>(win, "txtClearDate")->text(), "For clearing");
    EXPECT_EQ(child<QLineEdit>(win, "txtClearedBy")->text(), "(NURSE) SANTOS, MARIA CRUZ");
    EXPECT_TRUE(w().polls().tmrNotice->isActive()) << "closing the list turned the poll on again";
    // The remarks contain an apostrophe and run past 30 characters. The saved text swaps the
    // apostrophe for a backtick and is cut to 30.
    QTest::keyClicks(child<QPlainTextEdit>(win, "txtClearRemarks"), "Mother's consent signed today, ok");
    clickButton(win, "cmdSave");
  });
  choose("mnuListDischargeNotice");

  EXPECT_EQ(ui::MessageBox::last(), refusal("Patient has been cleared for discharge."));
  const db::Recordset rs =
      conn().query("SELECT ClearedBy, ClearDate, ClearRemarks FROM STATION..tbDischargeNotice WHERE IdNum = '2612003'");
  EXPECT_EQ(rs.at(0, "ClearedBy").toString(), "NURSE");
  // ClearDate must equal the server's time as serverNow() reports it.
  EXPECT_EQ(rs.at(0, "ClearDate").toDateTime(), serverNow());
  EXPECT_EQ(rs.at(0, "ClearRemarks").toString(), "Mother`s consent signed today,") << "30 characters, no apostrophe";
  EXPECT_FALSE(character("merlin")->isShown()) << "no notice is open any more";

  // Opened again, the cleared notice is read-only.
  ui::Modal::onNext("frmDischargeNotice", [](QWidget& win) {
    auto* list = child<QTreeWidget>(win, "lvwRequest");
    // A cleared notice carries "clear" in its first column's user data. Its clearing window then
    // opens read-only and shows only the code of whoever cleared it.
    EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), "clear");
    list->setCurrentItem(list->topLevelItem(0));
    clickButton(win, "cmdSelect");
  });
  ui::Modal::onNext("frmClearPatient", [](QWidget& win) {
    EXPECT_FALSE(child<QPushButton>(win, "cmdSave")->isEnabled());
    EXPECT_EQ(child<QPushButton>(win, "cmdIgnore")->text(), "&Close");
    EXPECT_TRUE(child<QPlainTextEdit>(win, "txtClearRemarks")->isReadOnly());
    EXPECT_EQ(child<QLineEdit>(win, "txtClearedBy")->text(), "NURSE");
  });
  choose("mnuListDischargeNotice");
}

TEST_F(MainMenu, TheToolbarExitAsksTheMenusDoNot) {
  // Answering No keeps the application running. The question is compared in full: text, caption,
  // icon and buttons.
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  action("tbrExit")->trigger();
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("Do wish to Exit?"), QStringLiteral("Message"),
                                                      ui::Icon::Critical, ui::Buttons::YesNo}));
  EXPECT_FALSE(w().isShutDown());

  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  action("tbrExit")->trigger();
  EXPECT_TRUE(w().isShutDown());

  // The other two exit commands shut down without asking. Each needs a fresh start, because the
  // previous pass shut the window down.
  for (const char* item : {"tbrExitExit", "mnuExitApps"}) {
    SCOPED_TRACE(item);
    restartAs("NURSE");
    choose(item);
    EXPECT_TRUE(w().isShutDown());
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  }
}

TEST_F(MainMenu, TheToolbarOpensThePatientListAndTheReportDropDownRunsReports) {
  // Unloads the last loaded window, the patient list, so that tbrOpen has to open it again as an
  // MDI child.
  ui::Forms::unload(ui::Forms::loaded().last());  // the patient list
  action("tbrOpen")->trigger();
  ASSERT_NE(w().MDIArea->activeSubWindow(), nullptr);
  EXPECT_EQ(w().MDIArea->activeSubWindow()->widget()->objectName(), "frmSearch");

  ui::Modal::onNext("frmReport", [](QWidget&) {});  // the date dialog, closed without a date
  choose("tbrReportAudit");
  EXPECT_EQ(ui::Modal::shownLog().last(), "frmReport");
  // The report drop-down holds five actions.
  EXPECT_EQ(action("tbrReport")->menu()->actions().size(), 5);
}

TEST_F(MainMenu, TheWindowMenuListsTheOpenWindows) {
  QMenu* windows = w().findChild<QMenu*>("mnuWindow");
  // Emitting aboutToShow makes the menu rebuild its list of windows as it would before showing.
  // Separators are skipped when reading it.
  emit windows->aboutToShow();
  QStringList texts;
  for (QAction* a : windows->actions())
    if (!a->isSeparator()) texts << a->text();
  EXPECT_EQ(texts, QStringList({"&1 Patient List"}));
}

// Each window is listed by its own caption, also one given after it was
// shown, and the windows on their way out are not counted.
TEST_F(MainMenu, TheWindowMenuNamesEachWindowByItsCaptionNumberedInOrder) {
  // gone is captioned and then unloaded, so it must drop out of the list. viewer's title is set
  // after it is shown, so the menu must read the current title. Numbering counts only the listed
  // windows, which gives "&2" for viewer.
  ui::Form& gone = ui::Forms::create<ui::Form>();
  gone.setCaption("Audit Report");
  gone.showChild();
  ui::Form& viewer = ui::Forms::create<ui::Form>();
  viewer.showChild();
  viewer.setWindowTitle("Census Report");  // its caption, set once shown
  gone.Unload();

  QMenu* windows = w().findChild<QMenu*>("mnuWindow");
  emit windows->aboutToShow();
  QStringList texts;
  for (QAction* a : windows->actions())
    if (!a->isSeparator()) texts << a->text();
  EXPECT_EQ(texts, QStringList({"&1 Patient List", "&2 Census Report"}));
}

// "View Reports" has no command of its own: a click anywhere on it opens
// its list. "Build Nursery Packages" has neither and is shown greyed.
TEST_F(MainMenu, TheViewReportsButtonOpensItsListAndBuildIsGreyed) {
  // The button the toolbar built for tbrReport. InstantPopup means a click anywhere on it opens
  // its menu.
  auto* button = qobject_cast<QToolButton*>(w().Toolbar1->widgetForAction(action("tbrReport")));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
  QString opened;
  // The popup menu runs its own event loop, so this zero-delay timer fires inside it, records the
  // open popup and closes it. That lets mouseClick return.
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      opened = menu->objectName();
      menu->close();
    }
  });
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));  // on the picture, away from the arrow
  EXPECT_EQ(opened, "tbrReportMenu");
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmReport").isEmpty()) << "no report runs until one is chosen";

  EXPECT_TRUE(w().Toolbar1->isEnabled());
  // tbrBuild is disabled while the toolbar itself stays enabled.
  EXPECT_FALSE(action("tbrBuild")->isEnabled());
  auto* exitButton = qobject_cast<QToolButton*>(w().Toolbar1->widgetForAction(action("tbrExit")));
  ASSERT_NE(exitButton, nullptr);
  EXPECT_EQ(exitButton->popupMode(), QToolButton::MenuButtonPopup) << "Exit asks; its arrow offers the list";
}

// A window opened from the main window opens in its middle, wholly on the
// screen.
TEST_F(MainMenu, AWindowOpensCentredOverTheMainWindow) {
  // Insets the main window from the screen edges, leaving room for a centred window to fit wholly
  // on screen.
  w().setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(20, 40, -20, -20));
  // Lets the new geometry take effect before the dialog is placed.
  QApplication::processEvents();
  QRect shown;
  ui::Modal::onNext("frmUserLogs", [&](QWidget& win) { shown = win.frameGeometry(); });
  choose("mnuUserLog");
  const QPoint offset = shown.center() - w().frameGeometry().center();
  // The two centres may differ by at most 40 pixels, counting x and y together.
  EXPECT_LE(offset.manhattanLength(), 40) << "window at " << shown.x() << "," << shown.y();
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(shown));
}

TEST_F(MainMenu, TheLaboratoryResultsViewerShowsThePatientsVerifiedResults) {
  gHospNum = QStringLiteral("26-0003");
  gIdNum = QStringLiteral("2612003");
  int rows = 0;
  ui::Modal::onNext("frmLabResultViewer", [&](QWidget& win) { rows = child<ui::FlexGrid>(win, "grdResults")->Rows(); });
  w().ShowLabResultsViewer();
  EXPECT_EQ(rows, 4);
  // A hospital number with no results shows no viewer, so only the first call appears in the log.
  gHospNum = QStringLiteral("26-0001");  // no results: nothing is shown
  w().ShowLabResultsViewer();
  EXPECT_EQ(ui::Modal::shownLog().filter("frmLabResultViewer").size(), 1);
}

}  // namespace
