#include "chart/frmDoctors.h"

#include "chart/frmFinal.h"

frmDoctors::frmDoctors(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmDoctors"));
}

void frmDoctors::OpenFromChart(frmFinal& chart, bool reloadHeader) {
  Q_UNUSED(chart);
  Q_UNUSED(reloadHeader);
}
