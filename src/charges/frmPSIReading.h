#pragma once

#include <QString>
#include <array>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui {
class FlexGrid;
class OptionPictures;
}  // namespace ui

// "OXYGEN PSI READING": oxygen charged by the pressure a tank lost. The
// caller marks its row as pressure-read (column 11 "1", 12 to 14 empty),
// sets gPSIConsumed to 0, hands over Code, Description, its entry grid and
// the row, and shows the dialog modally; afterwards gPSIConsumed holds the
// consumed pressure, 0 when the nurse left without a reading.
//
// The tank number is checked against the tank's history first: a tank in
// use continues from its last recorded pressure, a new or inconsistent one
// takes both readings. Save writes the readings and the tank into columns
// 12 to 14 of the row; any other way out (Close, the exit picture, Esc)
// marks the row as not pressure-read, so no row goes to the save with the
// mark and without readings.
class frmPSIReading : public ui::Form {
  Q_OBJECT

 public:
  explicit frmPSIReading(QWidget* parent = nullptr);

  // lblExit's label buttons.
  static constexpr int kClose = 0;
  static constexpr int kSave = 1;

  ui::FlexGrid* Grid = nullptr;  // the caller's entry grid, not owned
  int SelectedRow = 0;
  QString Code;         // the oxygen item
  QString Description;  // its description

  QLabel* lblPSI;
  QLabel* lblCode;
  QLabel* lblDescription;
  QLineEdit* txtTank;
  QLineEdit* txtInitialReading;
  QLineEdit* txtLastReading;
  QLabel* lblConsumed;
  std::array<QPushButton*, 2> lblExit{};
  std::array<QLabel*, 2> imgOption{};
  ui::OptionPictures* optionPictures;
  QToolButton* imgLegend;

  // Enter in the tank box.
  void ValidateTank();

 protected:
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void InitialReadingEntered();
  void LastReadingEntered();
  bool ValidateInitialReading();
  bool ValidateLastReading();
  void lblExit_Click(int index);
  void openReadings(QLineEdit* focus);
  void writeRow(const QString& psiFlag, const QString& initial, const QString& last, const QString& tank);

  bool opened_ = false;
  bool saved_ = false;
};
