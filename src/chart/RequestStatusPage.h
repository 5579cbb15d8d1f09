#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QToolButton;
class frmFinal;

namespace ui {
class FlexGrid;
}

// Chart tab 1, the requests as the departments stand with them: waiting (a
// double click cancels one), processed and revoked; the admission's
// clinical assessments; the pending-request reports of the station and of
// all stations; the station's reports. The orders fill the request lists
// and handle their buttons; the station's reports are the chart's own.
class RequestStatusPage : public QWidget {
  Q_OBJECT

 public:
  explicit RequestStatusPage(frmFinal& chart, QWidget* parent = nullptr);

  // (0) revoked, (1) pending, (2) processed.
  std::array<ui::FlexGrid*, 3> mshflexProcessed{};
  ui::FlexGrid* MSHFlexList;              // the admission's clinical assessments
  QLineEdit* txtMessage;                  // "No Assessment Entered", over an empty MSHFlexList
  std::array<QPushButton*, 1> cmdView{};  // "Refresh"
  // The pending-request reports: (0) this station's, (1) all stations'.
  std::array<QToolButton*, 2> imgPendingRequest{};
  ui::FlexGrid* mshflexReports;  // the station's reports
};
