#pragma once

class frmFinal;

// Connects the other departments' list (once, when the chart loads).
void ConnectOtherDepartments(frmFinal& chart);

// The nurse ticked or unticked an entry of the other departments' list
// (lstListOthers' Click). An entry is a whole department: a tick runs the
// list's own form of the department request gate and opens the window
// where that department's exams are ordered (an exam picker, or the
// request entry for the departments without one); on cash basis a
// supervisor may still let a STAT request through. An untick only runs
// the right, account, clearance and discharge-order checks. Nothing is
// ordered here: the window that opens adds the order rows.
void lstListOthers_Click(frmFinal& chart);
