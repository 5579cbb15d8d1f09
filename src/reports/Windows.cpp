#include "reports/Windows.h"

#include "core/ReportMenu.h"
#include "reports/frmReport.h"
#include "reports/frmReportDate.h"
#include "ui/WindowRegistry.h"

void registerReportWindows() {
  using ui::registerWindow;
  using ui::Shown;
  // With the longest caption the report menu gives it.
  registerWindow<frmReport>(QStringLiteral("frmReport"), Shown::Modal, [](frmReport& w) {
    w.setCaption(QStringLiteral("Enter Report Date for Drug Consumption Report"));
  });
  // The month of the occupancy report.
  registerWindow<frmReportDate>(QStringLiteral("frmReportDate"), Shown::Modal, [](frmReportDate& w) { w.setMode(3); });
  // A new viewer per report: opened on the station's census, as the report
  // menu opens it.
  registerWindow(QStringLiteral("frmReportViewer"), Shown::Child,
                 [] { RunReportCommand(QStringLiteral("mnuCensus")); });
}
