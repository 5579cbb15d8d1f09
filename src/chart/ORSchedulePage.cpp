/*
 * Builds the operating room schedule tab: a request form, the chart's month calendar, a
 * booking-details panel and a day scheduler. It wires their signals and key handlers, then loads
 * rooms and bookings on request. The flow starts when the calendar's day picks which bookings the
 * scheduler shows and resets the form to the server's clock. Save checks the request against a
 * freshly read server time before sending it. The three look-up buttons fill code and name box
 * pairs from the shared code search, and every button of the tab first checks whether the
 * operating room has already cleared the patient.
 */
#include "chart/ORSchedulePage.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/frmFinal.h"
#include "chart/frmScheduleRequestStatus.h"
#include "chart/modORSchedule.h"
#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "components/clsCurrentuser.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "patients/modPatientStatus.h"
#include "reports/DateBox.h"
#include "ui/Controls.h"
#include "ui/DaySchedule.h"
#include "ui/Form.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// The key code the key handlers compare against to tell Enter from other keys.
constexpr int kEnter = 13;
// The department code passed both to the clearance check and as the code search's section for
// operations.
const char* const kOperatingRoom = "OR";

// Throws instead of handing back a null component, so a look-up stops before touching the search.
clsCodeSearch& CodeSearch() {
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  return *gCodeSearch;
}

// Uses the shared key handler when one exists, otherwise a temporary one, so the result does not
// depend on it being set up.
int AllUppers(int keyAscii) {
  return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

// The starting hours offered: every whole hour but midnight, as the
// operating room schedules.
QStringList startingHours() {
  // Builds 23 entries, from "1:00:00 AM" to "11:00:00 PM". For example, h = 13 gives "1:00:00 PM".
  // The C locale keeps the AM/PM text the same on every system.
  QStringList hours;
  for (int h = 1; h < 24; ++h) hours << QLocale::c().toString(QTime(h, 0), QStringLiteral("h:mm:ss AP"));
  return hours;
}

// Stores the label in the caller's array at its index and sets its buddy, so the "&" mnemonic in
// the caption moves focus to that field.
QLabel* label(QWidget* parent, std::array<QLabel*, 14>& labels, int index, const char* caption,
              QWidget* buddy = nullptr) {
  labels[index] = ui::makeElement<QLabel>(parent, QStringLiteral("lblSchedule"), index, QString::fromUtf8(caption));
  if (buddy) labels[index]->setBuddy(buddy);
  return labels[index];
}

QLineEdit* readOnlyBox(QWidget* parent, const QString& name, int index) {
  auto* box = ui::makeElement<QLineEdit>(parent, name, index);
  box->setReadOnly(true);
  return box;
}

}  // namespace

// The controls must exist before LayOut places them and before the connections below take their
// pointers.
ORSchedulePage::ORSchedulePage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  BuildControls();
  LayOut();

  // Each button passes its array index, which cmdSaveSchedule_Click switches on.
  for (const int i : {kSave, kExit, kList})
    ui::connectGuarded(cmdSaveSchedule[i], &QPushButton::clicked, this, [this, i] { cmdSaveSchedule_Click(i); });
  ui::connectGuarded(cmdProcedure, &QPushButton::clicked, this, &ORSchedulePage::cmdProcedure_Click);
  ui::connectGuarded(Command1, &QPushButton::clicked, this, &ORSchedulePage::Command1_Click);
  ui::connectGuarded(Command2, &QPushButton::clicked, this, &ORSchedulePage::Command2_Click);
  // A day picked with the mouse or with Enter on the calendar.
  ui::connectGuarded(chart_.MonthView1, &QCalendarWidget::clicked, this, &ORSchedulePage::MonthView1_DateClick);
  ui::connectGuarded(chart_.MonthView1, &QCalendarWidget::activated, this, &ORSchedulePage::MonthView1_DateClick);
  ui::connectGuarded(Schedule1, &ui::DaySchedule::bookingPicked, this, &ORSchedulePage::Schedule1_BookingPicked);

  // The operation's Enter looks it up and goes on to the window as any
  // Enter; other keys are typed as they come.
  ui::setKeyPress(txtOperation[kName], [this](int& keyAscii) {
    // keyAscii is not cleared, so Enter still goes on after the look-up, whether or not anything
    // was picked.
    if (keyAscii == kEnter) ui::guarded([this] { cmdProcedure_Click(); });
  });
  ui::setKeyPress(txtSurgeon[kName], [this](int& keyAscii) { DoctorName_KeyPress(txtSurgeon, keyAscii); });
  ui::setKeyPress(txtAnesthesiologist[kName],
                  [this](int& keyAscii) { DoctorName_KeyPress(txtAnesthesiologist, keyAscii); });
  // In the date and start-time boxes, Enter moves focus to the next field.
  for (QWidget* w : {static_cast<QWidget*>(dtpSchedule[0]), static_cast<QWidget*>(cboStartTime)}) ui::enterMovesOn(w);
}

