#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;

namespace ui {

class EntryGrid;
class FlexGrid;

// One column the editor may come over: its length limit, whether it takes
// numbers only, and the hint shown when the editor comes over it.
struct EntryColumn {
  int maxLength = 0;  // 0: no limit
  bool numeric = false;
  QString hint;  // empty: the hint shown before stays (unless the grid clears it first)
};

// "Nothing right of an empty cell": in a row whose column `empty` holds no
// text, no column beyond `beyond` gets the editor.
struct EntryGuard {
  int empty;
  int beyond;
};

// Everything in which one entry window's grid differs from another's. The
// grid keeps no window's rules of its own; what a rule needs from above
// (settings, the revenue tables, the key filter) comes in as a function.
struct EntryGridConfig {
  enum class Numbering {
    RowIndex,  // a new row shows its index
    Counter,   // a new row shows a counter that AddRow raises and deleting a row lowers
  };
  enum class Scroll {
    Stay,        // the editor stays where it is
    HideEditor,  // the editor goes and the current column becomes 0: no cell stays in edit
    FollowCell,  // the editor moves with its cell
  };

  // Layout: the format string, the column count, then the widths (twips),
  // set by `widths` on the grid as the format string left it.
  QString formatString;
  int cols = 0;
  std::function<void(FlexGrid&)> widths;

  // Columns 0 to columns.size() - 1 are the editor's; a column beyond the
  // last never gets it.
  QList<EntryColumn> columns;
  // How many exempt slots ExcemptCol reads. Slots nobody set hold 0, so
  // column 0 is always exempt.
  int exemptSlots = 6;
  // A row on which no column is exempt (optional).
  std::function<bool(const FlexGrid&, int row)> exemptLifted;
  // Refills the exempt slots for the row on every cell entry (optional).
  std::function<void(EntryGrid&, int row)> refillExempt;
  // An exempt column that still gets the editor in the row (optional):
  // PutTextBox alone asks it, moving on still passes the column over
  // (unless moveOnTo sends it there).
  std::function<bool(const FlexGrid&, int col, int row)> exemptEditable;
  QList<EntryGuard> guards;
  bool guardTrims = false;  // a guard's cell holding blanks alone counts as empty
  // PutTextBox gives the editor the cell's text (off: the cell entry has
  // put it there already, and a direct call keeps the editor's).
  bool putTakesText = true;
  bool clearHintFirst = false;  // the hint is emptied before the column's is shown
  // A row may be entered at all (package rules); none: every row.
  std::function<bool(const FlexGrid&, int row)> rowEnterable;

  // Leaving a column left of leaveAddsRowBelow, or moving on from one left
  // of moveOnAddsRowBelow, adds a row when the row is complete.
  int leaveAddsRowBelow = 8;
  int moveOnAddsRowBelow = 8;
  std::function<bool(const FlexGrid&, int row)> completeRow;
  // Whether the grid has room for another row when leaving or moving on
  // would add one (optional; none: no limit). AddRow itself never asks.
  std::function<bool(const FlexGrid&)> roomForRow;
  Numbering numbering = Numbering::RowIndex;
  QString numberPrefix;  // before the digits of a new row's number
  // DeleteRow on the first data row blanks these columns (-1: the last).
  int firstRowBlankFrom = 1;
  int firstRowBlankTo = -1;
  // Told the row DeleteRow is about to blank or remove, while it still
  // holds its cells, so that what the window keeps beside it goes with it
  // (optional).
  std::function<void(const FlexGrid&, int row)> rowDeleting;

  // IsDuplicateItem: the code column, and the columns another row must
  // share with the current one to count.
  int codeCol = 1;
  QList<int> sameAsCurrent;
  // IsDepartmentCode's list.
  std::function<QStringList()> departmentCodes;

  // F3 in the editor or the grid, given the current row; none: DeleteRow.
  std::function<void(int row)> deleteKey;

  // Keys typed in a column that is not numeric (0 drops the key).
  std::function<int(int keyAscii)> keyFilter;

  // Home and End: the nearest column left (down to homeFloor) or right (up
  // to endCeiling) that is not exempt; -1: the key does not move the editor.
  int homeFloor = -1;
  int endCeiling = -1;
  // Up and Down may go to the row (besides staying inside the grid); none:
  // always.
  std::function<bool(const EntryGrid&, int toRow, int col)> mayMoveRow;
  // Moving on: the column at which the row is finished (the editor goes to
  // column 1 of the next row), and the furthest column it moves right to.
  std::function<int(const FlexGrid&, int row)> finishedAt;
  int moveOnCeiling = 7;
  // Moving on from the column goes to the column this answers instead, be
  // it exempt or not (optional; -1: as above).
  std::function<int(const EntryGrid&, int row, int col)> moveOnTo;

