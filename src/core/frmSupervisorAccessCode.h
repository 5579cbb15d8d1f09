#pragma once

#include <array>
#include <optional>

#include "core/modValidation.h"
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

// The supervisor dialog: a second person approves an override (a STAT
// request past the cash-basis hold, a revoke of charges) with a user ID and
// access code. Approval needs the supervisory right "29" of the supervisor
// who typed the code. Shown modally; it answers its caller (see ask), and
// leaves the answer in gSupervisorID (empty: refused or closed) and, on
// approval, gValidationRemarks "Allowed " for callers that read those. One
// attempt per showing.
class frmSupervisorAccessCode : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kOK = 0;
  static constexpr int kClose = 1;

  explicit frmSupervisorAccessCode(QWidget* parent = nullptr);

  // Shows the dialog and returns the approving supervisor (remarks
  // "Allowed "); nothing when refused, when the check could not be made or
  // when the dialog was closed.
  static std::optional<Validation> ask();

  QLineEdit* txtUserID;
  QLineEdit* txtAccessCode;
  std::array<QPushButton*, 2> cmdOption;

 signals:
  void approved(const Validation& supervisor);

 protected:
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  // The accepted supervisor's ID as the user table holds it, or nullopt.
  std::optional<QString> ValidateAccessCode();
  void cmdOption_Click(int index);
  void Approve();

  bool opened_ = false;
  bool approved_ = false;
};
