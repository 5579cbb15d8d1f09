#pragma once

class frmFinal;

// Connects the laboratory catalog's tick (once, when the chart loads).
void ConnectLabTick(frmFinal& chart);

// The nurse ticked or unticked an entry of the laboratory catalog
// (lstListLaboratory's Click). A tick orders the exam: the department
// request gate for the laboratory, the pending, processed-today and
// duplicate checks, the profile rules, the order-details dialog and the
// price, then one order row. An untick withdraws it: its row and the
// profile members it brought. A refused tick, or one whose order details
// the nurse cancelled, unticks the entry again.
// Nothing is written to the database; the rows wait for the Save.
void lstListLaboratory_Click(frmFinal& chart);
