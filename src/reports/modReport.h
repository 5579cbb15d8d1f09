#pragma once

#include <functional>

#include <QString>
#include <QVariantList>

// The report hand-off every window uses: open a report file as the one open
// report (gReport) with its values by position, then print it, show it in a
// viewer or export it. None of these handles errors itself: a missing file,
// a value a field cannot take or a database error reaches the caller, who
// shows it with ShowError.

// Opens the report file (the program folder followed by "\Reports\" and the
// file name; letter case does not matter) as gReport, gives it the
// hospital's name and address, records the signed-in user's log-on for each
// of its tables and gives values[i] to its i-th parameter field. Fields
// after the last value stay unset; values after the last field are ignored.
void OpenReport(const QString& filePath, const QVariantList& values);

// The same log-on and values for one named subreport of gReport.
void OpenSubreport(const QString& subreportName, const QVariantList& values);

// directPrint: prints gReport on the default printer without a dialog and
// releases it. Otherwise shows it, titled caption (or, when that is empty,
// the report's own title), in the modal medication-sheet viewer
// (medicationSheet) or in a new modeless report viewer. The report is
// filled before any window opens, so a report that cannot be filled leaves
// no window behind. A report whose records query finds nothing (an
// admission that is not there) prints nothing: "No records found." is
// shown and gReport released. With no report open, the medication-sheet
// viewer shows an empty report; the other ways throw.
void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet);

// Offers to save gReport as a spreadsheet instead of showing it. True when
// it was exported (gReport is then released); false when the nurse said No
// or gave no file name (gReport stays open for the caller to show).
bool AskExportReport(const QString& reportName);

// The medication-sheet viewer belongs to the pharmacy windows; they hand
// over how to show it at start-up (app/LaterWindows.cpp). It shows gReport
// modally with the group tree as asked and the caption given.
void setMedicationSheetViewer(std::function<void(bool showGroupTree, const QString& caption)> viewer);
