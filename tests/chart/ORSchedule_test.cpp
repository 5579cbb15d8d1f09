// The chart's operating-room tab as a nurse uses it: the rooms and bookings
// of the calendar's day with a booking's details, the request with its
// look-ups, checks and save, the operating room's clearance that stops
// every button of the tab, and the list of the station's requests with
// their colours and the revoke.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include "chart/ChartTest.h"
#include "chart/ORSchedulePage.h"
#include "chart/frmScheduleRequestStatus.h"
#include "components/clsCodeSearch.h"
#include "core/modShared.h"
#include "hospitaldb/DemoHospital.h"
#include "support/KeyWalk.h"
#include "support/SaveSweep.h"
#include "ui/DaySchedule.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

using hospitaldb::demo::kORClearedPatient;
using hospitaldb::demo::kORStation;

// The day the fixture takes as the server's today: the date picker opens on it and may not go
// before it, and the checks set the database clock to hours of this day.
const QDate kToday(2026, 12, 12);
// The exact text of the save's success box; a check expects one more stored request only when this
// text was shown.
const char* const kSaved = "Schedule Data Successfully Saved.";
const QString kCleared =
    "Patient is already cleared by (Operating Room Department). If you have requests to make, notify the Billing "
    "staff immediately for further instructions.";

// Builds the expected box of an OK-only message with the Notification title; the calendar's
// refusals pass the application's display name instead.
ui::ShownMessage notice(const QString& text, ui::Icon icon, const QString& title = "Notification") {
  return {text, title, icon, ui::Buttons::OKOnly, 1};
}

class ORSchedule : public Chart {
 protected:
  // The ward's station and clock as the main window keeps them, and the
  // code search as the program hands it over: an exact code is taken at
  // once.
  void SetUp() override {
    // The base fixture comes first; the globals below are then set over whatever it leaves.
    Chart::SetUp();
    // The station is set before any chart opens, because the request is saved with it and the
    // request list shows only this station's rows.
    gStationID = kORStation;
    gCodeSearch = std::make_unique<clsCodeSearch>();
    // Look-ups run against the same demo database the tests query, so codes typed in the tab
    // resolve to the demo's operations and doctors.
    gCodeSearch->Connection = &conn();
    gCodeSearch->SearchMode = true;
    // Reads the server clock into gServerTime before the tab opens; the proposed start hour and
    // the picker's date range are both taken from it.
    GetServerDateTime();
  }

  // The chart opened on the tab, as the patient list opens it: the tab
  // loads on its first view. The sepsis suspect by default.
  ORSchedulePage& openTab(const char* hospNum = "26-0006", const char* idNum = "2612011") {
    // Setting the flag is what makes the tab read its day on its first view; the load clears it,
    // and later views in the same opening then read nothing.
    gReloadORSchedule = true;
    frmFinal& chart = open(hospNum, idNum, frmFinal::kORSchedule);
    makeActive(chart);
    return *chart.orSchedulePage;
  }
  // The open chart, fetched from the form registry each time, so it stays valid after a case
  // unloads the chart and opens it again.
  static frmFinal& chart() { return ui::Forms::get<frmFinal>(); }

  // What the scheduler draws: "room|start slot|slots|text" per booking.
  static QStringList drawn(ui::DaySchedule& s) {
    // Walks room by room, slot by slot, and reports a booking only on its first slot (top row, or
    // the slot above holds another booking), so one booking yields one entry. For example, a
    // 120-minute booking at 30-minute slots has a row span of 4. Text is cut to 30 characters, and
    // a held slot without an item gives empty text.
    QStringList cells;
    for (int c = 0; c < s.columnCount(); ++c)
      for (int r = 0; r < s.rowCount(); ++r)
        if (s.bookingAt(r, c) && (r == 0 || s.bookingAt(r - 1, c) != s.bookingAt(r, c)))
          cells << QStringLiteral("%1|%2|%3|%4")
                       .arg(s.horizontalHeaderItem(c)->text(), s.verticalHeaderItem(r)->text())
                       .arg(s.rowSpan(r, c))
                       .arg(s.item(r, c) ? s.item(r, c)->text().left(30) : QString());
    return cells;
  }

  // A request as far as its checks go.
  static void fill(ORSchedulePage& p, const QString& operation, const QString& surgeon, const QDate& day,
                   const QString& start) {
    // Writes the code boxes directly, which skips the look-ups, and types the start as edit text,
    // so free text such as "ELEVEN" reaches the save's checks unchanged.
    p.txtOperation[ORSchedulePage::kCode]->setText(operation);
    p.txtSurgeon[ORSchedulePage::kCode]->setText(surgeon);
    p.dtpSchedule[0]->setDate(day);
    p.cboStartTime->setEditText(start);
  }
  // Clicks the save button by its object name, as a mouse click would.
  static void save() { clickButton(chart(), "cmdSaveSchedule_0"); }

