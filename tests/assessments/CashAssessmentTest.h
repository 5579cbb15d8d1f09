#pragma once

// The assessment windows opened from a patient's chart as the nurse meets
// them, with the helpers that type into their grid and answer the pickers.
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <functional>

#include "app/WindowList.h"
#include "assessments/AssessmentEntryGrid.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmCdfViewing.h"
#include "chart/ChartTest.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/Format.h"
#include "core/LaterWindows.h"
#include "core/modSettings.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderHooks.h"
#include "orders/RequestGate.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace assessments_test {

namespace demo = hospitaldb::demo;
using A = AssessmentEntry;

// The ward's cash-basis baby, in NICU-2 (rate letter A).
const char* const kCashHospNum = "26-0006";

class CashAssessment : public Chart {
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
    gSupplyList->DrugsORCSR = false;
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->Connection = &conn();
    gCodeSearch->SearchMode = true;
    // The amounts shown, unless a case says otherwise.
    hospital("IsShowAmount", 1);
    hospital("isstat", 0);
  }
  void TearDown() override {
    setCdfDetailsLoader({});
    Chart::TearDown();
  }

 public:
  void hospital(const char* field, double value) {
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = ?").arg(QLatin1String(field)), {value});
    LoadSettings();
  }
  void ward(const char* field, int value) {
    conn().execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET %1 = ?").arg(QLatin1String(field)), {value});
    LoadSettings();
  }
  void site(const char* clientName) {
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?", {clientName});
    LoadSettings();
  }
  void setup(const char* key, const char* value) {
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {key});
    conn().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {key, value});
    Parameters().LoadParameters();
  }

 protected:
  // The chart's "CASH Assessment Entry" door; the window as it left it.
  frmCashAssessment& openCash(const char* hospNum = kCashHospNum, const char* idNum = demo::kWardCashBasisPatient) {
    if (frmFinal* shown = ui::Forms::find<frmFinal>()) shown->Unload();
    frmFinal& chart = open(hospNum, idNum);
    clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kCashAssessment)).c_str());
    frmCashAssessment* w = ui::Forms::find<frmCashAssessment>();
    if (!w) throw MissingControl("frmCashAssessment was not opened");
    return *w;
  }

  // The clinical window, modal from its chart door; `body` works it.
  void withClinical(const std::function<void(frmAssessmentClinical&)>& body) {
    frmFinal& chart = open(kCashHospNum, demo::kWardCashBasisPatient);
    bool seen = false;
    ui::Modal::onNext("frmAssessmentClinical", [&](QWidget& shown) {
      seen = true;
      auto& w = static_cast<frmAssessmentClinical&>(shown);
      body(w);
      w.Unload();
    });
    clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kClinicalAssessment)).c_str());
    EXPECT_TRUE(seen);
    chart.Unload();
  }

  static void type(AssessmentEntryForm& w, const QString& text) {
    QTest::keyClicks(w.txtEntry, text);
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
  }
  // Replaces what the editor holds, then Enter.
  static void retype(AssessmentEntryForm& w, const QString& text) {
    w.txtEntry->clear();
    type(w, text);
  }
  static void key(AssessmentEntryForm& w, Qt::Key k) { QTest::keyClick(w.txtEntry, k); }
  static QString cell(AssessmentEntryForm& w, int row, int col) { return w.mshflexEntry->TextMatrix(row, col); }
  // The current cell, as (column, row).
  static QPoint at(AssessmentEntryForm& w) { return {w.mshflexEntry->Col(), w.mshflexEntry->Row()}; }

  // The list's answer: the row whose code is `code`, or none ("").
  static void pick(const QString& code) {
    ui::Modal::onNext("frmCodeSearch", [code](QWidget& picker) {
      auto* list = child<ui::FlexGrid>(picker, "grdList");
      for (int r = 1; r < list->Rows() && !code.isEmpty(); ++r)
        if (list->TextMatrix(r, 1) == code) {
          list->setRow(r);
          clickButton(picker, "cmdSelect");
          return;
        }
      clickButton(picker, "cmdCancel");
    });
  }
  // The fee picker's answer: its first fee.
  static void firstFee() {
    ui::Modal::onNext("frmDoctorsFee", [](QWidget& d) {
      auto* grid = child<ui::FlexGrid>(d, "mshFlexDoctorsFee");
      grid->setCurrentCell(1, 1);
      emit grid->DblClick();
    });
  }
  // The pressure dialog's answer: a new tank's readings, saved; or closed
  // with Close when no tank is given.
  static void readings(const char* tank, const char* initial, const char* last) {
    ui::Modal::onNext("frmPSIReading", [=](QWidget& d) {
      if (QLatin1String(tank).isEmpty()) {
        clickButton(d, "lblExit_0");
        return;
      }
      typeInto(d, "txtTank", tank);
      pressEnter(d, "txtTank");
      auto* initialBox = child<QLineEdit>(d, "txtInitialReading");
      if (initialBox->isEnabled() && !initialBox->isReadOnly()) {
        typeInto(d, "txtInitialReading", initial);
        pressEnter(d, "txtInitialReading");
      }
      typeInto(d, "txtLastReading", last);
      pressEnter(d, "txtLastReading");
      clickButton(d, "lblExit_1");
    });
  }

  static QString lastText() { return ui::MessageBox::shown().isEmpty() ? QString() : ui::MessageBox::last().text; }
};

}  // namespace assessments_test
