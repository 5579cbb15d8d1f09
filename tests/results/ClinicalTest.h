#pragma once

#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include "components/clsConfinement.h"
#include "components/clsConfinementResults.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/ReportOutput.h"
#include "results/ResultHooks.h"
#include "results/ResultsTest.h"
#include "ui/FlexGrid.h"

// The chart with the results plugged in, the confinement components made
// as the main window makes them, and the demo hospital's name and address.
class ClinicalChart : public ResultsChart {
 protected:
  void SetUp() override {
    ResultsChart::SetUp();
    gConfinementBrowser = std::make_unique<clsConfinement>();
    gConfinementResults = std::make_unique<clsConfinementResults>();
  }
  void TearDown() override {
    gConfinementBrowser.reset();
    gConfinementResults.reset();
    ResultsChart::TearDown();
  }

  // The chart opened on the clinical-history tab, loaded on that first view.
  frmFinal& openHistory(const char* hospNum = hospitaldb::demo::kClinicalHistoryHospNum,
                        const char* idNum = hospitaldb::demo::kClinicalHistoryPatient) {
    gReloadClinicalHistory = true;
    return open(hospNum, idNum, frmFinal::kClinicalHistory);
  }

  static ui::FlexGrid& list(frmFinal& chart) { return *child<ui::FlexGrid>(chart, "mshflexClin"); }
  static QPushButton& print(frmFinal& chart) { return *child<QPushButton>(chart, "cmdClinicalOption_1"); }
  // A row of the list, columns 1 to 4.
  static QStringList row(frmFinal& chart, int r) {
    QStringList cells;
    for (int c = 1; c <= 4; ++c) cells << list(chart).TextMatrix(r, c);
    return cells;
  }
  // A click on a row of the confinements.
  static void clickRow(frmFinal& chart, int r) { ResultsChart::clickRow(&list(chart), r); }
};
