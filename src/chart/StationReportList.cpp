#include "chart/StationReportList.h"

#include "chart/frmFinal.h"
#include "ui/FlexGrid.h"

void Load_ReportList(ui::FlexGrid& mshflexReports) {
  Q_UNUSED(mshflexReports);
}

void mshflexReports_DblClick(frmFinal& chart) {
  Q_UNUSED(chart);
}
