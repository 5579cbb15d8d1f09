#include "orders/OrderHooks.h"

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "orders/LabTick.h"
#include "orders/OrdersTab.h"
#include "orders/modRequestGate.h"

void installOrderHooks() {
  ChartHooks& hooks = chartHooks();
  hooks.Form_Initialize = [](frmFinal& chart) { Form_Initialize(chart); };
  hooks.ChartLoaded = [](frmFinal& chart) {
    ConnectOrdersTab(chart);
    ConnectRequestGate(chart);
    ConnectLabTick(chart);
  };
  hooks.CSR = [](frmFinal& chart) { CSR(chart); };
  hooks.CheckDepartmentRequest = [](frmFinal& chart, const QString& door, const std::function<void()>& pass) {
    return CheckDepartmentRequest(chart, door, pass);
  };
}
