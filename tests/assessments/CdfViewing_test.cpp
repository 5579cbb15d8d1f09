// The patient fund as the charge window offers it at the site BRAQ: the
// "CDF" button of a patient with a fund opens the fund window with that
// patient's amounts; a patient without one has the button disabled.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/WindowList.h"
#include "assessments/frmCdfViewing.h"
#include "charges/frmCharge.h"
#include "chart/ChartTest.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/LaterWindows.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderHooks.h"
#include "orders/RequestGate.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

class FundWindow : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installOrderHooks();
    chartHooks().Form_Initialize = {};
    chartHooks().ChartLoaded = [](frmFinal& c) { ConnectRequestGate(c); };
    registerAllWindows();
    setCdfDetailsLoader(frmCdfViewing::Load);
    gStationID = QStringLiteral("TAVO");
    gDrug = std::make_unique<clsDrug>();
    gDrug->Connection = &conn();
    gSupplyList = std::make_unique<clsListDrugs>();
    gSupplyList->Connection = &conn();
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->Connection = &conn();
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'BRAQ'");
    LoadSettings();
  }
  void TearDown() override {
    setCdfDetailsLoader({});
    Chart::TearDown();
  }

  frmCharge& openCharges(const char* hospNum, const char* idNum) {
    if (frmFinal* shown = ui::Forms::find<frmFinal>()) shown->Unload();
    frmFinal& chart = open(hospNum, idNum);
    clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kPostCharges)).c_str());
    frmCharge* charges = ui::Forms::find<frmCharge>();
    if (!charges) throw MissingControl("frmCharge was not opened");
    return *charges;
  }
};

TEST_F(FundWindow, TheChargeWindowOpensTheFundOfItsOwnPatientOnly) {
  struct Case {
    const char* what;
    const char* hospNum;
    const char* idNum;
    QStringList amounts;  // empty: no fund, the button stays disabled
    const char* total;
  };
  const Case cases[] = {
      {"a patient without a fund, after one with", "26-0001", "2612001", {}, ""},
      {"the patient with a fund", demo::kFundHospNum, demo::kFundPatient, {"5,000.00", "2,500.00"}, "7,500.00"},
      {"without again: nothing of the other's fund is offered", "26-0001", "2612001", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmCharge& w = openCharges(c.hospNum, c.idNum);
    ASSERT_TRUE(w.cmdCDF->isVisible());
    EXPECT_EQ(w.cmdCDF->isEnabled(), !c.amounts.isEmpty());
    if (!c.amounts.isEmpty()) {
      QStringList shown;
      QString total;
      const auto script = [&](QWidget& fund) {
        auto* list = child<QListWidget>(fund, "lstFund");
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        total = child<QLineEdit>(fund, "txtTotalCDF")->text();
        child<QPushButton>(fund, "cmdClose")->click();
      };
      for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        shown.clear();
        ui::Modal::onNext("frmCdfViewing", script);
        w.cmdCDF->click();
        EXPECT_EQ(shown, c.amounts) << "closed and opened again, the window still holds them";
        EXPECT_EQ(total, c.total);
      }
    }
    w.Unload();
  }
}

}  // namespace
