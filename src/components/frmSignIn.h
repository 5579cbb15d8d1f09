#pragma once

#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class clsCurrentuser;

// The current-user component's own sign-in dialog. OK opens the database
// folder typed in txtDatabase (schema and demo hospital are made on first
// use) and signs the user in through the component; the dialog closes once
// the component is connected, after the third refused attempt, or when the
// nurse cancels. Shown modally by clsCurrentuser::ShowMain.
class frmSignIn : public ui::Form {
  Q_OBJECT

 public:
  // Wrong user ID or access code allowed before the dialog gives up.
  static constexpr int kMaxAttempts = 3;

  explicit frmSignIn(clsCurrentuser& owner, QWidget* parent = nullptr);

  QLineEdit* txtUserID;
  QLineEdit* txtAccessCode;
  QLineEdit* txtDatabase;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  int failedAttempts() const { return failedAttempts_; }

 protected:
  void Form_Activate() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  clsCurrentuser& owner_;
  int failedAttempts_ = 0;
  bool focused_ = false;
};
