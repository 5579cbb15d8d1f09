#pragma once

// The assessment windows opened from a patient's chart as the nurse meets
// them, with the helpers that type into their grid and answer the pickers.
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <functional>

#include "assessments/AssessmentEntryGrid.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmCdfViewing.h"
#include "core/Format.h"
#include "hospitaldb/DemoHospital.h"
#include "support/ChargingChart.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace assessments_test {

namespace demo = hospitaldb::demo;
using A = AssessmentEntry;

// The ward's cash-basis baby, in NICU-2 (rate letter A).
const char* const kCashHospNum = "26-0006";

class CashAssessment : public ChargingChart {
 protected:
  void SetUp() override {
    ChargingChart::SetUp();
    setCdfDetailsLoader(frmCdfViewing::Load);
    // The amounts shown, unless a case says otherwise.
    hospital("IsShowAmount", 1);
    hospital("isstat", 0);
  }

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

  // The fee picker's answer: its first fee.
  static void firstFee() {
    ui::Modal::onNext("frmDoctorsFee", [](QWidget& d) {
      auto* grid = child<ui::FlexGrid>(d, "mshFlexDoctorsFee");
      grid->setCurrentCell(1, 1);
      emit grid->DblClick();
    });
  }
  static QString lastText() { return ui::MessageBox::shown().isEmpty() ? QString() : ui::MessageBox::last().text; }
};

}  // namespace assessments_test
