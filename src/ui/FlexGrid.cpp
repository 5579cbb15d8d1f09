#include "ui/FlexGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSharedData>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "ui/WindowPlacement.h"

namespace ui {
namespace {

constexpr int kFixedColumnPixels = 16;
constexpr int kFormatPadding = 8;  // cell margins around a FormatString text

// Fills the table without a signal per cell. Nothing is drawn while a
// fill runs: the view hears of the cells once (CellModel) and draws when
// control returns to the event loop, so drawing is not switched off and on
// again, which walked every part of the grid twice per fill.
class Batch {
 public:
  explicit Batch(QWidget* w) : blocker_(w) {}

 private:
  QSignalBlocker blocker_;
};

// A scroll bar that works its size out once, until its style or screen
// changes: the grid lays itself out at every change of shape, asking both
// bars their size each time, and the answer depends on nothing else.
class SizedScrollBar final : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;
  QSize sizeHint() const override {
    if (!hint_.isValid()) hint_ = QScrollBar::sizeHint();
    return hint_;
  }

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::StyleChange:
      case QEvent::Polish:
      case QEvent::FontChange:
      case QEvent::ScreenChangeInternal:
        hint_ = QSize();
        break;
      default:
        break;
    }
    return QScrollBar::event(e);
  }

 private:
  mutable QSize hint_;
};

Qt::Alignment formatAlignment(QChar c) {
  if (c == QLatin1Char('<')) return Qt::AlignLeft | Qt::AlignVCenter;
  if (c == QLatin1Char('^')) return Qt::AlignCenter;
  if (c == QLatin1Char('>')) return Qt::AlignRight | Qt::AlignVCenter;
  return {};
}

}  // namespace

// The grid's cells: a text each, and a look only for the few cells given
// colours, a font or an alignment of their own; the cells of a row coloured
// as one share one look until one of them is given its own. A fixed cell's
// look comes from the grid (its fixed rows and columns), so changing them
// restyles no cell. Changes to cells are told to the view once, over the range they
// touched, when control returns to the event loop: filling a list cell by
// cell costs no signal per cell.
class FlexGrid::CellModel final : public QAbstractTableModel {
 public:
  struct Look : QSharedData {
    QColor back;  // invalid: the grid's
    QColor fore;
    std::optional<QFont> font;
    std::optional<Qt::Alignment> alignment;  // none: the column's
    QHash<int, QVariant> other;              // any other role an item was given
  };
  struct Cell {
    QString text;
    QExplicitlySharedDataPointer<Look> look;
  };
  using Row = std::vector<Cell>;

  explicit CellModel(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
  QVariant data(const QModelIndex& index, int role) const override {
    return index.isValid() ? cellData(index.row(), index.column(), role) : QVariant();
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid()) return false;
    setCellData(index.row(), index.column(), role, value);
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return grid_->isFixed(index.row(), index.column()) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }

  const Cell& cell(int row, int col) const { return rows_[size_t(row)][size_t(col)]; }
  // The cell's own look, to change: made if it has none, copied if it
  // shares one.
  Look& look(int row, int col) {
    QExplicitlySharedDataPointer<Look>& look = rows_[size_t(row)][size_t(col)].look;
    if (!look)
      look = new Look;
    else
      look.detach();
    return *look;
  }

  // The colours given (an empty optional leaves that colour) to the row's
  // cells from column `from` on, as cell by cell, with one look for the
  // cells that had none.
  void setRowColours(int row, int from, const std::optional<QColor>& fore, const std::optional<QColor>& back) {
    QExplicitlySharedDataPointer<Look> shared;
    for (int c = from; c < cols_; ++c) {
      if (!rows_[size_t(row)][size_t(c)].look) {
        if (!shared) {
          shared = new Look;
          if (fore) shared->fore = *fore;
          if (back) shared->back = *back;
        }
        rows_[size_t(row)][size_t(c)].look = shared;
        continue;
      }
      Look& own = look(row, c);
      if (fore) own.fore = *fore;
      if (back) own.back = *back;
    }
    changed(row, from, row, cols_ - 1);
  }
  void setText(int row, int col, const QString& text) {
    rows_[size_t(row)][size_t(col)].text = text;
    changed(row, col, row, col);
  }

