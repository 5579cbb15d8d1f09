#pragma once

#include "ui/Form.h"

class frmFinal;

// "Height and Weight Entry" for the chart's admission. Modal.
class frmHtWt : public ui::Form {
  Q_OBJECT

 public:
  explicit frmHtWt(QWidget* parent = nullptr);

  // The chart's action button: the dialog over the chart, then the
  // admission re-read.
  static void OpenFromChart(frmFinal& chart);
};
