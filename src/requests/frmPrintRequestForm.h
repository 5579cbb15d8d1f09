#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "Printing of Request Form": asks the nurse whether the laboratory request
// form came out of the printer. cmdOption 0 "OK" closes the window; 1
// "REPRINT" first prints the form again for the patient of the open chart,
// from the laboratory exams charged under the chart's last batch
// (gLastReferenceNo), without a re-validation, then closes it.
class frmPrintRequestForm : public ui::Form {
  Q_OBJECT

 public:
  explicit frmPrintRequestForm(QWidget* parent = nullptr);

  std::array<QLabel*, 4> lblMessage{};
  std::array<QPushButton*, 2> cmdOption{};

 private:
  void cmdOption_Click(int index);
  void Reprint();
};
