#include "chart/frmHtWt.h"

#include "chart/frmFinal.h"

frmHtWt::frmHtWt(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmHtWt"));
}

void frmHtWt::OpenFromChart(frmFinal& chart) {
  Q_UNUSED(chart);
}
