#include "ui/DaySchedule.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QStyleOptionViewItem>

namespace ui {

DaySchedule::DaySchedule(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setAcceptDrops(false);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setContextMenuPolicy(Qt::NoContextMenu);
  setTabKeyNavigation(false);  // Tab leaves the day; the arrows move in it
  setWordWrap(true);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultSectionSize(kRoomWidth);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kSlotHeight);
  verticalHeader()->setSectionsClickable(false);
  connect(this, &QTableWidget::cellClicked, this, &DaySchedule::pickAt);
  rebuild();
}

void DaySchedule::clearRooms() {
  rooms_.clear();
  rebuild();
}

void DaySchedule::addRoom(const QString& name) {
  rooms_ << name;
  rebuild();
}

void DaySchedule::setDayStart(const QDateTime& start) {
  if (!start.isValid()) return;
  dayStart_ = QTime(start.time().hour(), start.time().minute());
  rebuild();
}

void DaySchedule::setDayLength(int minutes) {
  dayLength_ = qMax(0, minutes);
  rebuild();
}

void DaySchedule::setScheduleIncrement(int minutes) {
  // A slot of no length would make the day endless.
  increment_ = qMax(1, minutes);
  rebuild();
}

void DaySchedule::clearBookings() {
  bookings_.clear();
  current_ = -1;
  rebuild();
}

void DaySchedule::addBooking(const ScheduledBooking& booking) {
  bookings_ << booking;
  rebuild();
}

int DaySchedule::slotCount() const {
  return (dayLength_ + increment_ - 1) / increment_;
}

QString DaySchedule::slotText(int row) const {
  return QLocale::c().toString(dayStart_.addSecs(qint64(row) * increment_ * 60), QStringLiteral("h:mm AP"));
}

// Each booking takes the slots from the one its start falls in to the one
// its end falls in, as far as they are free and inside the day.
void DaySchedule::rebuild() {
  clearSpans();
  clear();
  const int rows = slotCount();
  const int columns = int(rooms_.size());
  setRowCount(rows);
  setColumnCount(columns);
  setHorizontalHeaderLabels(rooms_);
  QStringList times;
  for (int r = 0; r < rows; ++r) times << slotText(r);
  setVerticalHeaderLabels(times);
  cellBooking_.assign(size_t(rows) * size_t(columns), -1);

  // The slots are as high as the texts of the bookings drawn over them
  // need (below).
  std::vector<int> heights(size_t(rows), kSlotHeight);

  const int dayStartMinute = dayStart_.hour() * 60 + dayStart_.minute();
  for (int b = 0; b < bookings_.size(); ++b) {
    const ScheduledBooking& booking = bookings_[b];
    const int column = int(rooms_.indexOf(booking.room));
    if (column < 0 || !booking.start.isValid()) continue;
    const QTime t = booking.start.time();
    const int from = t.hour() * 60 + t.minute() - dayStartMinute;
    const int to = from + qMax(1, booking.length);
    if (to <= 0 || from >= rows * increment_) continue;
    const int firstRow = qMax(0, from) / increment_;
    const int lastRow = qMin(rows - 1, (to - 1) / increment_);
    int span = 0;
    while (firstRow + span <= lastRow && cellBooking_[size_t(firstRow + span) * columns + column] < 0) {
      cellBooking_[size_t(firstRow + span) * columns + column] = b;
      ++span;
    }
    if (span == 0) continue;
    auto* item = new QTableWidgetItem(booking.description);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(booking.category);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    item->setBackground(palette().alternateBase());
    setItem(firstRow, column, item);
    if (span > 1) setSpan(firstRow, column, span, 1);
    // The whole text shows, wrapped in the room's width: the slots it
    // spans grow alike to hold it.
    const int need = textHeight(*item, columnWidth(column));
    for (int r = firstRow; r < firstRow + span; ++r)
      heights[size_t(r)] = qMax(heights[size_t(r)], (need + span - 1) / span);
  }
  for (int r = 0; r < rows; ++r) setRowHeight(r, heights[size_t(r)]);
}

int DaySchedule::textHeight(const QTableWidgetItem& item, int width) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);  // the view's font and word wrap
  option.rect = QRect(0, 0, width, kSlotHeight);
  const QModelIndex index = indexFromItem(&item);
  // The grid line under the cell takes a pixel of its height.
  return itemDelegateForIndex(index)->sizeHint(option, index).height() + (showGrid() ? 1 : 0);
}

std::optional<ScheduledBooking> DaySchedule::bookingAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return std::nullopt;
  const int b = cellBooking_[size_t(row) * columnCount() + column];
  if (b < 0) return std::nullopt;
  return bookings_[b];
}

std::optional<ScheduledBooking> DaySchedule::currentBooking() const {
  if (current_ < 0 || current_ >= bookings_.size()) return std::nullopt;
  return bookings_[current_];
}

void DaySchedule::pickAt(int row, int column) {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return;
  const int b = cellBooking_[size_t(row) * columnCount() + column];
  if (b < 0) return;
  current_ = b;
  emit bookingPicked(bookings_[b]);
}

void DaySchedule::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    pickAt(currentRow(), currentColumn());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace ui