  QVariant cellData(int row, int col, int role) const {
    const Cell& c = cell(row, col);
    const Look* look = c.look.data();
    const bool fixed = grid_->isFixed(row, col);
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return c.text;
      case Qt::BackgroundRole:
        if (look && look->back.isValid()) return QBrush(look->back);
        return fixed ? QVariant(grid_->palette().brush(QPalette::Button)) : QVariant();
      case Qt::ForegroundRole:
        if (look && look->fore.isValid()) return QBrush(look->fore);
        return fixed ? QVariant(grid_->palette().brush(QPalette::ButtonText)) : QVariant();
      case Qt::FontRole:
        return look && look->font ? QVariant(*look->font) : QVariant();
      case Qt::TextAlignmentRole:
        if (look && look->alignment) return look->alignment->toInt();
        if (!fixed && grid_->alignments_.contains(col)) return grid_->alignments_.value(col).toInt();
        return {};
      default:
        return look ? look->other.value(role) : QVariant();
    }
  }

  void setCellData(int row, int col, int role, const QVariant& value) {
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        rows_[size_t(row)][size_t(col)].text = value.toString();
        break;
      case Qt::BackgroundRole:
        look(row, col).back = colourOf(value);
        break;
      case Qt::ForegroundRole:
        look(row, col).fore = colourOf(value);
        break;
      case Qt::FontRole:
        look(row, col).font = value.isValid() ? std::optional<QFont>(value.value<QFont>()) : std::nullopt;
        break;
      case Qt::TextAlignmentRole:
        look(row, col).alignment =
            value.isValid() ? std::optional<Qt::Alignment>(Qt::Alignment(value.toInt())) : std::nullopt;
        break;
      default:
        if (value.isValid())
          look(row, col).other.insert(role, value);
        else
          look(row, col).other.remove(role);
    }
    changed(row, col, row, col);
  }

  void setRowCount(int rows) {
    const int before = int(rows_.size());
    if (rows == before) return;
    flush();
    if (rows > before) {
      beginInsertRows({}, before, rows - 1);
      rows_.resize(size_t(rows));
      for (size_t r = size_t(before); r < rows_.size(); ++r) rows_[r].resize(size_t(cols_));
      endInsertRows();
    } else {
      beginRemoveRows({}, rows, before - 1);
      rows_.resize(size_t(rows));
      endRemoveRows();
    }
  }

  void setColumnCount(int cols) {
    const int before = cols_;
    if (cols == before) return;
    flush();
    if (cols > before)
      beginInsertColumns({}, before, cols - 1);
    else
      beginRemoveColumns({}, cols, before - 1);
    cols_ = cols;
    for (Row& row : rows_) row.resize(size_t(cols));
    if (cols > before)
      endInsertColumns();
    else
      endRemoveColumns();
  }

  // Rows already filled, as many cells each as the grid has columns.
  using QAbstractItemModel::insertRows;  // the view's, beside this one
  void insertRows(int at, std::vector<Row> rows) {
    if (rows.empty()) return;
    flush();
    beginInsertRows({}, at, at + int(rows.size()) - 1);
    rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
  }
  Row newRow() const { return Row(size_t(cols_)); }

  // The grid's rows given anew, `rows` of them, each filled by fill(row,
  // cells) from empty cells: the rows already there are rewritten where
  // they stand and only the difference is removed or inserted, so that a
  // list bound again costs the view no row removed and added back. The view
  // hears of the rewritten cells once.
  template <class Fill>
  void refill(int rows, const Fill& fill) {
    flush();
    if (rows < int(rows_.size())) setRowCount(rows);
    const int kept = int(rows_.size());
    for (int r = 0; r < kept; ++r) {
      for (Cell& c : rows_[size_t(r)]) {
        c.text.clear();
        c.look.reset();
      }
      fill(r, rows_[size_t(r)]);
    }
    changed(0, 0, kept - 1, cols_ - 1);
    if (rows > kept) {
      std::vector<Row> added(size_t(rows - kept));
      for (int r = kept; r < rows; ++r) {
        Row& row = added[size_t(r - kept)];
        row = newRow();
        fill(r, row);
      }
      insertRows(kept, std::move(added));  // tells of the rewritten cells first
    }
    flush();
  }

  void removeRow(int row) {
    flush();
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
  }

  // Every cell loses its text and its look; the shape stays.
  void clear() {
    beginResetModel();
    dirty_ = QRect();
    for (Row& row : rows_)
      for (Cell& c : row) c = Cell();
    endResetModel();
  }

  // Every cell loses its text and its look, told to the view as a change
  // of their data: the shape stays, and so does what the view keeps.
  void clearCells() {
    for (Row& row : rows_)
      for (Cell& c : row) c = Cell();
    changedAll();
  }

  // The cells of the first rows and columns lose their colours.
  void dropColours(int rows, int cols) {
    for (int r = 0; r < int(rows_.size()); ++r)
      for (int c = 0; c < cols_; ++c)
        if (const Look* had = rows_[size_t(r)][size_t(c)].look.data();
            had && (had->back.isValid() || had->fore.isValid()) && (r < rows || c < cols)) {
          Look& own = look(r, c);
          own.back = own.fore = QColor();
        }
    changedAll();
  }

  // A column's own alignment replaces its cells' from row `from` on.
  void dropAlignments(int col, int from) {
    for (int r = from; r < int(rows_.size()); ++r)
      if (const Look* had = rows_[size_t(r)][size_t(col)].look.data(); had && had->alignment)
        look(r, col).alignment.reset();
    changed(from, col, int(rows_.size()) - 1, col);
  }

  void changed(int top, int left, int bottom, int right) {
    if (top > bottom || left > right) return;
    const QRect range(QPoint(left, top), QPoint(right, bottom));
    dirty_ = dirty_.isValid() ? dirty_.united(range) : range;
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          posted_ = false;
          flush();
        },
        Qt::QueuedConnection);
  }
  void changedAll() { changed(0, 0, int(rows_.size()) - 1, cols_ - 1); }

  // Tells the view of the cells changed since the last time.
  void flush() {
    const QRect range = dirty_.intersected(QRect(0, 0, cols_, int(rows_.size())));
    dirty_ = QRect();
    if (range.isValid()) emit dataChanged(index(range.top(), range.left()), index(range.bottom(), range.right()));
  }

 private:
  static QColor colourOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QBrush>()) {
      const QBrush brush = value.value<QBrush>();
      return brush.style() == Qt::NoBrush ? QColor() : brush.color();
    }
    return value.isValid() ? value.value<QColor>() : QColor();
  }

  FlexGrid* grid_;
  std::vector<Row> rows_;
  int cols_ = 0;
  QRect dirty_;  // the cells changed that the view has not been told of
  bool posted_ = false;
};

