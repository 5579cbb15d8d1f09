#pragma once

// The charge window opened from a patient's chart, as the nurse meets it,
// with the helpers that type into its grid and answer its pickers.
#include <QLineEdit>
#include <QPoint>
#include <QTest>

#include "charges/ChargeEntryGrid.h"
#include "charges/frmCharge.h"
#include "core/Format.h"
#include "hospitaldb/DemoHospital.h"
#include "support/ChargingChart.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace charges_test {

namespace demo = hospitaldb::demo;
using C = ChargeEntry;

const char* const kMarkUpHospNum = "26-0002";
const char* const kOtherHospNum = "26-0001";
const char* const kOtherAdmission = "2612001";

class ChargeWindow : public ChargingChart {
 protected:
  void SetUp() override {
    ChargingChart::SetUp();
    // The amounts shown, the stock untested and no dosage asked, unless a
    // case says otherwise.
    hospital("IsShowAmount", 1);
    setup("TAVOShowDosagePostMedicines", "0");
  }

  // Post Charges from the patient's chart; the window as the door left it.
  frmCharge& openCharges(const char* hospNum = kOtherHospNum, const char* idNum = kOtherAdmission) {
    if (frmFinal* shown = ui::Forms::find<frmFinal>()) shown->Unload();
    frmFinal& chart = open(hospNum, idNum);
    clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kPostCharges)).c_str());
    frmCharge* charges = ui::Forms::find<frmCharge>();
    if (!charges) throw MissingControl("frmCharge was not opened");
    return *charges;
  }

  static void type(frmCharge& w, const QString& text) {
    QTest::keyClicks(w.txtEntry, text);
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
  }
  static void key(frmCharge& w, Qt::Key k) { QTest::keyClick(w.txtEntry, k); }
  static QString cell(frmCharge& w, int row, int col) { return w.mshflexEntry->TextMatrix(row, col); }
  // The current cell, as (column, row).
  static QPoint at(frmCharge& w) { return {w.mshflexEntry->Col(), w.mshflexEntry->Row()}; }
  // An item typed in the item column: a code that starts with letters is
  // picked from the list it opens. Then the picks that follow (a dosage).
  static void item(frmCharge& w, const QString& code, const QStringList& thenPicked = {}) {
    if (LeadingNumber(code) <= 0) pick(code);
    for (const QString& next : thenPicked) pick(next);
    type(w, code);
  }
  // A medicine typed under the pharmacy on the current row.
  static void medicine(frmCharge& w, const QString& code, const QStringList& thenPicked = {}) {
    type(w, "PH");
    item(w, code, thenPicked);
  }

  static QString lastText() { return ui::MessageBox::last().text; }
};

}  // namespace charges_test