  // Counts every request in the table, of any station, so callers compare counts taken before and
  // after a save.
  int requests() {
    return int(conn().query("SELECT COUNT(*) AS n FROM SCHEDULE..tbORScheduleRequest").first()["n"].toInt());
  }
  // The newest request's stored columns, "a|b|...".
  QString newestRequest() {
    // The newest request is the one with the highest RequestNum. The columns follow the save's
    // eleven parameters, followed by the stored RequestDate and Status.
    const db::Recordset rs = conn().query(
        "SELECT ScheduleDate, Description, StartTime, IDNum, UserID, OperationID, SurgeonID, AnesthesiologistID, "
        "HospNum, StationID, Remarks, RequestDate, Status FROM SCHEDULE..tbORScheduleRequest "
        "ORDER BY RequestNum DESC LIMIT 1");
    QStringList cells;
    for (int f = 0; f < rs.FieldCount(); ++f) cells << rs.at(0, f).toString();
    return cells.join('|');
  }
  QString statusOf(int requestNum) {
    return conn()
        .query("SELECT Status FROM SCHEDULE..tbORScheduleRequest WHERE RequestNum = ?", {requestNum})
        .first()["Status"]
        .toString();
  }
};

// The walk starts on the date picker and takes 15 Tab presses, so the expected list holds the
// start plus the 15 widgets reached, ending in the calendar and the scheduler.
TEST_F(ORSchedule, TheTabWorksByKeysAlone) {
  ORSchedulePage& p = openTab();
  EXPECT_EQ(tabWalk(chart(), p.dtpSchedule[0], 15),
            QStringList({"dtpSchedule_0", "cboStartTime", "txtOperation_1", "cmdProcedure", "txtOperation_0",
                         "txtSurgeon_1", "Command1", "txtSurgeon_0", "txtAnesthesiologist_1", "Command2",
                         "txtAnesthesiologist_0", "txtScheduleRemarks", "cmdSaveSchedule_0", "cmdSaveSchedule_3",
                         "qt_calendar_calendarview", "Schedule1"}));
  // Enter on the date and the start moves on, as Tab does.
  p.dtpSchedule[0]->setFocus();
  // Enter on the date picker behaves like Tab and moves on to the start box.
  pressKey(chart(), Qt::Key_Return);
  EXPECT_EQ(focusName(chart()), "cboStartTime");
  pressKey(chart(), Qt::Key_Return);
  EXPECT_EQ(focusName(chart()), "txtOperation_1");
}

// ---- the day's bookings ------------------------------------------------------------

TEST_F(ORSchedule, TheTabShowsTheRoomsTheDaysBookingsAndAFreshRequestAtTheServersHour) {
  ORSchedulePage& p = openTab();
  ui::DaySchedule& s = *p.Schedule1;
  EXPECT_EQ(s.rooms(), QStringList({"OR 1 MAJOR", "OR 2 MAJOR", "OR 3 MINOR"})) << "the inactive room is not listed";
  // The day runs 720 minutes from 7:00 in 30-minute slots, which makes 24 rows ending at 7:00 PM;
  // the slot indices used below are counted from this.
  EXPECT_EQ(s.dayStart(), QTime(7, 0));
  EXPECT_EQ(s.dayLength(), 720);
  EXPECT_EQ(s.scheduleIncrement(), 30);
  // OR 1 has the 8:00 booking over 4 slots (two hours) and a held hour at 1:00 PM without text; OR
  // 2 has a 10:30 booking over 3 slots.
  EXPECT_EQ(drawn(s), QStringList({"OR 1 MAJOR|8:00 AM|4|Patient Name :GARCIA, MARIA LU", "OR 1 MAJOR|1:00 PM|2|",
                                   "OR 2 MAJOR|10:30 AM|3|Patient Name :AQUINO, BABY BOY"}));
  // The first load has cleared the reload flag.
  EXPECT_FALSE(gReloadORSchedule);

  EXPECT_EQ(p.dtpSchedule[0]->date(), kToday);
  EXPECT_EQ(p.dtpSchedule[0]->minimumDate(), kToday);
  // The picker allows today up to six days ahead, no more.
  EXPECT_EQ(p.dtpSchedule[0]->maximumDate(), QDate(2026, 12, 18)) << "six days ahead";
  // The fixture's clock reads 9:30, so the proposed start is the hour already begun, 9:00.
  EXPECT_EQ(p.cboStartTime->currentText(), "9:00:00 AM");
  // The booking details stay hidden until a booking is picked.
  EXPECT_TRUE(p.pictSchedule->isHidden());

  // Later views of the tab in the same opening read nothing again.
  conn().execute(
      "INSERT INTO SCHEDULE..tbORSchedule (RoomID, StartTime, Length, Description, CategoryName) "
      "VALUES ('OR3', '2026-12-12 15:00:00', 60, 'LATE ADDITION', 'ELECTIVE')");
  // Switching away and back is a second view in the same opening, so the late booking inserted
  // above must not be drawn.
  chart().tabSSTab1->setCurrentIndex(frmFinal::kOrders);
  chart().tabSSTab1->setCurrentIndex(frmFinal::kORSchedule);
  EXPECT_EQ(drawn(s).size(), 3);
}

