#pragma once

#include "ui/Form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// "Verified Results": the station's verified results waiting to be printed
// (Station..sp_Nurse_Get_ResultsAutoPrint). Shown modally from the main
// window's results button; printing them is done from here.
class frmAutoPrint : public ui::Form {
  Q_OBJECT

 public:
  explicit frmAutoPrint(QWidget* parent = nullptr);

  ui::FlexGrid* grdResults;
  QPushButton* cmdClose;

 protected:
  void Form_Load() override;
};
