#pragma once

// The receivable update opened from the main menu's entry, as the nurse
// meets it: the ward's own current patient set beside it (which nothing
// here may change), the receivable search answered by a script, and the
// posted list's rows found by slip and item.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "charges/ChargeWindowTest.h"
#include "core/Globals.h"
#include "receivables/frmRecievable.h"
#include "receivables/frmSearchRecievable.h"
#include "reports/ReportTest.h"

namespace receivables_test {

using namespace charges_test;

inline QString entered(const frmSearchRecievable& s, int row, int col) {
  return s.MSHFlexList->TextMatrix(row, col);
}

class ReceivableWindow : public ChargeWindow, protected ReportSurroundings {
 public:
  void SetUp() override {
    ChargeWindow::SetUp();
    setUpReports();
    gStationID = QStringLiteral("TAVO");
    hospital("IsPrintChargeSlip", 1);
    // The ward's current patient, which nothing here may change.
    gHospNum = "26-0001";
    gIdNum = "2612001";
    gPatientName = "WARD PATIENT";
    gCompleteAddress = "WARD ADDRESS";
    gRoomID = "NB-101";
    gRoomClassID = "W";
    gAccountNumber = "WARD-ACCOUNT";
    gAccountCompany = "WARD COMPANY";
    gPatientType = "I";
    gAdmissionDate = "12/08/2026";
    gDischargeDate = "";
  }
  void TearDown() override {
    tearDownReports();
    ChargeWindow::TearDown();
  }
  static QStringList wardPatient() {
    return {gHospNum,       gIdNum,          gPatientName, gCompleteAddress, gRoomID,       gRoomClassID,
            gAccountNumber, gAccountCompany, gPatientType, gAdmissionDate,   gDischargeDate};
  }

  frmRecievable& openReceivable() {
    frmRecievable& w = ui::Forms::get<frmRecievable>();
    w.show();
    return w;
  }
  // The picker shown from "Search Patient": lists by the last name (or,
  // with byNumber, the admission number), then picks the row of the
  // admission, or closes when there is none; `seen` looks at it first.
  static void queuePick(bool inPatient, const QString& key, const QString& idNum,
                        std::function<void(frmSearchRecievable&)> seen = {}) {
    ui::Modal::onNext("frmSearchRecievable", [=](QWidget& d) {
      auto& s = static_cast<frmSearchRecievable&>(d);
      s.optPatientType[inPatient ? 0 : 1]->click();
      s.txtSearch[0]->setFocus();
      s.txtSearch[0]->setText(key);
      QTest::keyClick(s.txtSearch[0], Qt::Key_Return);
      if (seen) seen(s);
      for (int r = 1; r < s.MSHFlexList->Rows(); ++r) {
        if (entered(s, r, frmSearchRecievable::kIdNum) != idNum) continue;
        s.MSHFlexList->setCurrentCell(r, 1);
        emit s.MSHFlexList->DblClick();
        if (s.isVisible()) s.Command2->click();
        return;
      }
      s.Command2->click();
    });
  }
  void pick(frmRecievable& w, bool inPatient, const QString& idNum) {
    queuePick(inPatient, demo::kReceivableLastName, idNum);
    w.Command1[frmRecievable::kSearchPatient]->click();
  }
  static int rowOf(frmRecievable& w, const QString& slip, const QString& item) {
    for (int r = 1; r < w.MSHFlexList->Rows(); ++r)
      if (w.MSHFlexList->TextMatrix(r, frmRecievable::kPostedSlip) == slip &&
          w.MSHFlexList->TextMatrix(r, frmRecievable::kPostedItem) == item)
        return r;
    ADD_FAILURE() << "no posted line " << slip.toStdString();
    return 1;
  }
  static void choose(frmRecievable& w, int row) {
    w.MSHFlexList->setCurrentCell(row, 1);
    emit w.MSHFlexList->RowChosen();
  }
  QString box(frmRecievable& w, const char* name) {
    return w.patientHeader->findChild<QLineEdit*>(QLatin1String(name))->text();
  }
};

}  // namespace receivables_test
