#pragma once

#include <array>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// A result date as the verified-results lists show it: the stored text's
// first 19 characters as "mm/dd/yyyy hh:mm:ss AM/PM" (a fraction of a
// second is dropped); an empty cell stays empty, a text that is no date is
// shown as it is.
QString FormatAutoPrintDate(const QString& cell);

// "Verified Results": the station's laboratory, X-ray, CT and ultrasound
// results that the departments have verified and the ward has not printed,
// one tab each. "&Print Tagged" prints the selected result, "Print &All"
// every result of the tab; each printed result is marked so that it leaves
// the lists and the main window's poll. Shown modally from the main
// window's blinking results button only.
class frmAutoPrint : public ui::Form {
  Q_OBJECT

 public:
  // The tabs, in the order of tabViewResults.
  enum Tab { kLaboratory = 0, kXray = 1, kCT = 2, kUltrasound = 3 };

  explicit frmAutoPrint(QWidget* parent = nullptr);

  QTabWidget* tabViewResults;
  std::array<QGroupBox*, 4> fraResults;
  ui::FlexGrid* grdResults;
  std::array<ui::FlexGrid*, 3> mshflexRadiology;  // X-ray, CT, ultrasound
  QLabel* lblStatus;
  QLabel* lblXray;
  QLabel* lblCT;
  QLabel* lblUltra;
  QProgressBar* pbarPrint;
  QProgressBar* pbarXray;
  QProgressBar* pbarCT;
  QProgressBar* pbarUltra;
  QPushButton* cmdAll;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;
  QPushButton* cmdXrayPrintAll;
  QPushButton* cmdPrintTag;
  QPushButton* cmdXrayExit;
  QPushButton* cmdPrintAllCT;
  QPushButton* cmdPrintCT;
  QPushButton* cmdCTExit;
  QPushButton* cmdPrintAllUltra;
  QPushButton* cmdPrintUltra;
  QPushButton* cmdUltraExit;

  // The four lists, their column widths and the tabs that have rows. A
  // list that cannot be read is reported (ShowError) and ends the loading;
  // the window stays open as far as it was loaded.
  void LoadResultLists();
  void LoadLabList();
  void LoadXrayList();
  void LoadCTList();
  void LoadUltrasoundList();
  void FormatGrids();
  void EnableResultTabs();

  // Print the current row of their list and mark it printed.
  void PrintLabResult();
  void PrintXrayResult();
  void PrintCTResult();
  void PrintUltrasoundResult();

  bool HasRows(Tab tab) const { return hasRows_[tab]; }

 protected:
  void Form_Load() override;

 private:
  struct TabControls {
    ui::FlexGrid* grid;
    QLabel* status;
    QProgressBar* progress;
    QPushButton* printAll;
    QPushButton* printTagged;
    QPushButton* close;
  };
  TabControls controls(Tab tab) const;
  void buildTab(Tab tab, const QString& caption, const QString& frameCaption, const TabControls& c);
  void loadList(Tab tab);
  void printRow(Tab tab);
  void PrintAll(Tab tab);
  void PrintTagged(Tab tab);
  void grid_Click(Tab tab);

  std::array<bool, 4> hasRows_{};
  bool printingAll_ = false;  // set by the laboratory's Print All, cleared by its Print Tagged
};
