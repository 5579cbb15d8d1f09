#pragma once

#include "charges/ChargeEntryForm.h"

// The cash assessment of the chart's patient, opened beside the chart by
// its "CASH Assessment Entry" door.
class frmCashAssessment : public ChargeEntryForm {
  Q_OBJECT

 public:
  explicit frmCashAssessment(QWidget* parent = nullptr);
};
