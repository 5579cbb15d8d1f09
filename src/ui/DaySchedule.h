#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <optional>
#include <vector>

namespace ui {

// One booking as a day's scheduler shows it. Lengths are in minutes.
struct ScheduledBooking {
  QString key;
  QDate day;
  QString room;
  QDateTime start;
  int length = 0;
  QString description;
  QString category;
  bool operator==(const ScheduledBooking&) const = default;
};

// A read-only day of rooms: one column per room, one row per slot of the
// day from its start time, each booking one cell spanning the slots it
// takes, with its description as text, whole: the slots of a booking whose
// text needs more room grow to hold it. Nothing can be added, edited, moved
// or dragged; a click or Enter on a booking picks it (bookingPicked), the
// arrows move from slot to slot. The day's start, length and slot
// (increment) are in minutes; a booking that begins before the day's start
// keeps the part inside the day, one that begins after its end is not
// drawn. A booking in a room the scheduler does not list is not drawn, nor
// is the part of a booking that overlaps one drawn before it in its room.
class DaySchedule : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kRoomWidth = 150;
  static constexpr int kSlotHeight = 24;

  explicit DaySchedule(QWidget* parent = nullptr);

  void clearRooms();
  void addRoom(const QString& name);
  QStringList rooms() const { return rooms_; }

  // The time of day the first slot starts (the date part is ignored).
  void setDayStart(const QDateTime& start);
  QTime dayStart() const { return dayStart_; }
  void setDayLength(int minutes);
  int dayLength() const { return dayLength_; }
  void setScheduleIncrement(int minutes);
  int scheduleIncrement() const { return increment_; }

  void clearBookings();
  void addBooking(const ScheduledBooking& booking);
  const QList<ScheduledBooking>& bookings() const { return bookings_; }

  // The slot's text in the row headings ("7:30 AM").
  QString slotText(int row) const;
  // The booking drawn at a cell (any slot it spans), if any.
  std::optional<ScheduledBooking> bookingAt(int row, int column) const;
  // The booking last picked, if any.
  std::optional<ScheduledBooking> currentBooking() const;

 signals:
  void bookingPicked(const ui::ScheduledBooking& booking);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void rebuild();
  // The height the item's text needs, wrapped in that width.
  int textHeight(const QTableWidgetItem& item, int width) const;
  void pickAt(int row, int column);
  int slotCount() const;

  QStringList rooms_;
  QTime dayStart_{8, 0};
  int dayLength_ = 600;
  int increment_ = 6;
  QList<ScheduledBooking> bookings_;
  // The booking drawn in each cell, row by row; -1 for a free slot.
  std::vector<int> cellBooking_;
  int current_ = -1;
};

}  // namespace ui
