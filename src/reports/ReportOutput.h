#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

namespace reports {

class Document;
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
  bool spooled = false;  // no printer: destination is a PDF file in the spool folder
};
const QList<PrintedReport>& printedReports();
void clearPrintedReports();

// Prints every page on the default printer without a dialog. Without a
// printer the pages are written as a PDF file into the spool folder.
// Returns what was printed and where it went; telling the nurse is the
// caller's (see WherePrinted). Throws db::Error or reports::Error.
PrintedReport PrintReport(Report& report, db::Connection& conn);

// Where a print went, in the nurse's words: the printer, or the PDF file
// that stands in for it on a workstation without one.
QString WherePrinted(const PrintedReport& printed);

// One cell of the spreadsheet a report is exported to: a text, or a number
// (amounts with centavos in the money format).
struct SheetCell {
  int row = 0;
  int col = 0;
  QString text;
  std::optional<double> number;
  bool bold = false;
  bool cents = false;
  bool measure = true;  // sets its column's width; header lines spill over
};

// The report's pages as spreadsheet cells: header lines, title, forms,
// tables, and each graph as the table of its points.
QList<SheetCell> SpreadsheetCells(const Document& doc);

// Writes SpreadsheetCells into a spreadsheet (.xlsx); throws reports::Error
// when the file cannot be written.
void ExportReportToExcel(Report& report, db::Connection& conn, const QString& path);

}  // namespace reports
