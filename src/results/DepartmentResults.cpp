#include "results/DepartmentResults.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <array>
#include <vector>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "results/ResultPages.h"
#include "results/modResultQueries.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"

namespace {

// One list: where its rows come from and how its grid is laid out. Column
// 0 is the narrow row-header column; the data columns follow, each filled
// from its result column (found without regard to letter case) and as wide
// as column 0 plus its own width. A width of 0 hides the column. A stored
// date shows in the ward's format.
struct Column {
  const char* field;
  int width;
  bool storedDate = false;
};

struct ResultList {
  const char* procedure;
  const char* format;
  std::vector<Column> columns;
  ui::FlexGrid* ResultPages::*grid;
};

const ResultList kPT{"STATION..Nurse_GetPT",
                     " |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT ",
                     {{"REF. NO", 1000},
                      {"REQ. NO", 1000},
                      {"EXAM. NAME", 2500},
                      {"RESULT DATE", 1200, true},
                      {"result", 2000},
                      {"INITIALEVALUATION", 2000},
                      {"Endorsement", 2000}},
                     &ResultPages::mshflexPT};

const char* const kReadingFormat =
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. Firstname "
    "|<DR. Middlename |<Interpretation";

const std::vector<Column> kReadingColumns = {
    {"TRANS. NO.", 1000},   {"EXAM. NAME", 3000},    {"TRANS. DATE", 2000, true}, {"RESULT DATE", 2000, true},
    {"DR. LASTNAME", 1500}, {"DR. FIRSTNAME", 1500}, {"Dr. MiddleName", 1500},    {"Interpretation", 1500}};

const ResultList kNuclear{"STATION..Nurse_GetNuclear", kReadingFormat, kReadingColumns, &ResultPages::mshflexNuclear};

// The pulmonary list carries the form of each result in a hidden column,
// which View reads.
std::vector<Column> pulmonaryColumns() {
  std::vector<Column> columns = kReadingColumns;
  columns.push_back({"FormType", 0});
  return columns;
}
const ResultList kPulmo{"STATION..Nurse_GetPulmo", kReadingFormat, pulmonaryColumns(), &ResultPages::mshflexPulmo};

const ResultList kNeuro{
    "STATION..Nurse_GetNeuro",
    " |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No.|<Section"
    "|<File Number",
    {{"Code", 1000},
     {"Description", 3000},
     {"Request Date/Time", 2000, true},
     {"Charge Slip", 1000},
     {"Request No.", 1000},
     {"Section", 1000},
     {"File Number", 1000}},
    &ResultPages::mshflexNeuro};

// Grid columns the row clicks and Views read.
enum ReadingColumn { kNumber = 1, kExam, kTransDate, kResultDate, kLastName, kFirstName, kMiddleName, kReading };
constexpr int kFormType = 9;
constexpr int kPTResult = 5;  // then initial evaluation and endorsement
constexpr int kNeuroSection = 6;
constexpr int kNeuroFile = 7;
constexpr int kNeuroView = 1;

void layOut(ui::FlexGrid& grid, const ResultList& list) {
  const int cols = int(list.columns.size()) + 1;
  grid.Clear();
  grid.setCols(cols);
  grid.setRows(2);
  grid.setFormatString(QLatin1String(list.format));
  if (grid.Cols() < cols) grid.setCols(cols);  // a hidden column has no heading
  grid.setColWidth(0, 1);
  for (int c = 1; c < cols; ++c) {
    const int width = list.columns[size_t(c - 1)].width;
    grid.setColWidth(c, width == 0 ? 0 : grid.ColWidth(0) + width);
  }
}

// The one load of every list: laid out afresh, then one row per result in
// the order the procedure gives them, the first in the blank row. No result
// leaves the blank row and disables the list. withColumn says whether a
// column is filled.
template <class Filled>
bool load(frmFinal& chart, const ResultList& list, Filled withColumn) {
  ui::FlexGrid& grid = *(ResultPages::of(chart).*list.grid);
  layOut(grid, list);
  const db::Recordset rs = GetDepartmentResults(QLatin1String(list.procedure), chart.AdmissionNumber());
  const bool found = !rs.empty();
  grid.setEnabled(found);
  if (found) {
    std::vector<int> fields;
    for (const Column& c : list.columns) fields.push_back(rs.field(QLatin1String(c.field)));
    for (const db::Row r : rs) {
      if (r.index() > 0) grid.AddItem(QString());
      const int row = grid.Rows() - 1;
      for (size_t c = 0; c < fields.size(); ++c)
        if (withColumn(int(c) + 1))
          grid.setTextMatrix(row, int(c) + 1,
                             list.columns[c].storedDate ? FormatStoredDateTime(r[fields[c]]) : r[fields[c]].toString());
    }
  }
  // The widths above are the least; a nurse reads every text whole. Column
  // 0 and a hidden column stay as they are.
  grid.fitColumns(1, grid.Cols() - 1);
  return found;
}

bool everyColumn(int) {
  return true;
}

// The nuclear and pulmonary details: value labels 5 to 9 and the
// interpretation.
struct ReadingPanel {
  std::array<QLabel*, 10> ResultPages::*labels;
  QTextEdit* ResultPages::*interpretation;
  ui::FlexGrid* ResultPages::*grid;
};
const ReadingPanel kNuclearPanel{&ResultPages::lblNuclearInfo, &ResultPages::txtNucInterp,
                                 &ResultPages::mshflexNuclear};
const ReadingPanel kPulmoPanel{&ResultPages::lblPulmoInfo, &ResultPages::txtPulmoInterpretation,
                               &ResultPages::mshflexPulmo};

void emptyPanel(frmFinal& chart, const ReadingPanel& p) {
  ResultPages& pages = ResultPages::of(chart);
  for (int i = 5; i <= 9; ++i) (pages.*p.labels)[size_t(i)]->clear();
  (pages.*p.interpretation)->clear();
}

void showReading(frmFinal& chart, const ReadingPanel& p) {
  ResultPages& pages = ResultPages::of(chart);
  emptyPanel(chart, p);
  const ui::FlexGrid& grid = *(pages.*p.grid);
  if (grid.Rows() <= 1) return;
  const int row = grid.Row();
  auto& labels = pages.*p.labels;
  labels[5]->setText(grid.TextMatrix(row, kNumber));
  labels[6]->setText(grid.TextMatrix(row, kTransDate));
  labels[7]->setText(grid.TextMatrix(row, kResultDate));
  labels[8]->setText(grid.TextMatrix(row, kExam));
  labels[9]->setText(grid.TextMatrix(row, kLastName) + QStringLiteral(" , ") + grid.TextMatrix(row, kFirstName) +
                     QLatin1Char(' ') + grid.TextMatrix(row, kMiddleName));
  (pages.*p.interpretation)->setPlainText(grid.TextMatrix(row, kReading));
}

QString reportFile(const char* name) {
  return reports::ProgramFolder() + QStringLiteral("\\Reports\\") + QLatin1String(name);
}

// The blood gas of the current row, when its result is written on the
// arterial blood gas form ("A" exactly). The hospital number is the
// chart's own: the patient list may have made another patient current
// while the chart stayed open.
void viewBloodGas(frmFinal& chart) {
  const ui::FlexGrid& grid = *ResultPages::of(chart).mshflexPulmo;
  const int row = grid.Row();
  if (grid.TextMatrix(row, kFormType) != QLatin1String("A")) return;
  OpenReport(reportFile("ABGResult.Rpt"),
             {grid.TextMatrix(row, kNumber), chart.HospitalNumber().trimmed(), gAddress1.trimmed()});
  ShowReport(false, QStringLiteral("ABG RESULT"), false, false);
}

// Section "A" is an EEG; any other, an empty one included, an EMG-NCV
// study with its nerve conductions and needle EMG.
void viewNeurology(frmFinal& chart) {
  const ui::FlexGrid& grid = *ResultPages::of(chart).mshflexNeuro;
  const int row = grid.Row();
  const QString section = grid.TextMatrix(row, kNeuroSection).trimmed();
  const QString file = grid.TextMatrix(row, kNeuroFile).trimmed();
  if (section == QLatin1String("A")) {
    OpenReport(reportFile("EEGReport.Rpt"), {file});
  } else {
    OpenReport(reportFile("EMG-NCVReport.Rpt"), {file});
    const QVariantList values{file, chart.HospitalNumber().trimmed()};
    OpenSubreport(QStringLiteral("NCVDataReport"), values);
    OpenSubreport(QStringLiteral("EMGDataReport"), values);
  }
  ShowReport(false, QStringLiteral("Neurology Results Viewing"), false, false);
}

// A row is chosen by a click on it or by the arrow keys reaching it; Enter
// or the space bar chooses the current row again.
void connectRows(frmFinal& chart, ui::FlexGrid* grid, void (*click)(frmFinal&)) {
  frmFinal* c = &chart;
  ui::connectGuarded(grid, &ui::FlexGrid::RowChosen, c, [c, click] { click(*c); });
  ui::connectGuarded(grid, &ui::FlexGrid::KeyDown, c, [c, click](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == Qt::Key_Space) click(*c);
  });
}