TEST_F(ORSchedule, TheStartProposedIsTheHourBegunAndTheMidnightHourIsNotInTheList) {
  ORSchedulePage& p = openTab();
  QStringList listed;
  for (int i = 0; i < p.cboStartTime->count(); ++i) listed << p.cboStartTime->itemText(i);
  // 23 entries from 1 AM to 11 PM; index 10 is 11 AM and index 11 is noon, so the midnight hour is
  // the only one left out.
  ASSERT_EQ(listed.size(), 23);
  EXPECT_EQ(listed.first(), "1:00:00 AM");
  EXPECT_EQ(listed[10], "11:00:00 AM");
  EXPECT_EQ(listed[11], "12:00:00 PM");
  EXPECT_EQ(listed.last(), "11:00:00 PM");

  // Each case gives a server time, the start hour it proposes, and whether that hour is one of the
  // list's entries.
  const struct {
    QTime now;
    const char* proposed;
    bool inList;
  } cases[] = {{QTime(0, 15), "12:00:00 AM", false},
               {QTime(9, 30), "9:00:00 AM", true},
               {QTime(12, 5), "12:00:00 PM", true},
               {QTime(14, 35), "2:00:00 PM", true},
               {QTime(23, 59, 59), "11:00:00 PM", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposed);
    // Sets the global clock directly and reruns the day's display, so the proposal is recomputed
    // without reopening the chart.
    gServerTime = QDateTime(kToday, c.now);
    p.Show_ORScheduleDay();
    EXPECT_EQ(p.cboStartTime->currentText(), c.proposed);
    // findText returns -1 for text that is not an entry, which makes this a membership test.
    EXPECT_EQ(p.cboStartTime->findText(c.proposed) >= 0, c.inList);
  }
}

TEST_F(ORSchedule, APickedBookingShowsItsDetailsUntilExitAndARoomHeldWithoutOneShowsNothing) {
  ORSchedulePage& p = openTab();
  ui::DaySchedule& s = *p.Schedule1;
  s.setFocus();
  // Row 12 is 7:00 plus 12 × 30 minutes, which is 1:00 PM; the slot there is held but has no
  // description, so Enter shows nothing.
  s.setCurrentCell(24 / 2, 0);  // 1:00 PM in OR 1: held, no description
  QTest::keyClick(&s, Qt::Key_Return);
  EXPECT_TRUE(p.pictSchedule->isHidden());

  // Row 3 is 8:30, inside the 8:00 booking; the details show that booking's own start and length,
  // not the slot picked.
  s.setCurrentCell(3, 0);  // 8:30 AM, within the cesarean section
  QTest::keyClick(&s, Qt::Key_Return);
  ASSERT_TRUE(p.pictSchedule->isVisible());
  EXPECT_EQ(p.txtScheduleRoom[2]->text(), "OR 1 MAJOR");
  EXPECT_EQ(p.txtDuration[5]->text(), "12/12/2026");
  EXPECT_EQ(p.txtDuration[2]->text(), "08:00:00 AM");
  EXPECT_EQ(p.txtDuration[3]->text(), "120");
  EXPECT_EQ(p.txtDurationDetails->toPlainText(),
            "Patient Name :GARCIA, MARIA LUZ Procedure :CESAREAN SECTION Surgeon:TAN, ROSA ");
  for (QLineEdit* box : {p.txtScheduleRoom[2], p.txtDuration[5], p.txtDuration[2], p.txtDuration[3]})
    EXPECT_TRUE(box->isReadOnly());
  EXPECT_TRUE(p.txtDurationDetails->isReadOnly());

  // This button closes the details pane without any box.
  clickButton(chart(), "cmdSaveSchedule_2");
  EXPECT_TRUE(p.pictSchedule->isHidden());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Only the server's month: another month's day is refused and the calendar
// goes back to today with the day's bookings left as they were.
TEST_F(ORSchedule, ADayOfTheServersMonthShowsItsBookingsAndAnotherMonthIsRefused) {
  ORSchedulePage& p = openTab();
  QCalendarWidget& calendar = *chart().MonthView1;
  const struct {
    QDate clicked;
    const char* message;  // nullptr: the day is shown
  } cases[] = {{QDate(2026, 11, 30), "Can't view last month's schedule."},
               {QDate(2025, 12, 31), "Can't view last month's schedule."},
               {QDate(2027, 1, 1), "Can't view next month's schedule."},
               {QDate(2027, 12, 12), "Can't view next month's schedule."},
               {QDate(2026, 12, 13), nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicked.toString().toStdString());
    ui::MessageBox::clearShown();
    // The date is selected and then the click signal is sent by hand, since the tab reacts to the
    // click and not to the selection alone.
    calendar.setSelectedDate(c.clicked);
    emit calendar.clicked(c.clicked);
    if (c.message) {
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      // The refusal carries no icon and uses the application's display name as its title.
      EXPECT_EQ(ui::MessageBox::last(), notice(c.message, ui::Icon::None, QGuiApplication::applicationDisplayName()));
      // After a refusal the calendar goes back to today, and the drawn bookings are still the
      // 12th's.
      EXPECT_EQ(calendar.selectedDate(), kToday);
      EXPECT_EQ(drawn(*p.Schedule1).size(), 3) << "the 12th's bookings stay";
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      EXPECT_EQ(drawn(*p.Schedule1), QStringList({"OR 3 MINOR|9:00 AM|2|Patient Name :DELA CRUZ, BABY "}));
    }
  }

  // By keys: the arrows move the day, Enter shows it.
  calendar.setSelectedDate(QDate(2026, 12, 13));
  // The calendar's day grid is its inner table view; keys go to it and not to the calendar widget
  // itself.
  auto* days = calendar.findChild<QTableView*>();
  ASSERT_NE(days, nullptr);
  days->setFocus();
  QTest::keyClick(days, Qt::Key_Right);
  QTest::keyClick(days, Qt::Key_Return);
  // Right moves from the 13th to the 14th, and Enter shows it: a 7:00 booking over 6 slots, three
  // hours.
  EXPECT_EQ(drawn(*p.Schedule1), QStringList({"OR 2 MAJOR|7:00 AM|6|Patient Name :RAMOS, JOSE MARI"}));
}

// Every booking of the demo's days shows its whole text in its cell, and
// the one of the 13th names the ward's first baby as his record does.
TEST_F(ORSchedule, EveryBookingShowsItsWholeTextAndTheDemoNamesItsPatientRightly) {
  ORSchedulePage& p = openTab();
  ui::DaySchedule& s = *p.Schedule1;
  QCalendarWidget& calendar = *chart().MonthView1;
  // The baby's name is read from his master record, so the check below compares against the
  // database and not a fixed string.
  const db::Recordset master =
      conn().query("SELECT LastName, FirstName, MiddleName, Sex FROM PATIENT_DATA..tbMaster WHERE HospNum = '26-0001'");
  const db::Row baby = master.first();
  ASSERT_EQ(baby["Sex"].toString(), "M");
  // "Last, First Middle" is the form the bookings' descriptions are expected to contain.
  const QString name =
      baby["LastName"].toString() + ", " + baby["FirstName"].toString() + " " + baby["MiddleName"].toString();
  // The text is wrapped within the cell's width less the focus frame's margin plus one pixel on
  // each side, as a cell's text is drawn.
  const int margin = s.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &s) + 1;
  int bookings = 0;
  for (const QDate& day : {QDate(2026, 12, 11), QDate(2026, 12, 12), QDate(2026, 12, 13), QDate(2026, 12, 14)}) {
    SCOPED_TRACE(day.toString().toStdString());
    calendar.setSelectedDate(day);
    emit calendar.clicked(day);
    for (int c = 0; c < s.columnCount(); ++c)
      for (int r = 0; r < s.rowCount(); ++r) {
        const QTableWidgetItem* item = s.item(r, c);
        if (!item || item->text().isEmpty()) continue;
        ++bookings;
        const QRect cell = s.visualRect(s.model()->index(r, c));
        // The 10000-pixel height is only a tall bound, so the height of the rect comes from word
        // wrapping alone.
        const QRect text = s.fontMetrics().boundingRect(QRect(0, 0, cell.width() - 2 * margin, 10000), Qt::TextWordWrap,
                                                        item->text().trimmed());
        // The cell must be at least as tall as its wrapped text, otherwise part of the text would
        // be cut off.
        EXPECT_GE(cell.height(), text.height()) << item->text().toStdString();
        if (day == QDate(2026, 12, 13)) {
          // The name must sit between the label's colon and a space, which rules out a match on a
          // longer or partial name.
          EXPECT_TRUE(item->text().contains(":" + name + " ")) << name.toStdString();
        }
      }
  }
  // The count across the four days makes sure the size checks above ran on every booking with a
  // text.
  EXPECT_EQ(bookings, 5) << "the demo's bookings with a text";
}

