/*
 * Makes the two control kinds shared by the result pages: framed value labels that read as fields,
 * and grids that select whole rows.
 */
#include "results/ResultPageParts.h"

#include <QFrame>
#include <QLabel>

#include "ui/Controls.h"
#include "ui/FlexGrid.h"

QLabel* resultValueBox(QWidget* parent, const QString& array, int index) {
  auto* box = ui::makeElement<QLabel>(parent, array, index);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setBackgroundRole(QPalette::Window);
  box->setAutoFillBackground(true);
  // The value can be selected and copied with the mouse but not edited.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setMinimumWidth(110);
  return box;
}

ui::FlexGrid* resultList(QWidget* parent, const QString& name) {
  auto* list = ui::make<ui::FlexGrid>(parent, name);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With Tab navigation off, Tab moves focus out of the grid instead of from cell to cell.
  list->setTabKeyNavigation(false);
  return list;
}
