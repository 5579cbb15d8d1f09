#pragma once

// What the case-rate order's tests share: an admission by its hospital and
// admission numbers, the doctor look-up on the test database, and the order
// opened from the admission's chart as the chart's button opens it.
#include <QString>
#include <QWidget>
#include <memory>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "components/ICDCodeSearch.h"
#include "components/clsCodeSearch.h"
#include "core/Globals.h"
#include "hospitaldb/Subsystems.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

struct CaseRateAdmission {
  const char* hospNum;
  const char* idNum;
};

class CaseRateChart : public Chart {
 protected:
  // Every window registered, the site's case-rate and diagnosis profiles,
  // and the order coded with ICD-10.
  void seedCodedOrders() {
    registerAllWindows();
    hospitaldb::seedCaseRateRiqProfile(conn());
    hospitaldb::seedCaseRateDiagnosisRiqProfile(conn());
    gUseICDNurseDischarge = true;
  }
  // The doctor look-up the order's grids use, on the test database.
  void startCodeSearch() {
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;
    gCodeSearch->Connection = &conn();
    gCodeSearch->Initialize_Classes();
  }
  // The chart of the admission (another patient's closed first), then the
  // order with the window scripted; the script closes it or leaves it.
  void openCaseRate(const CaseRateAdmission& a, const ui::ModalScript& script) {
    if (frmFinal* other = ui::Forms::find<frmFinal>(); other && other->Patient().idNum != a.idNum) other->Unload();
    open(a.hospNum, a.idNum);
    ui::MessageBox::clearShown();
    bool shown = false;
    ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&](QWidget& w) {
      shown = true;
      script(w);
    });
    ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate"));
    EXPECT_TRUE(shown);
  }
};

// The coded order with the ICD-10 search on the test database.
class CodedCaseRateChart : public CaseRateChart {
 public:
  void SetUp() override {
    Chart::SetUp();
    seedCodedOrders();
    gICDCodeSearch = std::make_unique<ICDCodeSearch>();
    gICDCodeSearch->ActiveConnection = &conn();
  }
  void TearDown() override {
    gICDCodeSearch.reset();
    Chart::TearDown();
  }
};