// An item standing in for one cell, for the table calls the windows make.
class FlexGrid::CellItem final : public QTableWidgetItem {
 public:
  CellItem(FlexGrid& grid, int row, int col) : grid_(grid), row_(row), col_(col) {}
  QVariant data(int role) const override { return grid_.cells_->cellData(row_, col_, role); }
  void setData(int role, const QVariant& value) override { grid_.cells_->setCellData(row_, col_, role, value); }

  FlexGrid& grid_;
  int row_;
  int col_;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), cells_(new CellModel(this)) {
  setModel(cells_);
  setVerticalScrollBar(new SizedScrollBar(Qt::Vertical));
  setHorizontalScrollBar(new SizedScrollBar(Qt::Horizontal));
  // The view connects its own bars only when it is made.
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &FlexGrid::verticalScrollbarAction);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::verticalScrollbarValueChanged);
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &FlexGrid::horizontalScrollbarAction);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::horizontalScrollbarValueChanged);
  connect(cells_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { itemsMoved(Qt::Vertical, first, last - first + 1); });
  connect(cells_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) { itemsMoved(Qt::Vertical, first, first - last - 1); });
  connect(cells_, &QAbstractItemModel::columnsInserted, this,
          [this](const QModelIndex&, int first, int last) { itemsMoved(Qt::Horizontal, first, last - first + 1); });
  connect(cells_, &QAbstractItemModel::columnsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) { itemsMoved(Qt::Horizontal, first, first - last - 1); });
  connect(cells_, &QAbstractItemModel::modelReset, this, &FlexGrid::dropItems);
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

  // The heading band is made when the rows first scroll under it (see
  // placeBand): a grid that is never scrolled shows its own fixed rows in
  // place and costs no second view.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int col, int, int size) { bandColumnResized(col, size); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
    if (row >= fixedRows_) return;
    if (band_ && row < band_->model()->rowCount()) band_->setRowHeight(row, size);
    placeBand();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!band_ && value > 0) placeBand();
  });
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(cells_, signal, this, &FlexGrid::placeBand);
  connect(cells_, &QAbstractItemModel::modelReset, this, &FlexGrid::placeBand);

  setRows(2);
  setCols(2);
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::Rows() const {
  return cells_->rowCount();
}

int FlexGrid::Cols() const {
  return cells_->columnCount();
}

void FlexGrid::setRows(int rows) {
  cells_->setRowCount(qMax(0, rows));
}

void FlexGrid::setCols(int cols) {
  cells_->setColumnCount(qMax(0, cols));
}

void FlexGrid::setFixedRows(int rows) {
  const int before = fixedRows_;
  fixedRows_ = qMax(0, rows);
  restyleBand(qMax(rows, before), 0);
  // The band is as high as the fixed rows: laid out again only when they change.
  if (fixedRows_ != before) updateGeometries();
}

void FlexGrid::setFixedCols(int cols) {
  const int band = qMax(cols, fixedCols_);
  fixedCols_ = qMax(0, cols);
  restyleBand(0, band);
}

void FlexGrid::checkCell(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) throw std::out_of_range("Subscript out of range");
}

QString FlexGrid::TextMatrix(int row, int col) const {
  checkCell(row, col);
  return cells_->cell(row, col).text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  checkCell(row, col);
  cells_->setText(row, col, text);
}

int FlexGrid::Row() const {
  const int r = currentRow();
  return r >= 0 ? r : qMax(0, qMin(fixedRows_, Rows() - 1));
}

int FlexGrid::Col() const {
  const int c = currentColumn();
  return c >= 0 ? c : qMax(0, qMin(fixedCols_, Cols() - 1));
}

void FlexGrid::setRow(int row) {
  checkCell(row, Col());
  setCurrentCell(row, Col());
}

void FlexGrid::setCol(int col) {
  checkCell(Row(), col);
  setCurrentCell(Row(), col);
}

