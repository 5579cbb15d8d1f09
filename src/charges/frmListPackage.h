#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;
class QToolButton;
namespace ui {
class FlexGrid;
}

// "LIST OF PACKAGES": the ward's admission packages (STATION..sp_Get_AdmPackages
// 5) and the items of the chosen one (STATION..sp_Get_ADMPackage_Items),
// each item included or left out. Accept copies the package into the
// caller's grids: included items as charge rows of SourceGrid (the charge
// grid's columns), items left out as rows of PackageGrid. With Accept
// hidden (the main menu) the window only shows the packages. The arrow
// keys and Enter choose a package or tick an item as a click does; Alt+A
// accepts, Alt+C (or Esc) closes.
class frmListPackage : public ui::Form {
  Q_OBJECT

 public:
  explicit frmListPackage(QWidget* parent = nullptr);

  // The caller's grids, not owned; set before the window is shown.
  ui::FlexGrid* SourceGrid = nullptr;
  ui::FlexGrid* PackageGrid = nullptr;

  ui::FlexGrid* mshflexPackage;
  ui::FlexGrid* mshflexPackageItems;
  std::array<QPushButton*, 2> cmdOption{};  // 0 Close, 1 Accept
  std::array<QLabel*, 3> lblInfo{};
  QLabel* lblPSI;
  QLabel* lblMessage;
  QToolButton* imgLegend;

  // The items grid's columns (the procedure's fields from column 1).
  enum ItemColumn { kTick = 1, kCode, kRevenue, kDescription, kQty, kAmount, kLocation, kFlag, kSpare, kDosage };
  // The marks of the tick column: included, left out.
  static QString IncludedMark();
  static QString LeftOutMark();

 protected:
  void Form_Load() override;

 private:
  void LoadPackages();
  void mshflexPackage_Click();
  void LoadPackageItems(const QString& packageCode);
  void mshflexPackageItems_Click();
  void cmdOption_Click(int index);
  void Accept();
  bool NoStockFor(int row);
  void ShowTick(int row);
  void CopyItem(int row, const QString& packageCode);

  int packageRow_ = -1;  // the chosen package's row
  bool incomplete_ = false;
};
