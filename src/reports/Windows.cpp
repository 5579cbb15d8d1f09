#include "reports/Windows.h"

#include "reports/frmReport.h"
#include "reports/frmReportDate.h"
#include "reports/frmStockMonitoring.h"
#include "reports/frmUserLogs.h"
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
  registerWindow<frmUserLogs>(QStringLiteral("frmUserLogs"));
  registerWindow<frmStockMonitoring>(QStringLiteral("frmStockMonitoring"));
}
