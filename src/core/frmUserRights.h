#pragma once

#include <QString>

#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
namespace ui {
class FlexGrid;
}

// "Add/ Edit User Rights": lists the rights the database offers, finds a
// nurse user, shows that user's rights as ticks and saves the ticked set as
// the user's rights string ("|1|3|22", in list order). Shown modally.
class frmUserRights : public ui::Form {
  Q_OBJECT

 public:
  explicit frmUserRights(QWidget* parent = nullptr);

  QLabel* lblTitle;
  QGroupBox* fraSearchUser;
  QLineEdit* txtEmployeeID;
  QLineEdit* txtEmployee;
  QToolButton* cmdSearch;
  QGroupBox* fmeUsers;
  ui::FlexGrid* grdUsers;
  QGroupBox* fraRights;
  QCheckBox* chkSelectAll;
  QListWidget* lstRights;
  QPushButton* cmdSave;
  QPushButton* cmdClose;

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void LoadRightsList();
  void FitRightsList();
  void SearchUsers();
  void LoadUserRights(const QString& employeeId);
  void ChooseUser();
  void ClearTicks();
  QString RightsString() const;
  void cmdSearch_Click();
  void chkSelectAll_Click(bool ticked);
  void cmdSave_Click();
  void cmdClose_Click();

  // The employee whose rights are shown; Save writes for this one only.
  QString chosenEmployee_;
};
