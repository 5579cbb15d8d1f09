#pragma once

#include "ui/Form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// "LIST OF PACKAGES": the ward's admission packages (STATION..sp_Get_AdmPackages
// 5) and the items of the chosen one (STATION..sp_Get_ADMPackage_Items).
// cmdOption 0 "Close", 1 "Accept ": accept copies the package's items into
// the caller's grid SourceGrid; with that button hidden the window only
// shows the packages. The arrow keys, Enter or a click on a package show its
// items.
class frmListPackage : public ui::Form {
  Q_OBJECT

 public:
  explicit frmListPackage(QWidget* parent = nullptr);

  ui::FlexGrid* SourceGrid = nullptr;  // the caller's entry grid, not owned

  ui::FlexGrid* mshflexPackage;
  ui::FlexGrid* mshflexPackageItems;
  QPushButton* cmdOption[2];

 protected:
  void Form_Load() override;

 private:
  void LoadPackages();
  void LoadPackageItems();
  void cmdOption_Click(int index);
};
