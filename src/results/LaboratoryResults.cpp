#include "results/LaboratoryResults.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <stdexcept>

#include "chart/frmFinal.h"
#include "components/Labresultviewer.h"
#include "components/clsCurrentuser.h"
#include "components/clsResults.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Recordset.h"
#include "hospitaldb/Codes.h"
#include "results/LabTabularPrinting.h"
#include "results/ResultPages.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/NoRedraw.h"

namespace {

// The list's columns after the blank column 0: the results browser's field
// and the width added to column 0's, in twips.
struct ListColumn {
  const char* field;
  int addend;
};
constexpr ListColumn kListColumns[] = {{"RequestNum", 1000}, {"Resultdate", 2000},  {"LabExamID", 1000},
                                       {"LabExam", 4000},    {"SectionName", 2000}, {"Reference", 1000}};
constexpr int kRequestNumColumn = 1;
constexpr int kResultDateColumn = 2;
constexpr int kSectionColumn = 5;
constexpr int kReferenceColumn = 6;
constexpr int kFirstColumnWidth = 1;
const QString kListFormat = QStringLiteral(
    " |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               |<Section Name             "
    "|<Reference");

constexpr int kPerExam = 0;
constexpr int kPerChargeSlip = 1;
constexpr int kRefresh = 1;

struct SectionColour {
  const char* section;
  QColor colour;
};
const SectionColour kSectionColours[] = {
    {"BLOOD CHEMISTRY", QColor(255, 192, 192)}, {"HEMATOLOGY", QColor(255, 128, 128)},
    {"SEROLOGY", QColor(255, 128, 0)},          {"HISTOPATHOLOGY", QColor(255, 255, 128)},
    {"MICBIOLOGY", QColor(128, 255, 128)},      {"BLOOD BANK", QColor(128, 255, 255)},
    {"VIROLOGY", QColor(128, 128, 255)},        {"CLINICAL MICROSCOPY", QColor(255, 128, 255)}};

void setViewButtons(frmFinal& chart, bool enabled) {
  for (QPushButton* button : ResultPages::of(chart).cmdLabView) button->setEnabled(enabled);
}

// Lays the list out afresh and fills it, one row per result in the order
// they came.
void LoadLabList(frmFinal& chart) {
  ui::FlexGrid& grid = *ResultPages::of(chart).mshflexLab;
  const QSignalBlocker quiet(grid);  // a load is no row chosen
  const ui::NoRedraw noRedraw(&grid);
  grid.Clear();
  grid.setCols(7);
  grid.setRows(2);
  grid.setFormatString(kListFormat);
  grid.setColWidth(0, kFirstColumnWidth);
  for (int c = 1; c <= int(std::size(kListColumns)); ++c)
    grid.setColWidth(c, kFirstColumnWidth + kListColumns[c - 1].addend);

  if (!gResultsBrowser) throw std::runtime_error("The results browser is not available.");
  const db::Recordset rs = gResultsBrowser->GetResults(sqlConnection(), chart.AdmissionNumber(), QStringLiteral("4"));
  grid.setEnabled(!rs.empty());
  if (!rs.empty()) {
    grid.setRows(1 + rs.RecordCount());
    int fields[std::size(kListColumns)];
    for (size_t f = 0; f < std::size(kListColumns); ++f) fields[f] = rs.field(QLatin1String(kListColumns[f].field));
    for (int r = 0; r < rs.RecordCount(); ++r)
      for (int c = 1; c <= int(std::size(kListColumns)); ++c) {
        const db::Value& value = rs.at(r, fields[c - 1]);
        grid.setTextMatrix(r + 1, c, c == kResultDateColumn ? FormatStoredDateTime(value) : value.toString());
      }
  }
  for (int r = 1; r < grid.Rows(); ++r) {
    const QColor colour = LabSectionColour(grid.TextMatrix(r, kSectionColumn));
    if (colour.isValid()) grid.setRowBackColor(r, colour);
  }
  grid.fitColumns();
  grid.setColWidth(0, kFirstColumnWidth);  // blank, and no wider for it
}

void mshflexLab_Click(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  ui::FlexGrid& grid = *pages.mshflexLab;
  pages.SelectedLabChargeSlip = grid.TextMatrix(grid.Row(), kReferenceColumn).trimmed();
  setViewButtons(chart, true);
}

// Opens the result viewer on the charge slip of the row last chosen: per
// exam with the current row's request, per charge slip without one. Per
// exam the viewer prints the result at once, but only for a user who may
// print results; any other sees it in the viewer.
void cmdLabView_Click(frmFinal& chart, int index) {
  ResultPages& pages = ResultPages::of(chart);
  ui::FlexGrid& grid = *pages.mshflexLab;
  Labresultviewer& viewer = *gLabResultViewer;
  gAllowReportPrint = HasUserRight(QLatin1String(codes::right::kPrintResults));
  viewer.CSNumber = pages.SelectedLabChargeSlip;
  viewer.RequestNum = index == kPerExam ? grid.TextMatrix(grid.Row(), kRequestNumColumn).trimmed() : QString();
  viewer.AutoPrint = index == kPerExam && gAllowReportPrint;
  viewer.ViewMode = 0;
  viewer.sqlConnection = &sqlConnection();
  viewer.HospitalNumber = chart.HospitalNumber().trimmed();
  viewer.IDNumber = chart.AdmissionNumber().trimmed();
  viewer.RoomNumber = chart.Header().room.trimmed();
  viewer.Patientname = chart.Header().patientName;
  viewer.Age = chart.Header().age;
  viewer.Sex = chart.Header().sex;
  viewer.Status = QString();
  viewer.UserID = gCurrentUser->EmployeeCode();
  // The viewer is told the emergency room's station, whatever the ward.
  viewer.StationID = QStringLiteral("ER");
  viewer.Show_Results();
}

// Shows the tabular format in the list's place, or the list again.
void cmdTabular_Click(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  const bool toTabular = pages.mshflexLabTabular->isHidden();
  pages.mshflexLabTabular->setVisible(toTabular);
  pages.mshflexLab->setVisible(!toTabular);
  pages.cmdTabular->setText(toTabular ? QStringLiteral("View Complete List") : QStringLiteral("View Tabular Format"));
  setViewButtons(chart, !toTabular);
  pages.cmdPrintTab->setEnabled(toTabular);
}

}  // namespace

