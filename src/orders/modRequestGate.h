#pragma once

#include <QString>
#include <functional>

class frmFinal;

// The department request gate: runs the named door's row of the door table
// and, when it passes, `pass`. True when the door's window was opened.
bool CheckDepartmentRequest(frmFinal& chart, const QString& door, const std::function<void()>& pass);
// The chart's central-supply door (F7 and the supplies menu).
void CSR(frmFinal& chart);
// Connects the "More" buttons (once, when the chart loads).
void ConnectRequestGate(frmFinal& chart);
