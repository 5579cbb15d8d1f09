#include "chart/VitalSignsPage.h"

#include <QVBoxLayout>

#include "chart/frmFinal.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

VitalSignsPage::VitalSignsPage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  chart_.mshflexProcessed[3] = ui::makeElement<ui::FlexGrid>(this, QStringLiteral("mshflexProcessed"), 3);
  chart_.mshflexProcessed[3]->setRows(2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chart_.mshflexProcessed[3]);
}

void VitalSignsPage::Get_VitalSigns() {}
