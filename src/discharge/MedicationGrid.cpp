/*
 * Drives a `FlexGrid` of medicines through one floating entry box and a lookup button.
 * `LoadMedications` lays out the columns for the site and binds the saved rows; `EnterCell` places
 * the box over the current cell. The event filter turns Enter, Up and Down into `KeyDown`'s writes
 * and moves. Leaving the last column, or Enter on it, appends a row once the rows are complete.
 * `laying_` mutes the grid's `EnterCell` and `LeaveCell` signals while the grid is rebuilt. Row 0
 * is the caption row and data rows start at 1.
 */
#include "discharge/MedicationGrid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "components/ItemPicker.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "hospitaldb/Codes.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// The pharmacy's stock, where the lookup finds the medicines.
const QString kMedicineInventory = QStringLiteral("20");

// The captions' blanks set the widths, as the hospital's sheet has them.
QString formatString(bool kev) {
  // Captions are separated by '|'; the trailing blanks pad each caption, for example "Drugs" plus
  // 61 spaces, to give that column its width.
  QString f = QStringLiteral("#|Drugs") + QString(61, QLatin1Char(' ')) + QStringLiteral("|Dose") +
              QString(5, QLatin1Char(' ')) + QStringLiteral("|Frequency") + QString(5, QLatin1Char(' ')) +
              QStringLiteral("|Duration") + QString(5, QLatin1Char(' '));
  // Three time columns A, P and N, each padded with 8 blanks; Remarks follows only at KEV, giving
  // 9 captions there and 8 elsewhere.
  for (const char* time : {"A", "P", "N"}) f += QLatin1Char('|') + QLatin1String(time) + QString(8, QLatin1Char(' '));
  if (kev) f += QStringLiteral("|Remarks");
  return f;
}

}  // namespace

MedicationGrid::MedicationGrid(ui::FlexGrid& grid, QLineEdit& entry, QToolButton& find, QObject* parent)
    : QObject(parent), grid_(grid), entry_(entry), find_(find) {
  entry_.hide();
  find_.hide();
  entry_.installEventFilter(this);
  grid_.setTabKeyNavigation(false);
  ui::connectGuarded(&grid_, &ui::FlexGrid::EnterCell, this, [this] {
    if (!laying_) EnterCell();
  });
  // A click enters the cell even while `laying_` is set.
  ui::connectGuarded(&grid_, &ui::FlexGrid::Click, this, [this] { EnterCell(); });
  ui::connectGuarded(&grid_, &ui::FlexGrid::LeaveCell, this, [this](int row, int col) {
    if (!laying_) LeaveCell(row, col);
  });
  ui::connectGuarded(&find_, &QToolButton::clicked, this, [this] { cmdFind_Click(); });
}

bool MedicationGrid::AtKev() {
  return gClientName == QLatin1String(codes::site::kKEV);
}

int MedicationGrid::LastColumn() const {
  return AtKev() ? kRemarks : kTimeC;
}

void MedicationGrid::LoadMedications(const QString& idNum) {
  laying_ = true;
  entry_.hide();
  entry_.clear();
  find_.hide();
  const bool kev = AtKev();
  grid_.Clear();
  // The caption row plus one empty data row.
  grid_.setRows(2);
  grid_.setCols(kev ? 9 : 8);
  grid_.setFormatString(formatString(kev));
  if (kev) {
    // At KEV, dose, duration and the three time columns are hidden by zero width, leaving Drugs,
    // Frequency and Remarks.
    for (int col : {kDose, kDuration, kTimeA, kTimeB, kTimeC}) grid_.setColWidth(col, 0);
    grid_.setColWidth(kRemarks, 4000);
  }
  widths_.clear();
  // The site's widths are recorded before binding so that they can be put back after
  // `bindRecordset`.
  for (int col = 0; col < grid_.Cols(); ++col) widths_.append(grid_.ColWidth(col));
  try {
    const db::Recordset rs = LoadNurseMedications(idNum);
    if (!rs.empty()) {
      grid_.bindRecordset(rs);
      // The saved rows keep the site's layout; remarks stay hidden where
      // the site keeps none.
      for (int col = 0; col < grid_.Cols(); ++col) grid_.setColWidth(col, widths_.value(col, 0));
    }
  } catch (...) {
    // `laying_` is reset before rethrowing, so a failed read does not leave the grid's cell
    // signals muted.
    laying_ = false;
    throw;
  }
  // Set while `laying_` is still true, so the resulting `EnterCell` signal is ignored and the box
  // stays hidden.
  grid_.setCurrentCell(1, kDrugs);
  laying_ = false;
}

