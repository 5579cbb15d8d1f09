// The genie's balloon on the ward's 1366x768 screen: it announces the
// patients ready for discharge at every poll, but never over a control of
// the window the nurse works in (the chart's Send Requests page) or of a
// dialog shown over it; a click or Esc puts it away until the list of
// patients ready for discharge changes, while a double click still opens
// that list.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "WardScreen.h"
#include "app/LaterWindows.h"
#include "app/ReportMenu.h"
#include "chart/frmFinal.h"
#include "core/MainWindowTest.h"
#include "discharge/frmDischargeComm.h"
#include "patients/frmSearch.h"
#include "reports/ReportOutput.h"
#include "reports/frmReportViewer.h"
#include "ui/Agent.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

void settleBalloon() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
}

bool inBalloon(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<const ui::AgentCharacter*>(w)) return true;
  return false;
}

// What the nurse reads or works with in a window, on the screen.
QList<std::pair<QString, QRect>> controlsOf(QWidget& window) {
  QList<std::pair<QString, QRect>> controls;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || inBalloon(w)) continue;
    const auto* label = qobject_cast<QLabel*>(w);
    if (!(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
          qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QTabBar*>(w) ||
          (label && !label->text().isEmpty())))
      continue;
    if (qobject_cast<QMdiArea*>(w)) continue;
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    if (!r.isEmpty()) controls.append({w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(), r});
  }
  return controls;
}

// Counts the Esc presses that reach a control.
struct EscapesSeen : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) ++count;
    return false;
  }
};

class GenieBalloon : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    installLaterWindows();  // the chart's pages, as the program has them, whatever ran before
    start();
    // Maximised, as the program shows it: the work area less the title bar.
    w().setGeometry(kWorkArea.adjusted(0, kMaximisedTitleBar, 0, 0));
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE");
    poll();
    ASSERT_FALSE(genie().isShown());
  }

  // Billing processed the baby's discharge order 45 minutes ago.
  void readyForDischarge(const char* idNum) {
    conn().execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, ProcessedDate) "
        "VALUES (?, 'P', '2026-12-12 07:00:00', '2026-12-12', '2026-12-12 08:45:00')",
        {idNum});
  }
  void poll() {
    w().polls().tmrChkDischarge_Timer();
    settleBalloon();
  }
  ui::AgentCharacter& genie() { return *character("genie"); }
  QRect balloon() { return QRect(genie().mapToGlobal(QPoint(0, 0)), genie().size()); }
  int spoken() { return int(genie().requests().filter(QStringLiteral("Speak ")).size()); }

  // The chart of the list's first patient, on its Send Requests page.
  frmFinal& openChart() {
    frmSearch* list = ui::Forms::find<frmSearch>();
    EXPECT_NE(list, nullptr);
    QTest::mouseClick(
        list->MSHFlexList->viewport(), Qt::LeftButton, {},
        list->MSHFlexList->visualRect(list->MSHFlexList->model()->index(1, frmSearch::kNameCol)).center());
    list->lblProcedures[0]->click();
    frmFinal* chart = ui::Forms::find<frmFinal>();
    EXPECT_NE(chart, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([chart] { return chart->tabSSTab1->isEnabled(); }));
    settleBalloon();
    EXPECT_TRUE(chart->subWindow()->isMaximized());
    return *chart;
  }

  // The balloon is up and covers none of the window's controls.
  void expectClearOf(QWidget& window) {
    EXPECT_TRUE(genie().isVisible()) << "the announcement is seen";
    EXPECT_EQ(genie().lastAnimation(), "announce");
    for (const auto& [name, rect] : controlsOf(window))
      EXPECT_FALSE(balloon().intersects(rect))
          << window.objectName().toStdString() << "." << name.toStdString() << " is covered";
  }
};

TEST_F(GenieBalloon, AnnouncesWithoutCoveringTheSendRequestsPageOrADialogOverIt) {
  frmFinal& chart = openChart();
  readyForDischarge("2612001");
  poll();
  ASSERT_TRUE(genie().isShown());
  expectClearOf(chart);
  // Nor the main window's bars, the blinking button among them.
  for (QWidget* bar : {static_cast<QWidget*>(w().menuBar()), static_cast<QWidget*>(w().Toolbar1),
                       static_cast<QWidget*>(w().statusBar()), w().Picture2})
    expectClearOf(*bar);
  for (const char* name : {"cmdSave", "cmdDelete"})
    EXPECT_FALSE(balloon().intersects(
        QRect(child<QWidget>(chart, name)->mapToGlobal(QPoint(0, 0)), child<QWidget>(chart, name)->size())))
        << name;

  // The ward discharge window over the chart, and a poll while it is up.
  conn().execute(
      "UPDATE STATION..tbNurseUserRights SET EmployeeRights = EmployeeRights || '|4' "
      "WHERE EmployeeID = 'NURSE'");
  bool shown = false;
  ui::Modal::onNext("frmDischargeComm", [&](QWidget& dialog) {
    shown = true;
    settleBalloon();
    EXPECT_FALSE(balloon().intersects(dialog.frameGeometry())) << "the dialog's frame is left clear";
    poll();
    EXPECT_FALSE(balloon().intersects(dialog.frameGeometry()));
    expectClearOf(dialog);
    dialog.close();
  });
  w().cmdDischarge->click();
  EXPECT_TRUE(shown);
}

