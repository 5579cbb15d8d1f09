#include "orders/modOrders.h"

#include "chart/frmFinal.h"
#include "orders/Catalogs.h"
#include "orders/LabProfiles.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"

bool Is_ItemInOrders(frmFinal& chart, const QString& department) {
  OrdersPage& page = OrdersPage::of(chart);
  page.ItemInOrders = OrdersGrid(*page.mshflexOrders).FindOrder(department, page.SelectedExamCode) > 0;
  return page.ItemInOrders;
}

void Remove_OrderRow(frmFinal& chart, const QString& department) {
  OrdersPage& page = OrdersPage::of(chart);
  OrdersGrid orders(*page.mshflexOrders);
  if (const int row = orders.FindOrder(department, page.SelectedExamCode)) orders.Remove(row);
}

void mshflexOrders_DblClick(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  ui::FlexGrid& grid = *page.mshflexOrders;
  const int row = grid.Row();
  if (row < 1 || row >= grid.Rows()) return;
  OrdersGrid orders(grid);
  const OrderRow order = orders.Row(row);

  if (ui::CheckList* list = CatalogList(chart, order[OrderRow::LIST])) {
    bool isIndex = false;
    const int index = order[OrderRow::INDEX].trimmed().toInt(&isIndex);
    // The entry goes out and its text comes back unticked at its sorted
    // place; with no entry at INDEX there is nothing to untick (and
    // nothing is added twice).
    if (isIndex && index >= 0 && index < list->ListCount()) {
      list->RemoveItem(index);
      list->AddItem(order[OrderRow::STRING]);
    }
  }
  // Only a laboratory row can be a profile whose members are listed; another
  // department's exam of the same code leaves them.
  const QString code = order[OrderRow::CODE].trimmed();
  if (!code.isEmpty() && order[OrderRow::DEPT].trimmed() == QLatin1String("LB"))
    ClearOrderRow(code, *page.mshflexProfileList);
  orders.Remove(row);
}
