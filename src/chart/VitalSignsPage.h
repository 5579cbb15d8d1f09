#pragma once

#include <QString>
#include <QWidget>
#include <array>

class frmFinal;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct VitalSignsReading;

// Chart tab 3: the admission's vital-signs readings and their entry. It owns the
// chart's grid mshflexProcessed(3).
//
// Entry mode (after every load, save and delete, and a confirmed Cancel):
// the boxes empty, the pickers at the server's time, no protocol chosen; a
// save adds a reading. Edit mode ("Edit" on a row, while "Cancel" shows):
// the row's values in the boxes; a save writes over that reading. Enter in
// a box checks its value against the ward's usual range and moves on; the
// save checks what must be there and the station's limits, re-validates
// the user and writes in one transaction. Edit and Delete are there only
// when the ward allows them; a delete may be kept to the reading's author.
class VitalSignsPage : public QWidget {
  Q_OBJECT

 public:
  explicit VitalSignsPage(frmFinal& chart, QWidget* parent = nullptr);

  // Reloads the tab: entry mode, the list read again.
  void Get_VitalSigns();
  // The load when the nurse comes back to the tab: the list read again, and
  // a reading she has typed or is editing left as it is; without one, as
  // Get_VitalSigns.
  void Load_KeepingEntry();

  // Columns of the list (mshflexProcessed(3)).
  enum Column {
    kDateTime = 1,
    kBloodPressure,
    kTemperature,
    kRespiratoryRate,
    kPulseRate,
    kOxygenSaturation,
    kEncoder,
    kProtocolCode,
    kProtocol,
    kRemarks,
    kRemarks2,
    kScheduleTime,
    kTransNum
  };
  // Elements of the control arrays.
  enum { kSystolic = 0, kDiastolic = 1 };
  enum { kDate = 0, kTime = 1 };
  static constexpr int kRefresh = 1;

  std::array<QLineEdit*, 2> txtBloodPressure{};  // (0) systolic, (1) diastolic
  QLineEdit* txtTemperature;
  QLineEdit* txtRespiratoryrate;
  QLineEdit* txtPulserate;
  QLineEdit* txtO2Sat;
  std::array<QDateTimeEdit*, 2> dtpVitalSigns{};  // (0) the date taken, (1) the time
  QComboBox* cmbProfile;                          // the monitoring protocol
  QGroupBox* fraVitalSigns;
  QGroupBox* fraDateTaken;
  QGroupBox* fraMonitoringProfile;
  QPushButton* cmdSaveVitalSign;
  QPushButton* cmdEditVitalSigns;
  QPushButton* cmdDeleteVitalSign;
  QPushButton* cmdCancelEditVitalSigns;
  QPushButton* cmdPrintVitalSigns;
  std::array<QPushButton*, 2> cmdVitalExit{};  // (1) "&Refresh"

  // The number of the reading being edited; empty while a new one is
  // entered.
  QString EditTransNum;

 private:
  void BuildControls();
  void LayOut();
  void cmdSaveVitalSign_Click();
  void cmdEditVitalSigns_Click();
  void cmdCancelEditVitalSigns_Click();
  void cmdDeleteVitalSign_Click();
  void cmdVitalExit_Click(int index);
  void txtBloodPressure_KeyPress(int index, int& keyAscii);
  void txtTemperature_KeyPress(int& keyAscii);
  void txtRespiratoryrate_KeyPress(int& keyAscii);
  void txtPulserate_KeyPress(int& keyAscii);
  void txtO2Sat_KeyPress(int& keyAscii);

  // The save's checks in their order; false after the first that fails
  // has told the nurse.
  bool SaveChecksPass();
  // The reading the boxes, pickers and protocol list hold, for the user.
  VitalSignsReading EnteredReading(const QString& userId) const;
  // The new reading and its marker, or the edit and its log row, in one
  // transaction.
  void WriteReading(const VitalSignsReading& reading);
  void ClearEntry();
  bool EntryTyped() const;
  void LoadList();
  void SetPickersToServerTime();
  void LayOutGrid();
  bool Editing() const;

  frmFinal& chart_;
};
