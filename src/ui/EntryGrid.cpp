#include "ui/EntryGrid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/Twips.h"

namespace ui {
namespace {

// The editor sits this far inside its cell and is this much narrower, as
// the windows were designed.
constexpr int kEditorInsetTwips = 25;
constexpr int kEditorNarrowerTwips = 20;
// More exempt slots than any window uses.
constexpr int kExemptSlots = 10;

}  // namespace

EntryGrid::EntryGrid(FlexGrid& grid, QLineEdit& editor, QLabel& hint, EntryGridConfig config)
    : QObject(&grid), grid_(grid), editor_(editor), hint_(hint), config_(std::move(config)), exempt_(kExemptSlots, 0) {
  connectGuarded(&grid_, &FlexGrid::EnterCell, this, [this] {
    if (!quiet_) EnterCell();
  });
  connectGuarded(&grid_, &FlexGrid::LeaveCell, this, &EntryGrid::cellLeft);
  connect(&grid_, &FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_F3) return;
    keyCode = 0;
    guarded([this] { deleteKey(); });
  });
  connect(&grid_, &FlexGrid::KeyPress, this, [](int& keyAscii) {
    if (keyAscii == '\'') keyAscii = 0;
  });
  // Only the nurse's scrolling counts: the grid scrolls by itself to show a
  // cell made current.
  for (QScrollBar* bar : {grid_.verticalScrollBar(), grid_.horizontalScrollBar()}) {
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar](int) { userScroll_ = bar->sliderPosition() != bar->value(); });
    connectGuarded(bar, &QAbstractSlider::valueChanged, this, [this] {
      if (!std::exchange(userScroll_, false)) return;
      scrolled();
    });
  }
  editor_.installEventFilter(this);
  // The window's layout may move the grid after the editor was placed (a
  // window maximised once it opens): the editor goes with its cell.
  grid_.installEventFilter(this);
  // A window takes its controls down in any order: once the editor or the
  // hint is gone, no event may reach them through the grid.
  connect(&editor_, &QObject::destroyed, this, &EntryGrid::detach);
  connect(&hint_, &QObject::destroyed, this, &EntryGrid::detach);
}

void EntryGrid::deleteKey() {
  if (config_.deleteKey)
    config_.deleteKey(grid_.Row());
  else
    DeleteRow(grid_.Row());
}

void EntryGrid::detach() {
  if (std::exchange(detached_, true)) return;  // the other control went first
  for (QObject* sender : {static_cast<QObject*>(&grid_), static_cast<QObject*>(grid_.verticalScrollBar()),
                          static_cast<QObject*>(grid_.horizontalScrollBar())})
    sender->disconnect(this);
  editor_.removeEventFilter(this);
  grid_.removeEventFilter(this);
}

int EntryGrid::LastRow() const {
  return grid_.Rows() - 1;
}

int EntryGrid::maxLength(int col) const {
  const int length = col >= 0 && col < config_.columns.size() ? config_.columns[col].maxLength : 0;
  return length > 0 ? length : 32767;  // the editor's own "no limit"
}

void EntryGrid::numberRow(int row, int number) {
  grid_.setTextMatrix(row, 0, config_.numberPrefix + QString::number(number));
}

void EntryGrid::FormatEntryGrid() {
  {
    QScopedValueRollback quiet(quiet_, true);
    editor_.hide();
    editor_.clear();
    grid_.Clear();
    grid_.setRows(1);
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    grid_.setFormatString(config_.formatString);
    grid_.setCols(config_.cols);
    grid_.setRows(2);
    if (config_.widths) config_.widths(grid_);
    counter_ = 1;
    numberRow(1, counter_);
    grid_.setCurrentCell(1, 1);
  }
  editor_.setMaxLength(maxLength(1));
  PutTextBox(1, 1);
}

bool EntryGrid::ExcemptCol(int col) const {
  if (config_.exemptLifted && config_.exemptLifted(grid_, grid_.Row())) return false;
  const int consulted = std::min(config_.exemptSlots, int(exempt_.size()));
  for (int i = 0; i < consulted; ++i)
    if (exempt_[i] == col) return true;
  return false;
}

void EntryGrid::setExemptSlot(int slot, int col) {
  if (slot < 0) return;
  if (slot >= exempt_.size()) exempt_.resize(slot + 1, 0);
  exempt_[slot] = col;
}

QPoint EntryGrid::editorPosition(int row, int col) const {
  // The cells start inside the grid's frame (its headers are hidden); the
  // frame is known before the grid is first shown, the viewport's place not.
  const QPoint cell =
      grid_.visualRect(grid_.model()->index(row, col)).topLeft() + QPoint(grid_.frameWidth(), grid_.frameWidth());
  const QPoint at =
      editor_.parentWidget() ? editor_.parentWidget()->mapFromGlobal(grid_.mapToGlobal(cell)) : grid_.mapToGlobal(cell);
  const int inset = twipsToPixels(kEditorInsetTwips);
  return at + QPoint(inset, inset);
}