void FlexGrid::setCurrentCell(int row, int col) {
  const QModelIndex at = cells_->index(row, col);
  // The cell already current, selected as setting it selects it, is left
  // as it is: setting it again changes nothing and raises no event, but
  // goes through the selection again.
  if (at.isValid() && at == currentIndex() && selectedAsCurrent(at)) return;
  setCurrentIndex(at);
}

// Whether the selection is what making `at` current in one selection
// would leave: that cell, or its row or column, alone.
bool FlexGrid::selectedAsCurrent(const QModelIndex& at) const {
  if (selectionMode() != SingleSelection) return false;
  const QItemSelectionModel::SelectionFlags command = selectionCommand(at, nullptr);
  if (command !=
      (QItemSelectionModel::ClearAndSelect | (command & (QItemSelectionModel::Rows | QItemSelectionModel::Columns))))
    return false;
  QModelIndex first = at, last = at;
  if (command & QItemSelectionModel::Rows) {
    first = cells_->index(at.row(), 0);
    last = cells_->index(at.row(), Cols() - 1);
  } else if (command & QItemSelectionModel::Columns) {
    first = cells_->index(0, at.column());
    last = cells_->index(Rows() - 1, at.column());
  }
  const QItemSelection selected = selectionModel()->selection();
  return selected.size() == 1 && selected.front().topLeft() == first && selected.front().bottomRight() == last;
}

QTableWidgetItem* FlexGrid::item(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return nullptr;
  std::unique_ptr<CellItem>& it = items_[{row, col}];
  if (!it) it = std::make_unique<CellItem>(const_cast<FlexGrid&>(*this), row, col);
  it->setFlags(cells_->flags(cells_->index(row, col)));  // whether the cell is fixed now
  return it.get();
}

QModelIndex FlexGrid::indexOf(const QTableWidgetItem* item) const {
  const auto* it = dynamic_cast<const CellItem*>(item);
  return it && &it->grid_ == this ? cells_->index(it->row_, it->col_) : QModelIndex();
}

QRect FlexGrid::visualItemRect(const QTableWidgetItem* item) const {
  const QModelIndex at = indexOf(item);
  return at.isValid() ? visualRect(at) : QRect();
}

void FlexGrid::scrollToItem(const QTableWidgetItem* item, ScrollHint hint) {
  if (const QModelIndex at = indexOf(item); at.isValid()) scrollTo(at, hint);
}

int FlexGrid::ShownRowAt(int y) const {
  if (y >= 0 && y < shownBandHeight()) return fixedRowAt(y);
  return rowAt(y);
}

int FlexGrid::bandHeight() const {
  int height = 0;
  for (int r = 0; r < qMin(fixedRows_, Rows()); ++r) height += rowHeight(r);
  return height;
}

int FlexGrid::shownBandHeight() const {
  return qMax(0, qMin(bandHeight(), viewport()->height()));
}

// The fixed row at y of the band, as they lie unscrolled (a hidden row is
// 0 high); -1 below them.
int FlexGrid::fixedRowAt(int y) const {
  for (int r = 0; r < qMin(fixedRows_, Rows()); ++r) {
    y -= rowHeight(r);
    if (y < 0) return r;
  }
  return -1;
}

QRect FlexGrid::scrolledArea() const {
  QRect area = viewport()->rect();
  if (const int band = shownBandHeight(); band > 0) area.setTop(band);
  return area;
}

// Over the top of the viewport, as high as the fixed rows (no higher than
// the viewport), scrolled sideways with the grid. Made the first time the
// rows scroll under it, or a fixed cell is current (the band shows no
// current cell): until then the grid's own fixed rows are where the band
// would show them, as they would look in it.
void FlexGrid::placeBand() {
  const int height = shownBandHeight();
  if (!band_) {
    const bool fixedCurrent = currentIndex().isValid() && currentIndex().row() < fixedRows_;
    if (height <= 0 || (verticalScrollBar()->value() <= 0 && !fixedCurrent)) return;
    makeBand();
  }
  if (height <= 0) {
    band_->hide();
    return;
  }
  band_->setGeometry(QRect(viewport()->geometry().topLeft(), QSize(viewport()->width(), height)));
  band_->horizontalScrollBar()->setRange(horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
  band_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  band_->show();
  band_->raise();
}

// The band shows the same cells, looks as the grid does and takes nothing:
// no focus, no selection, and clicks fall through to the grid under it,
// which knows the fixed cells are there (indexAt).
void FlexGrid::makeBand() {
  band_ = new QTableView(this);
  band_->setObjectName(QStringLiteral("fixedRows"));
  band_->setModel(cells_);
  band_->horizontalHeader()->hide();
  band_->verticalHeader()->hide();
  band_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  band_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  band_->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
  band_->horizontalHeader()->setMinimumSectionSize(1);
  band_->verticalHeader()->setMinimumSectionSize(1);
  band_->setFrameShape(QFrame::NoFrame);
  band_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  band_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  band_->setSelectionMode(NoSelection);
  band_->setEditTriggers(NoEditTriggers);
  band_->setFocusPolicy(Qt::NoFocus);
  band_->setWordWrap(false);
  band_->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, band_->horizontalScrollBar(), &QScrollBar::setRange);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, band_->horizontalScrollBar(), &QScrollBar::setValue);
  syncBand();
}

