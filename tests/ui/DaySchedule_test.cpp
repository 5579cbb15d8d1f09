// The day's scheduler of the operating rooms: rooms as columns, slots as
// rows, each booking one cell over the slots it takes; a booking is picked
// by a click or by Enter, and nothing in it can be changed.
#include "ui/DaySchedule.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "support/UiTest.h"

namespace {

using ui::DaySchedule;
using ui::ScheduledBooking;

// Every booking falls on this date; the day start below carries a different date, and the cases
// still expect a booking at 8:00 on this date in row 2, so slots are placed by time of day.
const QDate kDay(2026, 12, 12);

// Builds a booking in `room` starting at hour:minute on kDay and lasting `length` minutes (120
// minutes fills four half-hour slots below); `text` becomes the description that its cell shows.
ScheduledBooking booking(const char* room, int hour, int minute, int length, const char* text) {
  // Aggregate order must match ScheduledBooking's fields; the first field stays empty and the last
  // is the same for every booking.
  return {QString(),
          kDay,
          QString::fromLatin1(room),
          QDateTime(kDay, QTime(hour, minute)),
          length,
          QString::fromLatin1(text),
          QStringLiteral("ELECTIVE")};
}

// Each test gets a fresh schedule, shown and exposed, so visualRect and simulated clicks land on
// real cells.
class DayScheduleTest : public UiTest {
 protected:
  // Two rooms, a day from 7:00 AM of 12 hours in half-hour slots.
  void SetUp() override {
    // Runs the shared UI set-up before the schedule is configured.
    UiTest::SetUp();
    // Drops any rooms already there, so "OR 1" and "OR 2" are columns 0 and 1 in every test.
    schedule.clearRooms();
    schedule.addRoom(QStringLiteral("OR 1"));
    schedule.addRoom(QStringLiteral("OR 2"));
    schedule.setDayStart(QDateTime(QDate(1899, 12, 30), QTime(7, 0)));
    // 720 minutes from 7:00 AM ends the day at 7:00 PM; with 30-minute slots that gives 720 / 30 =
    // 24 rows.
    schedule.setDayLength(720);
    schedule.setScheduleIncrement(30);
    // The size leaves room for only part of the 24 rows, so later clicks scroll their cell into
    // view first.
    schedule.resize(500, 400);
    schedule.show();
    // Without an exposed window, visualRect and mouse clicks would not match on-screen positions.
    QVERIFY(QTest::qWaitForWindowExposed(&schedule));
  }
  // Where the cell of a slot and room lies on screen.
  QPoint centreOf(int row, int column) { return schedule.visualRect(schedule.model()->index(row, column)).center(); }

