/*
 * Registers the program's windows by calling each area's registration function in turn. In
 * between, it registers frmReportViewer itself, so that opening that name by registry runs the
 * census command instead of an empty viewer.
 */
#include "app/WindowList.h"

#include "app/ComponentWindows.h"
#include "app/ReportMenu.h"
#include "assessments/Windows.h"
#include "charges/Windows.h"
#include "chart/Windows.h"
#include "core/Windows.h"
#include "discharge/Windows.h"
#include "dischargeorder/Windows.h"
#include "patients/Windows.h"
#include "pharmacy/Windows.h"
#include "receivables/Windows.h"
#include "reports/Windows.h"
#include "requests/Windows.h"
#include "results/Windows.h"
#include "ui/WindowRegistry.h"

void registerAllWindows() {
  registerComponentWindows();
  registerCoreWindows();
  registerPatientWindows();
  registerChartWindows();
  registerChargeWindows();
  registerReceivableWindows();
  registerResultWindows();
  registerRequestWindows();
  registerDischargeWindows();
  // The viewer entry comes straight after the report windows and before pharmacy, in the same
  // fixed order as the calls around it.
  registerReportWindows();
  // A new viewer per report: opened on the station's census, as the report
  // menu opens it.
  ui::registerWindow(QStringLiteral("frmReportViewer"), ui::Shown::Child,
                     [] { RunReportCommand(QStringLiteral("mnuCensus")); });
  registerPharmacyWindows();
  registerAssessmentWindows();
  registerDischargeOrderWindows();
}
