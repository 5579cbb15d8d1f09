#pragma once

class frmFinal;

// The chart's orders grid kept in step with the catalog lists its orders
// came from. Nothing here touches the database or shows a message.

// Whether the exam the catalog tick is working on (chart.SelectedExamCode)
// is already in the orders grid, by its code in any row, whatever the
// department; the answer is left in chart.ItemInOrders and returned.
bool Is_ItemInOrders(frmFinal& chart);

// Takes out the first order row with the code of chart.SelectedExamCode
// (the entry the nurse has just unticked); the grid's only row is blanked
// in every column instead. No such row: nothing changes.
void Remove_OrderRow(frmFinal& chart);

// The orders grid's double click and the Delete button, on the grid's
// current row: unticks the row's entry in the list it came from (the
// entry at INDEX of the list named in LIST, put back from STRING, without
// running the list's tick), takes the profile members its exam brought
// out of the profile list, and removes the row (the only row is blanked
// in every column). A row of the request entry names no list; it is
// removed all the same.
void mshflexOrders_DblClick(frmFinal& chart);