// ---- the request -------------------------------------------------------------------

// The checks in their order, each row stopping at its own: the clock of
// the operating room is 10:05 by then, later than the chart's 9:30.
TEST_F(ORSchedule, TheRequestsChecksComeInOrder) {
  const struct {
    const char* what;
    const char* idNum;
    const char* operation;
    const char* surgeon;
    QDate day;
    const char* start;
    ui::ShownMessage told;
  } cases[] = {
      {"cleared, before anything else", kORClearedPatient, "", "", kToday, "", notice(kCleared, ui::Icon::Information)},
      {"neither operation nor surgeon", "2612011", "", "", kToday, "11:00:00 AM",
       notice("Can't save incomplete data.", ui::Icon::Information)},
      {"an earlier hour", "2612011", "OR002", "", kToday, "8:00:00 AM",
       notice("Invalid Time of Operation", ui::Icon::Critical)},
      {"the hour begun by the operating room's clock", "2612011", "OR002", "", kToday, "10:00:00 AM",
       notice("Invalid Time of Operation", ui::Icon::Critical)},
      {"a typed time without its half of the day", "2612011", "OR002", "", kToday, "11:00",
       notice("Invalid Time of Operation", ui::Icon::Critical)},
      {"a typed text that is no time", "2612011", "", "D003", kToday, "ELEVEN",
       notice("Invalid Time of Operation", ui::Icon::Critical)},
      {"the operation alone", "2612011", "OR002", "", kToday, "11:00:00 AM", notice(kSaved, ui::Icon::Information)},
      {"the surgeon alone", "2612011", "", "D003", QDate(2026, 12, 18), "1:00:00 AM",
       notice(kSaved, ui::Icon::Information)},
      {"a typed time off the hour", "2612011", "OR004", "D002", kToday, "10:30:00 AM",
       notice(kSaved, ui::Icon::Information)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cleared patient is opened by his own chart numbers; every other case uses the default
    // patient.
    const bool cleared = QLatin1String(c.idNum) == QLatin1String(kORClearedPatient);
    ORSchedulePage& p = cleared ? openTab("26-0007", c.idNum) : openTab();
    // The database clock moves to 10:05 only after the tab has opened, so the form shows the 9:30
    // proposal while the save checks against 10:05.
    conn().clock().set(QDateTime(kToday, QTime(10, 5)));
    fill(p, c.operation, c.surgeon, c.day, c.start);
    const int before = requests();
    ui::MessageBox::clearShown();
    save();
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last(), c.told);
    // One more stored request only when the success box was shown, none after any refusal.
    EXPECT_EQ(requests(), before + (c.told.text == kSaved ? 1 : 0));
    // Both clocks go back to 9:30 and the chart is unloaded, so each case opens a fresh tab under
    // the same clock.
    conn().clock().set(QDateTime(kToday, QTime(9, 30)));
    GetServerDateTime();
    chart().Unload();
  }
}

