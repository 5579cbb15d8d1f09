#pragma once

#include <QString>
#include <array>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class frmFinal;
struct PatientDoctors;

// The patient's doctors: attending doctors 1 to 15, the admitting and the
// referring doctor of one admission, each a code beside the doctor's name;
// at the sites that keep a referral log also the date each doctor was
// referred. The opener sets IdNum and PName and shows it modally; the
// doctors load when it is shown. A save re-validates the user and writes
// every doctor code with its station-log row in one transaction, then
// closes the dialog.
class frmDoctors : public ui::Form {
  Q_OBJECT

 public:
  // The rows, by the admission's doctor each one holds; the index is also
  // the place of its code among the update's arguments after the
  // admission number. On screen the admitting and referring doctors stand
  // after the fifteen attending doctors.
  enum Row {
    kAttending1 = 0,
    kAttending2 = 1,
    kAttending3 = 2,
    kAttending5 = 4,
    kAdmitting = 5,
    kReferring = 6,
    kAttending6 = 7,
    kAttending9 = 10,
    kAttending15 = 16
  };
  static constexpr int kRows = 17;
  enum Option { kSave, kClose, kHidden };

  explicit frmDoctors(QWidget* parent = nullptr);

  // Opens the dialog for the chart's admission; afterwards the chart's
  // header shows the doctors again (reloadHeader: the whole header load, as
  // the action bar does; otherwise the doctors' names alone, as the header
  // button does).
  static void OpenFromChart(frmFinal& chart, bool reloadHeader);

  // Set by the opener before the dialog is shown.
  bool SMSMode = false;  // always off in this program
  QString PName;         // the patient line's name
  QString IdNum;         // the admission every statement reads and writes

  QLabel* lblPatient;
  QGroupBox* fraDoctors;
  std::array<QLabel*, kRows> lblDoctors{};  // the role of the row
  std::array<QLineEdit*, kRows> txtDoctor{};
  std::array<QToolButton*, kRows> cmdDoc{};  // the doctor search of the row
  std::array<QLabel*, kRows> lblDoctorName{};
  std::array<QLabel*, kRows> lblDateEncoded{};  // the referral date
  std::array<QPushButton*, 3> cmdOption{};      // "&Save", "&Close", and one never shown

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void LayOutForSite();
  void LoadDoctorReferralDates();
  void LoadDoctors();
  void SetDoctor(int row, const QString& code, const QString& name);
  // The doctor search from a row's code box or button; the row takes the
  // doctor picked.
  void SearchDoctor(int row, const QString& searchText);
  void SaveDoctors();
  PatientDoctors TypedDoctors() const;
  int RowOf(const QWidget* control) const;

  bool loaded_ = false;  // the doctors are read once, when first shown
};
