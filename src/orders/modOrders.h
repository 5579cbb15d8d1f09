#pragma once

#include <QString>

class frmFinal;

// The chart's orders grid kept in step with the catalog lists its orders
// came from. Nothing here touches the database or shows a message.

// Whether the department's exam the catalog tick is working on
// (the orders page's SelectedExamCode) is already in the orders grid, in any
// row; the answer is left in its ItemInOrders and returned. Another department's
// exam of the same code is another exam.
bool Is_ItemInOrders(frmFinal& chart, const QString& department);

// Takes out the first order row of the department's exam of
// the orders page's SelectedExamCode (the entry the nurse has just unticked); the
// grid's only row is blanked in every column instead. No such row: nothing
// changes; another department's row of the same code stays.
void Remove_OrderRow(frmFinal& chart, const QString& department);

// The orders grid's double click and the Delete button, on the grid's
// current row: unticks the row's entry in the list it came from (the
// entry at INDEX of the list named in LIST, put back from STRING, without
// running the list's tick), takes the profile members its exam brought
// out of the profile list, and removes the row (the only row is blanked
// in every column). A row of the request entry names no list; it is
// removed all the same.
void mshflexOrders_DblClick(frmFinal& chart);
