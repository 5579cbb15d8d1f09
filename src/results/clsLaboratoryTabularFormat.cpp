/*
 * Builds the laboratory tabular format: one row per section heading and per exam, and one column
 * per day of the admission's result span. Table calls two stored procedures, one for the span and
 * one for the results, and LayOutLabResults turns them into a LabTabular. FillLabTabularGrid
 * writes that table into a grid, keeps the lab exam id in a zero-width last column and hides day
 * columns that hold no text. Load_Results empties the grid before passing on a refusal for a span
 * that is too long.
 */
#include "results/clsLaboratoryTabularFormat.h"

#include <QColor>
#include <QPalette>

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/FlexGrid.h"
#include "ui/NoRedraw.h"

NURSERY_LAB_TABULAR_GLOBALS(NURSERY_DEFINE_GLOBAL)
NURSERY_RESET_WITH_GLOBALS(NURSERY_LAB_TABULAR_GLOBALS);

namespace {

constexpr auto kExaminationHeader = "             EXAMINATION";
constexpr auto kNormalValuesHeader = "NORMAL VALUES";
constexpr auto kDayFormat = u"mm/dd/yy";
constexpr auto kNoDateDay = "01/01/00";
const QColor kResultBack(255, 192, 192);

// The day of a stored date; ISO text is read by its first ten characters,
// as each result row has one and a long stay has thousands.
QDate dayOf(const db::Value& stored) {
  const QString text = stored.toString().trimmed();
  if (text.isEmpty()) return {};
  // ISO text is parsed first; anything else falls back to the value's own date conversion.
  const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
  return day.isValid() ? day : stored.toDate();
}

}  // namespace

// Undated columns get blank headings.
QString LabTabular::dayHeader(int day) const {
  return datedColumns ? FormatVb(startDate.addDays(day), kDayFormat) : QString();
}

// Row 0 is the heading, and rows 1 to lines.size() are the lines. Column 0 is the name, column 1
// the normal value, the last column the lab exam id, and each column between is day col - 2. For
// example, column 4 is startDate + 2.
QString LabTabular::text(int row, int col) const {
  if (row == 0) {
    if (noResults) return {};
    if (col == 0) return QLatin1String(kExaminationHeader);
    if (col == 1) return QLatin1String(kNormalValuesHeader);
    if (col < lastColumn()) return dayHeader(col - 2);
    return {};
  }
  if (row < 1 || row > static_cast<int>(lines.size())) return {};
  const LabTabularLine& line = lines[size_t(row - 1)];
  if (col == 0) return line.name;
  if (col == 1) return line.normalValue;
  if (col == lastColumn()) return line.labExamId;
  // value() returns an empty string for a day index past the line's days.
  return line.days.value(col - 2);
}

// Heading lines keep their days empty, so only exam results count. FillLabTabularGrid uses this to
// hide empty day columns.
bool LabTabular::columnHasText(int col) const {
  for (const LabTabularLine& line : lines) {
    const QString& text = col == 0                     ? line.name
                          : col == 1                   ? line.normalValue
                          : col == lastColumn()        ? line.labExamId
                          : col - 2 < line.days.size() ? line.days.at(col - 2)
                                                       : QString();
    if (!text.trimmed().isEmpty()) return true;
  }
  return false;
}

