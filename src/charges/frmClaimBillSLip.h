#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The station's bill claim slips waiting to be printed
// (Station..sp_Nurse_Get_Patient_ClaimSlip), one row per admission. Shown
// modally from the main window's blinking claim-slip button.
class frmClaimBillSLip : public ui::Form {
  Q_OBJECT

 public:
  explicit frmClaimBillSLip(QWidget* parent = nullptr);

  ui::FlexGrid* mshflexClaimBillSlip;
  QLabel* lblNote;
  QPushButton* lblExit[1];

 protected:
  void Form_Load() override;

 private:
  void LoadClaimSlips();
  void lblExit_Click(int index);
};
