#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "Charge Slip Setting": the next preprinted charge-slip number the ward
// will use (STATION..tbNURChargeSlip). Opened modally from the main menu
// after re-validation and right "20"; nothing is passed or returned.
class frmChargeSlipVerification : public ui::Form {
  Q_OBJECT

 public:
  explicit frmChargeSlipVerification(QWidget* parent = nullptr);

  QLabel* lblChargeSlip;
  QPushButton* cmdClose;

 protected:
  void Form_Load() override;
};