template <size_t N>
void connectButtons(frmFinal& chart, std::array<QPushButton*, N>& buttons, void (*handler)(frmFinal&, int)) {
  frmFinal* c = &chart;
  for (int i = 0; i < int(N); ++i)
    if (buttons[size_t(i)])
      ui::connectGuarded(buttons[size_t(i)], &QPushButton::clicked, c, [c, handler, i] { handler(*c, i); });
}

}  // namespace

void Get_PTResults(frmFinal& chart) {
  for (QTextEdit* box : ResultPages::of(chart).txtPT) box->clear();
  load(chart, kPT, everyColumn);
}

void Get_NuclearResults(frmFinal& chart) {
  emptyPanel(chart, kNuclearPanel);
  load(chart, kNuclear, everyColumn);
}

void Get_PulmoResults(frmFinal& chart) {
  emptyPanel(chart, kPulmoPanel);
  // The form is kept only where the station prints pulmonary results.
  const bool printed = Parameters().EnablePulmoResultPrint();
  load(chart, kPulmo, [printed](int col) { return col != kFormType || printed; });
}

void Get_NeuroResults(frmFinal& chart) {
  if (!load(chart, kNeuro, everyColumn)) ResultPages::of(chart).cmdNeuro[kNeuroView]->setEnabled(false);
}