// The band's columns and rows as the grid's.
void FlexGrid::syncBand() {
  for (int c = 0; c < Cols(); ++c) bandColumnResized(c, isColumnHidden(c) ? 0 : columnWidth(c));
  for (int r = 0; r < qMin(fixedRows_, Rows()); ++r) {
    band_->setRowHidden(r, isRowHidden(r));
    band_->setRowHeight(r, rowHeight(r));
  }
  band_->setHorizontalScrollMode(horizontalScrollMode());
}

// A hidden column is a column of width 0 to the header.
void FlexGrid::bandColumnResized(int col, int newSize) {
  if (!band_ || col >= band_->model()->columnCount()) return;
  band_->setColumnHidden(col, newSize == 0);
  if (newSize > 0) band_->setColumnWidth(col, newSize);
}

void FlexGrid::updateGeometries() {
  if (resetting_) return;  // resetToNew lays the view out once, at its end
  QTableView::updateGeometries();
  if (band_) syncBand();
  placeBand();
}

QRect FlexGrid::visualRect(const QModelIndex& index) const {
  QRect rect = QTableView::visualRect(index);
  if (!index.isValid() || index.row() >= fixedRows_ || shownBandHeight() <= 0) return rect;
  rect.moveTop(verticalHeader()->sectionPosition(index.row()));
  return rect;
}

QModelIndex FlexGrid::indexAt(const QPoint& point) const {
  if (point.y() >= 0 && point.y() < shownBandHeight()) {
    const int row = fixedRowAt(point.y());
    const int col = columnAt(point.x());
    if (row >= 0 && row < fixedRows_ && col >= 0) return cells_->index(row, col);
  }
  return QTableView::indexAt(point);
}

// The rows above it fill the band: its top is the band's bottom.
void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableView::scrollTo(index, hint);
  const int band = shownBandHeight();
  if (!index.isValid() || index.row() < fixedRows_ || band <= 0) return;
  const int top = rowViewportPosition(index.row());
  if (top >= band) return;
  QScrollBar* bar = verticalScrollBar();
  if (verticalScrollMode() == ScrollPerPixel) {
    bar->setValue(bar->value() - (band - top));
    return;
  }
  int first = index.row();
  for (int above = 0; first > 0 && above < band;) above += rowHeight(--first);
  bar->setValue(qMin(bar->value(), first));
}

void FlexGrid::itemsMoved(Qt::Orientation along, int first, int count) {
  if (items_.empty()) return;
  std::map<std::pair<int, int>, std::unique_ptr<CellItem>> moved;
  for (auto& [at, it] : items_) {
    int& line = along == Qt::Vertical ? it->row_ : it->col_;
    if (line < first) {
      moved.emplace(at, std::move(it));
      continue;
    }
    if (count < 0 && line < first - count) continue;  // its row or column goes: so does the item
    line += count;
    moved.emplace(std::pair(it->row_, it->col_), std::move(it));
  }
  items_ = std::move(moved);
}

void FlexGrid::dropItems() {
  items_.clear();
}

int FlexGrid::ColWidth(int col) const {
  checkCell(0, col);
  return isColumnHidden(col) ? 0 : columnWidth(col) * kTwipsPerPixel;
}

void FlexGrid::setColWidth(int col, int twips) {
  if (col == -1) {
    for (int c = 0; c < Cols(); ++c) setColWidth(c, twips);
    return;
  }
  if (col < 0 || col >= Cols()) throw std::out_of_range("Subscript out of range");
  // Set only where it changes: a list laid out again mostly gives the widths it had.
  const bool hide = twips == 0;
  if (isColumnHidden(col) != hide) setColumnHidden(col, hide);
  if (hide) return;
  const int pixels = columnPixels(twips);
  if (columnWidth(col) != pixels) setColumnWidth(col, pixels);
}

