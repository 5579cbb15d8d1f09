#pragma once

#include "ui/Form.h"

class QLabel;
class QTimer;

// The splash shown once after sign-in: the program's picture and a one-line
// notice. It closes itself one second after it has loaded.
class frmSplash : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSplash(QWidget* parent = nullptr);

  QLabel* imgSplash;
  QLabel* lblNotice;
  QTimer* Timer1;

 protected:
  void Form_Load() override;

 private:
  void Timer1_Timer();
};
