#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui {
class OptionPictures;
}

// "Charge Slip Sequence Number": sets the next charge-slip number to the
// first one at or after the typed one that no charge or issue uses yet.
// Opened modally from the main menu after re-validation and right "20".
class frmChargeSlipVerification : public ui::Form {
  Q_OBJECT

 public:
  explicit frmChargeSlipVerification(QWidget* parent = nullptr);

  std::array<QLabel*, 2> lblInfo{};
  QLineEdit* txtChargeSlip;
  std::array<QLabel*, 2> lblStation{};
  QToolButton* imgSearch;
  std::array<QLabel*, 2> imgOption{};
  std::array<QPushButton*, 2> lblExit{};  // 0 Close, 1 Save
  QToolButton* imgLegend;
  ui::OptionPictures* optionPictures;

  // Tests "C" + the box + "Ñ" and, while it is used, moves the box and the
  // counter on one number at a time; then sets the counter to the free
  // number and says which it is. A box that holds no whole number the
  // counter can take is refused, and nothing is set: false.
  bool VerifyChargeSlip();

 protected:
  void Form_Activate() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void loadCounter();
  void imgSearch_Click();
  void lblExit_Click(int index);
  bool refuseNumber(const QString& refusal);
};