void mshflexPT_Click(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  for (QTextEdit* box : pages.txtPT) box->clear();
  const ui::FlexGrid& grid = *pages.mshflexPT;
  const int row = grid.Row();
  for (int i = 0; i < 3; ++i) pages.txtPT[size_t(i)]->setPlainText(grid.TextMatrix(row, kPTResult + i));
}

void mshflexNuclear_Click(frmFinal& chart) {
  showReading(chart, kNuclearPanel);
}

void mshflexPulmo_Click(frmFinal& chart) {
  showReading(chart, kPulmoPanel);
}

void mshflexNeuro_Click(frmFinal& chart) {
  ResultPages::of(chart).cmdNeuro[kNeuroView]->setEnabled(true);
}

void cmdNuclear_Click(frmFinal& chart, int index) {
  if (index == ResultPages::kRefresh) Get_NuclearResults(chart);
}

void cmdPulmo_Click(frmFinal& chart, int index) {
  if (index == ResultPages::kRefresh)
    Get_PulmoResults(chart);
  else if (index == ResultPages::kView)
    viewBloodGas(chart);
}

void cmdNeuro_Click(frmFinal& chart, int index) {
  if (index == ResultPages::kRefresh)
    Get_NeuroResults(chart);
  else if (index == kNeuroView)
    viewNeurology(chart);
}

void ConnectDepartmentResults(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  connectRows(chart, pages.mshflexPT, mshflexPT_Click);
  connectRows(chart, pages.mshflexNuclear, mshflexNuclear_Click);
  connectRows(chart, pages.mshflexPulmo, mshflexPulmo_Click);
  connectRows(chart, pages.mshflexNeuro, mshflexNeuro_Click);
  connectButtons(chart, pages.cmdNuclear, cmdNuclear_Click);
  connectButtons(chart, pages.cmdPulmo, cmdPulmo_Click);
  connectButtons(chart, pages.cmdNeuro, cmdNeuro_Click);
}
