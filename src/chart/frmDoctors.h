#pragma once

#include "ui/Form.h"

class frmFinal;

// The patient's doctors: attending doctors 1 to 15, the admitting and the
// referring doctor of one admission. Modal.
class frmDoctors : public ui::Form {
  Q_OBJECT

 public:
  explicit frmDoctors(QWidget* parent = nullptr);

  // Opens the dialog for the chart's admission; afterwards the chart's
  // header shows the doctors again (reloadHeader: the whole header load, as
  // the action bar does; otherwise the doctors' names alone, as the header
  // button does).
  static void OpenFromChart(frmFinal& chart, bool reloadHeader);
};
