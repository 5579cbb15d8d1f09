#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;

// "Stock Monitoring": prints the stock-monitoring report of the ward's
// medicines ("FM") or supplies ("FF") in the medication-sheet viewer.
// Shown modally from the main menu; closes once the report was viewed.
class frmStockMonitoring : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kView = 0;
  static constexpr int kClose = 1;

  explicit frmStockMonitoring(QWidget* parent = nullptr);

  QLabel* lblRevenue;
  std::array<QRadioButton*, 2> optLocations;
  std::array<QPushButton*, 2> cmdBtn;

 private:
  void cmdBtn_Click(int index);
};