TEST_F(GenieBalloon, AClickPutsItAwayUntilTheListOfPatientsReadyForDischargeChanges) {
  readyForDischarge("2612001");
  poll();
  ASSERT_TRUE(genie().isVisible());
  QTest::mouseClick(&genie(), Qt::LeftButton);
  EXPECT_TRUE(genie().isVisible()) << "a click waits to see whether it is a double click";
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_FALSE(genie().isVisible());
  EXPECT_FALSE(genie().isShown());

  genie().clearRequests();
  for (int i = 0; i < 3; ++i) poll();
  EXPECT_EQ(spoken(), 0) << "the same list, polled again";
  EXPECT_FALSE(genie().isVisible());
  EXPECT_FALSE(w().cmdDischarge->isHidden()) << "the button still blinks";

  readyForDischarge("2612002");
  poll();
  EXPECT_EQ(spoken(), 2) << "a patient more: the genie speaks again";
  EXPECT_TRUE(genie().isVisible());
}

TEST_F(GenieBalloon, EscInTheMainWindowPutsItAwayAndGoesNoFurther) {
  frmFinal& chart = openChart();
  EscapesSeen seen;
  chart.txtPatient->installEventFilter(&seen);
  readyForDischarge("2612001");
  poll();
  ASSERT_TRUE(genie().isVisible());
  chart.txtPatient->setFocus();
  QTest::keyClick(chart.txtPatient, Qt::Key_Escape);
  EXPECT_FALSE(genie().isVisible());
  EXPECT_EQ(seen.count, 0) << "the chart did not hear the key";
  genie().clearRequests();
  poll();
  EXPECT_EQ(spoken(), 0);

  // A balloon waiting out of sight for room leaves the key to the window.
  readyForDischarge("2612002");
  w().setGeometry(QRect(kWorkArea.topLeft() + QPoint(0, kMaximisedTitleBar), QSize(420, 260)));
  poll();
  ASSERT_TRUE(genie().isShown());
  ASSERT_FALSE(genie().isVisible()) << "no room in a window this small";
  QTest::keyClick(chart.txtPatient, Qt::Key_Escape);
  EXPECT_TRUE(genie().isShown());
  EXPECT_EQ(seen.count, 1);
}

// A report viewer closes on Esc: with the balloon up, one Esc closes it
// wherever the focus is in it (a group clicked in its tree), and the next
// Esc, in the main window, puts the balloon away.
TEST_F(GenieBalloon, OneEscClosesAReportViewerUnderIt) {
  reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  readyForDischarge("2612001");
  poll();
  ASSERT_TRUE(genie().isVisible());
  ui::Modal::onNext(QStringLiteral("frmReport"), [](QWidget& dialog) {
    child<QDateEdit>(dialog, "dtpFrom")->setDate(QDate(2026, 11, 1));
    clickButton(dialog, "cmdOption_0");
  });
  RunReportCommand(QStringLiteral("mnuMonthly"));
  QPointer<frmReportViewer> viewer;
  for (QWidget* x : ui::Forms::loaded())
    if (auto* v = qobject_cast<frmReportViewer*>(x)) viewer = v;
  ASSERT_TRUE(viewer);
  w().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  settleBalloon();
  ASSERT_TRUE(genie().isVisible());
  auto* tree = child<QTreeWidget>(*viewer, "tvwGroupTree");
  ASSERT_GT(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(last).center());
  ASSERT_EQ(QApplication::focusWidget(), tree);

  QTest::keyClick(tree, Qt::Key_Escape);
  EXPECT_TRUE(!viewer || viewer->isUnloaded()) << "the first Esc closes the viewer";
  EXPECT_TRUE(genie().isVisible());
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &w(), Qt::Key_Escape);
  EXPECT_FALSE(genie().isVisible());
  reports::setProgramFolder(QString());
}

TEST_F(GenieBalloon, ADoubleClickStillOpensTheListAndPutsNothingAway) {
  readyForDischarge("2612001");
  poll();
  bool opened = false;
  ui::Modal::onNext("frmDischargeComm", [&](QWidget& list) {
    opened = true;
    list.close();
  });
  QTest::mouseClick(&genie(), Qt::LeftButton);
  QTest::mouseDClick(&genie(), Qt::LeftButton);
  QTest::mouseRelease(&genie(), Qt::LeftButton);
  EXPECT_TRUE(opened);
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_TRUE(genie().isShown());
  EXPECT_TRUE(genie().isVisible());
}

}  // namespace
