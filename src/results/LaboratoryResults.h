#pragma once

#include <QColor>
#include <QString>

class frmFinal;

// The chart's laboratory sub-tab: the complete list of the patient's
// laboratory results, coloured by section, and the tabular format
// (gLabTabular) in its place; the result viewer opened per exam or per
// charge slip from the list.

// Connects the sub-tab's grid and buttons; run once when the chart loads.
void ConnectLaboratoryResults(frmFinal& chart);

// Refills both views for the chart's patient and leaves the view shown as
// it was. The view buttons stay disabled until a row is chosen.
void Load_LabResults(frmFinal& chart);

// The list's cell colour of a section's name (blanks around it do not
// count, letter case does); invalid for a section without one.
QColor LabSectionColour(const QString& sectionName);
