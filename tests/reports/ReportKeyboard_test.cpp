/*
 * Drives the main window with the keyboard, the way a user without a mouse would, and checks what
 * the report layer does in response. Each test starts the program through MainWindowTest's start()
 * and w(). Dialogs that the program shows modally are handled by callbacks registered with
 * ui::Modal::onNext before the key that opens them is pressed. Prints are recorded by
 * reports::printedReports(), and SetUp and TearDown clear that list so each test sees only its own
 * prints. The key() helper picks its target in a fixed order: an open popup menu, then the focused
 * widget, then the active window.
 */
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "app/ReportMenu.h"
#include "chart/frmFinal.h"
#include "core/MainWindowTest.h"
#include "patients/frmSearch.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "ui/FlexGrid.h"

namespace {

// The nurse at the main window with the keyboard only: the Reports menu by
// Alt and the arrows, the date dialog by typing, the viewer by its keys.
class ReportKeyboard : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The list is cleared after the base SetUp so that prints left by an earlier test are not
    // counted here.
    reports::clearPrintedReports();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    // The list is cleared again after the base TearDown so the next test starts with no prints,
    // whatever this test left behind.
    reports::clearPrintedReports();
  }

  // Starts the program, with the report templates of the source tree, on a
  // 1366x768 screen less its taskbar.
  void startAt1366() {
    start();
    // The program folder is set only after start(), so the reports opened from the menus read
    // their templates from the source tree.
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    w().showNormal();
    w().setGeometry(0, 0, 1366, 728 - 30);
    w().activateWindow();
    // The tests that follow send keys through key(), which needs an active window, so starting
    // fails here unless the main window has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  }

  // Gathers every report viewer among the loaded forms, in the order ui::Forms::loaded() returns
  // them. The tests count this list and also check that it is empty.
  QList<frmReportViewer*> viewers() const {
    QList<frmReportViewer*> list;
    for (QWidget* x : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(x)) list.append(v);
    return list;
  }

  // Presses a key on whatever has the keyboard: an open menu, else the
  // focused control, else the active window.
  static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // Waits for some window to be active, because with none active there is no widget to receive
    // the key.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow(); }));
    // A popup menu comes first, so that arrows and Return move through an open menu instead of
    // reaching the control underneath it.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "nothing has the keyboard";
    // The int is cast to Qt::Key because QTest::keyClick takes that enum.
    QTest::keyClick(target, Qt::Key(k), mods);
  }
};

