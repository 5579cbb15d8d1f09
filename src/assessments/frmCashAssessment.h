#pragma once

#include <QString>

#include "assessments/AssessmentEntryForm.h"

// The cash assessment of the chart's patient, opened beside the chart by
// its "CASH Assessment Entry" door.
//
// The nurse types a department, then an item: a department with an
// inventory location sells stock items (typed by code, or picked from the
// item list by the first letters of the name), a doctors' fee department
// charges a doctor's fee (from the fee picker, or the doctor's standard
// rate), every other department a service priced by the patient's rate
// letter. The quantity is checked against the row's own item's stock;
// oxygen may be read by tank pressure; the Stat/Holiday surcharge adds one
// unit's percentage. A lookup that fails is told and the row stays.
class frmCashAssessment : public AssessmentEntryForm {
  Q_OBJECT

 public:
  explicit frmCashAssessment(QWidget* parent = nullptr);

 protected:
  void Form_Load() override;
  void FundTest() override;

 private:
  void EnterItem(const QString& text) override;
  void EnterStockItem(const QString& text);
  void EnterDoctorFee(const QString& text);
  void EnterService(const QString& text);
  void ZeroPriceRule();
  void EnterQuantity(const QString& text) override;
  void EnterPSIOxygen();
  void RefuseQuantity(const QString& message);
  void StatHolidayStep();
  void EnterUnitPrice(const QString& text) override;

  double doctorFee_ = 0;  // the fee picked last in the fee picker
};
