#pragma once

#include <QString>
#include <QStringList>

class QObject;
class mdiOrMenu;

// The report commands of the main window's menus "R&eports" and
// "&Inquiry". Each is known by the objectName of its menu item (mnuAudit,
// mnuCensus, HOLQIncomeSummary, ...).

// Connects every report item of the main menu to its command. The main
// window calls this once after building its menus.
void ConnectReportMenu(mdiOrMenu& w);
// The same for any window: connects each QAction child whose objectName is
// a report command; items that are missing are skipped.
void ConnectReportActions(QObject& window);

// Runs the command of a report menu item, as a click on it does; an unknown
// name does nothing. The toolbar's report drop-down uses it too.
void RunReportCommand(const QString& menuName);
// The objectNames of every report menu item, in menu order.
QStringList ReportCommandNames();

// At client site DUJ the income reports offer the spreadsheet export
// (gAllowIncomeExport); elsewhere nothing changes. Called once at start-up.
void SetIncomeExportFlag();

// The admission number (column 2) of the patient list's current row, as it
// stands at the click; empty when the patient list is not open.
QString ListAdmissionNumber();