QColor LabSectionColour(const QString& sectionName) {
  const QString name = sectionName.trimmed();
  for (const SectionColour& s : kSectionColours)
    if (name == QLatin1String(s.section)) return s.colour;
  return {};
}

void Load_LabResults(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  setViewButtons(chart, false);
  // A load that fails leaves no tabular format to switch to.
  pages.cmdTabular->setEnabled(false);
  LoadLabList(chart);
  if (!gLabTabular) gLabTabular = std::make_unique<clsLaboratoryTabularFormat>();
  gLabTabular->setAdmissionNumber(chart.AdmissionNumber());
  gLabTabular->Load_Results(*pages.mshflexLabTabular);
  const ui::FlexGrid& tabular = *pages.mshflexLabTabular;
  pages.cmdTabular->setEnabled(tabular.Rows() > 2 && !tabular.TextMatrix(2, 0).isEmpty());
}

void ConnectLaboratoryResults(frmFinal& chart) {
  frmFinal* c = &chart;
  // A row reached by the arrow keys is chosen as a clicked one is.
  ui::connectGuarded(ResultPages::of(chart).mshflexLab, &ui::FlexGrid::RowChosen, c, [c] { mshflexLab_Click(*c); });
  for (int i : {kPerExam, kPerChargeSlip})
    ui::connectGuarded(ResultPages::of(chart).cmdLabView[i], &QPushButton::clicked, c,
                       [c, i] { cmdLabView_Click(*c, i); });
  ui::connectGuarded(ResultPages::of(chart).cmdTabular, &QPushButton::clicked, c, [c] { cmdTabular_Click(*c); });
  ui::connectGuarded(ResultPages::of(chart).cmdExitResultL[kRefresh], &QPushButton::clicked, c,
                     [c] { Load_LabResults(*c); });
  ConnectLabTabularPrinting(chart);
}
