// The older discharge instruction sheet as it opens: by site and mode, on
// the chart's patient with the saved sheet and plan, on the list of
// patients for discharge or discharged today with its colours, and never
// on a patient outside ZUV when no chart is open.
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "chart/ChartTest.h"
#include "discharge/HomeCarePlanPage.h"
#include "discharge/frmDCRInstructionMedicationSheet.h"
#include "hospitaldb/Codes.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using Sheet = frmDCRInstructionMedicationSheet;

class DischargeSheet : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    gStationID = QStringLiteral("TAV");
  }
  static void open(const std::function<void(Sheet&)>& script) {
    Sheet& w = ui::Forms::get<Sheet>();
    ui::Modal::onNext("frmDCRInstructionMedicationSheet", [&](QWidget&) {
      script(w);
      w.Unload();
    });
    w.showModal();
  }
};

// What each opening shows, by site and mode, on the demo's first baby: its
// sheet and plan are saved (the plan's follow-up on 12/19, received 12/12).
TEST_F(DischargeSheet, OpensBySiteAndMode) {
  struct Case {
    const char* site;
    bool forPatient;
    bool chart;
    int current;
    bool listShown, sheetEnabled, planEnabled;
    const char* instructions;  // tab 1 as it opens
    const char* idNum;         // tab 1's admission number
    const char* activity;      // the plan's first text
  };
  const Case cases[] = {
      {"ZUV", false, false, 0, true, false, false, "", "", ""},
      {"ZUV", true, true, 0, true, true, true, "", "2612001", "Normal newborn activity"},
      {"RIQ", true, true, 1, false, true, true, "Breastfeed on demand; keep the cord dry", "2612001",
       "Normal newborn activity"},
      {"RIQ", false, true, 1, false, true, false, "Breastfeed on demand; keep the cord dry", "2612001", ""},
      {"RIQ", false, false, 2, false, false, false, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + (c.forPatient ? " patient" : " list") + (c.chart ? " chart" : ""));
    gClientName = QLatin1String(c.site);
    gOpenDischargeSheetForPatient = c.forPatient;
    if (c.chart) Chart::open("26-0001", "2612001");
    open([&](Sheet& w) {
      EXPECT_EQ(w.tabDcr->currentIndex(), c.current);
      EXPECT_EQ(w.tabDcr->isTabVisible(0), c.listShown);
      EXPECT_EQ(w.tabDcr->isTabEnabled(1), c.sheetEnabled);
      EXPECT_EQ(w.tabDcr->isTabEnabled(2), c.planEnabled);
      EXPECT_EQ(w.txtDCRInstructions->toPlainText(), c.instructions);
      EXPECT_EQ(w.txtIDnum->text(), c.idNum);
      EXPECT_EQ(w.plan->txtActivityLevel->toPlainText(), c.activity);
      if (c.listShown) {
        EXPECT_GE(w.mshFlexDcrList->Rows(), 3);
      }
      if (!c.chart && !c.listShown) {
        EXPECT_TRUE(w.lblPatient->text().isEmpty()) << "nobody without a chart";
      }
    });
    if (c.chart) ui::Forms::get<frmFinal>().Unload();
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Outside ZUV the saved sheet fills tab 1 from the chart and the database
// and keeps what the save compares; the plan shows its saved dates.
TEST_F(DischargeSheet, TheSavedSheetAndPlanAreLoadedAndKept) {
  gClientName = QLatin1String(codes::site::kRIQ);
  gOpenDischargeSheetForPatient = true;
  Chart::open("26-0001", "2612001");
  open([&](Sheet& w) {
    EXPECT_EQ(w.txtADMDate->text(), "12/08/2026");
    EXPECT_EQ(w.txtADMTime->text(), "06:55:00 AM");
    EXPECT_EQ(w.txtDcrDate->text(), "");
    EXPECT_EQ(w.txtSex->text(), "M");
    EXPECT_EQ(w.txtAge->text(), "4 days");
    EXPECT_EQ(w.txtDCRMedications->toPlainText(), "Vitamin D drops 400 IU once a day");
    EXPECT_EQ(w.txtCheckUp->text(), "DR. SANTOS");
    EXPECT_EQ(w.txtCheckInOn->text(), "12/19/2026");
    EXPECT_EQ(w.kept().transNum, 1);
    EXPECT_EQ(w.kept().instructions, "Breastfeed on demand; keep the cord dry");
    EXPECT_EQ(w.lblPatient->text(), "DELA CRUZ, BABY BOY SANTOS");
    EXPECT_EQ(w.plan->txtAdmNum->text(), "2612001");
    EXPECT_EQ(w.plan->txtSearch->text(), "HEALTHY TERM NEWBORN");
    EXPECT_EQ(w.plan->txtDescID->text(), "HCP01");
    EXPECT_EQ(w.plan->txtDoc->text(), "DR. SANTOS");
    EXPECT_EQ(w.plan->dtDocDate->date(), QDate(2026, 12, 19));
    EXPECT_EQ(w.plan->dtReceivedDate->date(), QDate(2026, 12, 12));
    // The apostrophe never reaches a box.
    w.tabDcr->setCurrentIndex(1);
    w.txtDCRInstructions->setFocus();
    QTest::keyClicks(w.txtDCRInstructions, "Mother's milk");
    EXPECT_TRUE(w.txtDCRInstructions->toPlainText().startsWith("Mothers milk"))
        << w.txtDCRInstructions->toPlainText().toStdString();
  });
}

// At ZUV the list loading reads the plan again and keeps its saved dates;
// the server's time goes only into a plan not yet saved.
TEST_F(DischargeSheet, TheListKeepsASavedPlansDates) {
  gClientName = QLatin1String(codes::site::kZUV);
  gOpenDischargeSheetForPatient = true;
  for (const auto& [hospNum, idNum, followUp] :
       {std::tuple{"26-0001", "2612001", QDate(2026, 12, 19)}, std::tuple{"26-0002", "2612002", QDate(2026, 12, 12)}}) {
    SCOPED_TRACE(idNum);
    Chart::open(hospNum, idNum);
    open([&](Sheet& w) {
      EXPECT_EQ(w.plan->txtAdmNum->text(), idNum);
      EXPECT_EQ(w.plan->dtDocDate->date(), followUp);
      EXPECT_EQ(w.plan->dtpOrder->date(), QDate(2026, 12, 12));
    });
    ui::Forms::get<frmFinal>().Unload();
  }
}

// The list's lines alternate white and light blue; a discharged patient is
// written in orange, one still going home in green; the dates read whole.
TEST_F(DischargeSheet, TheListColoursItsLinesByDischarge) {
  gClientName = QLatin1String(codes::site::kZUV);
  gOpenDischargeSheetForPatient = false;
  open([&](Sheet& w) {
    const ui::FlexGrid& grid = *w.mshFlexDcrList;
    ASSERT_GE(grid.Rows(), 3);
    int discharged = 0, going = 0;
    for (int row = 1; row < grid.Rows(); ++row) {
      SCOPED_TRACE(grid.TextMatrix(row, 1).toStdString());
      const bool out = !grid.TextMatrix(row, 4).trimmed().isEmpty();
      (out ? discharged : going)++;
      for (int col = 1; col < grid.Cols(); ++col) {
        EXPECT_EQ(grid.CellBackColor(row, col), row % 2 ? Sheet::kOddLine : Sheet::kEvenLine);
        EXPECT_EQ(grid.CellForeColor(row, col), out ? Sheet::kDischarged : Sheet::kForDischarge);
      }
      if (grid.TextMatrix(row, 1) == "2612004") {
        EXPECT_EQ(grid.TextMatrix(row, 4), "12/12/2026 08:15:00 AM");
      }
    }
    EXPECT_GE(discharged, 1);
    EXPECT_GE(going, 1);
  });
}

}  // namespace