int FlexGrid::columnPixels(int twips) const {
  return twips < 0 ? horizontalHeader()->defaultSectionSize() : qMax(1, (twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

int FlexGrid::textMargin() const {
  // The cell's text margins and the grid line, as the item delegate draws them.
  return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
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

// Whether two texts differ at most in their digits (any digit for any,
// when the digits are tabular).
bool sameShape(const QString& a, const QString& b, bool tabular) {
  if (a.size() != b.size()) return false;
  const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && !(tabular && digit(a[i]) && digit(b[i]))) return false;
  return true;
}

}  // namespace

// Every row of a long list counts, but a text is measured once, and with
// tabular digits so is every text of the same shape. A list's rows mostly
// repeat the shape of the row before (dates, times, readings): that row's
// width is taken without making the shape's key.
int FlexGrid::neededWidth(int col) const {
  checkCell(0, col);
  return neededWidths({col}).front();
}

namespace {

// A text as its width is kept: with tabular digits, every digit counts as
// a zero. Looked up as it stands, so that a lookup builds no key.
struct Shape {
  QStringView text;
  bool tabular;
  char16_t at(qsizetype i) const {
    const char16_t c = text[i].unicode();
    return tabular && c >= u'1' && c <= u'9' ? u'0' : c;
  }
};

// The keys are shapes already (digits zeroed where the font's are tabular),
// so a key and a text of its shape hash and compare alike.
struct ShapeHash {
  using is_transparent = void;
  bool tabular = false;
  size_t operator()(const Shape& s) const {
    size_t h = 14695981039346656037ull;  // FNV-1a over the UTF-16 units
    for (qsizetype i = 0; i < s.text.size(); ++i) h = (h ^ s.at(i)) * 1099511628211ull;
    return h;
  }
  size_t operator()(const QString& key) const { return (*this)(Shape{key, tabular}); }
};
struct ShapeEqual {
  using is_transparent = void;
  static bool same(const QString& key, const Shape& s) {
    if (key.size() != s.text.size()) return false;
    for (qsizetype i = 0; i < key.size(); ++i)
      if (key[i].unicode() != s.at(i)) return false;
    return true;
  }
  bool operator()(const QString& a, const QString& b) const { return a == b; }
  bool operator()(const QString& key, const Shape& s) const { return same(key, s); }
  bool operator()(const Shape& s, const QString& key) const { return same(key, s); }
};

// Texts measured in one font, kept across fills and fits and grids: a list
// refilled with the same names, dates and amounts measures none again. A
// text's width depends on its font alone (measured for no device). The
// grids live on the one thread of the windows.
struct MeasuredTexts {
  MeasuredTexts(const QFont& f, bool tabular)
      : font(f), tabularDigits(tabular), advances(0, ShapeHash{tabular}, ShapeEqual{}) {}
  QFont font;
  bool tabularDigits = false;
  std::unordered_map<QString, int, ShapeHash, ShapeEqual> advances;  // by the text's shape
};

MeasuredTexts& measuredIn(const QFont& font) {
  constexpr size_t kFonts = 4;                                 // the grids' few fonts
  constexpr qsizetype kTexts = 8192;                           // a long list of names may pass it
  static auto* const kept = new std::vector<MeasuredTexts>();  // never freed: no font outlives the application
  for (MeasuredTexts& m : *kept)
    if (m.font == font) {
      if (m.advances.size() > size_t(kTexts)) m.advances.clear();
      return m;
    }
  if (kept->size() >= kFonts) kept->erase(kept->begin());
  kept->emplace_back(font, hasTabularDigits(QFontMetricsF(font)));
  return kept->back();
}

int advanceOf(MeasuredTexts& measured, const QString& text) {
  const Shape shape{text, measured.tabularDigits};
  if (const auto found = measured.advances.find(shape); found != measured.advances.end()) return found->second;
  // Measured once, as its shape: the text with its digits as zeros where
  // the font's digits are all as wide.
  QString key(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) key[i] = QChar(shape.at(i));
  const int advance = QFontMetrics(measured.font).horizontalAdvance(key);
  measured.advances.emplace(std::move(key), advance);
  return advance;
}

}  // namespace

int FlexGrid::cellWidth(int row, int col) const {
  const int margin = textMargin();
  const CellModel::Cell& c = cells_->cell(row, col);
  if (c.text.isEmpty()) return margin;
  const QFont f = c.look && c.look->font ? *c.look->font : font();
  return advanceOf(measuredIn(f), c.text) + margin;
}

// The columns are measured in one pass over the rows, as the cells lie.
QList<int> FlexGrid::neededWidths(const QList<int>& cols) const {
  const int margin = textMargin();
  const QFont gridFont = font();
  MeasuredTexts* measured = &measuredIn(gridFont);
  const bool tabular = measured->tabularDigits;
  std::vector<QString> last(size_t(cols.size()));  // each column's text measured last
  QList<int> widest(cols.size(), margin);
  for (int r = 0; r < Rows(); ++r)
    for (qsizetype i = 0; i < cols.size(); ++i) {
      const CellModel::Cell& c = cells_->cell(r, cols[i]);
      if (c.look && c.look->font && *c.look->font != gridFont) {
        widest[i] = qMax(widest[i], cellWidth(r, cols[i]));
        measured = &measuredIn(gridFont);  // another font's measures may have moved the grid's
        continue;
      }
      if (c.text.isEmpty()) continue;
      QString& before = last[size_t(i)];
      if (sameShape(c.text, before, tabular)) continue;  // as wide as the last, already counted
      widest[i] = qMax(widest[i], advanceOf(*measured, c.text) + margin);
      before = c.text;
    }
  return widest;
}

void FlexGrid::fitColumns() {
  fitColumns(0, Cols() - 1);
}

void FlexGrid::fitColumns(const QList<int>& widthsTwips) {
  QList<int> shown, given;
  shown.reserve(Cols());
  given.reserve(Cols());
  for (int c = 0; c < Cols(); ++c) {
    const int twips = c < widthsTwips.size() ? widthsTwips[c] : 0;
    if (twips == 0) {
      if (!isColumnHidden(c)) setColumnHidden(c, true);
      continue;
    }
    shown.append(c);
    given.append(columnPixels(twips));
  }
  const QList<int> needed = neededWidths(shown);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (isColumnHidden(shown[i])) setColumnHidden(shown[i], false);
    const int width = qMax(given[i], needed[i]);
    if (columnWidth(shown[i]) != width) setColumnWidth(shown[i], width);
  }
}

void FlexGrid::fitColumns(int first, int last) {
  QList<int> shown;
  for (int c = qMax(first, 0); c <= qMin(last, Cols() - 1); ++c)
    if (!isColumnHidden(c)) shown.append(c);
  const QList<int> needed = neededWidths(shown);
  for (qsizetype i = 0; i < shown.size(); ++i)
    if (columnWidth(shown[i]) < needed[i]) setColumnWidth(shown[i], needed[i]);
}

Qt::Alignment FlexGrid::ColAlignment(int col) const {
  return alignments_.value(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  alignments_[col] = alignment;
  if (col < 0 || col >= Cols()) return;
  cells_->dropAlignments(col, fixedRows_);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  checkCell(row, col);
  const CellModel::Look* look = cells_->cell(row, col).look.data();
  if (look && look->back.isValid()) return look->back;
  return palette().color(isFixed(row, col) ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
  checkCell(row, col);
  cells_->look(row, col).back = color;
  cells_->changed(row, col, row, col);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
  checkCell(row, col);
  const CellModel::Look* look = cells_->cell(row, col).look.data();
  if (look && look->fore.isValid()) return look->fore;
  return palette().color(isFixed(row, col) ? QPalette::ButtonText : QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
  checkCell(row, col);
  cells_->look(row, col).fore = color;
  cells_->changed(row, col, row, col);
}

void FlexGrid::setRowBackColor(int row, const QColor& color) {
  checkCell(row, 0);
  cells_->setRowColours(row, fixedCols_, std::nullopt, color);
}

void FlexGrid::setRowColors(int row, const QColor& fore, const QColor& back) {
  checkCell(row, 0);
  cells_->setRowColours(row, fixedCols_, fore, back);
}

void FlexGrid::Clear() {
  Batch batch(this);
  cells_->clear();
}

void FlexGrid::resetToNew() {
  selectionModel()->clear();
  // Straight to two rows and columns, not through none: each change of
  // shape lays the view out again. The header forgets the lines removed;
  // the two kept take the default size, shown, and their cells lose their
  // texts and looks. The view is laid out once, when the grid is as new,
  // not again at the change of columns on the way.
  resetting_ = true;
  setRows(2);
  setCols(2);
  dropItems();
  cells_->clearCells();
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
    for (int i = 0; i < header->count(); ++i) {
      if (header->isSectionHidden(i)) header->showSection(i);
      if (header->sectionSize(i) != header->defaultSectionSize())
        header->resizeSection(i, header->defaultSectionSize());
    }
  alignments_.clear();
  fixedRows_ = 1;
  fixedCols_ = 1;
  delete band_;
  band_ = nullptr;
  mouseRow_ = -1;
  mouseCol_ = -1;
  afterDoubleClick_ = false;
  selectionModel()->clear();
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  resetting_ = false;
  updateGeometries();
}

void FlexGrid::AddItem(const QString& tabSeparated, int index) {
  const int row = index < 0 || index > Rows() ? Rows() : index;
  const QStringList texts = tabSeparated.split(QLatin1Char('\t'));
  CellModel::Row cells = cells_->newRow();
  for (int c = 0; c < Cols() && c < texts.size(); ++c) cells[size_t(c)].text = texts[c];
  std::vector<CellModel::Row> rows;
  rows.push_back(std::move(cells));
  cells_->insertRows(row, std::move(rows));
}

void FlexGrid::RemoveItem(int row) {
  checkCell(row, 0);
  cells_->removeRow(row);
}

void FlexGrid::setFormatString(const QString& format) {
  const int semicolon = format.indexOf(QLatin1Char(';'));
  const QStringList columns = format.left(semicolon).split(QLatin1Char('|'));
  if (Rows() == 0) setRows(1);
  setCols(int(columns.size()));
  for (int c = 0; c < columns.size(); ++c) {
    QString text = columns[c];
    if (const Qt::Alignment a = formatAlignment(text.isEmpty() ? QChar() : text.front())) {
      setColAlignment(c, a);
      text.remove(0, 1);
    }
    setTextMatrix(0, c, text.trimmed());
    setColumnWidth(c, qMax(fontMetrics().horizontalAdvance(text) + kFormatPadding, cellWidth(0, c)));
  }
  if (semicolon < 0) return;
  const QStringList rows = format.mid(semicolon + 1).split(QLatin1Char('|'));
  if (Rows() < rows.size()) setRows(int(rows.size()));
  for (int r = 1; r < rows.size(); ++r) {
    setTextMatrix(r, 0, rows[r].trimmed());
    setColumnWidth(0, qMax(columnWidth(0), cellWidth(r, 0)));  // the row titles are never cut
  }
}

// A list bound again into a grid is written over the rows it has; what
// shows after is what binding into an emptied grid shows: the rows as
// inserted (no height or hiding of their own), no stand-in item, the first
// cell current (none with no record).
void FlexGrid::bindCells(const Cells& cells, const BindOptions& options) {
  const int first = options.leadingFixedColumn ? 1 : 0;
  const int fields = cells.fields();
  const int records = cells.records();
  const int currentCol = options.currentCol >= 0 ? options.currentCol : first;
  Batch batch(this);
  // As removing every row would: nothing current or selected, no item. A
  // current cell the rewritten rows keep where the first record's cell will
  // be stays current: clearing and setting it again changes nothing there,
  // but goes through the selection twice.
  const QModelIndex current = currentIndex();
  const bool stays = records > 0 && current.row() == 1 && current.column() == currentCol;
  if (!stays) {
    selectionModel()->clearCurrentIndex();
    clearSelection();
  }
  dropItems();
  const int kept = qMin(Rows(), records + 1);
  fixedRows_ = 1;
  fixedCols_ = first;
  setCols(fields + first);
  const QStringList* captions = options.captions ? &*options.captions : nullptr;
  cells_->refill(records + 1, [&](int r, CellModel::Row& row) {
    if (r == 0 && captions) {
      for (qsizetype c = 0; c < captions->size() && c < qsizetype(row.size()); ++c)
        row[size_t(c)].text = (*captions)[c];
      return;
    }
    if (r == 0) {
      for (int f = 0; f < fields; ++f) row[size_t(f + first)].text = cells.name(f);
      return;
    }
    for (int f = 0; f < fields; ++f) row[size_t(f + first)].text = cells.text(r - 1, f);
  });
  plainRows(kept);
  if (!captions) {
    if (options.leadingFixedColumn) setColumnWidth(0, kFixedColumnPixels);
    // A field name is never cut; the window sets wider columns as it needs.
    for (int c = first; c < fields + first; ++c)
      if (!isColumnHidden(c)) setColumnWidth(c, qMax(columnWidth(c), cellWidth(0, c)));
  }
  if (stays) {
    // Selected as setting it selects it, and the view brought to it as a
    // cell made current is (scrolled to it, or when shown).
    setCurrentCell(1, currentCol);
    QTableView::currentChanged(currentIndex(), currentIndex());
  } else if (records > 0) {
    setCurrentCell(1, currentCol);
  }
}

// The first rows shown at the default height, as rows newly inserted are.
void FlexGrid::plainRows(int rows) {
  QHeaderView& header = *verticalHeader();
  const int height = header.defaultSectionSize();
  const bool anyHidden = header.hiddenSectionCount() > 0;
  for (int r = 0; r < rows; ++r) {
    if (anyHidden && header.isSectionHidden(r)) header.showSection(r);
    if (header.sectionSize(r) != height) header.resizeSection(r, height);
  }
}

void FlexGrid::finishLoad(const QList<int>& widthsTwips, int firstColumn) {
  for (int i = 0; i < widthsTwips.size() && firstColumn + i < Cols(); ++i) setColWidth(firstColumn + i, widthsTwips[i]);
  fitGridToColumns(*this);
}

// After FixedRows or FixedCols changed: the cells of the first rows or
// columns take the look of what they are now, fixed or plain.
void FlexGrid::restyleBand(int rows, int cols) {
  cells_->dropColours(rows, cols);
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!band_ && current.isValid() && current.row() < fixedRows_) placeBand();
  if (previous.isValid()) emit LeaveCell(previous.row(), previous.column());
  if (current.isValid()) {
    emit RowColChange();
    emit EnterCell();
  }
}

// The cursor never lands on a fixed cell.
QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableView::moveCursor(action, modifiers);
  if (!next.isValid() || !isFixed(next.row(), next.column())) return next;
  const int row = qMax(next.row(), fixedRows_), col = qMax(next.column(), fixedCols_);
  return row < Rows() && col < Cols() ? cells_->index(row, col) : currentIndex();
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
  const int before = currentIndex().row();
  QTableView::keyPressEvent(event);
  if (currentIndex().isValid() && currentIndex().row() != before) emit RowChosen();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  mouseRow_ = at.isValid() ? at.row() : -1;
  mouseCol_ = at.isValid() ? at.column() : -1;
  if (at.isValid() && isFixed(at.row(), at.column())) return event->accept();  // stays on its cell
  QTableView::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (afterDoubleClick_) {
    afterDoubleClick_ = false;  // one Click per double click, as before
    return;
  }
  emit Click();
  if (currentIndex().isValid()) emit RowChosen();  // a click on the heading with no row current chooses none
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (!at.isValid() || !isFixed(at.row(), at.column())) QTableView::mouseDoubleClickEvent(event);
  afterDoubleClick_ = true;
  if (event->button() == Qt::LeftButton) emit DblClick();
}

}  // namespace ui