TEST_F(ReportKeyboard, AuditReportFromTheMenuByKeysAlonePrintsThePeriodTyped) {
  startAt1366();
  // Registered before Alt+E is pressed, because once the Audit item is chosen the dialog opens
  // modally and only this callback can drive it. The callback types the two dates, moves between
  // them with Tab, and presses Enter, which must close the dialog and open the viewer.
  ui::Modal::onNext(QStringLiteral("frmReport"), [](QWidget& dialog) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), child<QDateEdit>(dialog, "dtpFrom")) << "the From date takes the keys";
    // The From date is typed in MM/dd/yyyy form. The report must later print it back exactly as
    // typed.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12/10/2026"));
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QDateEdit>(dialog, "dtpTo"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12/11/2026"));
    key(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible()) << "Enter views the report";
  });

  key(Qt::Key_E, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "Alt+E opens the Reports menu";
  EXPECT_EQ(menu->objectName(), QStringLiteral("mnuReports"));
  // If the menu opens with no action highlighted, one Down press highlights the first item, and
  // that item must be Audit.
  if (!menu->activeAction()) key(Qt::Key_Down);
  ASSERT_NE(menu->activeAction(), nullptr);
  EXPECT_EQ(menu->activeAction()->objectName(), QStringLiteral("mnuAudit"));
  // Return triggers Audit. The frmReport dialog and its onNext callback run before this call
  // returns.
  key(Qt::Key_Return);
  // The window manager gives the main window back its activation once the
  // dialog is gone; offscreen, the test does.
  w().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));

  // The last modal shown must be frmReport, which proves that the dialog did appear and was not
  // skipped.
  EXPECT_EQ(ui::Modal::shownLog().last(), QStringLiteral("frmReport"));
  ASSERT_EQ(viewers().size(), 1);
  frmReportViewer* viewer = viewers().first();
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("ICU AUDIT REPORT"));
  // Focus reaches the page area only after pending events are processed, so the test waits for it
  // instead of checking once.
  EXPECT_TRUE(QTest::qWaitFor([viewer] { return viewer->CRViewer1->findChild<QScrollArea*>()->hasFocus(); }))
      << "the pages take the keys";

  // Ctrl+P goes to the page area that has focus. The print is recorded in printedReports.
  key(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(reports::printedReports().size(), 1);
  const reports::PrintedReport& printed = reports::printedReports().first();
  EXPECT_EQ(printed.fileName, QStringLiteral("Audit_report.RPT"));
  // The first two recorded values are From and then To, which shows that the typed dates reached
  // the report in field order.
  EXPECT_EQ(printed.values.mid(0, 2), (QStringList{"12/10/2026", "12/11/2026"}));
  EXPECT_TRUE(printed.text.contains(QStringLiteral("OLDDIET:BREASTFEEDING"))) << printed.text.toStdString();
  // With From set to the 10th and To set to the 11th, an entry from the 11th is included and one
  // from the 9th is left out.
  EXPECT_TRUE(printed.text.contains(QStringLiteral("UPDATE PRECAUTIONS"))) << "the 11th is in";
  EXPECT_FALSE(printed.text.contains(QStringLiteral("OLDDIET:FORMULA MILK"))) << "the 9th is not";
  EXPECT_TRUE(QFile::exists(printed.destination));

  // Esc on the viewer closes it, and closing it must also release gReport and show no message box.
  key(Qt::Key_Escape);
  EXPECT_TRUE(viewers().isEmpty()) << "Esc closes the viewer";
  EXPECT_FALSE(gReport);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ReportKeyboard, AnUntitledViewerOpensTitledAndWholeInTheMainWindowWithItsToolbarAboveThePages) {
  startAt1366();
  for (const char* menu : {"mnuMonthly", "mnuAudit"}) {
    // A fresh handler is registered for each of the two commands, and each one clicks cmdOption_0
    // on that command's frmReport dialog.
    ui::Modal::onNext(QStringLiteral("frmReport"), [](QWidget& dialog) { clickButton(dialog, "cmdOption_0"); });
    // The menu commands are run directly by their action names, without any keys, and each one
    // opens a viewer that stays open.
    RunReportCommand(QLatin1String(menu));
  }
  w().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  ASSERT_EQ(viewers().size(), 2);
  // The viewport's own rectangle is used for the check below. Sub-window geometry is expressed in
  // the same viewport coordinates, so "contains" means the frame lies wholly inside the visible
  // area.
  const QRect area = w().MDIArea->viewport()->rect();
  for (frmReportViewer* viewer : viewers()) {
    QApplication::processEvents();
    const QString title = viewer->windowTitle();
    // Caption() is empty because the command passes no caption. The title checked below therefore
    // comes from the report itself.
    EXPECT_EQ(viewer->Caption(), QString()) << "the command gives no caption";
    ASSERT_NE(viewer->subWindow(), nullptr);
    EXPECT_EQ(viewer->subWindow()->windowTitle(), title);
    EXPECT_TRUE(title == QStringLiteral("MONTHLY NURSERY REPORT") || title == QStringLiteral("ICU AUDIT REPORT"))
        << title.toStdString();

    const QRect frame = viewer->subWindow()->geometry();
    EXPECT_TRUE(area.contains(frame)) << title.toStdString() << " is not whole in the main window";
    EXPECT_GE(frame.width(), 800) << title.toStdString();
    // The frame must fill the area's height to within 2 pixels.
    EXPECT_GE(frame.height(), area.height() - 2) << title.toStdString();

    // The toolbar on top, the pages filling the rest.
    auto* bar = viewer->findChild<QToolBar*>(QStringLiteral("tbrViewer"));
    auto* pages = viewer->findChild<QScrollArea*>(QStringLiteral("scrPages"));
    ASSERT_TRUE(bar && pages);
    // Both positions are mapped into the viewer's own coordinates, so the toolbar must start at
    // the top and the pages must begin below it.
    const QPoint barAt = bar->mapTo(viewer, QPoint(0, 0));
    const QPoint pagesAt = pages->mapTo(viewer, QPoint(0, 0));
    EXPECT_EQ(barAt.y(), 0);
    EXPECT_GE(pagesAt.y(), bar->height());
    // The page area must take the rest of the height to within 4 pixels.
    EXPECT_GE(pages->height(), viewer->height() - bar->height() - 4) << title.toStdString();
  }

  // Tab goes from the toolbar to the group tree (when shown) and the pages.
  frmReportViewer* monthly = viewers().first();
  ASSERT_TRUE(monthly->CRViewer1->displayGroupTree());
  EXPECT_EQ(tabWalk(*monthly, child<QWidget>(*monthly, "cmdPrint")),
            (QStringList{"cmdPrint", "tvwGroupTree", "scrPages"}));
}

