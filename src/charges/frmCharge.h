#pragma once

#include "charges/ChargeEntryForm.h"

// Charge posting for the chart's patient, opened beside the chart by its
// "Post Charges" door.
class frmCharge : public ChargeEntryForm {
  Q_OBJECT

 public:
  explicit frmCharge(QWidget* parent = nullptr);
};