void ORSchedulePage::BuildControls() {
  fraSchedule =
      ui::make<QGroupBox>(this, QStringLiteral("fraSchedule"), QStringLiteral("Request for Operation Schedule"));
  fraMonth = ui::make<QGroupBox>(this, QStringLiteral("fraMonth"));

  // A calendar-popup date box in the C locale, shown as month/day/year to match the text
  // SaveRequest builds.
  auto* date = ui::makeElement<reports::DateBox>(fraSchedule, QStringLiteral("dtpSchedule"), 0);
  date->setDisplayFormat(VbDateFormat(u"mm/dd/yyyy"));
  date->setCalendarPopup(true);
  date->setLocale(QLocale::c());
  dtpSchedule[0] = date;
  cboStartTime = ui::make<QComboBox>(fraSchedule, QStringLiteral("cboStartTime"));
  cboStartTime->setEditable(true);
  cboStartTime->setInsertPolicy(QComboBox::NoInsert);
  cboStartTime->addItems(startingHours());
  // Wide enough for the longest time text, plus room for the drop-down arrow.
  cboStartTime->setMinimumWidth(cboStartTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00 PM")) + 40);

  for (const int i : {kCode, kName}) {
    txtOperation[i] = ui::makeElement<QLineEdit>(fraSchedule, QStringLiteral("txtOperation"), i);
    txtSurgeon[i] = ui::makeElement<QLineEdit>(fraSchedule, QStringLiteral("txtSurgeon"), i);
    txtAnesthesiologist[i] = ui::makeElement<QLineEdit>(fraSchedule, QStringLiteral("txtAnesthesiologist"), i);
  }
  // The code boxes are fixed to about six characters; the name boxes take the stretch in LayOut.
  for (QLineEdit* code : {txtOperation[kCode], txtSurgeon[kCode], txtAnesthesiologist[kCode]})
    code->setFixedWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("OR0000")) + 16);
  // The look-up buttons show only "...", so the tooltip and accessible name carry what each one
  // looks up.
  const auto lookUp = [this](const char* name, const char* what) {
    auto* b = ui::make<QPushButton>(fraSchedule, QString::fromLatin1(name), QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8(what));
    b->setAccessibleName(QString::fromUtf8(what));
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    return b;
  };
  cmdProcedure = lookUp("cmdProcedure", "Look up the operation");
  Command1 = lookUp("Command1", "Look up the surgeon");
  Command2 = lookUp("Command2", "Look up the anesthesiologist");
  txtScheduleRemarks = ui::make<QPlainTextEdit>(fraSchedule, QStringLiteral("txtScheduleRemarks"));
  txtScheduleRemarks->setTabChangesFocus(true);
  // Three text lines tall; Tab leaves the box instead of typing a tab.
  txtScheduleRemarks->setFixedHeight(txtScheduleRemarks->fontMetrics().lineSpacing() * 3 + 12);

  label(fraSchedule, lblSchedule, 1, "Schedule Dat&e:", dtpSchedule[0]);
  label(fraSchedule, lblSchedule, 2, "Starting &Time :", cboStartTime);
  label(fraSchedule, lblSchedule, 4, "&Procedure:", txtOperation[kName]);
  label(fraSchedule, lblSchedule, 5, "S&urgeon", txtSurgeon[kName]);
  label(fraSchedule, lblSchedule, 6, "&Anesthesiologist", txtAnesthesiologist[kName]);
  label(fraSchedule, lblSchedule, 0, "Re&marks", txtScheduleRemarks);

  cmdSaveSchedule[kSave] =
      ui::makeElement<QPushButton>(fraSchedule, QStringLiteral("cmdSaveSchedule"), kSave, QStringLiteral("Save"));
  // The list button belongs to the page, not the frame, so LayOut can place it under the frame.
  cmdSaveSchedule[kList] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdSaveSchedule"), kList,
                                                        QStringLiteral("List of Requests Entered"));

  Schedule1 = ui::make<ui::DaySchedule>(this, QStringLiteral("Schedule1"));
  // The design's rooms until the department's are read.
  Schedule1->addRoom(QStringLiteral("Room1"));
  Schedule1->addRoom(QStringLiteral("Room2"));

  pictSchedule = ui::make<QFrame>(this, QStringLiteral("pictSchedule"));
  pictSchedule->setFrameShape(QFrame::StyledPanel);
  // Labels 13 and 7 share a caption; LayOut stacks them in one cell as the heading and its shadow.
  label(pictSchedule, lblSchedule, 13, "Scheduled Details");
  label(pictSchedule, lblSchedule, 7, "Scheduled Details");
  txtScheduleRoom[2] = readOnlyBox(pictSchedule, QStringLiteral("txtScheduleRoom"), 2);
  // Only elements 5, 2 and 3 are created; the other elements stay null from the array's
  // initializer.
  for (const int i : {5, 2, 3}) txtDuration[i] = readOnlyBox(pictSchedule, QStringLiteral("txtDuration"), i);
  // Element 4 of the txtDuration names is a multi-line box, so it is held in its own member.
  txtDurationDetails = ui::makeElement<QPlainTextEdit>(pictSchedule, QStringLiteral("txtDuration"), 4);
  txtDurationDetails->setReadOnly(true);
  txtDurationDetails->setTabChangesFocus(true);
  txtDurationDetails->setFixedHeight(txtDurationDetails->fontMetrics().lineSpacing() * 4 + 12);
  label(pictSchedule, lblSchedule, 8, "Room", txtScheduleRoom[2]);
  label(pictSchedule, lblSchedule, 9, "Schedule Date", txtDuration[5]);
  label(pictSchedule, lblSchedule, 10, "Starting Time", txtDuration[2]);
  label(pictSchedule, lblSchedule, 11, "Length/Duration", txtDuration[3]);
  label(pictSchedule, lblSchedule, 12, "Details", txtDurationDetails);
  cmdSaveSchedule[kExit] =
      ui::makeElement<QPushButton>(pictSchedule, QStringLiteral("cmdSaveSchedule"), kExit, QStringLiteral("Exit"));
  // Stays hidden until a booking with a description is picked, and hides again at Exit.
  pictSchedule->hide();
}