// The eleven values in their order, each as it is: the patient's name as
// the chart shows it from the database, apostrophe and all; no
// re-validation; then a fresh form at the operating room's hour.
TEST_F(ORSchedule, TheSaveSendsTheRequestsValuesInOrderAsTheyAre) {
  // The doubled apostrophe stores D'ANGELO, so the description saved further down carries a real
  // apostrophe through to the procedure.
  conn().execute("UPDATE PATIENT_DATA..tbMaster SET LastName = 'D''ANGELO' WHERE HospNum = '26-0006'");
  db::Params sent;
  // The registered procedure is copied before it is replaced, so the wrapper can still run its
  // body and store the row.
  const db::Procedure original = *conn().procedures().find("SCHEDULE..sp_Save_RequestORSchedule");
  conn().procedures().add("SCHEDULE..sp_Save_RequestORSchedule", original.parameters,
                          [&sent, body = original.body](db::Connection& c, const db::Params& a) {
                            sent = a;
                            return body(c, a);
                          });
  ORSchedulePage& p = openTab();
  const QString patient = chart().txtPatient->text();
  ASSERT_TRUE(patient.startsWith("D'ANGELO, ")) << patient.toStdString();

  p.dtpSchedule[0]->setDate(QDate(2026, 12, 14));
  p.cboStartTime->setCurrentIndex(p.cboStartTime->findText("8:00:00 AM"));
  p.txtOperation[ORSchedulePage::kName]->setFocus();
  // An exact code typed into the name box and confirmed with Enter is taken at once, because the
  // code search is in search mode.
  QTest::keyClicks(p.txtOperation[ORSchedulePage::kName], "OR002");
  QTest::keyClick(p.txtOperation[ORSchedulePage::kName], Qt::Key_Return);
  p.txtSurgeon[ORSchedulePage::kName]->setFocus();
  // The lowercase code is turned to capitals as it is typed, so it still matches D003.
  QTest::keyClicks(p.txtSurgeon[ORSchedulePage::kName], "d003");
  QTest::keyClick(p.txtSurgeon[ORSchedulePage::kName], Qt::Key_Return);
  EXPECT_EQ(focusName(chart()), "Command1") << "a pick by Enter moves on";
  // The anesthesiologist's code goes in by text and is resolved by the look-up button, not by
  // Enter.
  p.txtAnesthesiologist[ORSchedulePage::kName]->setText("D006");
  clickButton(chart(), "Command2");
  p.txtScheduleRemarks->setPlainText("NPO since midnight; mother's consent signed");
  // The save runs at 10:05, which is the RequestDate stored and also the clock the form is reset
  // to afterwards.
  conn().clock().set(QDateTime(kToday, QTime(10, 5)));
  save();

  EXPECT_EQ(ui::MessageBox::last(), notice(kSaved, ui::Icon::Information));
  // The description joins its labels with fixed spacing: "Surgeon:" has no space before its colon
  // and the whole ends in a space.
  const QString description = "Patient Name :" + patient +
                              " Procedure :INGUINAL HERNIORRHAPHY Surgeon:SANTOS, MIGUEL Anesthesiologist :NAVARRO, "
                              "PAOLO ";
  QStringList values;
  for (const db::Value& v : sent) values << v.toString();
  // The schedule's date and time go twice, as ScheduleDate and StartTime, followed by the ids, the
  // codes, the station set in SetUp, and the remarks, semicolon included.
  EXPECT_EQ(values,
            QStringList({"12/14/2026 8:00:00 AM", description, "12/14/2026 8:00:00 AM", "2612011", "NURSE", "OR002",
                         "D003", "D006", "26-0006", "TAV", "NPO since midnight; mother's consent signed"}));
  // The stored row adds the save's own clock time as RequestDate and the status Pending.
  EXPECT_EQ(newestRequest(), "2026-12-14 08:00:00|" + description +
                                 "|2026-12-14 08:00:00|2612011|NURSE|OR002|D003|D006|"
                                 "26-0006|TAV|NPO since midnight; mother's consent signed|2026-12-12 10:05:00|Pending");
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "no re-validation";

  for (auto* boxes : {&p.txtOperation, &p.txtSurgeon, &p.txtAnesthesiologist})
    for (QLineEdit* box : *boxes) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_TRUE(p.txtScheduleRemarks->toPlainText().isEmpty());
  // The save reread the server clock, so gServerTime is now the operating room's 10:05.
  EXPECT_EQ(gServerTime, QDateTime(kToday, QTime(10, 5))) << "the operating room's clock";
  EXPECT_EQ(p.dtpSchedule[0]->date(), kToday);
  // With the clock at 10:05, the fresh form proposes the hour begun, 10:00.
  EXPECT_EQ(p.cboStartTime->currentText(), "10:00:00 AM");
}

