#pragma once

#include <QString>

class frmFinal;

// The chart's heart-station sub-tab: the admission's heart-station
// examinations with their results, the details of the row the nurse
// chooses, Refresh, and View, which shows the chosen result through the
// report files of its form letter (a package: each of its examinations by
// its own letter).

// Lays the list out afresh, empties the details and lists the admission of
// txtId. Errors reach the caller: the sub-tab handler reports a failed
// first load and keeps it due, Refresh reports its own.
void Get_HeartResults(frmFinal& chart);

// A row chosen by a click or the arrow keys: its details beside their
// captions; View enabled.
void mshflexHeart_Click(frmFinal& chart);
// A double click stages nothing: see the definition.
void mshflexHeart_DblClick(frmFinal& chart);

// (1) Refresh, (2) View. Either one disables View when it ends; a failure
// leaves it as it was.
void cmdExitResultE_Click(frmFinal& chart, int index);

// Shows each examination of the admission's package by its form letter.
// Reports its own failure with ShowError and skips the examinations left.
void Print_HeartPackageResult(frmFinal& chart, const QString& idNum, const QString& requestNum);

// Connects the sub-tab's list and buttons; once per chart.
void ConnectHeartStationResults(frmFinal& chart);
