/*
 * Registers the orders subsystem with the chart. It installs the orders page, then fills each
 * chart hook with a lambda that forwards the chart to the orders' own function. ChartLoaded clears
 * the supervisor ID and then connects the tab's lists, the request gate, the ticks, the buttons
 * and the request status, once per chart load.
 */
#include "orders/OrderHooks.h"

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "orders/LabTick.h"
#include "orders/OrderButtons.h"
#include "orders/OrderGlobals.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTab.h"
#include "orders/OtherDepartments.h"
#include "orders/RadiologyTicks.h"
#include "orders/RequestDialogs.h"
#include "orders/RequestGate.h"
#include "orders/RequestStatus.h"
#include "ui/WindowRegistry.h"

void installOrderHooks() {
  // This runs first because the connections look the page up through OrdersPage::of, which throws
  // std::logic_error on a chart built without it.
  installOrdersPage();
  ChartHooks& hooks = chartHooks();
  hooks.Form_Initialize = [](frmFinal& chart) { Form_Initialize(chart); };
  hooks.ChartLoaded = [](frmFinal& chart) {
    // A supervisor's STAT bypass was signed for the patient of the chart
    // before: the next patient's orders start without it.
    gSupervisorID.clear();
    ConnectOrdersTab(chart);
    ConnectRequestGate(chart);
    ConnectLabTick(chart);
    ConnectRadiologyTicks(chart);
    ConnectOtherDepartments(chart);
    ConnectOrderButtons(chart);
    ConnectRequestStatus(chart);
  };
  hooks.cmdSave_Click = [](frmFinal& chart) { cmdSave_Click(chart); };
  hooks.Get_CanPenProc = [](frmFinal& chart) { Get_CanPenProc(chart); };
  hooks.Reload_PendingRequests = [](frmFinal& chart) { Reload_PendingRequests(chart); };
  hooks.Set_CashBasisFlags = [](frmFinal& chart) { Set_CashBasisFlags(chart); };
  // The unsent-orders message of the request windows.
  hooks.AskToSendOrders = [](frmFinal&) { return AskToSendOrders(); };
  hooks.CSR = [](frmFinal& chart) { CSR(chart); };
  // The hook returns whatever CheckDepartmentRequest answers, handing it the door and the pass
  // callback unchanged.
  hooks.CheckDepartmentRequest = [](frmFinal& chart, const QString& door, const std::function<void()>& pass) {
    return CheckDepartmentRequest(chart, door, pass);
  };
}
