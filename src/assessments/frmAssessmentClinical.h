#pragma once

#include "charges/ChargeEntryForm.h"

// The assessment of the clinical departments for the chart's patient,
// opened modally by the chart's "Clinical Assessment" button.
class frmAssessmentClinical : public ChargeEntryForm {
  Q_OBJECT

 public:
  explicit frmAssessmentClinical(QWidget* parent = nullptr);
};
