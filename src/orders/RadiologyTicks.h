#pragma once

class frmFinal;

// Connects the X-ray and ultrasound catalogs' ticks (once, when the chart
// loads).
void ConnectRadiologyTicks(frmFinal& chart);

// The nurse ticked or unticked an entry of the X-ray (lstListXray) or the
// ultrasound catalog (lstListUltra). A tick orders the exam: the department
// request gate, the pending, restricted (a cash-basis patient at client
// site ZUV), processed-today and duplicate checks, the order-details
// dialog and the price, then one order row; at ZUV on cash basis the row
// goes without its tick. An untick withdraws the exam's row. A refused tick,
// or one whose order details the nurse cancelled, unticks the entry again.
// Nothing is written to the database; the rows
// wait for the Save.
void lstListXray_Click(frmFinal& chart);
void lstListUltra_Click(frmFinal& chart);
