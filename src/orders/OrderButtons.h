#pragma once

class frmFinal;

// The orders tab's buttons and the request-status tab's Refresh and report
// images.

// Saves and sends the orders grid: the refusals in their order (closed
// account, final discharge order, empty grid, blank admitting diagnosis at
// client site YELD, a patient moved to another room), the re-validation
// until accepted or given up, the requesting doctor, the save, the lists
// reloaded and the tab initialised again. A save that rolled back keeps
// the orders as they were and Save enabled, so the nurse can send them
// again. Errors of the checks reach the caller.
void cmdSave_Click(frmFinal& chart);
// Removes the orders grid's current row (mshflexOrders_DblClick).
void cmdDelete_Click(frmFinal& chart);
// "Refresh": the request-status lists reloaded.
void cmdView_Click(frmFinal& chart, int index);
// The pending-request report: (0) this station's, (1) every station's.
void imgPendingRequest_Click(frmFinal& chart, int index);
// Connects Save, Refresh and the report images (once, when the chart
// loads); Delete is connected with the orders grid.
void ConnectOrderButtons(frmFinal& chart);
