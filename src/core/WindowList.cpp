/*
 * Registers every subsystem's windows in one call, so each registration function is reached from
 * one place.
 */
#include "core/WindowList.h"

#include "charges/Windows.h"
#include "chart/Windows.h"
#include "core/ComponentWindows.h"
#include "core/Windows.h"
#include "discharge/Windows.h"
#include "patients/Windows.h"
#include "pharmacy/Windows.h"
#include "receivables/Windows.h"
#include "reports/Windows.h"
#include "requests/Windows.h"
#include "results/Windows.h"

void registerAllWindows() {
  // Runs the components and shared services first, then each subsystem in turn.
  registerComponentWindows();
  registerCoreWindows();
  registerPatientWindows();
  registerChartWindows();
  registerChargeWindows();
  registerReceivableWindows();
  registerResultWindows();
  registerRequestWindows();
  registerDischargeWindows();
  registerReportWindows();
  registerPharmacyWindows();
}
