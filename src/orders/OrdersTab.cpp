#include "orders/OrdersTab.h"

#include "chart/frmFinal.h"

void Form_Initialize(frmFinal& chart) {
  (void)chart;
}

void ConnectOrdersTab(frmFinal& chart) {
  (void)chart;
}
