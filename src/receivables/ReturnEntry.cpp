/*
 * Drives cell editing in the returns grid through event filters on the grid, the text box and the
 * button. In the box, Escape and Enter emit signals. Other navigation keys record a request bit,
 * hide the editor and give the grid the focus. gridFocused then applies the pending requests once
 * each, in a fixed order, and reopens the editor where a move lands on a cell.
 */
#include "receivables/ReturnEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

namespace {

// Only Code, Qty. Returned and Remarks accept entry; every other column, including the zero-width
// trailing ones, is read-only.
const int kReadOnly[] = {ReturnEntry::kDescription, ReturnEntry::kQtyIssued, ReturnEntry::kStock,
                         ReturnEntry::kAmount,      ReturnEntry::kPrice,     ReturnEntry::kUnused9,
                         ReturnEntry::kUnitAmount,  ReturnEntry::kUnused11,  ReturnEntry::kChargeSlip};
// Kept in column order, because gridFocused walks this list forwards and backwards to find the
// next or previous editable cell.
const int kEditable[] = {ReturnEntry::kCode, ReturnEntry::kQtyReturned, ReturnEntry::kRemarks};
constexpr int kQtyLength = 5;

}  // namespace

ReturnEntry::ReturnEntry(ui::FlexGrid& grid, QLineEdit& box, QToolButton& button, QWidget& spinner)
    : QObject(&grid), grid_(grid), box_(box), button_(button), spinner_(spinner) {
  // Filters on all three widgets route their keys and focus through eventFilter; the editor starts
  // out hidden.
  grid_.installEventFilter(this);
  box_.installEventFilter(this);
  button_.installEventFilter(this);
  connect(&button_, &QToolButton::clicked, this, &ReturnEntry::pickRequested);
  hideEditor();
}

bool ReturnEntry::ReadOnlyColumn(int col) {
  return std::find(std::begin(kReadOnly), std::end(kReadOnly), col) != std::end(kReadOnly);
}

void ReturnEntry::Layout() {
  grid_.Clear();
  grid_.setFormatString(
      QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock |<Amount "
                     "|<Remarks/Reason"));
  grid_.setCols(kColumns);
  grid_.setRows(kRows);
  // The columns share the grid's width in their designed proportions. As
  // designed (a unit of a sixteenth of the width) they came to over a
  // quarter more than the grid, and Remarks/Reason lay out of sight; the
  // unit is taken so that they fill the width the grid shows beside its
  // scroll bar.
  const int shown = grid_.width() - 2 * grid_.frameWidth() -
                    grid_.QWidget::style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid_);
  // A view narrower than 800 pixels is treated as 800, so the columns never shrink below that.
  const int width = std::max(shown, 800) * ui::kTwipsPerPixel;
  // Example: for 15000 twips, u = (15000 - 1400) / 20 = 680. The eight shown widths sum to 20u +
  // 1400, which is 15000, so they fill the width, less any remainder of the integer division.
  const int u = static_cast<int>((width - 1400) / 20);
  // The four trailing columns get width 0 and stay out of sight.
  const int widths[kColumns] = {2 * u - 150, u + 400,      5 * u, 2 * u - 150, 2 * u + 100, 2 * u - 500,
                                2 * u,       4 * u + 1700, 0,     0,           0,           0};
  for (int col = 0; col < kColumns; ++col) grid_.setColWidth(col, widths[col]);
  // Row 1's height sets the editor's height, so the box, button and spinner match a data cell.
  const int cellHeight = grid_.rowHeight(1);
  box_.setFixedHeight(cellHeight);
  button_.setFixedHeight(cellHeight);
  spinner_.setFixedHeight(cellHeight);
}

void ReturnEntry::blankRows(int firstCol) {
  // Row 0, the header, is kept; only the columns from firstCol onward are blanked.
  for (int row = 1; row <= kLastRow; ++row)
    for (int col = firstCol; col < kColumns; ++col) grid_.setTextMatrix(row, col, QString());
}

void ReturnEntry::hideEditor() {
  box_.hide();
  button_.hide();
  spinner_.hide();
}

void ReturnEntry::OpenEditor() {
  box_.setReadOnly(false);
  hideEditor();
  int row = grid_.Row();
  const int col = grid_.Col();
  // Pending row moves are dropped whenever the editor opens, so an Up or Down left over from the
  // box is not carried out later.
  requests_ &= ~(kRowUp | kRowDown);
  // On the header row or a read-only column, the editor stays hidden.
  if (ReadOnlyColumn(col) || row < 1) return;
  grid_.scrollTo(grid_.model()->index(row, col));
  // Qty. Returned takes at most five characters; other columns get 32767, the line edit's default
  // limit.
  box_.setMaxLength(col == kQtyReturned ? kQtyLength : 32767);
  QWidget* side = col == kCode ? static_cast<QWidget*>(&button_) : col == kQtyReturned ? &spinner_ : nullptr;
  const QRect cell = grid_.visualRect(grid_.model()->index(row, col));
  const QPoint topLeft = grid_.viewport()->mapTo(box_.parentWidget(), cell.topLeft());
  // The box gives up the side widget's width, while keeping at least 20 pixels in a narrow cell.
  const int sideWidth = side ? side->sizeHint().width() : 0;
  box_.setGeometry(topLeft.x(), topLeft.y(), std::max(cell.width() - sideWidth, 20), cell.height());
  box_.show();
  box_.raise();
  if (side) {
    side->setGeometry(box_.geometry().right() + 1, box_.y(), sideWidth, box_.height());
    side->show();
    side->raise();
  }
  if (box_.isVisible() && box_.isEnabled()) box_.setFocus();
}

