#pragma once

#include "core/PlaceholderForm.h"

// The discharge order sent to billing in its PhilHealth case-rate form.
class frmHBPSCaseRate : public PlaceholderForm {
  Q_OBJECT

 public:
  explicit frmHBPSCaseRate(QWidget* parent = nullptr);
};
