// The chart on the ward's screen and by the keyboard: it opens filling the
// main window with every tab whole, Tab goes through its header in reading
// order, and a refusal box answered by a key leaves it open. The fluid
// sheet closes on Esc.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include "chart/frmFinal.h"
#include "chart/frmFluid.h"
#include "core/MainWindowTest.h"
#include "patients/frmSearch.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "ui/FlexGrid.h"

namespace {

class ChartOnTheWardScreen : public MainWindowTest {
 protected:
  // The main window as the ward's maximised screen shows it, and the chart
  // opened from the patient list's first row by Enter.
  frmFinal* openChart(const QString& user = QStringLiteral("NURSE")) {
    start(user);
    w().resize(1366, 700);
    frmSearch* list = ui::Forms::find<frmSearch>();
    if (!list) {
      ADD_FAILURE() << "no patient list";
      return nullptr;
    }
    list->MSHFlexList->setRow(1);
    pressEnter(*list, "MSHFlexList");
    frmFinal* chart = ui::Forms::find<frmFinal>();
    if (!chart) {
      ADD_FAILURE() << "Enter on the list opened no chart";
      return nullptr;
    }
    EXPECT_TRUE(QTest::qWaitFor([chart] { return chart->tabSSTab1->isEnabled(); }));
    return chart;
  }
};

TEST_F(ChartOnTheWardScreen, TheChartFillsTheMainWindowWithEveryTabWhole) {
  frmFinal* chart = openChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([chart] { return chart->subWindow()->isMaximized(); }));
  EXPECT_EQ(chart->subWindow()->geometry(), w().MDIArea->viewport()->rect());
  QTabBar* tabs = chart->tabSSTab1->tabBar();
  EXPECT_LE(tabs->sizeHint().width(), chart->tabSSTab1->width()) << "no tab scrolled out of sight";
  for (int i = 0; i < tabs->count(); ++i) {
    SCOPED_TRACE(tabs->tabText(i).toStdString());
    EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)));
  }

  clickButton(*chart, "cmdExit");
  frmSearch* list = ui::Forms::find<frmSearch>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([list] { return list->subWindow() && !list->subWindow()->isMaximized(); }))
      << "the patient list keeps its own size";
}

TEST_F(ChartOnTheWardScreen, TabGoesThroughTheHeaderInReadingOrder) {
  frmFinal* chart = openChart();
  ASSERT_NE(chart, nullptr);
  makeActive(*chart);
  QStringList header;
  if (chart->cmdPrecautions->isVisible()) header << "cmdPrecautions";
  header = QStringList({"txtPno", "txtId"}) + header +
           QStringList({"cmdNextPatient_3", "cmdExit", "txtPatient", "txtRoom", "txtDiagnosis", "txtAdiet",
                        "qt_tabwidget_tabbar"});
  EXPECT_EQ(focusName(*chart), "txtPno") << "the chart opens on its first field";
  EXPECT_EQ(tabRound(*chart).mid(0, header.size()), header);
}

TEST_F(ChartOnTheWardScreen, ARefusedTabAnsweredByAKeyLeavesTheChartOnItsOrders) {
  other()->execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3' WHERE EmployeeID = 'CLERK'");
  frmFinal* chart = openChart(QStringLiteral("CLERK"));
  ASSERT_NE(chart, nullptr);
  makeActive(*chart);
  tabTo(*chart, "qt_tabwidget_tabbar");
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    boxes.pressOnNext(key);
    press(*chart, Qt::Key_Right);  // the request status
    press(*chart, Qt::Key_Right);  // the results: refused
    EXPECT_EQ(boxes.answered(), QStringList({"Sorry, you don't have access right to View Results."}));
    EXPECT_EQ(chart->tabSSTab1->currentIndex(), frmFinal::kOrders);
    EXPECT_FALSE(chart->isUnloaded());
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(ui::Forms::find<frmFinal>(), chart);
  }
}

class FluidSheet : public HospitalTest {};

TEST_F(FluidSheet, ClosesOnEscOrOnEnterOnItsCloseButton) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    frmFluid& sheet = ui::Forms::get<frmFluid>();
    sheet.lblID->setText("26-0007");
    sheet.lblPatient->setText("RAMOS, BABY GIRL CHAN");
    ui::Modal::onNext("frmFluid", [key](QWidget& w) {
      makeActive(w);
      EXPECT_EQ(tabRound(w), QStringList({"Command1_0"}));
      press(w, key);
      EXPECT_TRUE(w.isHidden());
    });
    sheet.showModal();
  }
}

}  // namespace
