#pragma once

#include <QObject>
#include <QString>

#include "discharge/modDischargeSheetQueries.h"

class QLineEdit;
class QToolButton;
namespace ui {
class FlexGrid;
}

// The structured sheet's grid of going-home medicines: one entry box laid
// over the current cell, a "..." lookup in the Drugs column, Enter writing
// the box into its cell and moving on, Up and Down refused onto a row
// whose drug (or, right of it, frequency) is still empty, and a new empty
// row appended only when the rows above are complete, so at most one
// incomplete row stands at the end. At the site KEV the grid keeps drugs,
// frequency and remarks only.
//
// The entry grid of the charge windows is not used here: its moving on,
// row completeness and appending follow other rules.
class MedicationGrid : public QObject {
  Q_OBJECT

 public:
  enum Column { kNumber = 0, kDrugs, kDose, kFrequency, kDuration, kTimeA, kTimeB, kTimeC, kRemarks };
  // The entry box's length limit by column (0: none).
  static constexpr int kEntryMaxLength[9] = {0, 200, 20, 50, 50, 20, 20, 20, 0};

  MedicationGrid(ui::FlexGrid& grid, QLineEdit& entry, QToolButton& find, QObject* parent = nullptr);

  static bool AtKev();
  int LastColumn() const;

  // Lays the grid out for the site and fills it with the admission's saved
  // medicines.
  void LoadMedications(const QString& idNum);
  // The rows to save: every row with a drug (blanks alone are no drug),
  // cells as typed.
  QList<DischargeMedication> Rows() const;

  void PositionEntryBox(int col, int row);
  bool IsMedicationRowComplete(int row) const;
  void AddMedicationRow(int row);
  // The cell-entering steps: the box over the current cell with its text
  // selected, the lookup beside the Drugs column.
  void EnterCell();
  // The "..." lookup: the inventory's medicine into the Drugs cell.
  void cmdFind_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LeaveCell(int row, int col);
  bool KeyDown(int key);
  bool MoveRefused(int toRow, int col) const;

  ui::FlexGrid& grid_;
  QLineEdit& entry_;
  QToolButton& find_;
  QList<int> widths_;
  bool laying_ = false;
};
