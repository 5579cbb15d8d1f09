// Esc in the case-rate order as a nurse meets it: in a cell's entry box
// (a diagnosis code, a doctor or an amount) it leaves the cell for its
// grid, with nothing typed there written; Esc again, on the grid, closes
// the order as its Close does. The diagnosis grid opens with its headings
// in view and keeps the focus after Enter writes a code; Tab leaves each
// grid whole.
#include <QLineEdit>
#include <QTest>

#include "dischargeorder/CaseRateChart.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/DemoHospital.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"

namespace {

class CaseRateEsc : public CaseRateChart {
 public:
  void SetUp() override {
    Chart::SetUp();
    seedCodedOrders();
  }
};

TEST_F(CaseRateEsc, EscLeavesAnEntryBoxBeforeItClosesTheOrder) {
  struct Case {
    const char* name;
    ui::FlexGrid* frmHBPSCaseRate::*grid;
    QLineEdit* frmHBPSCaseRate::*box;
    int col;
  };
  const Case cases[] = {
      {"diagnosis code", &frmHBPSCaseRate::mshflxICD, &frmHBPSCaseRate::txtDiagEntry, 1},
      {"other doctor", &frmHBPSCaseRate::mshflxPF, &frmHBPSCaseRate::txtEntry, 0},
      {"case rate 1 doctor", &frmHBPSCaseRate::flxCaseRate1Dr, &frmHBPSCaseRate::txtCase1Dr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openCaseRate({"26-0006", hospitaldb::demo::kDoctorsPatient}, [&c](QWidget& w) {
      auto& o = static_cast<frmHBPSCaseRate&>(w);
      ui::FlexGrid& grid = *(o.*c.grid);
      QLineEdit& box = *(o.*c.box);
      grid.setFocus();
      grid.setCurrentCell(grid.Rows() - 1, c.col);
      emit grid.Click();
      ASSERT_TRUE(box.isVisible());
      const QString before = grid.TextMatrix(grid.Row(), c.col);
      if (c.col == 1) QTest::keyClicks(&box, "P59");  // a code is written by Enter alone
      QTest::keyClick(&box, Qt::Key_Escape);
      ASSERT_TRUE(o.isVisible()) << "the order closed with all typed in it";
      EXPECT_FALSE(box.isVisible());
      EXPECT_EQ(o.focusWidget(), &grid);
      EXPECT_EQ(grid.TextMatrix(grid.Row(), c.col), before);
      QTest::keyClick(&grid, Qt::Key_Escape);
      EXPECT_FALSE(o.isVisible());
      if (o.isVisible()) ui::Forms::unload(&w);
    });
  }
}

using CaseRateCodeKeys = CodedCaseRateChart;

// On the ward's screen the grid has more rows than it shows: the order
// opens with the headings in view; a code written by Enter leaves the
// nurse on the grid, where the arrows and Shift+F10 work.
TEST_F(CaseRateCodeKeys, TheDiagnosisGridOpensUnderItsHeadingsAndKeepsTheFocusAfterEnter) {
  openCaseRate({"26-0002", hospitaldb::demo::kCaseRateFeesPatient}, [](QWidget& w) {
    auto& o = static_cast<frmHBPSCaseRate&>(w);
    ui::FlexGrid& grid = *o.mshflxICD;
    makeActive(o);  // the grid takes the focus as the window comes up
    EXPECT_EQ(o.focusWidget(), &grid);
    EXPECT_EQ(grid.rowAt(0), 0) << "the headings scrolled out of view";
    EXPECT_EQ(grid.Row(), 1) << "the current row is scrolled to";
    EXPECT_EQ(grid.TextMatrix(0, 1), "ICD");

    int empty = 1;
    while (!grid.TextMatrix(empty, 1).isEmpty()) ++empty;
    grid.setFocus();
    grid.setCurrentCell(empty, 1);
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_TRUE(o.txtDiagEntry->isVisible());
    QTest::keyClicks(o.txtDiagEntry, "P07.3");
    QTest::keyClick(o.txtDiagEntry, Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(empty, 1), "P07.3");
    EXPECT_FALSE(o.txtDiagEntry->isVisible());
    EXPECT_EQ(o.focusWidget(), &grid);
    ui::Forms::unload(&w);
  });
}

// Tab goes through the order control by control: a grid is one stop, not
// one stop per cell, so the nurse reaches the buttons.
TEST_F(CaseRateCodeKeys, TabLeavesEachGridForTheNextControl) {
  openCaseRate({"26-0002", hospitaldb::demo::kCaseRateFeesPatient}, [](QWidget& w) {
    auto& o = static_cast<frmHBPSCaseRate&>(w);
    // A date picker keeps Tab for its day, month and year.
    const QStringList walk = tabWalk(o, o.mshflxICD, 60);
    for (const char* name :
         {"mshflxICD", "flxRVS", "flxCaseRate1Dr", "flxCaseRate2Dr", "mshflxPF", "Command1_1", "Command1_2"})
      EXPECT_EQ(walk.count(QLatin1String(name)), 1) << name << " in " << walk.join(' ').toStdString();
    ui::Forms::unload(&w);
  });
}

}  // namespace
