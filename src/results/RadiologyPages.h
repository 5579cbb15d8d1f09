#pragma once

namespace ui {
class FlexGrid;
}

// The three radiology sub-tabs of the chart's results tab (X-ray,
// ultrasound, CT): which lblXrayInfo labels each one's detail panel uses.
struct RadiologyPanel {
  // Value boxes; films is never filled.
  int number, transDate, resultDate, exam, films, doctor;
  // Their caption labels, in the same order.
  int numberCaption, transDateCaption, resultDateCaption, examCaption, filmsCaption, doctorCaption;
};

// tab is frmFinal::kXray, kUltrasound or kCT.
const RadiologyPanel& radiologyPanel(int tab);

// Every list lays its grid out afresh: cleared, 9 columns and 2 rows (the
// heading and one blank row), the heading texts, column 0 one twip wide
// and each other column that much plus its own width.
void LayOutRadiologyGrid(ui::FlexGrid& grid);
