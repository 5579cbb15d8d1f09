#pragma once

#include "ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Please Enter the Missing Information": completes the admitting
// diagnosis, the chief complaint and the diet of the chart's admission,
// saves them with STATION..Nurse_UpdatePatientHistory and copies them into
// the chart's boxes. Only shown while the chart is loaded
// (OpenCheckData).
//
// The texts load from the patient-search component's admission history,
// the diet name from the chart. A failing save is rolled back, shown with
// ShowError, and the window stays open with what was typed.
class frmCheckData : public ui::Form {
  Q_OBJECT

 public:
  explicit frmCheckData(QWidget* parent = nullptr);

  QGroupBox* fraEntry[2];
  QLineEdit* txtEntry[2];  // (0) admitting diagnosis, (1) chief complaints
  QGroupBox* fraDiet;
  QLineEdit* txtDiet[2];  // (0) diet name, (1) hidden diet code
  QToolButton* cmdDiet;
  QPushButton* cmdOption[2];  // (0) "&Save", (1) "&Close"

 protected:
  void Form_Load() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void cmdOption_Click(int index);
  void SaveHistory();
};
