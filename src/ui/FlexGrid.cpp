#include "ui/FlexGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <stdexcept>

#include "ui/WindowPlacement.h"

namespace ui {
namespace {

constexpr int kFixedColumnPixels = 16;
constexpr int kFormatPadding = 8;  // cell margins around a FormatString text

// Fills the table without a repaint or a signal per cell.
class Batch {
 public:
  explicit Batch(QWidget* w) : w_(w), blocker_(w), updates_(w->updatesEnabled()) { w->setUpdatesEnabled(false); }
  ~Batch() { w_->setUpdatesEnabled(updates_); }

 private:
  QWidget* w_;
  QSignalBlocker blocker_;
  bool updates_;
};

Qt::Alignment formatAlignment(QChar c) {
  if (c == QLatin1Char('<')) return Qt::AlignLeft | Qt::AlignVCenter;
  if (c == QLatin1Char('^')) return Qt::AlignCenter;
  if (c == QLatin1Char('>')) return Qt::AlignRight | Qt::AlignVCenter;
  return {};
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setDefaultSectionSize(960 / kTwipsPerPixel);  // the old grid's default width
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setWordWrap(false);
  setRows(2);
  setCols(2);
}

void FlexGrid::setRows(int rows) {
  const int before = rowCount();
  setRowCount(qMax(0, rows));
  makeFixedCells(before, columnCount());
}

void FlexGrid::setCols(int cols) {
  const int before = columnCount();
  setColumnCount(qMax(0, cols));
  makeFixedCells(rowCount(), before);
}

void FlexGrid::setFixedRows(int rows) {
  const int band = qMax(rows, fixedRows_);
  fixedRows_ = qMax(0, rows);
  restyleBand(band, 0);
}

void FlexGrid::setFixedCols(int cols) {
  const int band = qMax(cols, fixedCols_);
  fixedCols_ = qMax(0, cols);
  restyleBand(0, band);
}

void FlexGrid::checkCell(int row, int col) const {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
    throw std::out_of_range("Subscript out of range");
}

QString FlexGrid::TextMatrix(int row, int col) const {
  checkCell(row, col);
  const QTableWidgetItem* it = item(row, col);
  return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  checkCell(row, col);
  // A cell without an item gets one made with its text: one change of the
  // model instead of two, which a list of thousands of rows feels.
  if (QTableWidgetItem* it = item(row, col))
    it->setText(text);
  else
    setItem(row, col, newItem(row, col, text));
}

int FlexGrid::Row() const {
  const int r = currentRow();
  return r >= 0 ? r : qMax(0, qMin(fixedRows_, rowCount() - 1));
}

int FlexGrid::Col() const {
  const int c = currentColumn();
  return c >= 0 ? c : qMax(0, qMin(fixedCols_, columnCount() - 1));
}

void FlexGrid::setRow(int row) {
  checkCell(row, Col());
  setCurrentCell(row, Col());
}

void FlexGrid::setCol(int col) {
  checkCell(Row(), col);
  setCurrentCell(Row(), col);
}

int FlexGrid::ColWidth(int col) const {
  checkCell(0, col);
  return isColumnHidden(col) ? 0 : columnWidth(col) * kTwipsPerPixel;
}

void FlexGrid::setColWidth(int col, int twips) {
  if (col == -1) {
    for (int c = 0; c < columnCount(); ++c) setColWidth(c, twips);
    return;
  }
  if (col < 0 || col >= columnCount()) throw std::out_of_range("Subscript out of range");
  setColumnHidden(col, twips == 0);
  if (twips != 0)
    setColumnWidth(col, twips < 0 ? horizontalHeader()->defaultSectionSize()
                                  : qMax(1, (twips + kTwipsPerPixel / 2) / kTwipsPerPixel));
}

int FlexGrid::textMargin() const {
  // The cell's text margins and the grid line, as the item delegate draws them.
  return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
}

int FlexGrid::cellWidth(const QTableWidgetItem* it) const {
  const int margin = textMargin();
  if (!it || it->text().isEmpty()) return margin;
  const QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
  return QFontMetrics(f).horizontalAdvance(it->text()) + margin;
}

namespace {

// Whether every digit of the font is as wide as every other: then texts
// that differ only in their digits (dates, times, numbers) are as wide.
bool hasTabularDigits(const QFontMetricsF& metrics) {
  const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
  for (char d = '1'; d <= '9'; ++d)
    if (metrics.horizontalAdvance(QLatin1Char(d)) != zero) return false;
  return true;
}

}  // namespace

// Every row of a long list counts, but a text is measured once, and with
// tabular digits so is every text of the same shape.
int FlexGrid::neededWidth(int col) const {
  checkCell(0, col);
  const int margin = textMargin();
  const QFont gridFont = font();
  const QFontMetrics metrics(gridFont);
  const bool tabular = hasTabularDigits(QFontMetricsF(gridFont));
  QHash<QString, int> measured;
  int widest = margin;
  for (int r = 0; r < rowCount(); ++r) {
    const QTableWidgetItem* it = item(r, col);
    if (!it) continue;
    if (it->data(Qt::FontRole).isValid() && it->font() != gridFont) {
      widest = qMax(widest, cellWidth(it));
      continue;
    }
    QString text = it->text();
    if (text.isEmpty()) continue;
    if (tabular)
      for (QChar& c : text)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) c = QLatin1Char('0');
    auto found = measured.constFind(text);
    if (found == measured.cend()) found = measured.insert(text, metrics.horizontalAdvance(text) + margin);
    widest = qMax(widest, *found);
  }
  return widest;
}

void FlexGrid::fitColumns() {
  for (int c = 0; c < columnCount(); ++c) {
    if (isColumnHidden(c)) continue;
    const int needed = neededWidth(c);
    if (columnWidth(c) < needed) setColumnWidth(c, needed);
  }
}

Qt::Alignment FlexGrid::ColAlignment(int col) const {
  return alignments_.value(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  alignments_[col] = alignment;
  if (col < 0 || col >= columnCount()) return;
  for (int r = fixedRows_; r < rowCount(); ++r)
    if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(alignment);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  checkCell(row, col);
  const QTableWidgetItem* it = item(row, col);
  if (it && it->background().style() != Qt::NoBrush) return it->background().color();
  return palette().color(isFixed(row, col) ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
  checkCell(row, col);
  cell(row, col)->setBackground(color);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
  checkCell(row, col);
  const QTableWidgetItem* it = item(row, col);
  if (it && it->foreground().style() != Qt::NoBrush) return it->foreground().color();
  return palette().color(isFixed(row, col) ? QPalette::ButtonText : QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
  checkCell(row, col);
  cell(row, col)->setForeground(color);
}

void FlexGrid::setRowBackColor(int row, const QColor& color) {
  checkCell(row, 0);
  for (int c = fixedCols_; c < columnCount(); ++c) cell(row, c)->setBackground(color);
}

void FlexGrid::Clear() {
  Batch batch(this);
  clearContents();
  makeFixedCells(0, 0);
}

void FlexGrid::AddItem(const QString& tabSeparated, int index) {
  const int row = index < 0 || index > rowCount() ? rowCount() : index;
  const QStringList texts = tabSeparated.split(QLatin1Char('\t'));
  insertRow(row);
  for (int c = 0; c < columnCount(); ++c)
    if (c < texts.size() || isFixed(row, c)) setItem(row, c, newItem(row, c, texts.value(c)));
}

void FlexGrid::RemoveItem(int row) {
  checkCell(row, 0);
  removeRow(row);
}

void FlexGrid::setFormatString(const QString& format) {
  const int semicolon = format.indexOf(QLatin1Char(';'));
  const QStringList columns = format.left(semicolon).split(QLatin1Char('|'));
  if (rowCount() == 0) setRows(1);
  setCols(int(columns.size()));
  for (int c = 0; c < columns.size(); ++c) {
    QString text = columns[c];
    if (const Qt::Alignment a = formatAlignment(text.isEmpty() ? QChar() : text.front())) {
      setColAlignment(c, a);
      text.remove(0, 1);
    }
    setTextMatrix(0, c, text.trimmed());
    setColumnWidth(c, qMax(fontMetrics().horizontalAdvance(text) + kFormatPadding, cellWidth(item(0, c))));
  }
  if (semicolon < 0) return;
  const QStringList rows = format.mid(semicolon + 1).split(QLatin1Char('|'));
  if (rowCount() < rows.size()) setRows(int(rows.size()));
  for (int r = 1; r < rows.size(); ++r) {
    setTextMatrix(r, 0, rows[r].trimmed());
    setColumnWidth(0, qMax(columnWidth(0), cellWidth(item(r, 0))));  // the row titles are never cut
  }
}

void FlexGrid::bindCells(const Cells& cells, bool leadingFixedColumn) {
  const int first = leadingFixedColumn ? 1 : 0;
  const int fields = cells.fields();
  const int records = cells.records();
  Batch batch(this);
  setRowCount(0);
  fixedRows_ = 1;
  fixedCols_ = first;
  setColumnCount(fields + first);
  setRowCount(records + 1);
  makeFixedCells(0, 0);
  {
    QSignalBlocker quiet(model());  // one dataChanged for all the cells, not one per cell
    for (int f = 0; f < fields; ++f) setItem(0, f + first, newItem(0, f + first, cells.name(f)));
    for (int r = 0; r < records; ++r)
      for (int f = 0; f < fields; ++f) setItem(r + 1, f + first, newItem(r + 1, f + first, cells.text(r, f)));
  }
  if (records > 0 && fields > 0)
    emit model()->dataChanged(model()->index(0, 0), model()->index(records, fields + first - 1));
  if (leadingFixedColumn) setColumnWidth(0, kFixedColumnPixels);
  // A field name is never cut; the window sets wider columns as it needs.
  for (int c = first; c < fields + first; ++c)
    if (!isColumnHidden(c)) setColumnWidth(c, qMax(columnWidth(c), cellWidth(item(0, c))));
  if (records > 0) setCurrentCell(1, first);
}

void FlexGrid::finishLoad(const QList<int>& widthsTwips, int firstColumn) {
  for (int i = 0; i < widthsTwips.size() && firstColumn + i < columnCount(); ++i)
    setColWidth(firstColumn + i, widthsTwips[i]);
  fitGridToColumns(*this);
}

QTableWidgetItem* FlexGrid::newItem(int row, int col, const QString& text) const {
  auto* it = new QTableWidgetItem(text);
  styleItem(it, row, col);
  return it;
}

void FlexGrid::styleItem(QTableWidgetItem* it, int row, int col) const {
  if (isFixed(row, col)) {
    it->setFlags(Qt::ItemIsEnabled);
    it->setBackground(palette().brush(QPalette::Button));
    it->setForeground(palette().brush(QPalette::ButtonText));
  } else {
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Only a cell that was fixed has colours to drop; a new one gets no roles.
    if (it->data(Qt::BackgroundRole).isValid()) it->setData(Qt::BackgroundRole, QVariant());
    if (it->data(Qt::ForegroundRole).isValid()) it->setData(Qt::ForegroundRole, QVariant());
    if (alignments_.contains(col)) it->setTextAlignment(alignments_.value(col));
  }
}

QTableWidgetItem* FlexGrid::cell(int row, int col) {
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = newItem(row, col, QString());
    setItem(row, col, it);
  }
  return it;
}

// Fixed cells get items so that they look fixed and cannot be selected.
void FlexGrid::makeFixedCells(int fromRow, int fromCol) {
  const int rows = rowCount(), cols = columnCount();
  for (int r = fromRow; r < rows; ++r)
    for (int c = 0; c < qMin(fixedCols_, cols); ++c) cell(r, c);
  for (int r = 0; r < qMin(fixedRows_, rows); ++r)
    for (int c = fromCol; c < cols; ++c) cell(r, c);
}

// After FixedRows or FixedCols changed: the first rows or columns take their new look.
void FlexGrid::restyleBand(int rows, int cols) {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (r < rows || c < cols)
        if (QTableWidgetItem* it = item(r, c)) styleItem(it, r, c);
  makeFixedCells(0, 0);
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  if (previous.isValid()) emit LeaveCell(previous.row(), previous.column());
  if (current.isValid()) {
    emit RowColChange();
    emit EnterCell();
  }
}

// The cursor never lands on a fixed cell.
QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  if (!next.isValid() || !isFixed(next.row(), next.column())) return next;
  const int row = qMax(next.row(), fixedRows_), col = qMax(next.column(), fixedCols_);
  return row < rowCount() && col < columnCount() ? model()->index(row, col) : currentIndex();
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  int keyCode = event->key();
  emit KeyDown(keyCode, event->modifiers());
  if (keyCode == 0) return event->accept();
  if (event->text().size() == 1) {
    int keyAscii = event->text().at(0).unicode();
    emit KeyPress(keyAscii);
    if (keyAscii == 0) return event->accept();
  }
  QTableWidget::keyPressEvent(event);
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  mouseRow_ = at.isValid() ? at.row() : -1;
  mouseCol_ = at.isValid() ? at.column() : -1;
  if (at.isValid() && isFixed(at.row(), at.column())) return event->accept();  // stays on its cell
  QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (afterDoubleClick_) {
    afterDoubleClick_ = false;  // one Click per double click, as before
    return;
  }
  emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (!at.isValid() || !isFixed(at.row(), at.column())) QTableWidget::mouseDoubleClickEvent(event);
  afterDoubleClick_ = true;
  if (event->button() == Qt::LeftButton) emit DblClick();
}

}  // namespace ui
