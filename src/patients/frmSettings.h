#pragma once

#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

// "Program Settings": the two ward-wide switches of the nursing settings
// record, newborn admission requests and the server's clock for a
// newborn's birth date and time. Opened modally by the main menu after
// re-validation with right "28" (mnuPSettings_Click).
//
// A save writes both switches in one transaction (making the settings row
// when there is none), and only after the commit reports success and shows
// or hides the main window's newborn-request controls.
class frmSettings : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSettings(QWidget* parent = nullptr);

  QGroupBox* fraSettings;
  QCheckBox* chkNewBornEntry;
  QCheckBox* chkBdayServerDateTime;
  QPushButton* cmdSave;
  QPushButton* cmdClose;

 protected:
  void Form_Load() override;

 private:
  void cmdSave_Click();
  void SaveSettings();
};

// Shows or hides the main window's toolbar button "Entry" and its menu
// entry "New Born Admission Requests" (looked up by objectName on the main
// window); nothing happens when the main window is not loaded.
void SetNewBornRequestControlsVisible(bool visible);
