#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/GlobalList.h"

namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

// One line of the tabular format: a section's heading or one exam.
struct LabTabularLine {
  bool heading = false;
  QString name;         // the section, trimmed, or one blank and the exam
  QString normalValue;  // exam lines only
  QString labExamId;    // exam lines only; the grid's last, hidden column
  QStringList days;     // one text per day column, the day's results joined by ", "
};

// An admission's laboratory results laid out by section, exam and day, as
// plain data: the chart's grid is filled from it, and printing or the graph
// can read it without a grid. Grid coordinates: row 0 the header, then one
// row per line; column 0 the name, 1 the normal value, 2 .. dayCount + 1 the
// days, the last one the exam's identifier.
struct LabTabular {
  int dayCount = 0;
  // The day of the first day column. The day that shows as "01/01/00" (and
  // no day at all) is the laboratory's "no date": the day columns then get
  // no heading and no result.
  QDate startDate;
  bool datedColumns = false;
  // No result row: the grid keeps its header and two blank rows, no
  // heading text at all.
  bool noResults = true;
  std::vector<LabTabularLine> lines;

  int columns() const { return dayCount + 3; }
  int lastColumn() const { return dayCount + 2; }
  int rows() const { return noResults ? 3 : 1 + static_cast<int>(lines.size()); }
  // "mm/dd/yy" of day column `day` (0 = the first), empty when undated.
  QString dayHeader(int day) const;
  // The text at a grid cell; blank outside the laid-out lines.
  QString text(int row, int col) const;
  // Whether a column below the header holds anything but blanks; the grid
  // hides those that do not, from column 2 on.
  bool columnHasText(int col) const;
};

// A day count the tabular format will not lay out: the results span more
// days than any stay (a result dated decades off), and a grid of that many
// columns would be of no use to anyone.
class LabTabularRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxLabTabularDays = 3660;

// Lays the two procedures' rows out: `span` is the MaxCol result (its first
// row's maxcol and StartDate), `results` the NormalValues rows, grouped by
// section and, within a section, by exam. Throws LabTabularRefused when
// maxcol is negative or above kMaxLabTabularDays.
LabTabular LayOutLabResults(const db::Recordset& span, const db::Recordset& results);

// Replaces the grid's whole content and layout with the table: two fixed
// columns, the widths of the format (3500 and 2000 twips, 800 a day, the
// last column hidden), the day columns without a result hidden, the
// non-fixed cells in the format's pink.
void FillLabTabularGrid(const LabTabular& table, ui::FlexGrid& grid);

// The laboratory results of one admission in the tabular format, for the
// chart's laboratory sub-tab. Nothing of a load is kept: the program keeps
// one instance (gLabTabular) and reuses it for every patient.
class clsLaboratoryTabularFormat {
 public:
  QString LabExamID() const { return labExamId_; }
  void setLabExamID(const QString& id) { labExamId_ = id; }
  QString AdmissionNumber() const { return admissionNumber_; }
  void setAdmissionNumber(const QString& idNum) { admissionNumber_ = idNum; }

  // Runs the two procedures for the admission (trimmed) on the shared
  // connection and lays their rows out. A database error or a refused day
  // count reaches the caller.
  LabTabular Table() const;
  // Fills the grid with Table(). On a refused day count the grid is left
  // as for a patient without results before the refusal goes on.
  void Load_Results(ui::FlexGrid& grid) const;

 private:
  QString labExamId_;
  QString admissionNumber_;
};

// The program's one instance, made by the chart's first laboratory load and
// released when the main window unloads.
#define NURSERY_LAB_TABULAR_GLOBALS(X) X(std::unique_ptr<clsLaboratoryTabularFormat>, gLabTabular)

NURSERY_LAB_TABULAR_GLOBALS(NURSERY_DECLARE_GLOBAL)
