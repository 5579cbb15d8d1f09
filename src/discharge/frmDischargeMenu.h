#pragma once

#include <QDateTime>

#include "ui/Form.h"

class DischargeChoices;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class frmFinal;

// "Discharges /Room Transfer": the chart's patient discharged (tab 0, at
// the site RIQ only) or moved to another room (tab 1). Opened modally from
// the chart by button 4 (rights "4" or "5") and by F8 (no rights check);
// its load fills everything from the chart and its admission, so both
// openers hand it the same. The discharge (the admission discharged, a kept
// room released with "D", the reasons) and the direct transfer (the move and
// the kept room closed with "R") each run in one transaction and report
// success only after it commits; either closes this window and the chart,
// which is then opened again from the patient list. With the station setup's
// DisableRoomTransferNotice the transfer tab files a request instead.
class frmDischargeMenu : public ui::Form {
  Q_OBJECT

 public:
  explicit frmDischargeMenu(QWidget* parent = nullptr);

  QTabWidget* SSTab1;
  // Tab 0, "Discharge Patient".
  QGroupBox* fraInformation;
  QLineEdit* txtADMDate;
  QLineEdit* txtADMTime;
  QDateTimeEdit* dtpDCR[2];
  DischargeChoices* choices;
  QPushButton* cmdOptions[2];  // "Save Discharge", "Cancel"
  // Tab 1, "Room Transfer".
  QLineEdit* txtOldRoom;
  QLineEdit* txtOldStation;
  QLineEdit* txtNewRoom;
  QLineEdit* txtNewStation;
  QLabel* lblTimetransfer;
  QTimeEdit* dtpTimeTransfer;
  QCheckBox* chkAdditionBeds;
  QPushButton* cmdTransfer[2];  // "&Save New Room", "&Close"

  // The transfer tab's room check: the typed room accepted, its station and
  // rate taken, or False after the refusal's message.
  bool ValidateNewRoom();
  // A kept room offered as the only new room, its boxes locked.
  void LoadMaintainedRoom();
  // The transfer time between the admission and the server's time; else
  // "Invalid Transfer Time ." and the picker back at the server's time.
  bool dtpTimeTransfer_Validate();

  void cmdOptions_Click(int index);
  void cmdTransfer_Click(int index);

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmFinal& Chart() const;
  QString AdmissionNumber() const;
  void LoadWindow();
  void SetTabs();
  void SSTab1_Click(int index);
  void SaveDischarge();
  bool DischargeRefused(QString& resultCode, QString& dispositionCode);
  void Discharge(const QString& resultCode, const QString& dispositionCode);
  void SaveNewRoom();
  void CloseWithChart();
  QString TransferDateTime(const QDateTime& serverTime) const;

  QDateTime admissionDate_;
  QDateTime loadedAt_;  // the server's time when the window loaded
  double newRoomRate_ = 0;
  bool transferFlag_ = false;
  bool overridden_ = false;
};