void ReturnEntry::spin(int step) {
  // Example: for "3.6", up gives 5 (the rounded 4 plus one, capped at 99999), and down gives
  // ShortNumber(2.6), taken from the unrounded value. "0.4" rounds to 0, so down leaves it
  // unchanged.
  const double value = LeadingNumber(box_.text());
  // Whole numbers within the box's five digits.
  const qint64 rounded = std::llround(value);
  if (step > 0) {
    box_.setText(QString::number(std::min<qint64>(rounded + 1, 99999)));
  } else if (rounded > 0) {
    box_.setText(ShortNumber(value - 1));
  }
}

// Carries the navigation requests out, each once, in their order.
void ReturnEntry::gridFocused() {
  const int requests = requests_;
  // Requests are copied and cleared first, so that any re-entry caused by the moves below does not
  // repeat them.
  requests_ = 0;
  if (requests & kFirstFocus) OpenEditor();
  if (requests & kNextCell) {
    // Past Qty. Issued, the next cell is Code on the following row, clamped to the last row.
    // Before it, the next cell is the first editable column after the current one, up to Qty.
    // Returned; for example, from Code it moves to Qty. Returned.
    if (grid_.Col() > kQtyIssued) {
      grid_.setCurrentCell(std::min(grid_.Row() + 1, kLastRow), kCode);
    } else {
      for (int col : kEditable)
        if (col > grid_.Col() && col <= kQtyReturned) {
          grid_.setCurrentCell(grid_.Row(), col);
          break;
        }
    }
    OpenEditor();
  }
  if (requests & kPreviousCell) {
    // This walks the editable columns backwards; from Code there is none earlier, so the cell
    // stays.
    for (auto it = std::rbegin(kEditable); it != std::rend(kEditable); ++it)
      if (*it < grid_.Col()) {
        grid_.setCurrentCell(grid_.Row(), *it);
        break;
      }
    OpenEditor();
  }
  // Row moves are clamped to rows 1 through kLastRow.
  if (requests & kRowUp) grid_.setCurrentCell(std::max(grid_.Row() - 1, 1), grid_.Col());
  if (requests & kRowDown) grid_.setCurrentCell(std::min(grid_.Row() + 1, kLastRow), grid_.Col());
  if (requests & (kPageUp | kPageDown)) {
    // Page keys are replayed to the grid as a key press so that it pages by its own rules; PageUp
    // wins if both bits are set.
    QKeyEvent key(QEvent::KeyPress, requests & kPageUp ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(&grid_, &key);
  }
  emit focusReturned();
}

bool ReturnEntry::boxKey(int key) {
  int request = 0;
  switch (key) {
    case Qt::Key_Escape:
      emit escapePressed();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit commitRequested();
      return true;
    case Qt::Key_Home:
      // Home and End move between cells rather than within the box's text.
      request = kPreviousCell;
      break;
    case Qt::Key_End:
      request = kNextCell;
      break;
    case Qt::Key_Up:
      request = kRowUp;
      break;
    case Qt::Key_Down:
      request = kRowDown;
      break;
    case Qt::Key_PageUp:
      request = kPageUp;
      break;
    case Qt::Key_PageDown:
      request = kPageDown;
      break;
    default:
      return false;
  }
  // Bits accumulate, so requests made before the grid regains the focus are all carried out.
  requests_ |= request;
  hideEditor();
  grid_.setFocus();
  if (requests_) gridFocused();  // no focus event where the window is not active
  return true;
}

void ReturnEntry::boxCharacter(QKeyEvent* event, bool& drop) {
  const QString text = event->text();
  // Only printable characters are filtered; control keys pass straight to the box.
  if (text.isEmpty() || !text.at(0).isPrint()) return;
  const int col = grid_.Col();
  if (col == kCode) {
    // Code takes no typed characters.
    drop = true;
  } else if (col == kQtyReturned) {
    // Qty. Returned accepts only digits and '.'.
    drop = !(text.at(0).isDigit() || text.at(0) == QLatin1Char('.'));
  } else if (text != text.toUpper()) {
    drop = true;
    box_.insert(text.toUpper());
  }
}

bool ReturnEntry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == &grid_) {
    if (requests_) gridFocused();
    // The focus event is not consumed, so the grid still receives it.
    return false;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == &box_) {
    emit commitRequested();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Alt with a key is the window's (Alt+P posts, Alt+C closes), never
  // typing into the cell nor opening its editor.
  if (key->modifiers() & Qt::AltModifier) return false;
  if (watched == &box_) {
    // Navigation keys are handled first; otherwise, the character filter decides whether the key
    // is dropped.
    if (boxKey(key->key())) return true;
    bool drop = false;
    boxCharacter(key, drop);
    return drop;
  }
  if (key->key() == Qt::Key_Escape) {
    emit escapePressed();
    return true;
  }
  // A printable key on the grid opens the editor and is not consumed, so the grid still handles
  // the key itself.
  if (watched == &grid_ && !key->text().isEmpty() && key->text().at(0).isPrint()) {
    OpenEditor();
    return false;
  }
  return false;
}
