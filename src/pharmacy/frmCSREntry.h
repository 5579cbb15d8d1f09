#pragma once

#include "core/PlaceholderForm.h"

// The central-supply request entry of the chart's patient (F7).
class frmCSREntry : public PlaceholderForm {
  Q_OBJECT

 public:
  explicit frmCSREntry(QWidget* parent = nullptr);
};
