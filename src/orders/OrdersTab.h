#pragma once

class frmFinal;

// The orders tab's re-initialisation: empties both grids, reloads the
// settings, refills every catalog list, re-applies the action-bar switches.
void Form_Initialize(frmFinal& chart);
// Connects the orders grid's double click and the Delete button (once, when the chart loads).
void ConnectOrdersTab(frmFinal& chart);
