#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Search Mother": the newborn entry's pick of the mother among the
// hospital's current patients, by last name. The caller sets SearchKey,
// shows the window modally and reads strName afterwards; a double click on
// a patient writes the mother's name, her admission number and the baby's
// default names straight into frmNewBornEntry and closes the search.
//
// Every search empties the current patient (gHospNum, gIdNum): after it no
// patient is current until the patient list chooses one again.
class frmSearchCurrentPatients : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSearchCurrentPatients(QWidget* parent = nullptr);

  QString SearchKey() const { return searchKey_; }
  void setSearchKey(const QString& key) { searchKey_ = key; }
  // The picked mother's name; emptied by every search.
  QString strName() const { return strName_; }

  QLabel* Label6[1];
  QLabel* Label3;
  QLineEdit* txtSearch[1];
  QPushButton* Command1;
  ui::FlexGrid* MSHFlexList;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void LayoutList(const int* widths, int count);
  void LoadMotherList();
  void Command1_Click();
  void MSHFlexList_DblClick();

  QString searchKey_;
  QString strName_;
  bool opened_ = false;
};
