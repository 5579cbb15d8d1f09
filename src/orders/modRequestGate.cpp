/*
 * Request gate entry points: RunGate answers Refused and CheckDepartmentRequest false without
 * calling pass, while CSR and ConnectRequestGate leave the chart unchanged.
 */
#include "orders/modRequestGate.h"

#include "chart/frmFinal.h"

GateOutcome RunGate(frmFinal& chart, const QString& door, const std::function<void()>& pass) {
  (void)chart;
  (void)door;
  (void)pass;
  return GateOutcome::Refused;
}

bool CheckDepartmentRequest(frmFinal& chart, const QString& door, const std::function<void()>& pass) {
  (void)chart;
  (void)door;
  (void)pass;
  return false;
}

void CSR(frmFinal& chart) {
  (void)chart;
}

void ConnectRequestGate(frmFinal& chart) {
  (void)chart;
}