QList<DischargeMedication> MedicationGrid::Rows() const {
  QList<DischargeMedication> rows;
  for (int row = 1; row < grid_.Rows(); ++row) {
    // Rows whose drug is empty or only blanks are not saved.
    if (grid_.TextMatrix(row, kDrugs).trimmed().isEmpty()) continue;
    DischargeMedication m;
    // `cells` always holds the seven columns from Drugs to TimeC in order, the hidden KEV columns
    // included.
    for (int col = kDrugs; col <= kTimeC; ++col) m.cells.append(grid_.TextMatrix(row, col));
    if (grid_.Cols() > kRemarks) m.remarks = grid_.TextMatrix(row, kRemarks);
    rows.append(m);
  }
  return rows;
}

void MedicationGrid::PositionEntryBox(int col, int row) {
  // The caption row, the # column and cells outside the grid get no box.
  if (row < 1 || row >= grid_.Rows() || col < 1 || col >= grid_.Cols()) return;
  const QRect cell = grid_.visualRect(grid_.model()->index(row, col));
  const QPoint at = grid_.viewport()->mapTo(entry_.parentWidget(), cell.topLeft());
  // At least 1 pixel wide, so a zero-width hidden column still gets a box with some width.
  entry_.setGeometry(at.x(), at.y(), qMax(cell.width(), 1), cell.height());
  // 0 in the table means no limit, and 32767 is the `QLineEdit` default; for example, Drugs allows
  // 200 characters and Remarks has no limit.
  entry_.setMaxLength(kEntryMaxLength[col] > 0 ? kEntryMaxLength[col] : 32767);
  entry_.show();
  entry_.raise();
  entry_.setText(grid_.TextMatrix(row, col));
  entry_.setFocus();
}

bool MedicationGrid::IsMedicationRowComplete(int row) const {
  if (row < 1 || row >= grid_.Rows()) return false;
  const auto filled = [&](int col) { return !grid_.TextMatrix(row, col).isEmpty(); };
  // At KEV, a drug and a frequency make a row complete; elsewhere, all four of drug, dose,
  // frequency and duration plus at least one time column are needed.
  if (AtKev()) return filled(kDrugs) && filled(kFrequency);
  return filled(kDrugs) && filled(kDose) && filled(kFrequency) && filled(kDuration) &&
         (filled(kTimeA) || filled(kTimeB) || filled(kTimeC));
}

void MedicationGrid::AddMedicationRow(int row) {
  const int last = grid_.Rows() - 1;
  if (!IsMedicationRowComplete(row)) return;
  // When `Rows()` is 2, the only data row is `row` itself; otherwise the last row must also be
  // complete, so an incomplete row at the end is never followed by another.
  if (grid_.Rows() > 2 && !IsMedicationRowComplete(last)) return;
  grid_.AddItem(QString());
  grid_.scrollTo(grid_.model()->index(grid_.Rows() - 1, kDrugs), QAbstractItemView::PositionAtTop);
  // Renumbers every data row 1..n in the # column after the append.
  for (int r = 1; r < grid_.Rows(); ++r) grid_.setTextMatrix(r, kNumber, QString::number(r));
}

void MedicationGrid::EnterCell() {
  const int row = grid_.Row(), col = grid_.Col();
  if (row < 1 || col < 1) return;
  PositionEntryBox(col, row);
  entry_.setCursorPosition(0);
  entry_.selectAll();
  if (col == kDrugs) {
    const QRect cell = grid_.visualRect(grid_.model()->index(row, col));
    const QPoint at = grid_.viewport()->mapTo(find_.parentWidget(), cell.topRight());
    // A square button, as wide as the cell is high, set inside the Drugs cell's right edge.
    find_.setGeometry(at.x() - cell.height(), at.y(), cell.height(), cell.height());
    find_.show();
    find_.raise();
  } else {
    find_.hide();
  }
  // `PositionEntryBox` may have returned without showing the box, so focus is given only when the
  // box is visible.
  if (entry_.isVisible()) entry_.setFocus();
}

