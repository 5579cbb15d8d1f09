#pragma once

#include <QString>

class clsPatient;
class frmFinal;

// The chart's clinical-history tab: the patient's personal information, the
// list of the patient's confinements, Refresh, the print of the clinical
// summary of the confinement clicked, and "View Clinical Summary" on the
// profile tab, which prints the chart's own admission's.

// Connects the tab's list and buttons; run once when the chart loads.
void ConnectClinicalHistory(frmFinal& chart);

// Empties the summary box and loads the panel and the list. Errors reach the
// caller: the chart's tab handler reports a failed first load and keeps it
// due, Refresh reports its own.
void Load_ClinicalHistory(frmFinal& chart);

// Click in the list: its row's admission is the one Print prints.
void mshflexClin_Click(frmFinal& chart);
// (0) Refresh, any other index Print.
void cmdClinicalOption_Click(frmFinal& chart, int index);
void cmdViewSummary_Click(frmFinal& chart);

// Opens "Clinical_Summary.RPT" for the admission in a new report viewer.
void ShowClinicalSummaryReport(const QString& idNum);

// The patient whose personal information the panel shows: of the chart's
// admission in the patient-search component, or, for a number whose last
// character is an upper-case "B" (an out-patient or emergency visit), of the
// component's out-patient visit. A lower-case "b" is an in-patient's: the
// ward's other rules read it either way, this one does not. The component is
// brought back to the chart's admission (and visit) when another window has
// moved it.
clsPatient& ChartPersonalInformation(frmFinal& chart);
