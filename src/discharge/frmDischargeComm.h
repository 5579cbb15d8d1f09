#pragma once

#include "ui/Form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// The ward's discharge window: the station's patients whom Billing has
// cleared to go home (STATION..sp_Nurse_Get_Patient_ForDischarge). Shown
// modally from the main window's discharge button and the "genie"; the
// discharge itself is done from the chosen row.
class frmDischargeComm : public ui::Form {
  Q_OBJECT

 public:
  explicit frmDischargeComm(QWidget* parent = nullptr);

  ui::FlexGrid* mshFlexDcrList;
  QPushButton* lblExit[2];

  void LoadDischargeList();

 protected:
  void Form_Load() override;

 private:
  void lblExit_Click(int index);
};
