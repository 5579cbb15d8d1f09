#pragma once

#include <QString>

#include "discharge/DischargeSheetForm.h"

class HomeCarePlanPage;
class MedicationGrid;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
namespace ui {
class OptionPictures;
}

// The discharge instructions and medications sheet with a structured
// medication grid, used when the station setup's NewDischargeMedication is
// on. Opened modally; with gOpenDischargeSheetForPatient off it starts from
// its list of patients due for the sheet (the main window's button), else
// on the admission given in SetIDNo. The sheet and its medicines are saved
// together in one transaction; the home care plan by its own buttons.
class frmDCRInstructionMedicationSheetNew : public DischargeSheetForm {
  Q_OBJECT
  Q_PROPERTY(QString SetIDNo READ SetIDNo WRITE setSetIDNo)

 public:
  explicit frmDCRInstructionMedicationSheetNew(QWidget* parent = nullptr);

  // The admission the sheet opens on when gOpenDischargeSheetForPatient is on.
  QString SetIDNo() const { return idNo_; }
  void setSetIDNo(const QString& idNum);

  // The saved sheet as last loaded, to tell whether the nurse changed it.
  struct LoadedSheet {
    QString instructions;
    QString checkUpTo;
    QString checkUpInOn;
    int transNum = 0;
  };
  const LoadedSheet& loaded() const { return loaded_; }

  // The follow-up date as the sheet sends and stores it.
  static constexpr auto kFollowUpFormat = "MM/dd/yyyy";

  QLabel* lblInfo;
  // Tab 1.
  QLineEdit* txtIDnum;
  QLineEdit* txtSex;
  QLineEdit* txtAge;
  QLineEdit* txtCS;
  QLineEdit* txtDoctors;
  QPlainTextEdit* txtFinalDiagnosis;
  QLineEdit* txtADMDate;
  QLineEdit* txtADMTime;
  QLineEdit* txtDcrDate;
  QLineEdit* txtDcrTime;
  QTabWidget* SSTab2;
  QPlainTextEdit* txtDCRInstructions;
  ui::FlexGrid* grdDrugs;
  QLineEdit* txtEntry;
  QToolButton* cmdFind;
  QLineEdit* txtCheckUp;
  QToolButton* cmdSearchDoctor;
  QDateEdit* dtpFollowUp;
  QLineEdit* txtDiet;
  QPushButton* lblExit[3];  // "Close", "Save && Print", "Save as Draft"
  // Tab 2.
  HomeCarePlanPage* plan;
  QPushButton* lblHomeCare[3];  // "Close", "Save && Print", "Save As Draft"
  QLabel* imgOption[6];
  MedicationGrid* medications;

  void LoadCurrentPatient();
  void LoadSavedSheet();
  void SetButtonStates();

 protected:
  void Form_Load() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void OpenListedPatient() override;
  void ResetEntry();
  void ShowPrintButtons(bool print);
  void SaveSheet(int index);
  void SaveHomeCarePlan(int index);
  void UserChoseTab(int index);
  QString FollowUpText() const;

  QString idNo_;
  LoadedSheet loaded_;
  ui::OptionPictures* optionPictures;
};
