/*
 * Builds the orders tab of the chart form and returns it as a new page widget. It creates the
 * orders grid, a hidden profile-list grid, four check lists and five buttons, storing each in a
 * frmFinal member. It then places them on one grid layout. Only the controls and the grids'
 * starting shapes are set here; nothing is connected or filled.
 */
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "chart/frmFinal.h"
#include "ui/CheckList.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

// The orders tab: the three common-exam catalogs with their "More"
// buttons, the other departments, the orders grid and its buttons. The
// orders subsystem lays out the grids and fills the lists at every
// re-initialisation of the tab.
QWidget* frmFinal::BuildOrdersPage() {
  auto* page = new QWidget;
  mshflexOrders = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexOrders"));
  mshflexOrders->setCols(19);
  mshflexOrders->setRows(2);
  mshflexProfileList = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexProfileList"));
  mshflexProfileList->setCols(5);
  mshflexProfileList->setRows(2);
  // Parented to the page but never added to the layout, and hidden from the start.
  mshflexProfileList->hide();
  lstListLaboratory = ui::make<ui::CheckList>(page, QStringLiteral("lstListLaboratory"));
  lstListXray = ui::make<ui::CheckList>(page, QStringLiteral("lstListXray"));
  lstListUltra = ui::make<ui::CheckList>(page, QStringLiteral("lstListUltra"));
  lstListOthers = ui::make<ui::CheckList>(page, QStringLiteral("lstListOthers"));
  cmdLabMore = ui::make<QPushButton>(page, QStringLiteral("cmdLabMore"), QStringLiteral("Search Laboratory Exams"));
  cmdXrayMore = ui::make<QPushButton>(page, QStringLiteral("cmdXrayMore"), QStringLiteral("Search Xray Exams"));
  cmdUltraMore = ui::make<QPushButton>(page, QStringLiteral("cmdUltraMore"), QStringLiteral("Search Ultrasound Exams"));
  cmdSave = ui::make<QPushButton>(page, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdDelete = ui::make<QPushButton>(page, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));

  auto* layout = new QGridLayout(page);
  int column = 0;
  // Each catalog list takes row 0 of its own column, with its search button under it in row 1.
  // After the three pairs column is 3, so the other departments go into column 3. The grid and
  // buttons below then span column + 1 = 4 columns.
  for (const auto& [list, more] : {std::pair{lstListLaboratory, cmdLabMore}, std::pair{lstListXray, cmdXrayMore},
                                   std::pair{lstListUltra, cmdUltraMore}}) {
    layout->addWidget(list, 0, column);
    layout->addWidget(more, 1, column);
    ++column;
  }
  layout->addWidget(lstListOthers, 0, column);
  layout->addWidget(mshflexOrders, 2, 0, 1, column + 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdDelete);
  // The stretch before Save and Delete pushes both buttons to the right edge under the grid.
  layout->addLayout(buttons, 3, 0, 1, column + 1);
  return page;
}
