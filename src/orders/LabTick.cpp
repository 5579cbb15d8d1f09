#include "orders/LabTick.h"

#include "chart/frmFinal.h"

void ConnectLabTick(frmFinal& chart) {
  (void)chart;
}
