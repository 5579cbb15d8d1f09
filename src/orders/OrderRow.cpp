/*
 * Adapts the chart's FlexGrid to OrderRow, reading and writing rows by column. It keeps an empty
 * grid as a single blank row 1. It stores each row's bypass supervisor as item data under
 * kBypassRole on the row's DEPT cell, so the supervisor goes with the row.
 */
#include "orders/OrderRow.h"

#include "core/Globals.h"
#include "orders/OrderGlobals.h"
#include "ui/FlexGrid.h"

namespace {

// Where a row keeps its bypass supervisor: a role of its DEPT cell.
constexpr int kBypassRole = Qt::UserRole + 1;

}  // namespace

bool OrdersGrid::IsEmpty() const {
  return grid_.Rows() < 2 || grid_.TextMatrix(1, OrderRow::DEPT).isEmpty();
}

int OrdersGrid::DataRows() const {
  return grid_.Rows() - 1;
}

OrderRow OrdersGrid::Row(int row) const {
  OrderRow order;
  // If the grid has fewer columns than kColumns, the remaining cells stay empty; grid columns
  // beyond kColumns are ignored.
  const int cols = qMin(grid_.Cols(), OrderRow::kColumns);
  for (int c = 0; c < cols; ++c) order.cells[c] = grid_.TextMatrix(row, c);
  return order;
}

int OrdersGrid::Add(const OrderRow& order) {
  if (grid_.Rows() < 2) grid_.setRows(2);
  if (grid_.Cols() < OrderRow::kColumns) grid_.setCols(OrderRow::kColumns);
  int row = 1;
  // A blank row 1 is reused. Otherwise a row is appended: for example, with Rows 3 the order goes
  // into row 3 and Rows becomes 4.
  if (!grid_.TextMatrix(1, OrderRow::DEPT).isEmpty()) {
    row = grid_.Rows();
    grid_.setRows(row + 1);
  }
  // The fixed column before DEPT, and any column past kColumns, is written as empty text.
  for (int c = 0; c < grid_.Cols(); ++c)
    grid_.setTextMatrix(row, c, c >= OrderRow::DEPT && c < OrderRow::kColumns ? order.cells[c] : QString());
  SetBypassSupervisor(row, gStatBypass ? gSupervisorID.trimmed() : QString());
  return row;
}

void OrdersGrid::Remove(int row) {
  // With only one data row left, its cells are cleared instead of removed, which keeps the blank
  // row 1 that an empty grid needs.
  if (DataRows() > 1) {
    grid_.RemoveItem(row);
    return;
  }
  for (int c = OrderRow::DEPT; c < grid_.Cols(); ++c) grid_.setTextMatrix(row, c, QString());
  SetBypassSupervisor(row, QString());
}

int OrdersGrid::FindOrder(const QString& department, const QString& code) const {
  const QString wantedCode = code.trimmed();
  const QString wantedDepartment = department.trimmed();
  if (wantedCode.isEmpty()) return 0;  // no exam: the blank row is no order
  for (int r = 1; r < grid_.Rows(); ++r)
    if (grid_.TextMatrix(r, OrderRow::CODE).trimmed() == wantedCode &&
        grid_.TextMatrix(r, OrderRow::DEPT).trimmed() == wantedDepartment)
      return r;
  return 0;
}

QString OrdersGrid::BypassSupervisor(int row) const {
  const QTableWidgetItem* cell = grid_.item(row, OrderRow::DEPT);
  return cell ? cell->data(kBypassRole).toString() : QString();
}

void OrdersGrid::SetBypassSupervisor(int row, const QString& supervisorId) {
  grid_.TextMatrix(row, OrderRow::DEPT);  // a row outside the grid throws, as a cell does
  if (QTableWidgetItem* cell = grid_.item(row, OrderRow::DEPT)) cell->setData(kBypassRole, supervisorId);
}
