#pragma once

#include <QString>

#include "assessments/AssessmentEntryForm.h"

struct clsExamRecord;

// The assessment of the clinical departments for the chart's patient,
// opened modally by the chart's "Clinical Assessment" button.
//
// Enter looks the typed code up by the row's department: a stock item of
// its location, a doctor (never charged here), a service of its section,
// an exam of the department's own catalog, or a pharmacy or supply code
// where the revenue has no location. Services and exams are priced by the
// rate letter of the ward's setting, then pass through the remarks dialog
// (the laboratory's specimen among them). A lookup that fails is told and
// the row stays.
class frmAssessmentClinical : public AssessmentEntryForm {
  Q_OBJECT

 public:
  explicit frmAssessmentClinical(QWidget* parent = nullptr);

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnterItem(const QString& text) override;
  void EnterStockItem(const QString& text);
  void EnterDoctor(const QString& text);
  void EnterService(const QString& text);
  void EnterExam(const QString& text, int listing);
  void EnterUnlocatedItem(const QString& text);
  // The rate letter of a service or an exam; accommodation: the rule by
  // the patient's room even where the setting says otherwise.
  QString RateLetter(bool accommodation) const;
  // Quantity "1", the remarks dialog, the fixed-rate flag, the zero price.
  void CompleteLine(const QString& fixRate);
  void ZeroPriceRule();
  void EnterQuantity(const QString& text) override;
  void EnterPSIOxygen();
  void StatHolidayStep();
  void EnterUnitPrice(const QString& text) override;
  bool InPatient() const;
};
