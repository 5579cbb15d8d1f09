#pragma once

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The re-validation dialog: before a save, post, edit, cancellation or
// revoke the person at the keyboard types a user ID and access code again,
// and the transaction is booked to that user. Shown modally; afterwards the
// caller tests the trimmed gValidatedUserID (empty: refused or closed) and
// may use gValidatedUserName and, in cancellation mode, gValidationRemarks.
//
//   auto& dlg = ui::Forms::get<frmTransaction_UserValidation>();
//   dlg.setPostOrCancel(1);  // a cancellation, return or revoke: asks the reason
//   dlg.showModal();
//
// One attempt per showing: the dialog closes after every check, except
// while a required reason is missing. Any way of closing it other than a
// completed confirmation leaves gValidatedUserID empty.
class frmTransaction_UserValidation : public ui::Form {
  Q_OBJECT

 public:
  explicit frmTransaction_UserValidation(QWidget* parent = nullptr);

  // 0 normal mode, 1 cancellation mode (asks the reason). Back to 0 when
  // the window closes, so a caller sets it before every showing.
  int PostOrCancel() const { return postOrCancel_; }
  void setPostOrCancel(int mode);

  QLineEdit* txtUserID;
  QLineEdit* txtAccessCode;
  QGroupBox* fraRemarks;
  QPlainTextEdit* txtRemarks;
  QToolButton* Command1;
  QPushButton* cmdOK;

 protected:
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  bool ValidateAccessCode();
  void cmdOK_Click();
  void Command1_Click();
  void CancelValidation();
  void ApplyMode();

  int postOrCancel_ = 0;
  bool opened_ = false;
  bool confirmed_ = false;
};