TEST_F(ReportKeyboard, CribTagOfAnOutPatientVisitSaysNoRecordsFoundOnARealBoxThatEscAndEnterClose) {
  startAt1366();
  frmSearch* list = ui::Forms::find<frmSearch>();
  ASSERT_NE(list, nullptr);
  ui::FlexGrid* grid = list->MSHFlexList;
  int row = -1;
  // Scanning starts at row 1, so row 0 is never considered. If several rows match, the last
  // matching row is the one used.
  for (int r = 1; r < grid->Rows(); ++r)
    if (grid->TextMatrix(r, frmSearch::kIdNumCol) == QStringLiteral("2612009B")) row = r;
  ASSERT_GT(row, 0) << "the emergency visit is on the ward's list";
  const QPoint at = grid->visualRect(grid->model()->index(row, frmSearch::kNameCol)).center();
  // Clicking the name cell of that row selects the admission, which the program stores in gIdNum.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(gIdNum, QStringLiteral("2612009B"));
  // Earlier message boxes are cleared so the check after each round sees only the crib tag's box.
  ui::MessageBox::clearShown();

  for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
    // Real message boxes are shown here. pressOnNext answers the next box with the given key, so
    // the box must close on Esc as well as on Return.
    RealMessageBoxes boxes;
    boxes.pressOnNext(answer);
    key(Qt::Key_I, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+I opens the Inquiry menu";
    // At most one Down press is sent per action in the menu, and the loop stops as soon as Crib is
    // highlighted. A menu without Crib therefore ends the loop and fails the assertion that
    // follows.
    for (int i = 0;
         i < menu->actions().size() && !(menu->activeAction() && menu->activeAction()->objectName() == "mnuCrib"); ++i)
      key(Qt::Key_Down);
    ASSERT_EQ(menu->activeAction()->objectName(), QStringLiteral("mnuCrib"));
    key(Qt::Key_Return);
    // answered() records the text of each box that was answered, and it must contain only "No
    // records found.".
    EXPECT_EQ(boxes.answered(), QStringList{QStringLiteral("No records found.")}) << answer;
    EXPECT_TRUE(viewers().isEmpty()) << answer;
    EXPECT_FALSE(gReport) << answer;
    EXPECT_TRUE(w().isVisible()) << answer;
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  }
  EXPECT_TRUE(reports::printedReports().isEmpty());
}

// F10 opens the first menu and the arrows go on to the reports; Alt
// pressed and let go alone marks the menu bar's first title, from the
// patient list and from a chart in front of it alike.
TEST_F(ReportKeyboard, F10AndAltAloneReachTheMenuBarFromTheChildWindows) {
  startAt1366();
  frmSearch* list = ui::Forms::find<frmSearch>();
  ASSERT_NE(list, nullptr);
  // Focus is placed in the list's search box, so F10 has to reach the menu bar from inside a child
  // window.
  child<QWidget>(*list, "txtSearch_0")->setFocus();

  key(Qt::Key_F10);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "F10 opens a menu";
  EXPECT_EQ(menu->objectName(), QStringLiteral("mnuFile"));
  // Right moves from the File menu to the next top-level menu, and that menu must be Reports.
  key(Qt::Key_Right);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("mnuReports"));
  // The first Esc closes the Reports popup and the second leaves the menu bar. The test then waits
  // until no popup remains before opening the chart.
  key(Qt::Key_Escape);
  key(Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));

  // The chart for one admission is opened on its vital signs tab.
  frmFinal::OpenFor(QStringLiteral("26-0001"), QStringLiteral("2612001"), frmFinal::kVitalSigns);
  frmFinal* chart = ui::Forms::find<frmFinal>();
  ASSERT_NE(chart, nullptr);
  auto* tabs = chart->findChild<QTabWidget*>(QStringLiteral("tabSSTab1"));
  // Waiting for the tabs to become enabled means the chart has finished opening before focus is
  // moved into it.
  ASSERT_TRUE(QTest::qWaitFor([tabs] { return tabs->isEnabled(); }));
  w().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  auto* temperature = chart->findChild<QLineEdit*>(QStringLiteral("txtTemperature"));
  ASSERT_NE(temperature, nullptr);
  temperature->setFocus();
  QWidget* typing = QApplication::focusWidget();
  ASSERT_EQ(typing, temperature);
  // Alt is pressed and released with no other key in between, which is the press that marks the
  // menu bar's first title.
  QTest::keyPress(typing, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(typing, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_EQ(qobject_cast<QMenuBar*>(QApplication::focusWidget()), w().menuBar()) << "the menu bar has the keys";
  ASSERT_NE(w().menuBar()->activeAction(), nullptr);
  EXPECT_EQ(w().menuBar()->activeAction()->objectName(), QStringLiteral("mnuFile"));
  key(Qt::Key_Escape);
  // Esc must return focus to the temperature box that had it before Alt was pressed.
  EXPECT_EQ(QApplication::focusWidget(), typing) << "Esc gives the keys back";
}

}  // namespace
