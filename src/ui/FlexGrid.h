#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QTableView>
#include <QTableWidgetItem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "ui/Twips.h"

namespace ui {

// How FlexGrid::load binds a list.
struct LoadOptions {
  // Column 0 is the narrow fixed column and the fields start at column 1.
  bool leadingFixedColumn = true;
  // No record: the grid keeps its rows as they are (cleared by the window)
  // instead of the field names alone.
  bool keepWhenEmpty = false;
  // The column the first width is for.
  int firstWidthColumn = 0;
};

// How FlexGrid::bindRecordset binds a list under a window's own headings.
struct BindOptions {
  // Column 0 is the narrow fixed column and the fields start at column 1.
  bool leadingFixedColumn = true;
  // Row 0's texts, column by column from column 0, blank past them, instead
  // of the field names. The names are then not measured and no column's
  // width changes: the window gives the widths as it fits the grid to its
  // texts (fitColumns(widths)).
  std::optional<QStringList> captions = std::nullopt;
  // The column of the first record's cell made current; -1: the first
  // field's.
  int currentCol = -1;
};

// A stand-in for the old hierarchical flex grid with the API the windows
// use. Fixed rows and columns are real rows and columns of the table (grey,
// not selectable, never current); the table's own headers are hidden, so
// TextMatrix(0, c) is a column's header text. The fixed rows stay in view
// at the top however far the rows are scrolled, as the old grid kept them. Reading or writing a cell
// outside the grid throws std::out_of_range ("Subscript out of range"), as
// the old grid raised its error. Widths are in twips (ui::kTwipsPerPixel).
// The cells live in the grid's own model, texts and the few looks a cell
// can have, so that a list of thousands of rows costs no object per cell.
class FlexGrid : public QTableView {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  ~FlexGrid() override;