LabTabular LayOutLabResults(const db::Recordset& span, const db::Recordset& results) {
  LabTabular table;
  if (!span.empty()) {
    // A negative span, or one longer than kMaxLabTabularDays, is refused before any line is built.
    const qint64 days = span.first()["maxcol"].toInt();
    if (days < 0 || days > kMaxLabTabularDays)
      throw LabTabularRefused(QStringLiteral("The laboratory results of this admission span %1 days; the tabular "
                                             "format lays out at most %2 days.")
                                  .arg(days)
                                  .arg(kMaxLabTabularDays)
                                  .toStdString());
    table.dayCount = static_cast<int>(days);
    table.startDate = dayOf(span.first()["StartDate"]);
  }
  // When the start date is missing or formats as kNoDateDay, the columns are undated: dayColumn
  // puts no result into any day, and the headings stay blank.
  table.datedColumns = table.startDate.isValid() && FormatVb(table.startDate, kDayFormat) != QLatin1String(kNoDateDay);
  // Returns before noResults is cleared, so FillLabTabularGrid writes no heading texts.
  if (results.empty()) return table;
  table.noResults = false;

  const int sectionField = results.field(QLatin1String("Section"));
  const int examField = results.field(QLatin1String("Exam"));
  const int normalField = results.field(QLatin1String("NormalValue"));
  const int dateField = results.field(QLatin1String("Resultdate"));
  const int resultField = results.field(QLatin1String("result"));
  const int idField = results.field(QLatin1String("LabExamID"));
  // The day column a result falls in; -1 for none (no date, a day outside
  // the columns, or undated columns).
  const auto dayColumn = [&table](const db::Value& stored) {
    if (!table.datedColumns) return -1;
    const QDate day = dayOf(stored);
    if (!day.isValid()) return -1;
    // For example, with a start of 03/01 and a result on 03/03, the offset is 2 and the result
    // goes to grid column 4. If dayCount were 2, that result would get -1 and appear nowhere.
    const qint64 offset = table.startDate.daysTo(day);
    return offset >= 0 && offset < table.dayCount ? static_cast<int>(offset) : -1;
  };

  // Sections compare trimmed, exams exactly: blanks around an exam's name
  // make another exam.
  QString section = results.at(0, sectionField).toString().trimmed();
  QString previousExam;
  bool firstOfSection = true;
  for (int r = 0; r < results.RecordCount(); ++r) {
    const QString rowSection = results.at(r, sectionField).toString().trimmed();
    if (rowSection != section) {
      section = rowSection;
      firstOfSection = true;
    }
    if (firstOfSection) {
      LabTabularLine heading;
      heading.heading = true;
      heading.name = section;
      table.lines.push_back(std::move(heading));
    }
    const QString exam = results.at(r, examField).toString();
    const QString result = results.at(r, resultField).toString().trimmed();
    const int day = dayColumn(results.at(r, dateField));
    // A new line starts at each section or when the exam differs from the previous row's exam. The
    // procedure's rows must come grouped by section and exam, or one exam splits into several
    // lines.
    if (firstOfSection || exam != previousExam) {
      previousExam = exam;
      LabTabularLine line;
      line.name = QLatin1Char(' ') + exam;
      line.normalValue = results.at(r, normalField).toString();
      line.labExamId = results.at(r, idField).toString();
      // Sized to dayCount so that any day from dayColumn is a valid index.
      line.days.resize(table.dayCount);
      if (day >= 0) line.days[day] = result;
      table.lines.push_back(std::move(line));
    } else {
      // Another result of the exam: a second one on the same day joins
      // the first.
      LabTabularLine& line = table.lines.back();
      line.name = QLatin1Char(' ') + exam;
      line.normalValue = results.at(r, normalField).toString().trimmed();
      if (day >= 0) {
        QString& cell = line.days[day];
        // Two results on one day, "5.1" and then "5.3", give "5.1, 5.3".
        cell = cell.isEmpty() ? result : cell.trimmed() + QStringLiteral(", ") + result;
      }
    }
    firstOfSection = false;
  }
  return table;
}

void FillLabTabularGrid(const LabTabular& table, ui::FlexGrid& grid) {
  // Redrawing is held off while the grid is rebuilt cell by cell.
  const ui::NoRedraw noRedraw(&grid);
  grid.Clear();
  grid.setCols(table.columns());
  grid.setRows(table.rows());
  grid.setFixedRows(1);
  grid.setFixedCols(2);
  grid.setColWidth(0, 3500);
  grid.setColWidth(1, 2000);
  const int last = table.lastColumn();
  // With no results, only the sizes are set, so the grid shows its blank shape.
  if (!table.noResults) {
    for (int c = 2; c < last; ++c) grid.setColWidth(c, 800);
    // Only tables with results get the result background.
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, kResultBack);
    grid.setPalette(palette);
    for (int c = 0; c < last; ++c) grid.setTextMatrix(0, c, table.text(0, c));
    int row = 1;
    for (const LabTabularLine& line : table.lines) {
      grid.setTextMatrix(row, 0, line.name);
      if (!line.heading) {
        if (!line.normalValue.isEmpty()) grid.setTextMatrix(row, 1, line.normalValue);
        for (int d = 0; d < line.days.size(); ++d)
          if (!line.days.at(d).isEmpty()) grid.setTextMatrix(row, d + 2, line.days.at(d));
        grid.setTextMatrix(row, last, line.labExamId);
      }
      ++row;
    }
  }
  // The lab exam id stays in the grid but in a column of zero width.
  grid.setColWidth(last, 0);
  // Day columns with no text are hidden. With no lines, every day column is hidden.
  for (int c = 2; c < last; ++c)
    if (!table.columnHasText(c)) grid.setColWidth(c, 0);
  grid.fitColumns();
}

LabTabular clsLaboratoryTabularFormat::Table() const {
  db::Connection& conn = sqlConnection();
  const QString idNum = admissionNumber_.trimmed();
  // Both procedures take the trimmed admission number, and the span is read before the results.
  const db::Recordset span = conn.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {idNum});
  const db::Recordset results =
      conn.call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {idNum});
  return LayOutLabResults(span, results);
}

void clsLaboratoryTabularFormat::Load_Results(ui::FlexGrid& grid) const {
  LabTabular table;
  // On a refusal, the grid is emptied by filling it with a default table, and the error is
  // rethrown for the caller to show. Any other exception leaves the grid untouched.
  try {
    table = Table();
  } catch (const LabTabularRefused&) {
    FillLabTabularGrid(LabTabular{}, grid);
    throw;
  }
  FillLabTabularGrid(table, grid);
}
