// Esc in the case-rate order as a nurse meets it: in a cell's entry box
// (a diagnosis code, a doctor or an amount) it leaves the cell for its
// grid, with nothing typed there written; Esc again, on the grid, closes
// the order as its Close does.
#include <QLineEdit>
#include <QTest>

#include "dischargeorder/CaseRateChart.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/DemoHospital.h"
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

}  // namespace
