#pragma once

#include "core/PlaceholderForm.h"

// The pharmacy request entry of the chart's patient (F6).
class frmPHEntry : public PlaceholderForm {
  Q_OBJECT

 public:
  explicit frmPHEntry(QWidget* parent = nullptr);
};