TEST_F(ORSchedule, TheLookUpsListTheOperatingRoomsOperationsAndTheDoctors) {
  ORSchedulePage& p = openTab();
  QLineEdit* operation = p.txtOperation[ORSchedulePage::kName];
  // The handler is registered before the click, so it runs when the search dialog opens. Row 0 of
  // the grid is its header and column 1 holds the code.
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdList");
    QStringList codes;
    for (int r = 1; r < grid->Rows(); ++r) codes << grid->TextMatrix(r, 1);
    EXPECT_EQ(codes, QStringList({"OR005", "OR001", "OR003", "OR004", "OR002"})) << "by name, the ward's own not";
    grid->setFocus();
    // Data row 4 in name order is OR004, whose name is FRENOTOMY.
    grid->setRow(4);
    QTest::keyClick(grid, Qt::Key_Return);
  });
  clickButton(chart(), "cmdProcedure");
  EXPECT_EQ(operation->text(), "FRENOTOMY");
  EXPECT_EQ(p.txtOperation[ORSchedulePage::kCode]->text(), "OR004");

  // No pick leaves the boxes and the Enter as they were; letters typed in
  // a doctor's name are capitals.
  QLineEdit* surgeon = p.txtSurgeon[ORSchedulePage::kName];
  surgeon->setFocus();
  QTest::keyClicks(surgeon, "nobody");
  // Letters typed in a doctor's name box appear in capitals.
  EXPECT_EQ(surgeon->text(), "NOBODY");
  QTest::keyClick(surgeon, Qt::Key_Return);
  // Enter with no match leaves the focus in the box and the code empty, and shows no box.
  EXPECT_EQ(focusName(chart()), surgeon->objectName());
  EXPECT_TRUE(p.txtSurgeon[ORSchedulePage::kCode]->text().isEmpty());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Every statement of the save failing in turn: the error box, nothing
// stored, the request still on the form.
TEST_F(ORSchedule, AFaultAtAnyStatementOfTheSaveStoresNothing) {
  ORSchedulePage& p = openTab();
  fill(p, "OR002", "D003", QDate(2026, 12, 13), "9:00:00 AM");
  // The first lambda checks that the form still holds the request after each failed statement; the
  // second tells the sweep which run counts as a success.
  const SaveSweep sweep = sweepSaveButton(
      conn(), chart(), "cmdSaveSchedule_0",
      [&] {
        EXPECT_EQ(p.txtOperation[ORSchedulePage::kCode]->text(), "OR002");
        EXPECT_EQ(p.cboStartTime->currentText(), "9:00:00 AM");
      },
      [] { return boxShown(kSaved); });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // The clearance, the clock and the save, each a call and its statement,
  // come before the report; the day's bookings read again after it.
  EXPECT_EQ(sweep.failedAfterReport, 7);
  // Only the complete run stored a request; none of the failed runs left one behind.
  EXPECT_EQ(requests(), 5) << "one request of the complete run";
}

// ---- the operating room's clearance ------------------------------------------------

TEST_F(ORSchedule, AClearedPatientGetsTheClearanceMessageFromEveryButtonOfTheTab) {
  ORSchedulePage& p = openTab("26-0007", kORClearedPatient);
  // A booking is picked first so the details pane is open; this shows whether Exit is stopped as
  // well.
  p.Schedule1->setCurrentCell(2, 0);
  QTest::keyClick(p.Schedule1, Qt::Key_Return);
  ASSERT_TRUE(p.pictSchedule->isVisible());
  for (const char* button : {"cmdSaveSchedule_0", "cmdSaveSchedule_3", "cmdSaveSchedule_2"}) {
    SCOPED_TRACE(button);
    ui::MessageBox::clearShown();
    clickButton(chart(), button);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last(), notice(kCleared, ui::Icon::Information));
  }
  EXPECT_TRUE(p.pictSchedule->isVisible()) << "Exit too was stopped";
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "the list did not open";
}

// ---- the station's requests -----------------------------------------------------------

class ORRequestList : public ORSchedule {
 protected:
  // The list as the tab's button opens it; `script` works it.
  void openList(const std::function<void(frmScheduleRequestStatus&)>& script) {
    openTab();
    // The handler is registered before the button opens the list, and gets the dialog as its own
    // form type.
    ui::Modal::onNext("frmScheduleRequestStatus",
                      [script](QWidget& w) { script(static_cast<frmScheduleRequestStatus&>(w)); });
    clickButton(chart(), "cmdSaveSchedule_3");
  }
  // Row 0 (the header) and column 0 are skipped; each row's remaining cells are joined with '|'.
  static QStringList rows(ui::FlexGrid& g) {
    QStringList shown;
    for (int r = 1; r < g.Rows(); ++r) {
      QStringList cells;
      for (int c = 1; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
      shown << cells.join('|');
    }
    return shown;
  }
  static void clickRow(ui::FlexGrid& g, int row) {
    // The row is scrolled into view first, since its rect is only usable for a click while it is
    // on screen.
    g.scrollToItem(g.item(row, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, 1)).center());
  }
};

