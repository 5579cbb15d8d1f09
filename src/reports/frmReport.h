#pragma once

#include <array>

#include "ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

// The date-range dialog shown before a report: From and To, neither later
// than the server's date. Shown modally; the caller reads gReportDateFrom
// and gReportDateTo afterwards, both empty unless "&View" accepted a range.
// Enter views, Esc closes; the dialog is as wide as its caption.
class frmReport : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kView = 0;
  static constexpr int kClose = 1;

  explicit frmReport(QWidget* parent = nullptr);

  QGroupBox* fraFrom;
  QLabel* lblFrom;
  QLabel* lblTo;
  QDateEdit* dtpFrom;
  QDateEdit* dtpTo;
  std::array<QPushButton*, 2> cmdOption;

 protected:
  void Form_Load() override;
  void changeEvent(QEvent* event) override;

 private:
  void cmdOption_Click(int index);
  void fitToCaption();
};