  int Rows() const;
  void setRows(int rows);
  int Cols() const;
  void setCols(int cols);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int rows);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int cols);

  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  QString Text() const { return TextMatrix(Row(), Col()); }  // of the current cell
  void setText(const QString& text) { setTextMatrix(Row(), Col(), text); }

  // The current cell; with none, the first non-fixed row and column, as the
  // old grid started there.
  int Row() const;
  void setRow(int row);
  int Col() const;
  void setCol(int col);
  int MouseRow() const { return mouseRow_; }  // the cell last pressed, -1 outside the cells
  int MouseCol() const { return mouseCol_; }

  int ColWidth(int col) const;           // in twips; 0 when hidden
  void setColWidth(int col, int twips);  // col -1: every column; 0 hides; negative: default width
  // Pixels column col needs to show its heading and its widest text uncut.
  int neededWidth(int col) const;
  // Widens every shown column that is narrower than its heading or widest
  // text (hidden columns stay hidden; wider columns keep their width). Call
  // after filling the grid.
  void fitColumns();
  // The same for the columns first to last only.
  void fitColumns(int first, int last);
  // Gives every column its width in twips as setColWidth does (0, or none
  // given, hides it), widened as fitColumns widens it, each width set once
  // and only where it changes. The widths first and fitColumns after end
  // the same.
  void fitColumns(const QList<int>& widthsTwips);
  Qt::Alignment ColAlignment(int col) const;
  void setColAlignment(int col, Qt::Alignment alignment);  // of the column's non-fixed cells

  QColor CellBackColor(int row, int col) const;
  void setCellBackColor(int row, int col, const QColor& color);
  QColor CellForeColor(int row, int col) const;
  void setCellForeColor(int row, int col, const QColor& color);
  void setRowBackColor(int row, const QColor& color);  // the row's non-fixed cells
  // Both colours of the row's non-fixed cells at once, as cell by cell.
  void setRowColors(int row, const QColor& fore, const QColor& back);

  // The table calls the windows make on a grid.
  int rowCount() const { return Rows(); }
  int columnCount() const { return Cols(); }
  int currentRow() const { return currentIndex().row(); }  // -1 with no current cell
  int currentColumn() const { return currentIndex().column(); }
  // Makes the cell current and selects it (its row with SelectRows); the
  // cell already current and selected so is left as it is.
  void setCurrentCell(int row, int col);
  // A stand-in item for a cell of the grid (nullptr outside it): reading and
  // writing its data reads and writes the cell; its flags are the cell's.
  // It stays the grid's, follows its cell when rows come and go, and is
  // deleted with its row or column, or when the grid is cleared or bound.
  QTableWidgetItem* item(int row, int col) const;
  QRect visualItemRect(const QTableWidgetItem* item) const;
  void scrollToItem(const QTableWidgetItem* item, ScrollHint hint = EnsureVisible);

  // Where a cell shows: a fixed row's cells at their place in the heading
  // band, whatever the scroll. The row a point shows likewise.
  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  // Brings a row into view below the fixed rows, never under them.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  // The part of the viewport where the other rows show: below the fixed rows.
  QRect scrolledArea() const;
  // The row shown at the viewport's y: a fixed row over the band, else the
  // scrolled row there (rowAt alone sees the rows under the band); -1 if none.
  int ShownRowAt(int y) const;

  // Clears the text and colours of every cell, fixed ones included; Rows and
  // Cols stay.
  void Clear();
  // Puts the grid back as a new one, for a window kept between openings:
  // two rows and columns, one of each fixed, default widths and heights, no
  // texts, colours, alignments, current cell or selection, scrolled to the
  // top left, no heading band.
  void resetToNew();
  // Appends a row (or inserts it at index) filled from column 0 with the
  // tab-separated texts.
  void AddItem(const QString& tabSeparated, int index = -1);
  void RemoveItem(int row);
  // Old-style header format: "|" separates the columns of row 0 and sets
  // Cols; a leading "<", "^" or ">" aligns the column left, centre or right;
  // each column is made as wide as its text, blanks included, and at least
  // as wide as the text needs to show whole; the texts are stored without
  // the blanks.
  // After ";" come the texts of column 0 from row 1 on (the part before the
  // first "|" is the corner, already set); column 0 widens to show them.
  void setFormatString(const QString& format);
  // Binds query results: row 0 holds the field names and one row follows
  // per record. With leadingFixedColumn the fields start at column 1 and
  // column 0 is the narrow fixed column; otherwise there is no fixed column.
  // Each field's column is at least as wide as its name. The results are
  // any table with FieldCount, FieldName, RecordCount and at(row, field)
  // giving a value with toString(), as db::Recordset has them.
  template <class Table>
  void bindRecordset(const Table& rs, bool leadingFixedColumn = true) {
    bindCells(TableCells<Table>(rs), {.leadingFixedColumn = leadingFixedColumn});
  }
  template <class Table>
  void bindRecordset(const Table& rs, const BindOptions& options) {
    bindCells(TableCells<Table>(rs), options);
  }
  // A list as the windows load one: binds the results (see LoadOptions),
  // gives the columns their widths in twips from options.firstWidthColumn
  // on (as many as the grid has columns), then widens the columns to their
  // texts and lets the window grow to show them (ui::fitGridToColumns).
  //   grdList->load(rs, {200, 4150, 2000});
  template <class Table, class Widths = std::initializer_list<int>>
  void load(const Table& rs, const Widths& widthsTwips = {}, LoadOptions options = {}) {
    if (rs.RecordCount() > 0 || !options.keepWhenEmpty) bindRecordset(rs, options.leadingFixedColumn);
    QList<int> widths;
    for (const int twips : widthsTwips) widths.append(twips);
    finishLoad(widths, options.firstWidthColumn);
  }

 signals:
  void Click();
  void DblClick();
  // keyCode is the Qt::Key; setting it to 0 swallows the key.
  void KeyDown(int& keyCode, Qt::KeyboardModifiers shift);
  // keyAscii is the character code; setting it to 0 swallows the key.
  void KeyPress(int& keyAscii);
  void LeaveCell(int row, int col);  // the cell left
  void EnterCell();                  // Row() and Col() give the cell entered
  void RowColChange();
  // The nurse chose a row: a click (as Click, which acts on the current
  // row; none while no row is current), or a key that moved the current
  // cell to another row. Loads and code that sets the current cell choose
  // none.
  void RowChosen();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyboardSearch(const QString&) override {}  // the old grid did not jump to typed text
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void updateGeometries() override;

 private:
  class CellModel;
  class CellItem;

  // The texts to bind, whatever table holds them.
  class Cells {
   public:
    virtual ~Cells() = default;
    virtual int fields() const = 0;
    virtual int records() const = 0;
    virtual QString name(int field) const = 0;
    virtual QString text(int record, int field) const = 0;
  };
  template <class Table>
  class TableCells final : public Cells {
   public:
    explicit TableCells(const Table& table) : table_(table) {}
    int fields() const override { return table_.FieldCount(); }
    int records() const override { return table_.RecordCount(); }
    QString name(int field) const override { return table_.FieldName(field); }
    QString text(int record, int field) const override { return table_.at(record, field).toString(); }

   private:
    const Table& table_;
  };
  void bindCells(const Cells& cells, const BindOptions& options);
  void finishLoad(const QList<int>& widthsTwips, int firstColumn);
  void plainRows(int rows);

  bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  bool selectedAsCurrent(const QModelIndex& at) const;
  void checkCell(int row, int col) const;
  int textMargin() const;
  int columnPixels(int twips) const;      // a width in twips as setColWidth gives it
  int cellWidth(int row, int col) const;  // pixels to show its text uncut
  QList<int> neededWidths(const QList<int>& cols) const;
  void restyleBand(int rows, int cols);
  // The stand-in items follow their cells' rows and columns.
  void itemsMoved(Qt::Orientation along, int first, int count);  // count < 0: removed
  void dropItems();
  QModelIndex indexOf(const QTableWidgetItem* item) const;  // invalid for another grid's
  // The fixed rows' band, laid over the top of the cells.
  int bandHeight() const;       // pixels of the fixed rows there are
  int shownBandHeight() const;  // of them, in the viewport: 0 with no band
  int fixedRowAt(int y) const;
  void placeBand();
  void makeBand();
  void syncBand();
  void bandColumnResized(int col, int newSize);

  CellModel* cells_;
  // A second view of the same cells that shows the fixed rows, never
  // scrolled up or down; the clicks go through it to the grid. Made when
  // first needed (placeBand).
  QTableView* band_ = nullptr;
  mutable std::map<std::pair<int, int>, std::unique_ptr<CellItem>> items_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int mouseRow_ = -1;
  int mouseCol_ = -1;
  bool afterDoubleClick_ = false;
  bool resetting_ = false;  // in resetToNew: the view laid out at its end
  QHash<int, Qt::Alignment> alignments_;
};

}  // namespace ui
