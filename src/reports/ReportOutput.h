#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace reports {

class Report;

// The program's folder: the folder of the executable, where the reports/
// folder of templates is installed. Tests point it at the source tree.
QString ProgramFolder();
void setProgramFolder(const QString& folder);  // empty: back to the executable's folder

// Where prints go when the workstation has no printer: "spool" beside the
// database files (a temporary folder for an in-memory database), unless
// set otherwise.
QString SpoolFolder(const db::Connection& conn);
void setSpoolFolder(const QString& folder);  // empty: back to the default

// What a print produced, kept for the test suite and the support desk:
// the report file, its title, its parameter values as printed, the
// rendered text and where the pages went (a printer's name or a PDF file).
struct PrintedReport {
  QString fileName;
  QString title;
  QStringList values;
  QString text;
  QString destination;
};
const QList<PrintedReport>& printedReports();
void clearPrintedReports();

// Prints every page on the default printer without a dialog. Without a
// printer the pages are written as a PDF file into the spool folder; the
// nurse is told nothing different. Returns the destination. Throws
// db::Error or reports::Error.
QString PrintReport(Report& report, db::Connection& conn);

// Writes the report's header lines, title and tables into a spreadsheet
// (.xlsx); throws reports::Error when the file cannot be written.
void ExportReportToExcel(Report& report, db::Connection& conn, const QString& path);

}  // namespace reports
