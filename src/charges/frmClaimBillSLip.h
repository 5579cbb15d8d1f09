#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;
namespace ui {
class FlexGrid;
class OptionPictures;
}  // namespace ui

// The station's bill claim slips waiting to be printed
// (Station..sp_Nurse_Get_Patient_ClaimSlip), one row per admission. Shown
// modally from the main window's blinking claim-slip button; a double
// click (or Enter) on a row re-validates the nurse and prints that
// admission's claim slip.
class frmClaimBillSLip : public ui::Form {
  Q_OBJECT

 public:
  explicit frmClaimBillSLip(QWidget* parent = nullptr);

  ui::FlexGrid* mshflexClaimBillSlip;
  QLabel* lblNote;
  std::array<QLabel*, 1> imgOption{};
  std::array<QPushButton*, 1> lblExit{};
  ui::OptionPictures* optionPictures;

 protected:
  void Form_Load() override;

 private:
  void LoadClaimSlips();
  void mshflexClaimBillSlip_DblClick();
  void lblExit_Click(int index);
};
