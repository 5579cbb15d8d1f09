// The chart on the ward's screen and by the keyboard: it opens filling the
// main window with every tab whole, Tab goes through its header in reading
// order, a refusal box answered by a key leaves it open, and a patient that
// cannot be read is reported without keeping the chart shut.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/MainWindowTest.h"
#include "patients/frmSearch.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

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
  QStringList header = {"txtPno",
                        "txtId",
                        "txtPatient",
                        "txtSex",
                        "txtAge",
                        "txtBloodType",
                        "txtDob",
                        "txtStatus",
                        "txtRoom",
                        "txtDateAdmitted",
                        "txtDateDischarged",
                        "txtAdiet",
                        "txtDoctor1",
                        "txtDoctor2",
                        "txtDoctor3",
                        "txtHt",
                        "txtWt",
                        "txtDiagnosis",
                        "txtPxAccount"};
  header << "cmdShowdoctor";
  if (chart->cmdPrecautions->isVisible()) header << "cmdPrecautions";
  // The action bar's doors the chart has enabled for the patient.
  for (QPushButton* door : chart->cmdNextPatient)
    if (door->isEnabled()) header << door->objectName();
  header << "cmdExit"
         << "qt_tabwidget_tabbar";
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

// The chart as the patient list opens it, on a connection that fails.
class ChartThatCannotBeRead : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
  }
};

// Its title is read as the window loads and its header a moment later; a
// failure in either is reported with the IT notice, and the chart still
// opens for the nurse with its tabs and closes.
TEST_F(ChartThatCannotBeRead, IsReportedAndTheChartStillOpens) {
  for (const bool failTheTitle : {true, false}) {
    SCOPED_TRACE(failTheTitle ? "the title" : "the header");
    ui::MessageBox::clearShown();
    if (failTheTitle) conn().failStatement(1);
    QPointer<frmFinal> chart = &ui::Forms::get<frmFinal>();
    chart->txtPno->setText("26-0007");
    chart->txtId->setText("2612010");
    if (!failTheTitle) conn().failStatement(1);
    chart->showChild();
    EXPECT_TRUE(QTest::qWaitFor([chart] { return !chart->Timer1->isActive() && chart->tabSSTab1->isEnabled(); }));
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    clickButton(*chart, "cmdExit");
    EXPECT_TRUE(chart->isUnloaded());
  }
}

}  // namespace