  Scroll scroll = Scroll::Stay;
};

// The in-grid entry of the entry windows: the rows of the grid are the lines
// being entered, one editor floats over the current cell and a label hints
// at what the column expects. Bound to the window's own controls (their
// object names stay mshflexEntry, txtEntry and lblMessage); the editor and
// the label must live in the grid's window.
//
// Keys in the editor: Enter hands the column and the text to the window's
// enter handler (its validation, which calls MoveOn when it accepts); Home,
// End, Up and Down move as the configuration says, without confirming the
// text; Left and Right only move the caret; F3, in the editor or the grid,
// deletes the current row; the apostrophe never reaches a cell; a numeric
// column takes digits, ".", "/" and Backspace only, any other column the
// key filter's key. These keys are the grid's before the window's key
// preview sees them. Leaving a cell drops text not confirmed with Enter.
class EntryGrid : public QObject {
  Q_OBJECT

 public:
  using EnterHandler = std::function<void(int col, const QString& text)>;

  EntryGrid(FlexGrid& grid, QLineEdit& editor, QLabel& hint, EntryGridConfig config);

  EntryGridConfig& config() { return config_; }
  const EntryGridConfig& config() const { return config_; }
  FlexGrid& grid() const { return grid_; }
  QLineEdit& editor() const { return editor_; }
  QLabel& hint() const { return hint_; }

  // None: Enter moves on at once.
  void setEnterHandler(EnterHandler handler) { enter_ = std::move(handler); }

  // Empties the grid and lays it out: one blank row numbered 1, the editor
  // over row 1, column 1 with its hint; the row counter back to 1.
  void FormatEntryGrid();
  // Lays the editor over the cell and shows the column's hint, unless the
  // column is exempt, a guard holds or the column is too narrow to show it;
  // the editor takes the cell's text unless a guard held.
  void PutTextBox(int col, int row);
  bool ExcemptCol(int col) const;
  int ExemptSlot(int slot) const { return exempt_.value(slot); }
  void setExemptSlot(int slot, int col);
  bool CompleteRow(int row) const;
  // Appends a numbered blank row when the row is complete, and the last row
  // too when there are more data rows than one.
  void AddRow(int row);
  // Blanks the first data row's range, or removes any other row; then the
  // editor goes to column 1 of the last row, which becomes current.
  void DeleteRow(int row);
  // Removes a data row as the window's own change (no cell leave or entry
  // handling runs); with Counter numbering the counter falls.
  void RemoveRow(int row);
  // The Delete button's removal: the row goes (as RemoveRow), or is blanked
  // from column 1 when it is the only data row; the editor takes the text
  // of the cell then current and goes out of sight.
  void RemoveOrBlankRow(int row);
  // Another row than the current one, among all but the last, holds the
  // code (both trimmed) and shares the current row's key columns.
  bool IsDuplicateItem(const QString& code) const;
  bool RowHasEntries(int row) const;
  // False for a blank code; else the code is one of the list's, exactly.
  bool IsDepartmentCode(const QString& code) const;

  // The cell-entry handling: the editor comes over the current cell with
  // its text selected, when the row and column allow it.
  void EnterCell();
  // After an accepted entry: adds a row when the row is complete and moves
  // the editor to the next column, or to column 1 of the next row when the
  // row is finished.
  void MoveOn();

  int RowCounter() const { return counter_; }
  void setRowCounter(int counter) { counter_ = counter; }
  // Column 0 of every data row rewritten 1, 2, ... (digits only).
  void RenumberRows();
  int LastRow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cellLeft(int row, int col);
  bool hasRoom() const;
  void deleteKey();
  void detach();
  void moveTo(int row, int col);
  bool editorKey(int key);
  bool typed(int keyAscii);
  void scrolled();
  void followGrid();
  QPoint editorPosition(int row, int col) const;  // in the editor's parent
  void numberRow(int row, int number);
  void RemoveItemRow(int row);
  int maxLength(int col) const;

  FlexGrid& grid_;
  QLineEdit& editor_;
  QLabel& hint_;
  EntryGridConfig config_;
  EnterHandler enter_;
  QList<int> exempt_;
  int counter_ = 1;
  bool quiet_ = false;       // the grid's own changes: no cell-entry or leave handling
  bool userScroll_ = false;  // a scroll bar moved by the nurse
  bool detached_ = false;    // the editor or the hint is gone
  QPoint placed_{-1, -1};    // the cell the editor was put on (column, row)
};

}  // namespace ui
