#pragma once

#include <QWidget>
#include <array>

class frmFinal;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class DaySchedule;
struct ScheduledBooking;
}  // namespace ui

// Chart tab 7: the request for an operation schedule beside the operating
// rooms' bookings of one day. It lays out the chart's month calendar
// MonthView1, which the chart sets to the server's date when it opens.
//
// The request: a day from today to six days ahead, a whole starting hour,
// the operation, surgeon and anesthesiologist picked through the code
// search (their codes in the boxes of index 0, their names in those of
// index 1), remarks. The save sends it to the operating room as it is,
// without re-validating the nurse; a patient the operating room has
// cleared gets the clearance message from every button of the tab
// instead. The scheduler shows the bookings of the calendar's day, which
// only a day of the server's month may be; a picked booking's details
// show below it until Exit.
class ORSchedulePage : public QWidget {
  Q_OBJECT

 public:
  explicit ORSchedulePage(frmFinal& chart, QWidget* parent = nullptr);

  // The scheduler's rooms and settings; errors are shown.
  void Load_ORRooms();
  // The request form reset to the server's time, and the shown day's
  // bookings read again.
  void Show_ORScheduleDay();
  void Load_ORSchedule();

  // Elements of the button array cmdSaveSchedule.
  enum { kSave = 0, kExit = 2, kList = 3 };
  // Elements of the look-up box pairs.
  enum { kCode = 0, kName = 1 };

  QGroupBox* fraSchedule;
  QGroupBox* fraMonth;
  std::array<QDateEdit*, 1> dtpSchedule{};
  QComboBox* cboStartTime;
  std::array<QLineEdit*, 2> txtOperation{};
  std::array<QLineEdit*, 2> txtSurgeon{};
  std::array<QLineEdit*, 2> txtAnesthesiologist{};
  QPushButton* cmdProcedure;
  QPushButton* Command1;  // the surgeon's look-up
  QPushButton* Command2;  // the anesthesiologist's look-up
  QPlainTextEdit* txtScheduleRemarks;
  std::array<QPushButton*, 4> cmdSaveSchedule{};  // (0) Save, (2) Exit, (3) List of Requests Entered
  std::array<QLabel*, 14> lblSchedule{};
  ui::DaySchedule* Schedule1;
  // The picked booking's details.
  QFrame* pictSchedule;
  std::array<QLineEdit*, 3> txtScheduleRoom{};  // (2) the room
  std::array<QLineEdit*, 6> txtDuration{};      // (5) date, (2) start, (3) length
  QPlainTextEdit* txtDurationDetails;           // txtDuration(4), the description

 private:
  void BuildControls();
  void LayOut();
  void MonthView1_DateClick(const QDate& clicked);
  void Schedule1_BookingPicked(const ui::ScheduledBooking& booking);
  void cmdSaveSchedule_Click(int index);
  void SaveRequest();
  void cmdProcedure_Click();
  void Command1_Click();
  void Command2_Click();
  // The doctor look-ups of the surgeon and the anesthesiologist; true when
  // a doctor was picked.
  bool PickDoctor(std::array<QLineEdit*, 2>& boxes);
  // Enter in a doctor's name box looks the doctor up and, after a pick,
  // moves on; other keys are typed in capitals.
  void DoctorName_KeyPress(std::array<QLineEdit*, 2>& boxes, int& keyAscii);
  void ClearRequest();

  frmFinal& chart_;
};
