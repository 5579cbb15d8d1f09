#pragma once

#include <QString>
#include <QVariantList>

class frmFinal;

// Printing from the laboratory sub-tab's tabular format: "Print Tabular
// Format" (at once, or for a date range and, by the station setup, for one
// exam chosen in frmSelectLabExam) and the graph of an exam line of the
// tabular grid.

// Connects cmdPrintTab and the tabular grid; run once when the chart loads.
void ConnectLabTabularPrinting(frmFinal& chart);

// The patient's header values as the tabular report takes them.
struct LabPrintPatient {
  QString hospNo;
  QString name;
  QString sex;
  QString age;
  QString doctor;
  QString bloodType;
};

// The report file of the print without a date range, and the one of the
// historical print (the same file; names are found without regard to case).
inline const QString kLabTabularReport = QStringLiteral("\\Reports\\LabResultPrinting-Tabular.rpt");
inline const QString kLabHistoricalReport = QStringLiteral("\\Reports\\LabResultPrinting-Tabular.RPT");

// Opens the tabular report (the program folder followed by `file`) with its
// nine values: the patient's, three empty texts before the blood type.
void OpenLabTabularReport(const QString& file, const LabPrintPatient& patient);
// Gives both historical subreports the same values.
void OpenLabHistoricalSubreports(const QVariantList& values);

// The chart's handlers, for the chart's own connections.
void cmdPrintTab_Click(frmFinal& chart);
void mshflexLabTabular_Click(frmFinal& chart);
