// The chart keeps its own patient. Opening another admission from the
// patient list leaves the open chart as its exit does and starts the next
// one afresh; clicking another row of the list while a chart is open
// changes nothing the chart saves or prints.
#include <QCheckBox>
#include <QPointer>

#include "chart/ChartGlobals.h"
#include "chart/ChartHooks.h"
#include "orders/OrderHooks.h"
#include "patients/PatientRecordTest.h"
#include "requests/Windows.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

class ChartPatient : public PatientRecordTest {
 protected:
  // The chart as the program runs it, whatever an earlier test left of the
  // orders' hooks: its exit asks about unsent orders through them.
  void SetUp() override {
    PatientRecordTest::SetUp();
    installOrderHooks();
  }
  void TearDown() override {
    chartHooks() = {};
    PatientRecordTest::TearDown();
  }
  // Double-clicks the admission's row in the patient list, as the nurse
  // opens a chart; the chart that is then open, loaded.
  frmFinal* doubleClick(const QString& idNum) {
    frmSearch& list = choosePatient(idNum);
    ui::FlexGrid* grid = list.MSHFlexList;
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->visualRect(grid->model()->index(grid->Row(), frmSearch::kNameCol)).center());
    frmFinal* chart = ui::Forms::find<frmFinal>();
    if (chart) {
      EXPECT_TRUE(QTest::qWaitFor([chart] { return !chart->Timer1->isActive(); }, 2000));
    }
    return chart;
  }
};

// 2612001 and 2612004 share room NB-101.
TEST_F(ChartPatient, AnotherAdmissionLeavesTheOpenChartFirstAndStartsAfresh) {
  int xrayLoads = 0;
  chartHooks().Load_XrayResults = [&xrayLoads](frmFinal&) { ++xrayLoads; };
  frmFinal& first = openChart("2612001");
  first.tabSSTab1->setCurrentIndex(frmFinal::kResults);
  first.tabSSTab1->setCurrentIndex(frmFinal::kOrders);
  ASSERT_EQ(xrayLoads, 1);
  child<ui::FlexGrid>(first, "mshflexOrders")->setTextMatrix(1, 1, "LB");  // an order not sent yet
  takeMessages();

  // The nurse cancels the requests (NO in the unsent-orders message) but
  // stays: nothing changes.
  registerRequestWindows();
  const auto answerNo = [](QWidget& w) { clickButton(w, "cmdOption_1"); };
  ui::Modal::onNext(QStringLiteral("frmMessage"), answerNo);
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  EXPECT_EQ(doubleClick("2612004"), &first);
  EXPECT_TRUE(ui::Modal::shownLog().contains(QStringLiteral("frmMessage")));
  EXPECT_EQ(takeMessages(), QStringList({"Do you want to exit?"}));
  EXPECT_EQ(first.txtId->text(), "2612001");
  EXPECT_EQ(child<ui::FlexGrid>(first, "mshflexOrders")->TextMatrix(1, 1), "LB");

  // She leaves it: the second admission gets a chart of its own.
  ui::Modal::onNext(QStringLiteral("frmMessage"), answerNo);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  QPointer<frmFinal> old = &first;
  frmFinal* second = doubleClick("2612004");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(old.isNull() || old->isUnloaded());
  EXPECT_EQ(second->txtId->text(), "2612004");
  EXPECT_EQ(second->txtPatient->text(), "MENDOZA, BABY GIRL TAN");
  EXPECT_EQ(second->txtRoom->text(), "NB-101");
  EXPECT_EQ(second->txtDateDischarged->text(), "12/12/2026 08:15:00 AM");
  EXPECT_EQ(second->Patient().idNum, "2612004");
  EXPECT_FALSE(second->HasUnsentOrders()) << "the first patient's orders are gone";
  second->tabSSTab1->setCurrentIndex(frmFinal::kResults);
  EXPECT_EQ(xrayLoads, 2) << "the results load again, for the second patient";
}

// 2612001 lies in NB-101 (class A), 2612002 in NB-102 (class B).
TEST_F(ChartPatient, AClickInTheListLeavesTheChartsPatientAlone) {
  frmFinal& chart = openChart("2612001");
  EXPECT_EQ(gRoomClassID, "A");
  choosePatient("2612002");
  ASSERT_EQ(gHospNum, "26-0002") << "the list made its row current";
  EXPECT_EQ(chart.Patient().hospNum, "26-0001");
  EXPECT_EQ(chart.Patient().roomClassID, "A");

  // A save from the chart: the diet order is the chart's patient's, and
  // the door puts the chart's patient back where the windows read it,
  // whatever the list's click wrote there.
  gRoomClassID = QStringLiteral("B");
  gAccountNumber = QStringLiteral("26-0002");
  ui::Modal::onNext("frmPostDiet", [](QWidget& w) {
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
  });
  clickButton(chart, "cmdNextPatient_3");
  const db::Recordset rs = conn().query("SELECT IdNum, HospNum FROM STATION..tbNurseDietOrder ORDER BY DietOrderID");
  ASSERT_FALSE(rs.empty());
  EXPECT_EQ(rs.at(rs.RecordCount() - 1, 0).toString(), "2612001");
  EXPECT_EQ(rs.at(rs.RecordCount() - 1, 1).toString(), "26-0001");
  EXPECT_EQ(gRoomClassID, "A");
  EXPECT_EQ(gAccountNumber, "26-0001");
  EXPECT_EQ(gPatientAddress, "45 Rizal Ave., Manila");
}

}  // namespace
