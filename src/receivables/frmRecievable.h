#pragma once

#include "ui/Form.h"

class QLabel;

// "Receivable Update": late charges to patients already discharged or
// billed. A child window of the main window, opened by the main menu's
// "&Receivable Update" after right "13"; nothing is passed.
class frmRecievable : public ui::Form {
  Q_OBJECT

 public:
  explicit frmRecievable(QWidget* parent = nullptr);

  QLabel* lblTitle;

 protected:
  void Form_Activate() override;

 private:
  bool maximised_ = false;
};
