#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace ui {
class FlexGrid;
}

// The patient of a receivable update, as the search found it and the
// receivable window's header completes it. The window keeps it as its own
// record: the ward's current-patient values are never touched.
struct ReceivablePatient {
  QString hospNum;
  QString idNum;
  QString patientType;  // "I" an admission, "O" a visit
  QString name;
  QString address;
  QString roomClassId;  // the rate letter; "A" for a visit
  QString roomId;       // "OPD" for a visit
  QString admissionDate;
  QString dischargeDate;  // empty when none
  QString accountNumber;
  QString company;  // "PERSONAL" when the account is the patient's own
  QString membership;
  QString admType;
};

// "Search Patient": the discharged or billed in-patients or out-patients
// whose name starts with, or whose hospital or admission number is, the
// typed text. Billed rows are blue, cash-basis rows red; an invoiced
// account is refused. Shown modally by the receivable window, hidden (not
// unloaded) after a choice or "&Close", so its texts and list stay for the
// next showing. The caller takes the choice with takeChoice(): only a
// selection that passed every check is handed back, once.
class frmSearchRecievable : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSearchRecievable(QWidget* parent = nullptr);

  // The patient chosen since the last call; none when the search was
  // closed or every attempt failed.
  std::optional<ReceivablePatient> takeChoice();

  std::array<QRadioButton*, 2> optPatientType{};
  std::array<QLineEdit*, 3> txtSearch{};
  QPushButton* Command1;  // "&Search"
  QPushButton* Command2;  // "&Close"
  ui::FlexGrid* MSHFlexList;
  QProgressBar* ProgressBar1;
  QLabel* lblMessage;

  static const QColor kBilledColor;     // blue
  static const QColor kCashBasisColor;  // red

  enum Column { kHospNum = 1, kIdNum, kName, kAdmitted, kDischarged, kBilled };

 protected:
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ListReceivablePatients();
  // cashBasis[i]: grid row i + 1 is held on cash basis; rows past its end
  // (the blank row of an empty list) are not.
  void ColorPatientRows(const std::vector<bool>& cashBasis);
  void SelectPatient();
  void FormatReceivableGrid();
  void LayoutList();
  bool inPatient() const;

  std::optional<ReceivablePatient> choice_;
};

// The progress bar runs from 0 to last - first + 1; nothing when last is 0.
void SetProgressRange(QProgressBar& bar, int first, int last);
