#pragma once

#include "core/PlaceholderForm.h"

// The medicines administered to the chart's patient.
class frmAdministeredMeds : public PlaceholderForm {
  Q_OBJECT

 public:
  explicit frmAdministeredMeds(QWidget* parent = nullptr);
};
