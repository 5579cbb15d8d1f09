#pragma once

#include <optional>

#include "core/modValidation.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The re-validation dialog: before a save, post, edit, cancellation or
// revoke the person at the keyboard types a user ID and access code again,
// and the transaction is booked to that user. Shown modally; it answers
// its caller, and leaves the answer in gValidatedUserID (empty: refused or
// closed), gValidatedUserName and, in cancellation mode, gValidationRemarks
// for callers that read those.
//
//   // a cancellation, return or revoke: asks the reason
//   if (const auto user = frmTransaction_UserValidation::ask(1)) book(user->userId, user->remarks);
//
// One attempt per showing: the dialog closes after every check, except
// while a required reason is missing. Any way of closing it other than a
// completed confirmation leaves gValidatedUserID empty.
class frmTransaction_UserValidation : public ui::Form {
  Q_OBJECT

 public:
  explicit frmTransaction_UserValidation(QWidget* parent = nullptr);

  // Shows the dialog in the mode given (as setPostOrCancel) and returns the
  // confirmed user; nothing when refused, when the check could not be made
  // or when the dialog was left.
  static std::optional<Validation> ask(int postOrCancel = 0);
  // Shows the dialog until a user is accepted. After each refusal it asks
  // the question (Yes and No, the icon given, title "Confirmation"): Yes
  // shows the dialog again, No gives up. True when a user was accepted;
  // gValidatedUserID then holds the user.
  static bool askUntilAccepted(const QString& question, ui::Icon icon);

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

 signals:
  void validated(const Validation& user);

 protected:
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  // The accepted user's ID as the user table holds it, or nullopt.
  std::optional<QString> ValidateAccessCode();
  void cmdOK_Click();
  void Command1_Click();
  void CancelValidation();
  void ApplyMode();

  int postOrCancel_ = 0;
  bool opened_ = false;
  bool confirmed_ = false;
};
