#pragma once

class frmFinal;

// The chart's rehabilitation medicine (physical therapy), nuclear,
// pulmonary and neurology sub-tabs: each lists the chart's admission's
// results of its department through the department's station procedure;
// a chosen row shows its details beside the list (the neurology row
// enables View). The pulmonary and neurology results open as reports.
// The loaders and row handlers let their errors out to the guard that runs
// them (ShowError), so a failed first load leaves its reload flag set and
// a failed Refresh keeps the rows already written.

void Get_PTResults(frmFinal& chart);
void Get_NuclearResults(frmFinal& chart);
void Get_PulmoResults(frmFinal& chart);
void Get_NeuroResults(frmFinal& chart);

// A row chosen in a list, by a click or by the arrow keys.
void mshflexPT_Click(frmFinal& chart);
void mshflexNuclear_Click(frmFinal& chart);
void mshflexPulmo_Click(frmFinal& chart);
void mshflexNeuro_Click(frmFinal& chart);

// The button arrays: nuclear 0 Refresh; pulmonary 0 Refresh, 2 View (the
// blood gas of a row on form "A"); neurology 0 Refresh, 1 View (the EEG of
// section "A", else the EMG-NCV study).
void cmdNuclear_Click(frmFinal& chart, int index);
void cmdPulmo_Click(frmFinal& chart, int index);
void cmdNeuro_Click(frmFinal& chart, int index);

// Connects the four sub-tabs' lists and buttons; once per chart.
void ConnectDepartmentResults(frmFinal& chart);