void EntryGrid::PutTextBox(int col, int row) {
  const QString text = grid_.TextMatrix(row, col);
  // A column too narrow to show the editor (hidden, or a sliver carrying
  // data) is passed over as an exempt one is.
  const int width = twipsToPixels(grid_.ColWidth(col) - kEditorNarrowerTwips);
  const bool editable = !ExcemptCol(col) || (config_.exemptEditable && config_.exemptEditable(grid_, col, row));
  if (editable && width > 0) {
    for (const EntryGuard& guard : config_.guards)
      if (col > guard.beyond) {
        const QString held = grid_.TextMatrix(row, guard.empty);
        if ((config_.guardTrims ? held.trimmed() : held).isEmpty()) return;
      }
    if (config_.clearHintFirst) hint_.clear();
    if (col < config_.columns.size() && !config_.columns[col].hint.isEmpty()) hint_.setText(config_.columns[col].hint);
    editor_.setGeometry(QRect(editorPosition(row, col), QSize(width, grid_.rowHeight(row))));
    placed_ = {col, row};
    editor_.raise();
    editor_.show();
  }
  if (config_.putTakesText && editor_.text() != text) editor_.setText(text);
}

void EntryGrid::EnterCell() {
  const int row = grid_.Row(), col = grid_.Col();
  if (row < grid_.FixedRows() || row >= grid_.Rows()) return;
  if (config_.rowEnterable && !config_.rowEnterable(grid_, row)) return;
  if (config_.refillExempt) config_.refillExempt(*this, row);
  if (col >= config_.columns.size()) return;
  editor_.setMaxLength(maxLength(col));
  editor_.setText(grid_.TextMatrix(row, col));
  PutTextBox(col, row);
  editor_.selectAll();
  if (editor_.isVisible()) editor_.setFocus();
}

void EntryGrid::cellLeft(int row, int col) {
  if (quiet_) return;
  editor_.hide();
  editor_.clear();
  if (col < config_.leaveAddsRowBelow && row >= 1 && row < grid_.Rows() && hasRoom() && CompleteRow(row)) AddRow(row);
}

bool EntryGrid::hasRoom() const {
  return !config_.roomForRow || config_.roomForRow(grid_);
}

bool EntryGrid::CompleteRow(int row) const {
  return config_.completeRow && config_.completeRow(grid_, row);
}

void EntryGrid::AddRow(int row) {
  const bool ready = grid_.Rows() > 2 ? CompleteRow(LastRow()) && CompleteRow(row) : CompleteRow(row);
  if (!ready) return;
  grid_.setRows(grid_.Rows() + 1);
  const int added = LastRow();
  numberRow(added, config_.numbering == EntryGridConfig::Numbering::Counter ? ++counter_ : added);
}

void EntryGrid::RemoveItemRow(int row) {
  grid_.RemoveItem(row);
  if (config_.numbering == EntryGridConfig::Numbering::Counter) --counter_;
}

void EntryGrid::RemoveRow(int row) {
  if (row < 1 || row > LastRow()) return;
  QScopedValueRollback quiet(quiet_, true);
  RemoveItemRow(row);
}

void EntryGrid::RemoveOrBlankRow(int row) {
  if (row < 1 || row > LastRow()) return;
  if (LastRow() > 1) {
    RemoveRow(row);
    editor_.setText(grid_.TextMatrix(grid_.Row(), grid_.Col()));
  } else {
    editor_.clear();
    for (int c = 1; c < grid_.Cols(); ++c) grid_.setTextMatrix(row, c, QString());
  }
  editor_.hide();
}

void EntryGrid::DeleteRow(int row) {
  if (row < 1 || row > LastRow()) return;
  if (config_.rowDeleting) config_.rowDeleting(grid_, row);
  {
    QScopedValueRollback quiet(quiet_, true);
    if (row == 1) {
      const int last = grid_.Cols() - 1;
      const int to = config_.firstRowBlankTo < 0 ? last : std::min(config_.firstRowBlankTo, last);
      for (int c = config_.firstRowBlankFrom; c <= to; ++c) grid_.setTextMatrix(1, c, QString());
    } else {
      RemoveItemRow(row);
    }
    // The editor goes to the last row: the current cell goes with it, so
    // that Enter confirms into the row the nurse sees it on.
    grid_.setCurrentCell(LastRow(), 1);
  }
  editor_.setMaxLength(maxLength(1));
  PutTextBox(1, LastRow());
  if (editor_.isVisible()) editor_.setFocus();
}

bool EntryGrid::IsDuplicateItem(const QString& code) const {
  const int current = grid_.Row();
  const QString wanted = code.trimmed();
  for (int r = 1; r <= grid_.Rows() - 2; ++r) {
    if (r == current || grid_.TextMatrix(r, config_.codeCol).trimmed() != wanted) continue;
    if (std::all_of(config_.sameAsCurrent.cbegin(), config_.sameAsCurrent.cend(),
                    [&](int c) { return grid_.TextMatrix(r, c).trimmed() == grid_.TextMatrix(current, c).trimmed(); }))
      return true;
  }
  return false;
}