  // Constructed before SetUp runs, which only configures it.
  DaySchedule schedule;
};

TEST_F(DayScheduleTest, RoomsAreColumnsAndSlotsAreRowsFromTheDaysStart) {
  EXPECT_EQ(schedule.columnCount(), 2);
  EXPECT_EQ(schedule.horizontalHeaderItem(0)->text(), "OR 1");
  EXPECT_EQ(schedule.horizontalHeaderItem(1)->text(), "OR 2");
  // Asserted because the header checks below index rows 11 and 23.
  ASSERT_EQ(schedule.rowCount(), 24);
  EXPECT_EQ(schedule.verticalHeaderItem(0)->text(), "7:00 AM");
  // Row r starts 30·r minutes after 7:00 AM: row 11 is 7:00 + 330 minutes = 12:30 PM, row 23 is
  // 6:30 PM.
  EXPECT_EQ(schedule.verticalHeaderItem(11)->text(), "12:30 PM");
  EXPECT_EQ(schedule.verticalHeaderItem(23)->text(), "6:30 PM");
  EXPECT_EQ(schedule.columnWidth(0), DaySchedule::kRoomWidth);
  EXPECT_EQ(schedule.rowHeight(0), DaySchedule::kSlotHeight);

  // A day that does not end on a slot's edge keeps its last, shorter slot.
  schedule.setDayLength(100);
  // 100 minutes in 30-minute slots is three whole slots plus a 10-minute remainder, which still
  // gets a row: 4 rows.
  EXPECT_EQ(schedule.rowCount(), 4);
  schedule.setScheduleIncrement(0);
  // With one-minute slots, 100 minutes gives 100 rows.
  EXPECT_EQ(schedule.rowCount(), 100) << "a slot of no length is taken as one minute";
}

// Each booking alone on the day: the slot it is drawn from, how many it
// spans, its text; -1 when it is not drawn.
TEST_F(DayScheduleTest, ABookingSpansTheSlotsItTakes) {
  // One booking's expected drawing; a row of -1 means it covers no cell at all.
  struct Case {
    const char* what;
    ScheduledBooking booking;
    int row, column, span;
  };
  // Traces: 8:15 for 30 minutes ends at 8:45, touching the 8:00 and 8:30 slots (rows 2 and 3);
  // 6:00 for 90 minutes ends at 7:30, clipped to row 0; 18:00 for 120 minutes is cut at the 7:00
  // PM end, leaving rows 22 and 23; 6:00 for 60 minutes ends exactly at 7:00 and draws nothing.
  const Case cases[] = {
      {"on the slots' edges", booking("OR 1", 8, 0, 120, "CESAREAN SECTION"), 2, 0, 4},
      {"between edges: each slot it touches", booking("OR 2", 8, 15, 30, "FRENOTOMY"), 2, 1, 2},
      {"shorter than a slot", booking("OR 2", 9, 0, 10, "DRESSING"), 4, 1, 1},
      {"of no length", booking("OR 1", 9, 0, 0, "BLOCK"), 4, 0, 1},
      {"from before the day's start", booking("OR 1", 6, 0, 90, "EARLY"), 0, 0, 1},
      {"past the day's end", booking("OR 2", 18, 0, 120, "LATE"), 22, 1, 2},
      {"ending at the day's start", booking("OR 1", 6, 0, 60, "BEFORE"), -1, 0, 0},
      {"at the day's end", booking("OR 1", 19, 0, 30, "AFTER"), -1, 0, 0},
      {"in a room not listed", booking("OR 9", 8, 0, 60, "ELSEWHERE"), -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case so the count below sees only this booking.
    schedule.clearBookings();
    schedule.addBooking(c.booking);
    // Counts every cell of the whole grid that reports a booking, so a booking drawn in the wrong
    // place also fails the count.
    int drawn = 0;
    for (int r = 0; r < schedule.rowCount(); ++r)
      for (int col = 0; col < schedule.columnCount(); ++col)
        if (schedule.bookingAt(r, col)) ++drawn;
    if (c.row < 0) {
      EXPECT_EQ(drawn, 0);
      continue;
    }
    EXPECT_EQ(drawn, c.span);
    // Asserted first, since the next line dereferences the item.
    ASSERT_NE(schedule.item(c.row, c.column), nullptr);
    EXPECT_EQ(schedule.item(c.row, c.column)->text(), c.booking.description);
    // One cell spans all the booking's slots; its text sits in the first of them.
    EXPECT_EQ(schedule.rowSpan(c.row, c.column), c.span);
    // Every slot under the span reports the same booking, not just the first.
    for (int r = c.row; r < c.row + c.span; ++r) EXPECT_EQ(schedule.bookingAt(r, c.column), c.booking) << r;
  }
}

// A booking's whole text shows in its cell, wrapped in the room's width:
// the slots it spans grow alike to hold it; the day's other slots, and the
// same slots once the booking is gone, keep their height.
TEST_F(DayScheduleTest, ABookingsWholeTextShowsInItsCell) {
  // From 9:00 for 45 minutes it touches the 9:00 and 9:30 slots, rows 4 and 5 in column 1.
  const ScheduledBooking hernia = booking("OR 2", 9, 0, 45,
                                          "Patient Name :AQUINO, BABY BOY REYES Procedure :INGUINAL HERNIORRHAPHY "
                                          "Surgeon:SANTOS, MIGUEL Anesthesiologist :NAVARRO, PAOLO ");
  schedule.addBooking(hernia);
  // A one-slot booking in the other room shares row 4 with the long one.
  schedule.addBooking(booking("OR 1", 9, 0, 30, "DRESSING"));
  // Because of the span, this rectangle covers both rows 4 and 5.
  const QRect cell = schedule.visualRect(schedule.model()->index(4, 1));  // 9:00 AM, over two slots
  // The test's estimate of the text's inset: the style's focus-frame margin plus one pixel on each
  // side of the cell.
  const int margin = schedule.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &schedule) + 1;
  // A 10000-pixel height leaves the wrap unlimited; the description is trimmed because it ends in
  // a space.
  const QRect text = schedule.fontMetrics().boundingRect(QRect(0, 0, cell.width() - 2 * margin, 10000),
                                                         Qt::TextWordWrap, hernia.description.trimmed());
  // Guards the test itself: if the text fit in two slots, the growth check below would prove
  // nothing.
  EXPECT_GT(text.height(), 2 * DaySchedule::kSlotHeight) << "more than its two slots held";
  EXPECT_GE(cell.height(), text.height());
  EXPECT_EQ(schedule.rowHeight(4), schedule.rowHeight(5));
  // The slots just above and just below the span keep the standard height.
  for (const int r : {3, 6}) EXPECT_EQ(schedule.rowHeight(r), DaySchedule::kSlotHeight) << r;

  schedule.clearBookings();
  // With the booking gone, the grown slot returns to the standard height.
  EXPECT_EQ(schedule.rowHeight(4), DaySchedule::kSlotHeight);
}

// Whichever booking is added first keeps its slots: a later booking is drawn only in slots still
// free, and one with no free slot is not drawn at all.
TEST_F(DayScheduleTest, ABookingOverlappingOneBeforeItKeepsOnlyItsFreeSlots) {
  const ScheduledBooking first = booking("OR 1", 8, 0, 60, "FIRST");
  // 7:00 to 9:00 covers rows 0 to 3, but rows 2 and 3 already hold FIRST, so it spans only rows 0
  // and 1.
  const ScheduledBooking later = booking("OR 1", 7, 0, 120, "LATER");  // 7:00 to 9:00 over 8:00 to 9:00
  // 8:30 to 9:00 is row 3, held by FIRST, so this booking has nowhere to be drawn.
  const ScheduledBooking hidden = booking("OR 1", 8, 30, 30, "HIDDEN");
  schedule.addBooking(first);
  schedule.addBooking(later);
  schedule.addBooking(hidden);
  EXPECT_EQ(schedule.bookingAt(0, 0), later);
  EXPECT_EQ(schedule.bookingAt(1, 0), later);
  EXPECT_EQ(schedule.rowSpan(0, 0), 2);
  EXPECT_EQ(schedule.bookingAt(2, 0), first);
  EXPECT_EQ(schedule.bookingAt(3, 0), first);
  // Row 4 (9:00) is past every booking.
  EXPECT_EQ(schedule.bookingAt(4, 0), std::nullopt);
  // The hidden booking is still listed in bookings().
  EXPECT_EQ(schedule.bookings().size(), 3) << "kept, though not drawn";
}

TEST_F(DayScheduleTest, AClickOnAnySlotOfABookingPicksItAndAFreeSlotPicksNothing) {
  const ScheduledBooking cesarean = booking("OR 1", 8, 0, 120, "CESAREAN SECTION");
  const ScheduledBooking repair = booking("OR 2", 10, 30, 90, "HERNIORRHAPHY");
  schedule.addBooking(cesarean);
  schedule.addBooking(repair);
  // Created after the bookings are added, so it counts only the picks made by clicks.
  QSignalSpy picked(&schedule, &DaySchedule::bookingPicked);

  // Row 0 of OR 1 is 7:00, before the cesarean's first slot at 8:00 (row 2).
  QTest::mouseClick(schedule.viewport(), Qt::LeftButton, {}, centreOf(0, 0));
  EXPECT_EQ(picked.count(), 0);
  EXPECT_EQ(schedule.currentBooking(), std::nullopt);

  // The repair spans rows 7 to 9 (10:30 to 12:00); row 8 is its middle slot, scrolled into view so
  // the click hits it.
  schedule.scrollTo(schedule.model()->index(8, 1));
  QTest::mouseClick(schedule.viewport(), Qt::LeftButton, {}, centreOf(8, 1));
  ASSERT_EQ(picked.count(), 1);
  // The signal's first argument carries the picked booking as a variant.
  EXPECT_EQ(picked.at(0).at(0).value<ScheduledBooking>(), repair);
  EXPECT_EQ(schedule.currentBooking(), repair);

  // Row 2 is the cesarean's first slot.
  schedule.scrollTo(schedule.model()->index(2, 0));
  QTest::mouseClick(schedule.viewport(), Qt::LeftButton, {}, centreOf(2, 0));
  ASSERT_EQ(picked.count(), 2);
  EXPECT_EQ(schedule.currentBooking(), cesarean);

  // Clearing the bookings also clears the current pick.
  schedule.clearBookings();
  EXPECT_EQ(schedule.currentBooking(), std::nullopt) << "a new day has nothing picked";
}

// Both Return and the keypad's Enter pick; the arrows only move the current cell.
TEST_F(DayScheduleTest, ArrowsMoveAndEnterPicksTheBookingUnderTheCursor) {
  const ScheduledBooking repair = booking("OR 2", 8, 0, 60, "HERNIORRHAPHY");
  schedule.addBooking(repair);
  QSignalSpy picked(&schedule, &DaySchedule::bookingPicked);
  schedule.setFocus();
  // Starts on 7:00 in OR 1, a free slot.
  schedule.setCurrentCell(0, 0);

  QTest::keyClick(&schedule, Qt::Key_Return);
  EXPECT_EQ(picked.count(), 0) << "a free slot";
  // Two rows down and one column right reach 8:00 in OR 2, the repair's first slot.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) QTest::keyClick(&schedule, key);
  EXPECT_EQ(schedule.currentRow(), 2);
  EXPECT_EQ(schedule.currentColumn(), 1);
  // The keypad key here, after Return was tried on a free slot above.
  QTest::keyClick(&schedule, Qt::Key_Enter);
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.at(0).at(0).value<ScheduledBooking>(), repair);
}

