#pragma once

#include <QString>

#include "db/Recordset.h"
#include "discharge/DischargeSheetForm.h"

class HomeCarePlanPage;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
namespace ui {
class OptionPictures;
}

// The older discharge instructions and medications sheet with the home care
// plan (free-text medications), used while the station setup's
// NewDischargeMedication is off. A window without title bar on three tabs:
// the list of patients for discharge or discharged today (at the site ZUV
// only), the sheet, the plan. Opened modally; gOpenDischargeSheetForPatient
// on opens it on the chart's patient. Outside ZUV the sheet is always the
// open chart's patient (none open: no patient, the sheet's tab disabled);
// it never opens the chart itself. The apostrophe key is swallowed, so the
// texts it saves hold none.
class frmDCRInstructionMedicationSheet : public DischargeSheetForm {
  Q_OBJECT

 public:
  explicit frmDCRInstructionMedicationSheet(QWidget* parent = nullptr);

  // Tab 1.
  QLineEdit* txtADMDate;
  QLineEdit* txtADMTime;
  QLineEdit* txtDcrDate;
  QLineEdit* txtDcrTime;
  QLineEdit* txtIDnum;
  QLineEdit* txtSex;
  QLineEdit* txtAge;
  QLineEdit* txtCS;
  QLineEdit* txtDoctors;
  QPlainTextEdit* txtFinalDiagnosis;
  QPlainTextEdit* txtDCRInstructions;
  QPlainTextEdit* txtDCRMedications;
  QLineEdit* txtCheckUp;
  QLineEdit* txtCheckInOn;
  QPushButton* lblExit[2];  // "Exit", "Save && Print"
  QLabel* imgOption[2];
  // Tab 2.
  HomeCarePlanPage* plan;

  // What the saved-sheet loading kept for the sheet's save: the texts as
  // loaded and the sheet's number (0: none saved).
  struct Kept {
    QString instructions;
    QString medications;
    QString checkUpTo;
    QString checkUpInOn;
    int transNum = 0;
    QString patientName;  // for the printed sheet
  };
  const Kept& kept() const { return kept_; }

  void Form_Initialize();
  void LoadSavedSheet();

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void LoadWindow();
  void ResetSheet();
  db::Recordset ShowSavedSheet();
  void OpenListedPatient() override;
  void SaveAndPrint();
  void SaveHomeCarePlan(bool print);

  Kept kept_;
  ui::OptionPictures* optionPictures;
};