bool EntryGrid::RowHasEntries(int row) const {
  for (int c = 1; c < grid_.Cols(); ++c)
    if (!grid_.TextMatrix(row, c).trimmed().isEmpty()) return true;
  return false;
}

bool EntryGrid::IsDepartmentCode(const QString& code) const {
  if (code.trimmed().isEmpty() || !config_.departmentCodes) return false;
  return config_.departmentCodes().contains(code);
}

void EntryGrid::RenumberRows() {
  for (int r = 1; r <= LastRow(); ++r) grid_.setTextMatrix(r, 0, QString::number(r));
}

void EntryGrid::moveTo(int row, int col) {
  if (row == grid_.Row() && col == grid_.Col())
    EnterCell();
  else
    grid_.setCurrentCell(row, col);  // the grid's leave and entry handling run
}

void EntryGrid::MoveOn() {
  const int row = grid_.Row(), col = grid_.Col();
  if (col < config_.moveOnAddsRowBelow && hasRoom() && CompleteRow(row)) AddRow(row);
  int toRow = row, toCol = col;
  if (const int to = config_.moveOnTo ? config_.moveOnTo(*this, row, col) : -1; to >= 0) {
    toCol = to;
  } else if (config_.finishedAt && col == config_.finishedAt(grid_, row)) {
    toCol = 1;
    if (row < LastRow()) toRow = row + 1;
  } else {
    for (int c = col + 1; c <= config_.moveOnCeiling && c < grid_.Cols(); ++c)
      if (!ExcemptCol(c)) {
        toCol = c;
        break;
      }
  }
  moveTo(toRow, toCol);
}

// Home, End, Up and Down; false leaves the key to the editor.
bool EntryGrid::editorKey(int key) {
  const int row = grid_.Row(), col = grid_.Col();
  switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End: {
      const bool home = key == Qt::Key_Home;
      const int bound = home ? config_.homeFloor : config_.endCeiling;
      if (bound < 0) return false;
      const int step = home ? -1 : 1;
      const auto inside = [&](int c) { return home ? c >= bound : c <= bound; };
      int c = col + step;
      while (inside(c) && ExcemptCol(c)) c += step;
      if (inside(c)) moveTo(row, c);
      return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const int to = key == Qt::Key_Up ? row - 1 : row + 1;
      if (to < 1 || to > LastRow()) return true;
      if (config_.mayMoveRow && !config_.mayMoveRow(*this, to, col)) return true;
      moveTo(to, col);
      return true;
    }
    default:
      return false;
  }
}

// A character typed into the editor; true when it was dropped or typed as
// another.
bool EntryGrid::typed(int keyAscii) {
  if (keyAscii == '\'') return true;
  // Backspace and the control keys edit; they type nothing to filter.
  if (keyAscii < 0x20 || keyAscii == 0x7f) return false;
  const int col = grid_.Col();
  if (col >= 0 && col < config_.columns.size() && config_.columns[col].numeric)
    return keyAscii < '.' || keyAscii > '9';  // ".", "/" and the digits
  const int key = config_.keyFilter ? config_.keyFilter(keyAscii) : keyAscii;
  if (key == keyAscii) return false;
  if (key != 0) editor_.insert(QString(QChar(char16_t(key))));
  return true;
}

void EntryGrid::followGrid() {
  if (editor_.isHidden() || placed_.y() < 0 || placed_.y() >= grid_.Rows() || placed_.x() >= grid_.Cols()) return;
  editor_.move(editorPosition(placed_.y(), placed_.x()));
}

bool EntryGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &grid_) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) followGrid();
    return false;
  }
  if (watched != &editor_ || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Alt or Ctrl with a key is the window's (its buttons' access keys), not
  // typing into the cell.
  if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  bool taken = true;
  guarded([&] {
    switch (key->key()) {
      case Qt::Key_F3:
        deleteKey();
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (enter_)
          enter_(grid_.Col(), editor_.text());
        else
          MoveOn();
        return;
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Up:
      case Qt::Key_Down:
        taken = editorKey(key->key());
        return;
      default:
        taken = key->text().size() == 1 && typed(key->text().at(0).unicode());
    }
  });
  return taken;
}

void EntryGrid::scrolled() {
  switch (config_.scroll) {
    case EntryGridConfig::Scroll::Stay:
      return;
    case EntryGridConfig::Scroll::HideEditor:
      editor_.hide();
      grid_.setCurrentCell(grid_.Row(), 0);
      return;
    case EntryGridConfig::Scroll::FollowCell: {
      if (editor_.isHidden()) return;
      const QRect cell = grid_.visualRect(grid_.model()->index(grid_.Row(), grid_.Col()));
      if (!grid_.scrolledArea().contains(cell)) {
        editor_.hide();  // the cell went out of sight; entering it again brings the editor back
        return;
      }
      placed_ = {grid_.Col(), grid_.Row()};
      editor_.move(editorPosition(grid_.Row(), grid_.Col()));
      return;
    }
  }
}

}  // namespace ui
