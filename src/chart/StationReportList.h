#pragma once

class frmFinal;
namespace ui {
class FlexGrid;
}

// The station's reports on the chart's tab 1: the list the hospital keeps,
// and the report a double click on a row opens.
void Load_ReportList(ui::FlexGrid& mshflexReports);
void mshflexReports_DblClick(frmFinal& chart);
