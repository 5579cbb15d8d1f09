#pragma once

#include <array>

#include "ui/Form.h"

class QDateEdit;
class QLabel;
class QPushButton;

// The single-date dialog (the occupancy report's month). setMode chooses
// what the picker shows: 1 month and year, 2 year, 3 year and month, any
// other value a full date; the answer is always the full date, in both
// gReportDateFrom and gReportDateTo, empty when cancelled. Enter is OK,
// Esc cancels.
class frmReportDate : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kOK = 0;
  static constexpr int kCancel = 1;

  explicit frmReportDate(QWidget* parent = nullptr);

  void setMode(int mode);

  QLabel* Label1;
  QDateEdit* dtpDate;
  std::array<QPushButton*, 2> cmdOption;

 protected:
  void Form_Load() override;

 private:
  void cmdOption_Click(int index);
};
