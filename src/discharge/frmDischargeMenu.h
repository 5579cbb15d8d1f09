#pragma once

#include "core/PlaceholderForm.h"

class QLineEdit;

// Discharge and room transfer of the chart's patient. The chart's F8 hands
// it the admission's date and time in txtADMDate and txtADMTime.
class frmDischargeMenu : public PlaceholderForm {
  Q_OBJECT

 public:
  explicit frmDischargeMenu(QWidget* parent = nullptr);

  QLineEdit* txtADMDate;
  QLineEdit* txtADMTime;
};
