#pragma once

#include <QDateTime>

#include "ui/Form.h"

class DischargeChoices;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
namespace ui {
class FlexGrid;
class OptionPictures;
}  // namespace ui

// The ward's discharge window: the station's patients whom Billing has
// cleared to go home (STATION..sp_Nurse_Get_Patient_ForDischarge, read by
// position). Shown modally from the main window's discharge button and the
// "genie", with the focus on the list's first patient. A double click (or
// Enter) on a patient restores the saved
// result, disposition and reasons and, when the hospital lets nurses
// discharge, opens tab 1, where the nurse reviews the final diagnosis and
// discharges the patient in one transaction: the admission discharged by
// the patient-search component, the final diagnosis, the billing date (by
// setting), the reasons and a station-log row. With
// gNurseResultDispositionOnly on the same tab saves the final diagnosis,
// result, disposition and reasons without discharging anybody. F2 lets a
// re-validated user discharge a PhilHealth patient before the 24-hour stay
// has passed, once.
class frmDischargeComm : public ui::Form {
  Q_OBJECT

 public:
  explicit frmDischargeComm(QWidget* parent = nullptr);

  QLabel* imgPatient;
  QLabel* lblPatient;
  QToolButton* imgLegend;
  QTabWidget* tabDcr;
  ui::FlexGrid* mshFlexDcrList;
  QGroupBox* fraInformation;
  QLineEdit* txtADMDate;
  QLineEdit* txtADMTime;
  QLabel* lblDischargeDate;
  QLabel* lblDischargeTime;
  QDateTimeEdit* dtpDCR;  // dtpDCR(0)
  QGroupBox* fraFinalDiagnosis;
  QPlainTextEdit* txtFinalDiagnosis;
  DischargeChoices* choices;
  QPushButton* lblExit[2];
  QLabel* imgOption[2];

  void LoadDischargeList();

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadWindow();
  void mshFlexDcrList_DblClick();
  void tabDcr_Click(int index);
  void lblExit_Click(int index);
  void SaveChoices();
  bool ReadCodes(QString& resultCode, QString& dispositionCode);
  bool ReasonsGiven(const QString& dispositionCode);
  void SaveResultAndDisposition(const QString& resultCode, const QString& dispositionCode);
  void Discharge(const QString& resultCode, const QString& dispositionCode);
  void WriteLogRow(const QString& resultCode, const QString& dispositionCode);

  QString room_;
  QString attendingDoctor_;
  QString loadedFinalDiagnosis_;
  QDateTime admissionDate_;
  bool overridden_ = false;
  bool loading_ = false;
  ui::OptionPictures* optionPictures;
};