// Text not confirmed with Enter goes with the box.
void MedicationGrid::LeaveCell(int row, int col) {
  entry_.hide();
  entry_.clear();
  // Leaving a row's last column tries to append a new row.
  if (col + 1 == grid_.Cols()) AddMedicationRow(row);
}

bool MedicationGrid::MoveRefused(int toRow, int col) const {
  // Example: moving to Dose (2) on a row with no drug is refused; so is a move to Duration or the
  // time columns on a row with no frequency.
  if (toRow < 1 || toRow >= grid_.Rows()) return true;
  if (col > kDrugs && grid_.TextMatrix(toRow, kDrugs).isEmpty()) return true;
  return col > kFrequency && grid_.TextMatrix(toRow, kFrequency).isEmpty();
}

// Enter writes the box into its cell and moves on; Up and Down move a row
// where the row allows it. True when the key was the grid's.
bool MedicationGrid::KeyDown(int key) {
  const int row = grid_.Row(), col = grid_.Col();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The box's text is written first, so the completeness check below includes what was just
    // typed.
    grid_.setTextMatrix(row, col, entry_.text());
    const bool complete = IsMedicationRowComplete(row);
    int toRow = row, toCol = col;
    // At KEV the steps are Drugs, then Frequency, then Remarks, then the next row's Drugs.
    // Elsewhere Enter steps one column right up to TimeC. `toRow` is checked after a possible
    // append, so the last row moves down into the new row; without an append it stays put.
    if (col == LastColumn()) {
      if (complete) AddMedicationRow(row);
      toCol = kDrugs;
      if (row < grid_.Rows() - 1) ++toRow;
    } else if (!AtKev()) {
      ++toCol;
    } else if (col == kDrugs) {
      toCol = kFrequency;
    } else if (col == kFrequency) {
      toCol = kRemarks;
    }
    grid_.setCurrentCell(toRow, toCol);
    EnterCell();
    return true;
  }
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    const int toRow = key == Qt::Key_Up ? row - 1 : row + 1;
    // A refused move still consumes the key, so the box keeps focus on the same cell.
    if (MoveRefused(toRow, col)) return true;
    grid_.setCurrentCell(toRow, col);
    EnterCell();
    return true;
  }
  return false;
}

bool MedicationGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &entry_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) {
      bool handled = false;
      ui::guarded([&] { handled = KeyDown(key); });
      // If `KeyDown` throws, `handled` stays false and the key goes on to the box.
      return handled;
    }
    // Esc takes back what was typed in the cell; only in a box left as the
    // cell holds it does Esc go on to the window, which closes.
    if (key == Qt::Key_Escape && entry_.text() != grid_.TextMatrix(grid_.Row(), grid_.Col())) {
      entry_.setText(grid_.TextMatrix(grid_.Row(), grid_.Col()));
      entry_.selectAll();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MedicationGrid::cmdFind_Click() {
  // Thrown when either drug global is null.
  if (!gDrugList || !gDrug) throw std::logic_error("The medicine list is not available.");
  // The list opens on the box's typed text within the pharmacy inventory; an empty key means
  // nothing was picked.
  const QString key = gDrugList->ShowList(entry_.text(), false, kMedicineInventory);
  if (!key.isEmpty() && gDrug->Drug.SearchDrug(key, kMedicineInventory)) {
    const clsDrugItem& drug = gDrug->Drug;
    // Writes the drug's name and description, joined by a space, into the current row's Drugs
    // cell; the entry box's text is left as it was.
    grid_.setTextMatrix(grid_.Row(), kDrugs, drug.DrugName() + QStringLiteral(" ") + drug.Description());
    return;
  }
  // Shown both when nothing was picked and when the picked key is not found in the inventory.
  ui::MessageBox::show(QStringLiteral("Medicine not found in the inventory.\n\nYou may however type the name of "
                                      "medicine manually."),
                       ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notifcation"));
}
