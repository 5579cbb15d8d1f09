#pragma once

#include <QPointer>
#include <array>

#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class frmFinal;

// "Height and Weight Entry" for the chart's admission. Modal. It starts
// from the chart header's height and weight (kept as the old values), and
// a save re-validates the user, then writes the new values and their
// station-log row in one transaction; only after the commit does it report
// the save and put the values into the chart's header. Both are texts: the
// boxes take digits, "." and "/" alone, nothing converts them, and empty
// boxes are saved as empty texts.
class frmHtWt : public ui::Form {
  Q_OBJECT

 public:
  explicit frmHtWt(QWidget* parent = nullptr);

  // The chart's action button: the dialog over the chart, then the
  // admission re-read.
  static void OpenFromChart(frmFinal& chart);

  // txtHeight: the upper box the height, the lower one the weight.
  static constexpr int kWeight = 0;
  static constexpr int kHeight = 1;
  std::array<QLineEdit*, 2> txtHeight{};
  // cmdOption
  static constexpr int kSave = 0;
  static constexpr int kClose = 1;
  std::array<QPushButton*, 2> cmdOption{};

 protected:
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  // The chart's admission and header values, as the window opens.
  void TakeFromChart(frmFinal& chart);
  void cmdOption_Click(int index);
  void SaveHeightWeight();

  QPointer<frmFinal> chart_;
  QString idNum_;
  QString oldHeight_;
  QString oldWeight_;
};
