#pragma once

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "support/HospitalTest.h"
#include "ui/Forms.h"

// The chart as the patient list opens it: numbers and tab written, shown,
// then the deferred load.
class Chart : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    // Each test starts from the chart alone, whichever test ran before in
    // the process: the later subsystems' parts are installed by the tests
    // that need them.
    chartHooks() = {};
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
    gRequestBrowser = std::make_unique<clsRequest>();
  }
  frmFinal& open(const char* hospNum, const char* idNum, int tab = frmFinal::kOrders) {
    frmFinal& chart = ui::Forms::get<frmFinal>();
    chart.txtPno->setText(hospNum);
    chart.txtId->setText(idNum);
    chart.tabSSTab1->setCurrentIndex(tab);
    chart.showChild();
    waitForLoad(chart);
    return chart;
  }
  static void waitForLoad(frmFinal& chart) {
    EXPECT_TRUE(QTest::qWaitFor([&chart] { return !chart.Timer1->isActive() && chart.tabSSTab1->isEnabled(); }));
  }
  void TearDown() override {
    chartHooks() = {};
    gRequestBrowser.reset();
    HospitalTest::TearDown();
  }
  // A station setup switch, as the hospital keeps it.
  void setUp(const char* key, const char* value) {
    conn().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {key, value});
    Parameters().LoadParameters();
  }
  static QString box(frmFinal& chart, const char* name) {
    auto* b = chart.findChild<QLineEdit*>(QLatin1String(name));
    return b ? b->text() : QStringLiteral("<no box>");
  }
};