// Tries each usual way of editing a table cell, on a booking and on a free slot, and expects none
// to change the schedule.
TEST_F(DayScheduleTest, NothingCanBeTypedEditedOrDraggedInIt) {
  schedule.addBooking(booking("OR 1", 7, 0, 60, "CESAREAN SECTION"));
  EXPECT_EQ(schedule.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(schedule.dragEnabled());
  EXPECT_EQ(schedule.dragDropMode(), QAbstractItemView::NoDragDrop);
  // Even the booking's own item is not editable.
  EXPECT_FALSE(schedule.item(0, 0)->flags() & Qt::ItemIsEditable);

  // One double click on a booking, one on a free slot (10:30 in OR 2).
  QTest::mouseDClick(schedule.viewport(), Qt::LeftButton, {}, centreOf(0, 0));
  QTest::mouseDClick(schedule.viewport(), Qt::LeftButton, {}, centreOf(5, 1));
  schedule.setCurrentCell(0, 0);
  // Plain typing, F2 and Delete are the remaining keys that could open an editor or change a cell.
  QTest::keyClicks(&schedule, "XYZ");
  QTest::keyClick(&schedule, Qt::Key_F2);
  QTest::keyClick(&schedule, Qt::Key_Delete);
  // A line edit is the usual item editor, so none among the viewport's children means no edit
  // began.
  EXPECT_TRUE(schedule.viewport()->findChildren<QLineEdit*>().isEmpty()) << "no editor opened";
  EXPECT_EQ(schedule.item(0, 0)->text(), "CESAREAN SECTION");
  // The double-clicked free slot still has no item.
  EXPECT_EQ(schedule.item(5, 1), nullptr) << "no booking added by a double click";
  EXPECT_EQ(schedule.bookings().size(), 1);
}

}  // namespace
