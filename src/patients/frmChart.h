#pragma once

#include "ui/Form.h"

class PatientHeader;
class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Nursery Chart": the layout of a newborn nursery chart (patient header,
// doctors and nurse, hearing screening, discharged diagnosis). Only its
// hospital-number box works: typed letters are upper-cased, and Enter or
// leaving the box looks the patient up (LookupPatientHeader) and fills the
// header. No command of the program opens it.
class frmChart : public ui::Form {
  Q_OBJECT

 public:
  explicit frmChart(QWidget* parent = nullptr);

  PatientHeader* patientHeader;  // txtHospNum and the boxes its lookup fills
  QTabWidget* tabChart;
  QLineEdit* txtNOD;
  QLineEdit* txtPedia;
  QLineEdit* txtOBGyne;
  QRadioButton* optLeftEar[2];   // (0) "Pass", (1) "Refer"
  QRadioButton* optRightEar[2];  // (0) "Pass", (1) "Refer"
  QDateTimeEdit* dtpHearingScreening;
  QPlainTextEdit* txtDischargedDiagnosis;
  QPushButton* cmdSave;
  QPushButton* cmdClear;
  QPushButton* cmdExit;

 protected:
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool txtHospNum_Validate();

  bool lookedUp_ = false;  // the box shows the patient of a successful lookup
};
