#pragma once

#include <QWidget>

class frmFinal;

// Chart tab 7: the request for an operation schedule beside the operating
// rooms' bookings of one day. It lays out the chart's month calendar
// MonthView1, which the chart sets to the server's date when it opens.
class ORSchedulePage : public QWidget {
  Q_OBJECT

 public:
  explicit ORSchedulePage(frmFinal& chart, QWidget* parent = nullptr);

  void Load_ORRooms();
  void Show_ORScheduleDay();

 private:
  frmFinal& chart_;
};