// The request form and the list button; the calendar with the picked
// booking's details under it; the scheduler taking the rest. Tab goes
// through them in that order.
void ORSchedulePage::LayOut() {
  // Column 0 holds the labels and column 1 the fields; rows 2 to 4 are the three look-ups.
  auto* form = new QGridLayout(fraSchedule);
  form->addWidget(lblSchedule[1], 0, 0);
  form->addWidget(dtpSchedule[0], 0, 1, Qt::AlignLeft);
  form->addWidget(lblSchedule[2], 1, 0);
  form->addWidget(cboStartTime, 1, 1, Qt::AlignLeft);
  // Each look-up row pairs a label index with its box pair. The row is laid out as a stretching
  // name box, then the "..." button, then the code box.
  const std::pair<int, std::array<QLineEdit*, 2>*> lookUps[] = {
      {4, &txtOperation}, {5, &txtSurgeon}, {6, &txtAnesthesiologist}};
  QPushButton* const buttons[] = {cmdProcedure, Command1, Command2};
  for (int i = 0; i < 3; ++i) {
    auto* line = new QHBoxLayout;
    line->addWidget((*lookUps[i].second)[kName], 1);
    line->addWidget(buttons[i]);
    line->addWidget((*lookUps[i].second)[kCode]);
    form->addWidget(lblSchedule[lookUps[i].first], 2 + i, 0);
    form->addLayout(line, 2 + i, 1);
  }
  form->addWidget(lblSchedule[0], 5, 0, Qt::AlignTop);
  form->addWidget(txtScheduleRemarks, 5, 1);
  form->addWidget(cmdSaveSchedule[kSave], 6, 1, Qt::AlignRight);
  form->setColumnStretch(1, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(fraSchedule);
  left->addWidget(cmdSaveSchedule[kList], 0, Qt::AlignLeft);
  left->addStretch();

  auto* month = new QVBoxLayout(fraMonth);
  month->addWidget(chart_.MonthView1);

  // The title drawn twice, the second a shade off, as the details' heading.
  auto* details = new QGridLayout(pictSchedule);
  // The one-pixel offset and the muted colour make label 13 read as a shadow of label 7 in the
  // same cell.
  lblSchedule[13]->setContentsMargins(1, 1, 0, 0);
  lblSchedule[13]->setForegroundRole(QPalette::Mid);
  QFont bold = lblSchedule[7]->font();
  bold.setBold(true);
  for (const int i : {7, 13}) {
    lblSchedule[i]->setFont(bold);
    details->addWidget(lblSchedule[i], 0, 0, 1, 2);
  }
  const std::pair<int, QWidget*> rows[] = {{8, txtScheduleRoom[2]},
                                           {9, txtDuration[5]},
                                           {10, txtDuration[2]},
                                           {11, txtDuration[3]},
                                           {12, txtDurationDetails}};
  int row = 1;
  for (const auto& [index, box] : rows) {
    // The details label is aligned to the top because its box is four lines tall.
    details->addWidget(lblSchedule[index], row, 0, index == 12 ? Qt::AlignTop : Qt::Alignment());
    details->addWidget(box, row, 1);
    ++row;
  }
  details->addWidget(cmdSaveSchedule[kExit], row, 1, Qt::AlignRight);

  auto* middle = new QVBoxLayout;
  middle->addWidget(fraMonth);
  middle->addWidget(pictSchedule);
  middle->addStretch();

  // The scheduler gets the only stretch factor, so it takes the width the form and calendar leave
  // over.
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(middle);
  layout->addWidget(Schedule1, 1);

  const QList<QWidget*> order = {dtpSchedule[0],
                                 cboStartTime,
                                 txtOperation[kName],
                                 cmdProcedure,
                                 txtOperation[kCode],
                                 txtSurgeon[kName],
                                 Command1,
                                 txtSurgeon[kCode],
                                 txtAnesthesiologist[kName],
                                 Command2,
                                 txtAnesthesiologist[kCode],
                                 txtScheduleRemarks,
                                 cmdSaveSchedule[kSave],
                                 cmdSaveSchedule[kList],
                                 chart_.MonthView1,
                                 txtScheduleRoom[2],
                                 txtDuration[5],
                                 txtDuration[2],
                                 txtDuration[3],
                                 txtDurationDetails,
                                 cmdSaveSchedule[kExit],
                                 Schedule1};
  // Chains each widget to the next, so Tab follows the list from the date box to the scheduler.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// ---- the scheduler ---------------------------------------------------------------

void ORSchedulePage::Load_ORRooms() {
  try {
    // The rooms are read before the scheduler is cleared, so a failed read leaves the current
    // rooms, at first Room1 and Room2.
    const QStringList rooms = ListORRooms();
    Schedule1->clearRooms();
    for (const QString& room : rooms) Schedule1->addRoom(room);
    // With no settings returned, the scheduler keeps its current day start, length and increment.
    if (const auto settings = GetORSchedulerSettings()) {
      Schedule1->setDayStart(settings->startTime);
      Schedule1->setDayLength(settings->dayLength);
      Schedule1->setScheduleIncrement(settings->scheduleIncrement);
    }
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void ORSchedulePage::Load_ORSchedule() {
  // The previous day's bookings are removed first, so the scheduler shows only the calendar's
  // selected day. Errors from the read are not caught here.
  Schedule1->clearBookings();
  const QDate day = chart_.MonthView1->selectedDate();
  for (const ORBooking& b : GetORSchedule(day))
    Schedule1->addBooking({QString(), day, b.roomName, b.startTime, b.length, b.description, b.categoryName});
}

void ORSchedulePage::Show_ORScheduleDay() {
  // Today up to six days ahead.
  dtpSchedule[0]->setDateRange(gServerTime.date(), gServerTime.addDays(6).date());
  dtpSchedule[0]->setDate(gServerTime.date());
  // The hour now begun; in the midnight hour a text the list does not hold.
  const QString hour = QLocale::c().toString(QTime(gServerTime.time().hour(), 0), QStringLiteral("h:mm:ss AP"));
  // Hour h of the list sits at index h - 1; at 14:35 the text "2:00:00 PM" is found at index 13.
  // findText returns -1 when the text is absent.
  const int listed = cboStartTime->findText(hour);
  if (listed >= 0)
    cboStartTime->setCurrentIndex(listed);
  else
    cboStartTime->setEditText(hour);
  // Only the look-up boxes and remarks are cleared; the date and start time just set stay.
  ClearRequest();
  Load_ORSchedule();
}

void ORSchedulePage::ClearRequest() {
  // Both the code and the name box of each look-up are cleared, so no code is left behind without
  // its name.
  for (auto* boxes : {&txtOperation, &txtSurgeon, &txtAnesthesiologist})
    for (QLineEdit* box : *boxes) box->clear();
  txtScheduleRemarks->clear();
}

// Only the server's month is shown: another month's day is refused and
// the calendar goes back to today, the bookings shown staying as they are.
void ORSchedulePage::MonthView1_DateClick(const QDate& clicked) {
  // Year × 12 + month makes consecutive months consecutive numbers across a year boundary:
  // December of year Y gives Y×12+12, and January of Y+1 gives Y×12+13.
  const int month = clicked.year() * 12 + clicked.month();
  const int current = gServerTime.date().year() * 12 + gServerTime.date().month();
  if (month != current) {
    ui::MessageBox::show(month < current ? QStringLiteral("Can't view last month's schedule.")
                                         : QStringLiteral("Can't view next month's schedule."),
                         ui::Buttons::OKOnly, ui::Icon::None, QGuiApplication::applicationDisplayName());
    // Setting the date in code does not emit clicked or activated, so this does not call back into
    // itself.
    chart_.MonthView1->setSelectedDate(gServerTime.date());
    return;
  }
  // A day of the current month also resets the request form, through Show_ORScheduleDay.
  Show_ORScheduleDay();
}

void ORSchedulePage::Schedule1_BookingPicked(const ui::ScheduledBooking& booking) {
  // A room held without a description has nothing to tell.
  if (booking.description.isEmpty()) return;
  txtScheduleRoom[2]->setText(booking.room);
  txtDuration[5]->setText(FormatDate(booking.day));
  // Shown with seconds and AM/PM, in the same form as the start-time list.
  txtDuration[2]->setText(FormatVb(booking.start, u"hh:mm:ss AM/PM"));
  txtDuration[3]->setText(QString::number(booking.length));
  txtDurationDetails->setPlainText(booking.description);
  pictSchedule->show();
}

// ---- the buttons -------------------------------------------------------------------

void ORSchedulePage::cmdSaveSchedule_Click(int index) {
  // The check runs before the switch, so List and Exit are refused for a cleared patient as well
  // as Save.
  if (GetDepartmentClearDate(chart_.txtId->text(), QLatin1String(kOperatingRoom))) {
    ui::MessageBox::information(QStringLiteral("Patient is already cleared by (Operating Room Department). ") +
                                QStringLiteral("If you have requests to make, notify the Billing staff") +
                                QStringLiteral(" immediately for further instructions."));
    return;
  }
  switch (index) {
    case kSave:
      SaveRequest();
      break;
    case kList:
      // Opens the list of entered requests as a modal dialog, so this tab waits until it closes.
      ui::Forms::get<frmScheduleRequestStatus>().showModal();
      break;
    case kExit:
      pictSchedule->hide();
      break;
    default:
      break;
  }
}

// An operation or a surgeon must be named; the start must lie after the
// operating room's clock, the hour now begun being past. The request goes
// as one call; the nurse is not asked to re-validate.
void ORSchedulePage::SaveRequest() {
  // Either an operation code or a surgeon code is enough; the anesthesiologist is optional. A name
  // typed without a look-up leaves its code box empty and does not count.
  if (txtOperation[kCode]->text().trimmed().isEmpty() && txtSurgeon[kCode]->text().trimmed().isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Can't save incomplete data."));
    return;
  }
  // The server time is read again before comparing, so time spent on the form does not matter. The
  // global keeps the new value afterwards.
  gServerTime = GetScheduleTransactionDate();
  const QString startTime = cboStartTime->currentText();
  const std::optional<QDateTime> moment = ScheduledMoment(dtpSchedule[0]->date(), startTime);
  // A start text that cannot be read gives no moment and is refused. Following the rule above, at
  // 14:35 "2:00:00 PM" today is refused and "3:00:00 PM" is accepted.
  if (!moment || *moment <= gServerTime) {
    ui::MessageBox::critical(QStringLiteral("Invalid Time of Operation"));
    return;
  }
  // The start text goes as it stands in the box after the month/day/year date. The same text fills
  // both scheduleDate and startTime.
  const QString scheduled = FormatVb(dtpSchedule[0]->date(), u"mm/dd/yyyy ") + startTime;
  ORScheduleRequest request;
  request.scheduleDate = scheduled;
  request.description = ORRequestDescription(chart_.txtPatient->text(), txtOperation[kName]->text(),
                                             txtSurgeon[kName]->text(), txtAnesthesiologist[kName]->text());
  request.startTime = scheduled;
  request.idNum = chart_.txtId->text();
  request.userId = gCurrentUser->EmployeeCode();
  request.operationCode = txtOperation[kCode]->text();
  request.surgeonCode = txtSurgeon[kCode]->text();
  request.anesthesiologistCode = txtAnesthesiologist[kCode]->text();
  request.hospNum = chart_.txtPno->text();
  request.stationId = gStationID;
  request.remarks = txtScheduleRemarks->toPlainText();
  // If the save throws, the success message and the reset below are skipped and the form keeps
  // what was typed.
  SaveORScheduleRequest(request);
  ui::MessageBox::information(QStringLiteral("Schedule Data Successfully Saved."));
  Show_ORScheduleDay();
  ClearRequest();
}

// ---- the look-ups --------------------------------------------------------------------

void ORSchedulePage::cmdProcedure_Click() {
  clsCodeSearch& search = CodeSearch();
  // Set before each search, so the other-revenue listing is searched under the operating room's
  // section.
  search.OtherSectionID = QLatin1String(kOperatingRoom);
  // The typed name seeds the search. Without a pick, both boxes keep their text.
  if (!search.SearchListing(txtOperation[kName]->text(), clsCodeSearch::kOtherRevenues)) return;
  txtOperation[kCode]->setText(search.OtherRevenueRecord().ResultCode);
  txtOperation[kName]->setText(search.OtherRevenueRecord().OtherRevenue);
}

bool ORSchedulePage::PickDoctor(std::array<QLineEdit*, 2>& boxes) {
  clsCodeSearch& search = CodeSearch();
  if (!search.SearchListing(boxes[kName]->text(), clsCodeSearch::kDoctors)) return false;
  boxes[kCode]->setText(search.DoctorRecord().ResultCode);
  // The name is stored as "Lastname, FirstName", each part trimmed.
  boxes[kName]->setText(search.DoctorRecord().Lastname.trimmed() + QStringLiteral(", ") +
                        search.DoctorRecord().FirstName.trimmed());
  return true;
}

void ORSchedulePage::Command1_Click() {
  PickDoctor(txtSurgeon);
}

void ORSchedulePage::Command2_Click() {
  PickDoctor(txtAnesthesiologist);
}

void ORSchedulePage::DoctorName_KeyPress(std::array<QLineEdit*, 2>& boxes, int& keyAscii) {
  // Other keys are replaced by their upper-case form and typed.
  if (keyAscii != kEnter) {
    keyAscii = AllUppers(keyAscii);
    return;
  }
  bool picked = false;
  // picked starts false, so only a look-up that returns true swallows Enter. In every other case
  // Enter passes on with its key code unchanged.
  ui::guarded([&] { picked = PickDoctor(boxes); });
  if (!picked) return;
  // Clearing the key stops Enter from being processed further before focus moves past the name
  // box.
  keyAscii = 0;
  ui::focusNext(boxes[kName]);
}
