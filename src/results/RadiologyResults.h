#pragma once

class frmFinal;

// The chart's X-ray, ultrasound and CT sub-tabs: each lists the chart's
// admission's results of its department (from the results browser), shows
// a clicked row's details and the radiologist's reading, and views the
// result as a report. The lists load when first shown and on Refresh.
// Each handler lets its database errors out to the guard that runs it
// (ShowError), so a failed first load leaves its reload flag set.

void Load_XrayResults(frmFinal& chart);
void Load_UltraResults(frmFinal& chart);
void Load_CTResults(frmFinal& chart);

// A row chosen in a list, by a click or by the arrow keys.
void mshflexXray_Click(frmFinal& chart);
void mshflexUltra_Click(frmFinal& chart);
void mshflexCT_Click(frmFinal& chart);

// The button arrays: index 0 Refresh, index 2 View. Each click first sets
// the report viewers' print permission from the right to print results.
void cmdResultX_Click(frmFinal& chart, int index);
void cmdResultU_Click(frmFinal& chart, int index);
void cmdCTExit_Click(frmFinal& chart, int index);

// Connects the three sub-tabs' lists and buttons; once per chart.
void ConnectRadiologyResults(frmFinal& chart);
