#pragma once

#include <optional>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui {
class FlexGrid;
}

// "List Of Users": the employee picker. Shown modally (see ask); a double
// click (or Enter) on a user answers its caller, and leaves the answer in
// gPickedEmployeeCode and gPickedEmployeeName, both empty when the picker
// is closed without a choice.
class frmUser : public ui::Form {
  Q_OBJECT

 public:
  struct Employee {
    QString code;
    QString name;
  };

  explicit frmUser(QWidget* parent = nullptr);

  // Shows the picker; the user picked, or nothing when it was closed
  // without a choice.
  static std::optional<Employee> ask();

  QLabel* lblTitle;
  QLineEdit* txtEmployeeID;
  QLineEdit* txtEmployee;
  QToolButton* cmdSearch;
  QGroupBox* fmeUsers;
  ui::FlexGrid* grdUsers;
  QPushButton* cmdClose;

 signals:
  void picked(const frmUser::Employee& employee);

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void SearchUsers();
  void PickUser();
  void cmdSearch_Click();
  void cmdClose_Click();
};