TEST_F(ORRequestList, TheStationsRequestsAreListedNewestFirstWithTheirColours) {
  // Request 1 gets an all-capitals status and request 2 a lowercase one, to see how the list
  // colours statuses in other letter cases.
  conn().execute("UPDATE SCHEDULE..tbORScheduleRequest SET Status = 'REVOKED' WHERE RequestNum = 1");
  conn().execute("UPDATE SCHEDULE..tbORScheduleRequest SET Status = 'confirmed' WHERE RequestNum = 2");
  openList([](frmScheduleRequestStatus& w) {
    ui::FlexGrid& g = *w.mshflexPending;
    EXPECT_EQ(w.Caption(), "List of OR Schedule Requests");
    // Newest first by request number, which is the last column; a missing anesthesiologist leaves
    // an empty cell.
    EXPECT_EQ(rows(g), QStringList({"BAUTISTA, BABY BOY LIM|EXCHANGE TRANSFUSION|LIM, GRACE||12/14/2026 08:00:00 "
                                    "AM|2612003|26-0003|Pending|3",
                                    "AQUINO, BABY BOY REYES|INGUINAL HERNIORRHAPHY|SANTOS, MIGUEL|NAVARRO, "
                                    "PAOLO|12/12/2026 10:00:00 AM|2612011|26-0006|confirmed|2",
                                    "DELA CRUZ, BABY BOY SANTOS|CIRCUMCISION|SANTOS, MIGUEL||12/10/2026 09:00:00 "
                                    "AM|2612001|26-0001|REVOKED|1"}))
        << "every patient of the station, no other station's";
    // Pending rows use neither colour. Lowercase "confirmed" is blue and "REVOKED" is red, in
    // every column including column 0.
    const QColor red(255, 0, 0), blue(0, 0, 192);
    for (int c = 0; c < g.Cols(); ++c) {
      EXPECT_NE(g.CellForeColor(1, c), red);
      EXPECT_NE(g.CellForeColor(1, c), blue);
      EXPECT_EQ(g.CellForeColor(2, c), blue) << c;
      EXPECT_EQ(g.CellForeColor(3, c), red) << c;
    }
    EXPECT_TRUE(w.fraPendingRequest->isVisible());
    // The counter starts on the first row; two spaces stand on each side of "out of".
    EXPECT_EQ(w.lblRecNum->text(), "1  out of  3");
    // Revoke stays disabled until a row has been clicked.
    EXPECT_FALSE(w.cmdPending[frmScheduleRequestStatus::kRevoke]->isEnabled());
    clickRow(g, 3);
    EXPECT_EQ(w.lblRecNum->text(), "3  out of  3");
    EXPECT_TRUE(w.cmdPending[frmScheduleRequestStatus::kRevoke]->isEnabled());
    // This button closes the list, so openList can return.
    clickButton(w, "cmdPending_2");
  });
}

// Every request a station ever sent is read a page at a time as the nurse
// scrolls: scrolled to its end the list is the station's whole list in its
// order, no request lost or repeated across pages; a request sent meanwhile
// waits for the next reading; the counter counts every request.
TEST_F(ORRequestList, ALongListFillsAsTheNurseScrolls) {
  // 260 extra requests, every fourth (65 of them) for another station, so 195 belong to this one;
  // with the demo's 3 that makes the 198 the procedure returns.
  for (int i = 0; i < 260; ++i)
    conn().execute(
        "INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, StartTime, IDNum, HospNum, StationID, "
        "Status) VALUES ('2026-11-01', '2026-11-01 08:00:00', '2612001', '26-0001', ?, 'Pending')",
        {i % 4 == 0 ? QStringLiteral("OBX") : gStationID});
  QStringList whole;
  for (const db::Row r : conn().call("SCHEDULE..sp_ListORSchedule_Request", {gStationID})) whole << r["No."].toString();
  ASSERT_EQ(whole.size(), 198);
  openList([&](frmScheduleRequestStatus& w) {
    ui::FlexGrid& g = *w.mshflexPending;
    // Only 100 rows are read at first, yet the counter reports the full 198.
    EXPECT_EQ(g.Rows() - 1, 100) << "a page, not the whole list";
    EXPECT_EQ(w.lblRecNum->text(), "1  out of  198");
    // A request inserted while the list is open must not show up among the pages loaded later.
    conn().execute(
        "INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, StartTime, IDNum, HospNum, StationID, "
        "Status) VALUES ('2026-11-02', '2026-11-02 08:00:00', '2612001', '26-0001', ?, 'Pending')",
        {gStationID});
    // Each scroll to the bottom may load another page; the extra scrolls check that nothing is
    // added twice once the list is complete.
    for (int scroll = 0; scroll < 5; ++scroll) g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
    QStringList listed;
    for (int r = 1; r < g.Rows(); ++r) listed << g.TextMatrix(r, frmScheduleRequestStatus::kRequestNum);
    EXPECT_EQ(listed, whole);
    // The last row is the station's oldest demo request, with every cell filled in.
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, frmScheduleRequestStatus::kPatient), "DELA CRUZ, BABY BOY SANTOS")
        << "the last page's rows in full";
    clickButton(w, "cmdPending_2");
  });
  openList([](frmScheduleRequestStatus& w) {
    // Reopening reads the list afresh, and the request inserted meanwhile now counts.
    EXPECT_EQ(w.lblRecNum->text(), "1  out of  199") << "read again, the new request first";
    clickButton(w, "cmdPending_2");
  });
}

