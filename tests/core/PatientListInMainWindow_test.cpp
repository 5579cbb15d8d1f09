/*
 * Drives the real main window from the patient list its start-up opens. A surname search fills the
 * grid, a single click on a row makes that patient current and enables the patient menus, and a
 * double click opens the chart as a child window of the main window's MDI area. The second test
 * checks that Alt+R pressed inside an open chart reaches the main menu's receivables item.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "chart/frmFinal.h"
#include "core/MainWindowTest.h"
#include "patients/frmSearch.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

// The nurse's way in, on the real main window: the list the start-up
// opens, a surname, a click, a double click.
using PatientListInMainWindow = MainWindowTest;

TEST_F(PatientListInMainWindow, ASurnameFindsThePatientAClickMakesHerCurrentADoubleClickOpensHerChart) {
  start();
  frmSearch* list = ui::Forms::find<frmSearch>();
  ASSERT_NE(list, nullptr) << "the start-up opens the patient list";
  // With no patient chosen yet, the patient menus start disabled.
  EXPECT_FALSE(action("mnuInfo")->isEnabled());

  typeInto(*list, "txtSearch_0", "ramos");
  pressEnter(*list, "txtSearch_0");
  ui::FlexGrid* grid = list->MSHFlexList;
  // Two rows are the header and the single match, so row 1 is the patient.
  ASSERT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->TextMatrix(1, frmSearch::kIdNumCol), "2612010");

  // The centre of the name cell, in viewport coordinates, which is where the mouse events must be
  // sent.
  const QPoint at = grid->visualRect(grid->model()->index(1, frmSearch::kNameCol)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(gIdNum, "2612010");
  EXPECT_EQ(gPatientName, "RAMOS, BABY GIRL CHAN");
  for (const char* name : {"mnuInquiry", "mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"})
    EXPECT_TRUE(action(name)->isEnabled()) << name;

  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
  frmFinal* chart = ui::Forms::find<frmFinal>();
  ASSERT_NE(chart, nullptr);
  // The chart's tabs become enabled only once it has loaded, so the test waits for that instead of
  // checking at once.
  EXPECT_TRUE(QTest::qWaitFor([chart] { return child<QTabWidget>(*chart, "tabSSTab1")->isEnabled(); }));
  ASSERT_NE(chart->subWindow(), nullptr) << "the chart is a child window";
  EXPECT_EQ(chart->subWindow()->mdiArea(), w().MDIArea);
  EXPECT_EQ(child<QLineEdit>(*chart, "txtPatient")->text(), "RAMOS, BABY GIRL CHAN");
  // The caption joins the package type and the VIP tag with ten spaces between them.
  EXPECT_EQ(chart->Caption(),
            "Executive Package Type : EXECUTIVE NEWBORN CARE" + QString(10, ' ') + "( Patient is Tag As VIP PATIENT )");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The chart leaves the main menu's letters to it where none of its own
// controls in view marks them: Alt+R on the chart's first tab is the menu's
// "&Receivable Update".
TEST_F(PatientListInMainWindow, AltROnTheChartIsReceivableUpdate) {
  start();
  frmSearch* list = ui::Forms::find<frmSearch>();
  ASSERT_NE(list, nullptr);
  typeInto(*list, "txtSearch_0", "ramos");
  pressEnter(*list, "txtSearch_0");
  ui::FlexGrid* grid = list->MSHFlexList;
  const QPoint at = grid->visualRect(grid->model()->index(1, frmSearch::kNameCol)).center();
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  frmFinal* chart = ui::Forms::find<frmFinal>();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([chart] { return child<QTabWidget>(*chart, "tabSSTab1")->isEnabled(); }));
  ASSERT_EQ(child<QTabWidget>(*chart, "tabSSTab1")->currentIndex(), frmFinal::kOrders);
  // An Alt shortcut reaches the menu bar only while the main window is active, hence the wait.
  w().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  // Focus goes to a chart button so the key starts from inside the chart, not from the main
  // window.
  chart->cmdNextPatient[frmFinal::kCashAssessment]->setFocus();
  QSignalSpy receivables(action("mnuRecvbles"), &QAction::triggered);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(receivables.count(), 1) << "no list of the chart takes the letter";
}

}  // namespace
