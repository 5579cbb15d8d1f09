#pragma once

#include <QString>

#include "ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Post New Diet": a new diet order for the patient whose chart is open.
// Shows the current diet, lets the nurse pick the new one from the code
// search's diet listing, takes remarks and the extra-meal and counselling
// flags, re-validates the user and writes the diet order
// (STATION..Nurse_AppendDiet, which also makes it the admission's current
// diet) and its station-log row in one transaction.
// Shown modally by the chart's diet command (OpenPostDiet), which reloads
// the chart's diet box when the window closes.
class frmPostDiet : public ui::Form {
  Q_OBJECT

 public:
  explicit frmPostDiet(QWidget* parent = nullptr);

  // Puts the admission's current diet code and remarks into txtDietCode and
  // txtRemarks (NULL as empty text); False when the admission has no row in
  // PATIENT_DATA..tbPatient2. Errors go to the caller.
  bool LoadCurrentDiet(const QString& idNum);

  QLineEdit* txtOldDiet;
  QLineEdit* txtNewDiet;
  QToolButton* cmdSearchDiet;
  QLineEdit* txtDietCode;  // hidden: the diet code to save
  QLineEdit* txtRemarks;
  QCheckBox* chkExtraMeal;
  QCheckBox* chkCouncel;
  QPushButton* Command1[2];  // (0) "&Save", (1) "&Close"

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void PickDiet(const QString& searchText);
  void cmdSearchDiet_Click();
  void Command1_Click(int index);
  void SaveDiet();

  QString oldRemarks_;  // the remarks as the window opened, for the log row
};
