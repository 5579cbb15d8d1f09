#pragma once

#include "assessments/AssessmentEntryForm.h"

// The assessment of the clinical departments for the chart's patient,
// opened modally by the chart's "Clinical Assessment" button.
class frmAssessmentClinical : public AssessmentEntryForm {
  Q_OBJECT

 public:
  explicit frmAssessmentClinical(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
