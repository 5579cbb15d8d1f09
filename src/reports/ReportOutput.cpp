/*
 * Sends a report's laid-out pages to the default printer, to a PDF in a spool folder when the
 * workstation has no printer, or to an .xlsx sheet. Folder overrides and the log of prints live in
 * one shared OutputState reached through state(); an empty override means ProgramFolder and
 * SpoolFolder fall back to their defaults. PrintReport takes the report's Document, paints it or
 * writes the PDF, then logs what went where through record. Export first flattens the document's
 * blocks into SheetCells with SpreadsheetCells, then writes them with libxlsxwriter, sizing
 * columns from the text measured.
 */
#include "reports/ReportOutput.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "db/Connection.h"
#include "db/PrivateFiles.h"
#include "reports/Report.h"

namespace reports {
namespace {

// Empty folders mean the defaults; printed grows with each successful print until
// clearPrintedReports empties it.
struct OutputState {
  QString programFolder;
  QString spoolFolder;
  QList<PrintedReport> printed;
};

// A function-local static, built on the first call, so every function here shares the one
// instance.
OutputState& state() {
  static OutputState s;
  return s;
}

// Drops the folder and extension, then replaces every other character, e.g. "Diet List.rpt" gives
// "Diet_List"; a name that leaves nothing gives "report".
QString safeFileName(const QString& name) {
  QString s = QFileInfo(name).completeBaseName();
  s.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
  return s.isEmpty() ? QStringLiteral("report") : s;
}

// Keeps the parameter values as text and the document's rendered text as they were at print time,
// appends that to the shared log and returns the same record.
PrintedReport record(Report& report, const Document& doc, const QString& destination, bool spooled) {
  PrintedReport p;
  p.fileName = report.fileName();
  p.title = report.title();
  for (int i = 0; i < report.parameterFieldCount(); ++i) p.values.append(report.valueText(i));
  p.text = doc.text();
  p.destination = destination;
  p.spooled = spooled;
  state().printed.append(p);
  return p;
}

}  // namespace

QString ProgramFolder() {
  if (!state().programFolder.isEmpty()) return state().programFolder;
  return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) {
  state().programFolder = folder;
}

// Order: an override, then "spool" in the connection's folder, and only when the connection has no
// folder a folder under the system's temporary path.
QString SpoolFolder(const db::Connection& conn) {
  if (!state().spoolFolder.isEmpty()) return state().spoolFolder;
  if (!conn.folder().isEmpty()) return QDir(conn.folder()).filePath(QStringLiteral("spool"));
  return QDir(QDir::tempPath()).filePath(QStringLiteral("nursery-spool"));
}

void setSpoolFolder(const QString& folder) {
  state().spoolFolder = folder;
}

const QList<PrintedReport>& printedReports() {
  return state().printed;
}

void clearPrintedReports() {
  state().printed.clear();
}

// The log entry is made only after painting or writing succeeds, so a print that throws is not
// recorded.
PrintedReport PrintReport(Report& report, db::Connection& conn) {
  const Document& doc = report.document(conn);
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  QString destination;
  if (!info.isNull()) {
    QPrinter printer(info, QPrinter::HighResolution);
    // Full page at letter size with zero margins, so the printer's page matches the Document's
    // layout in points.
    printer.setFullPage(true);
    printer.setDocName(report.title().isEmpty() ? report.fileName() : report.title());
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                      doc.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    doc.paintAll(printer);
    destination = info.printerName();
  } else {
    const QString folder = SpoolFolder(conn);
    if (!db::makePrivateFolder(folder))
      throw Error(QStringLiteral("The report could not be printed: no printer and no spool folder ") + folder);
    // The stamp runs to milliseconds, so two prints of one report within a second get different
    // file names.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    destination =
        QDir(folder).filePath(safeFileName(report.fileName()) + QLatin1Char('-') + stamp + QStringLiteral(".pdf"));
    // A print holds patients' data: owner-only before anything is written.
    db::makePrivateFile(destination);
    doc.writePdf(destination, report.title());
  }
  // spooled is true exactly when no default printer was found.
  return record(report, doc, destination, info.isNull());
}

QString WherePrinted(const PrintedReport& printed) {
  if (!printed.spooled) return QStringLiteral("Sent to the printer ") + printed.destination;
  return QStringLiteral("No printer on this workstation: saved as ") + QDir::toNativeSeparators(printed.destination);
}

QList<SheetCell> SpreadsheetCells(const Document& doc) {
  QList<SheetCell> cells;
  int row = 0;
  // measure false leaves the column's width alone, for lines that spill over their neighbours.
  auto text = [&](int r, int c, const QString& s, bool bold, bool measure = true) {
    cells.append(SheetCell{r, c, s, std::nullopt, bold, false, measure});
  };
  auto number = [&](int r, int c, double d, bool bold, bool cents) {
    cells.append(SheetCell{r, c, QString(), d, bold, cents, true});
  };
  for (const Block& b : doc.blocks()) {
    switch (b.kind) {
      case Block::Kind::Header:
      case Block::Kind::Title:
      case Block::Kind::Text:
        // Header and title lines spill over the cells to their right; only
        // table and form cells set a column's width.
        for (int i = 0; i < b.lines.size(); ++i)
          if (!b.lines[i].isEmpty()) text(row++, 0, b.lines[i], b.kind != Block::Kind::Text, false);
        // A blank row after each block keeps blocks apart in the sheet.
        ++row;
        break;
      case Block::Kind::Record:
        for (const auto& [label, value] : b.pairs) {
          if (label.isEmpty()) {
            text(row++, 0, value, false);
            continue;
          }
          text(row, 0, label, true);
          text(row++, 1, value, false);
        }
        ++row;
        break;
      case Block::Kind::Graph:
        // A sheet draws no graph: its points go in as a table of their
        // own, the value as a number that the spreadsheet can chart.
        if (!b.lines.isEmpty()) text(row++, 0, b.lines.first(), true, false);
        if (!b.points.isEmpty()) {
          // Graph captions are the two axes, so the points below fill columns 0 and 1.
          for (int c = 0; c < b.captions.size(); ++c) text(row, c, b.captions[c], true);
          ++row;
          for (const GraphPoint& p : b.points) {
            text(row, 0, p.xText, false);
            number(row++, 1, p.y, false, false);
          }
        }
        if (b.band) text(row++, 0, b.band->caption + QStringLiteral(": ") + b.band->text, false, false);
        for (const QString& note : b.notes) text(row++, 0, note, false, false);
        ++row;
        break;
      case Block::Kind::Table:
        for (int c = 0; c < b.captions.size(); ++c) text(row, c, b.captions[c], true);
        ++row;
        for (const Block::Row& r : b.rows) {
          const bool strong = r.kind != Block::Row::Kind::Data;
          for (int c = 0; c < r.cells.size(); ++c) {
            const QString& cell = r.cells[c];
            if (cell.isEmpty()) continue;
            // Right-aligned cells are amounts and counts: written as numbers
            // so that the spreadsheet can add them up.
            if (c < b.aligns.size() && (b.aligns[c] & Qt::AlignRight) && r.kind != Block::Row::Kind::Group) {
              QString n = cell;
              n.remove(QLatin1Char(','));
              bool ok = false;
              const double d = n.toDouble(&ok);
              if (ok) {
                number(row, c, d, strong, n.contains(QLatin1Char('.')));
                continue;
              }
            }
            text(row, c, cell, strong);
          }
          ++row;
        }
        ++row;
        break;
    }
  }
  return cells;
}

void ExportReportToExcel(Report& report, db::Connection& conn, const QString& path) {
  const QList<SheetCell> cells = SpreadsheetCells(report.document(conn));
  // workbook_new gives null when the file cannot be created there.
  lxw_workbook* workbook = workbook_new(path.toUtf8().constData());
  if (!workbook) throw Error(QStringLiteral("The report could not be exported to ") + path);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  lxw_format* money = workbook_add_format(workbook);
  format_set_num_format(money, "#,##0.00");
  lxw_format* boldMoney = workbook_add_format(workbook);
  format_set_bold(boldMoney);
  format_set_num_format(boldMoney, "#,##0.00");

  QList<double> widths;
  for (const SheetCell& cell : cells) {
    const auto r = static_cast<lxw_row_t>(cell.row);
    const auto c = static_cast<lxw_col_t>(cell.col);
    if (cell.number) {
      // Whole numbers take no number format, only bold when the row is strong.
      lxw_format* f = cell.cents ? (cell.bold ? boldMoney : money) : (cell.bold ? bold : nullptr);
      worksheet_write_number(sheet, r, c, *cell.number, f);
      continue;
    }
    worksheet_write_string(sheet, r, c, cell.text.toUtf8().constData(), cell.bold ? bold : nullptr);
    if (!cell.measure) continue;
    while (widths.size() <= cell.col) widths.append(8);
    widths[cell.col] = std::min(60.0, std::max(widths[cell.col], cell.text.size() * 1.1 + 2));
  }
  for (int c = 0; c < widths.size(); ++c)
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c], nullptr);
  // The file is written on close, so write failures surface only here; the workbook is released
  // either way.
  const lxw_error err = workbook_close(workbook);
  if (err != LXW_NO_ERROR)
    throw Error(
        QStringLiteral("The report could not be exported to %1: %2").arg(path, QString::fromUtf8(lxw_strerror(err))));
}

}  // namespace reports
