#pragma once

#include <QString>
#include <functional>

class frmFinal;

// How a run of the department request gate ended.
enum class GateOutcome {
  Passed,             // the door may open (its window was shown when a pass action was given)
  PassedUnderBypass,  // shown with gStatBypass on, after a supervisor signed
  Refused,            // a message was shown; nothing opened
  AccountClosed,      // refused by the closed account; a catalog tick keeps the state the click gave it
  GoOnRestricted      // client site ZUV, on cash basis: a catalog tick goes on under the restricted-exam check
};

// The gate with the row of the named door of its door table ("cmdLabMore",
// "lstListLaboratory", "Open_PharmacyEntry", ...); `pass` is the door's
// window, shown where the row says. The catalog ticks pass none: they go on
// themselves after Passed or GoOnRestricted.
GateOutcome RunGate(frmFinal& chart, const QString& door, const std::function<void()>& pass = {});
// The chart's hook: true when the door's window was opened.
bool CheckDepartmentRequest(frmFinal& chart, const QString& door, const std::function<void()>& pass);
// The chart's central-supply door (F7 and the supplies menu).
void CSR(frmFinal& chart);
// Connects the "More" buttons (once, when the chart loads).
void ConnectRequestGate(frmFinal& chart);
