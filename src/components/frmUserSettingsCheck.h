#pragma once

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

// Asks the signed-in user for the access code again before the user-rights
// editor opens. The dialog only collects the code; clsCurrentuser checks it
// once the dialog has closed.
class frmUserSettingsCheck : public ui::Form {
  Q_OBJECT

 public:
  // Where the answer goes: it outlives the dialog, which deletes itself when
  // unloaded.
  struct Answer {
    bool confirmed = false;
    QString accessCode;
  };

  explicit frmUserSettingsCheck(Answer& answer, QWidget* parent = nullptr);

  QLineEdit* txtAccessCode;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void Form_Activate() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  Answer& answer_;
};
