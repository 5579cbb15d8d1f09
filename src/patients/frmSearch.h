#pragma once

#include <QColor>
#include <array>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsAdmission;
namespace ui {
class FlexGrid;
}

// "Patient List": the station's own patients or every patient in the
// house, searched by last name, hospital number or admission number. A
// click on a row makes that patient the current patient (the g... current-
// patient variables and gPatientSearch) and enables the main window's
// patient menus; a double click, Enter or one of the three links opens the
// chart on the orders, results or clinical-history tab. One child window
// of the main window; other windows read its grid's current row.
class frmSearch : public ui::Form {
  Q_OBJECT

 public:
  // optSearchType
  static constexpr int kStationPatients = 0;  // "TAVO Patients", mode 'C'
  static constexpr int kAllPatients = 1;      // "All Patients", mode 'A'
  // txtSearch
  static constexpr int kLastName = 0;
  static constexpr int kHospitalNumber = 1;
  static constexpr int kAdmissionNumber = 2;
  // Grid columns (column 0 is the hidden leading column).
  enum Column {
    kHospNumCol = 1,
    kIdNumCol,
    kNameCol,
    kAdmittedCol,
    kDischargedCol,
    kBilledCol,
    kCashBasisCol,
    kCashNoteCol,
    kRoomCol,
    kBirthdateCol,
    kColumns
  };

  static const QColor kBilledColor;     // blue
  static const QColor kCashBasisColor;  // red
  static const QColor kEvenRowColor;    // light blue; odd rows are white

  explicit frmSearch(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> optSearchType;
  std::array<QLineEdit*, 3> txtSearch;
  QPushButton* Command1;  // "&Search"
  QPushButton* Command2;  // "&Refresh"
  ui::FlexGrid* MSHFlexList;
  std::array<QLabel*, 2> lblLegend;  // "LEGEND:" and the current row's cash-basis note
  QLabel* lblRecNum;
  std::array<QPushButton*, 3> lblProcedures;  // links to the chart's orders, results and clinical summary

  // Fills the grid from STATION..sp_Get_NUR_PatientList for the mode and
  // the search boxes. Errors reach the caller.
  void LoadPatientList();
  // Row colours: white and light blue by turns, billed rows blue, cash-basis
  // rows red.
  void ColorPatientGrid();
  // The nurse is back from the chart: the links wait for the next row to
  // be chosen and the list takes the focus.
  void ChartClosed();

  // The shared mouse-wheel members: no hook is installed, MouseWheel
  // scrolls the grid under the pointer by one row.
  void MouseWheelSetup() {}
  void MousewheelUnload();
  void MouseWheel(int mouseKeys, int rotation, int x, int y);

  // As wide as the list's columns need, as far as the main window's area
  // (or the screen) allows: the size the window opens at, and keeps while
  // the main window's area changes (FitToArea).
  QSize sizeHint() const override;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitToArea();
  // The load steps, run again by a change of mode.
  void LoadWindow();
  void Search();
  void Command1_Click();
  void Command2_Click();
  void optSearchType_Click(int index);
  void txtSearch_GotFocus(int index);
  void txtSearch_Change(int index);
  void MSHFlexList_EnterCell();
  // The row click: the row's patient becomes the current patient.
  void MSHFlexList_Click();
  // The double click: the chart for the row of the last click.
  void MSHFlexList_DblClick();
  void MSHFlexList_KeyPress(int& keyAscii);
  void MSHFlexList_RightButton();
  void lblProcedures_Click(int index);
  void lblProcedures_MouseMove(int index);

  // False (after telling the nurse) when the station refuses to open the
  // chart of a patient whose room transfer waits for admitting.
  bool PassesRoomTransferCheck();
  // The admission's room, dates and account into the current-patient
  // variables, as a row click takes them.
  void TakeAdmission(const clsAdmission& admission);
  // A save moved an admission (a transfer, a discharge): the list is read
  // again at once, and the chosen patient stays chosen while she is
  // listed, her room and dates as they are now.
  void AdmissionMoved(const QString& idNum);
  // The grid row of the admission, or 0 when it is not listed.
  int RowOf(const QString& idNum) const;
  void OpenChart(int row, int tab);
  void SetListLayout();
  void SetListHeadings();
  QString ModeLetter() const;

  bool watchingArea_ = false;  // FitToArea follows the main window's area
  bool quietReload_ = false;   // a reload the nurse did not ask for leaves the focus where it is
};
