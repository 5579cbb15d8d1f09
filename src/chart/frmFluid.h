#pragma once

#include <array>

#include "chart/modFluid.h"
#include "ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Fluid Intake and Output Entry": the patient's fluid balance sheet, one a
// day, four rows (the three shifts and the 24 hours) of seven free texts
// that the nurse writes, totals included: nothing is added up. The main
// menu sets lblID (hospital number) and lblPatient from the patient list's
// current row before showing it modally; the window reads the patient from
// that row whenever it loads, saves or prints. Each row's "Save" re-validates
// the user and writes that row alone; "Print" and "Print All" close the
// window and show the day's sheet or every sheet of the patient. Command1
// 0 "Close" (also Esc) closes it; typing not saved is dropped.
class frmFluid : public ui::Form {
  Q_OBJECT

 public:
  explicit frmFluid(QWidget* parent = nullptr);

  static constexpr int kRows = 4;  // shift rows "0" to "2", then "3" the 24 hours
  static constexpr int kTotalRow = 3;

  QLabel* lblID;
  QLabel* lblPatient;
  QDateEdit* dtpDate;
  // The rows' frames, titled with their shift's hours ("24 Hrs. TOTAL" the
  // last).
  std::array<QGroupBox*, kRows> fraShift{};
  std::array<QLineEdit*, kRows> txtOral{};
  std::array<QLineEdit*, kRows> txtParenteral{};
  std::array<QLineEdit*, kRows> txtInputTotal{};
  std::array<QLineEdit*, kRows> txtUrine{};
  std::array<QLineEdit*, kRows> txtDrainage{};
  std::array<QLineEdit*, kRows> txtOthers{};
  std::array<QLineEdit*, kRows> txtOutputTotal{};
  std::array<QPushButton*, kRows> cmdSave{};
  std::array<QPushButton*, 3> Command1{};

  static constexpr int kClose = 0;
  static constexpr int kPrint = 1;
  static constexpr int kPrintAll = 2;

  // Empties the sheet and fills it with the patient's rows of the day
  // (dateKey as FluidDateKey writes it). A failure is shown with the error
  // box; the sheet stays as far as it was filled.
  void LoadFluidShift(const QString& dateKey);
  void ClearFluidEntries();

 protected:
  void Form_Load() override;

 private:
  // The hospital number in the patient list's current row.
  QString PatientKey() const;
  QString DateKey() const;
  FluidEntries EntriesOf(int row) const;
  void ShowEntries(int row, const FluidEntries& entries);
  void cmdSave_Click(int row);
  void Command1_Click(int index);
};
