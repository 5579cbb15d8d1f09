#pragma once

#include "ui/Form.h"

class PatientHeader;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// "Update Patient Operating Procedure" (menu "Nursery LogBook"): the nurse
// types a hospital number, or "Lastname, FirstName, MiddleName", and
// presses Enter; the window shows the patient's master data and the
// operating procedures posted to the patient
// (Station..sp_Get_Patient_PostedProcedure). It writes nothing. The lookup
// moves the patient-search component to the typed patient; closing the
// window points it back at the current patient (gHospNum, gIdNum).
class frmPatientIndex : public ui::Form {
  Q_OBJECT

 public:
  explicit frmPatientIndex(QWidget* parent = nullptr);

  PatientHeader* patientHeader;  // txtHospNum and the boxes its lookup fills
  QLabel* Label3;                // the guideline while the hospital number has the focus
  QTabWidget* tabAdmissions;
  ui::FlexGrid* grdAdmissionList;
  ui::FlexGrid* grdUpdates;
  QPushButton* cmdRefresh;
  QPushButton* cmdClose;
  QPushButton* Command1;  // hidden "...": runs the lookup as the box loses the focus

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The lookup; False when the box is empty or names no patient (the
  // caller keeps the focus in the box).
  bool txtHospNum_Validate();
  void LoadPostedProcedures(const QString& hospNum);
  void cmdRefresh_Click();
  void Command1_Click();
  void RestoreCurrentPatient();

  bool lookedUp_ = false;  // the box shows the patient of a successful lookup
};