TEST_F(ORRequestList, AStationWithoutRequestsShowsAnEmptyListItCannotUse) {
  gStationID = "OBX";
  openList([](frmScheduleRequestStatus& w) {
    // A station without requests still shows one empty row under the header, but the grid is
    // disabled and the details frame hidden.
    EXPECT_EQ(w.mshflexPending->Rows(), 2);
    EXPECT_FALSE(w.mshflexPending->isEnabled());
    EXPECT_FALSE(w.fraPendingRequest->isVisible());
    EXPECT_FALSE(w.cmdPending[frmScheduleRequestStatus::kRevoke]->isEnabled());
    QTest::keyClick(w.mshflexPending, Qt::Key_Escape);
  });
}

// Only the exact "Revoked" and "Confirmed" stop a revoke; the department's
// words in other letter cases are asked about and revoked like a pending
// request. No re-validation.
TEST_F(ORRequestList, ARevokeByStatus) {
  const struct {
    const char* status;
    const char* refusal;  // nullptr: asked
    ui::Answer answer;
    const char* after;
  } cases[] = {{"Pending", nullptr, ui::Answer::Yes, "Revoked"},
               {"Pending", nullptr, ui::Answer::No, "Pending"},
               {"REVOKED", nullptr, ui::Answer::Yes, "Revoked"},
               {"CONFIRMED", nullptr, ui::Answer::Yes, "Revoked"},
               {"Revoked", "Can't revoke this request! It is already been REVOKED.", ui::Answer::Yes, "Revoked"},
               {"Confirmed", "Can't revoke this request! It is already been CONFIRMED.", ui::Answer::Yes, "Confirmed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + (c.answer == ui::Answer::Yes ? " yes" : " no"));
    // Request 3's status is reset and StatusBy cleared before each case, so each case starts from
    // the same row.
    conn().execute("UPDATE SCHEDULE..tbORScheduleRequest SET Status = ?, StatusBy = NULL WHERE RequestNum = 3",
                   {c.status});
    ui::MessageBox::clearShown();
    openList([&](frmScheduleRequestStatus& w) {
      clickRow(*w.mshflexPending, 1);
      // An answer is queued only when a question is expected, since a refusal asks nothing.
      if (!c.refusal) ui::MessageBox::setNextAnswer(c.answer);
      clickButton(w, "cmdPending_1");
      QList<ui::ShownMessage> expected;
      if (c.refusal) {
        expected << notice(c.refusal, ui::Icon::Exclamation);
      } else {
        expected << ui::ShownMessage{"Are you sure to revoke  this request?", "Confirmation", ui::Icon::Question,
                                     ui::Buttons::YesNo, 1};
        if (c.answer == ui::Answer::Yes)
          expected << notice("OR Schedule request successfully revoked.", ui::Icon::Exclamation);
      }
      EXPECT_EQ(ui::MessageBox::shown(), expected);
      // The grid is read again after the revoke, so its first row shows the stored status.
      EXPECT_EQ(w.mshflexPending->TextMatrix(1, frmScheduleRequestStatus::kStatus), c.after) << "read again";
      clickButton(w, "cmdPending_2");
    });
    EXPECT_EQ(statusOf(3), c.after);
    const bool revoked = !c.refusal && c.answer == ui::Answer::Yes;
    // A revoke records the user in StatusBy; otherwise it stays NULL, which reads here as empty
    // text.
    EXPECT_EQ(conn()
                  .query("SELECT StatusBy FROM SCHEDULE..tbORScheduleRequest WHERE RequestNum = 3")
                  .first()["StatusBy"]
                  .toString(),
              revoked ? "NURSE" : "");
    EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmScheduleRequestStatus"})) << "no re-validation";
    // The modal log is cleared and the chart unloaded, so the next case checks a log holding only
    // its own list.
    ui::Modal::clear();
    chart().Unload();
  }
}

TEST_F(ORRequestList, TheListWorksByKeysAlone) {
  openList([](frmScheduleRequestStatus& w) {
    // Before a row is picked, Tab skips the disabled Revoke button.
    EXPECT_EQ(tabWalk(w, w.mshflexPending), QStringList({"mshflexPending", "cmdPending_2"})) << "no row picked yet";
    w.mshflexPending->setFocus();
    pressKey(w, Qt::Key_Down);
    // Down moves to the second row, request 2, and the counter follows it.
    EXPECT_EQ(w.lblRecNum->text(), "2  out of  3");
    // Space picks the row, which enables Revoke.
    pressKey(w, Qt::Key_Space);
    EXPECT_TRUE(w.cmdPending[frmScheduleRequestStatus::kRevoke]->isEnabled());
    EXPECT_EQ(tabWalk(w, w.mshflexPending), QStringList({"mshflexPending", "cmdPending_1", "cmdPending_2"}));
    w.mshflexPending->setFocus();
    // Tab reaches Revoke and Return presses it; request 2's demo status is exactly "Confirmed", so
    // the refusal is shown.
    pressKey(w, Qt::Key_Tab);
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(ui::MessageBox::shown(),
              QList<ui::ShownMessage>(
                  {notice("Can't revoke this request! It is already been CONFIRMED.", ui::Icon::Exclamation)}));
    // Escape closes the list.
    pressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
}

}  // namespace
