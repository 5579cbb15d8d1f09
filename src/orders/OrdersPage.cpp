#include "orders/OrdersPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "chart/ChartHooks.h"
#include "chart/frmFinal.h"
#include "ui/CheckList.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

namespace {

// A caption over a list or grid; Alt and its letter put the focus there.
// The letters are none of the chart's own (its tabs, header and action
// bar).
QLabel* caption(QWidget* page, const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromLatin1(text), page);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// The orders tab: the three common-exam catalogs side by side, each with
// its "More" button under it, the other departments beside them, and
// under them the orders grid with its buttons. The orders subsystem lays
// out the grids and fills the lists at every re-initialisation of the tab.
// Tab goes through the catalogs from left to right, each list before its
// button, then the grid, Save and Delete; Space ticks the current entry of
// a list.
OrdersPage::OrdersPage() {
  QWidget* const page = this;
  lstListLaboratory = ui::make<ui::CheckList>(page, QStringLiteral("lstListLaboratory"));
  cmdLabMore = ui::make<QPushButton>(page, QStringLiteral("cmdLabMore"), QStringLiteral("Search Laboratory Exams"));
  lstListXray = ui::make<ui::CheckList>(page, QStringLiteral("lstListXray"));
  cmdXrayMore = ui::make<QPushButton>(page, QStringLiteral("cmdXrayMore"), QStringLiteral("Search Xray Exams"));
  lstListUltra = ui::make<ui::CheckList>(page, QStringLiteral("lstListUltra"));
  cmdUltraMore = ui::make<QPushButton>(page, QStringLiteral("cmdUltraMore"), QStringLiteral("Search Ultrasound Exams"));
  lstListOthers = ui::make<ui::CheckList>(page, QStringLiteral("lstListOthers"));
  mshflexOrders = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexOrders"));
  mshflexOrders->setCols(19);
  mshflexOrders->setRows(2);
  mshflexOrders->setTabKeyNavigation(false);  // Tab leaves the grid, as the old grid's did
  cmdSave = ui::make<QPushButton>(page, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdDelete = ui::make<QPushButton>(page, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
  // The laboratory profiles' members of the ordered exams: kept, never shown.
  mshflexProfileList = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexProfileList"));
  mshflexProfileList->setCols(5);
  mshflexProfileList->setRows(2);
  mshflexProfileList->hide();

  auto* layout = new QGridLayout(page);
  const struct {
    const char* caption;
    ui::CheckList* list;
    QPushButton* more;
  } catalogs[] = {{"L&aboratory", lstListLaboratory, cmdLabMore},
                  {"X-ra&y", lstListXray, cmdXrayMore},
                  {"Ul&trasound", lstListUltra, cmdUltraMore},
                  {"&Other Departments", lstListOthers, nullptr}};
  int column = 0;
  for (const auto& c : catalogs) {
    layout->addWidget(caption(page, c.caption, c.list), 0, column);
    layout->addWidget(c.list, 1, column);
    if (c.more) layout->addWidget(c.more, 2, column);
    layout->setColumnStretch(column, 1);
    ++column;
  }
  layout->addWidget(caption(page, "&Entered Orders", mshflexOrders), 3, 0, 1, column);
  layout->addWidget(mshflexOrders, 4, 0, 1, column);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdDelete);
  layout->addLayout(buttons, 5, 0, 1, column);
  // The catalogs and the orders share the height.
  layout->setRowStretch(1, 1);
  layout->setRowStretch(4, 1);

  QWidget* const order[] = {lstListLaboratory, cmdLabMore,    lstListXray,   cmdXrayMore, lstListUltra,
                            cmdUltraMore,      lstListOthers, mshflexOrders, cmdSave,     cmdDelete};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

OrdersPage& OrdersPage::of(const frmFinal& chart) {
  auto* page = qobject_cast<OrdersPage*>(chart.MainPage(frmFinal::kOrders));
  if (!page) throw std::logic_error("The chart was made without its orders page.");
  return *page;
}

bool OrdersPage::HasUnsentOrders() const {
  const int rows = mshflexOrders->Rows();
  return rows > 2 || (rows == 2 && !mshflexOrders->TextMatrix(1, 1).isEmpty());
}

void installOrdersPage() {
  ChartHooks& hooks = chartHooks();
  hooks.AddPage(ChartHooks::Strip::kMain, frmFinal::kOrders, [](frmFinal&) { return new OrdersPage; });
  hooks.HasUnsentOrders = [](const frmFinal& chart) {
    const auto* page = qobject_cast<const OrdersPage*>(chart.MainPage(frmFinal::kOrders));
    return page && page->HasUnsentOrders();
  };
}
