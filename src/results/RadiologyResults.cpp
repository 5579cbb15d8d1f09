/*
 * Loads and shows the radiology results of the chart's admission, for X-ray, ultrasound and CT.
 * Each department is a Department record of pointers to ResultPages members, so load, rowClick and
 * buttonClick serve all three from one body. load fills the list from the shared results browser.
 * Choosing a row fills the detail panel and fetches the interpretation. View builds report values
 * from that row and the chart header. connect routes the list's RowChosen signal and the buttons
 * to the public handlers, which pick their Department.
 */
#include "results/RadiologyResults.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "chart/ChartGlobals.h"
#include "chart/frmFinal.h"
#include "components/clsResults.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "results/RadiologyPages.h"
#include "results/ResultPages.h"
#include "results/modRadiologyReport.h"
#include "results/modResultQueries.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/RtfText.h"

namespace {

// Grid columns of a radiology list.
enum Column { kNumber = 1, kExam, kTransDate, kResultDate, kLastName, kFirstName, kMiddleName, kInterpretation };

// The results browser's column for each grid column from 1 on.
const char* const kBrowserColumns[] = {"TRANS. NO",    "EXAM. NAME",    "TRANS. DATE",    "RESULT DATE",
                                       "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"};

// Which controls and kinds belong to one department. The member pointers are resolved against the
// chart's ResultPages each time they are used.
struct Department {
  int tab;                  // frmFinal::kXray, kUltrasound, kCT
  const char* kind;         // the results browser's kind
  RadiologyKind printKind;  // the report's kind
  ui::FlexGrid* ResultPages::*grid;
  QTextEdit* ResultPages::*interpretation;
  std::array<QPushButton*, 3> ResultPages::*buttons;
};

// The kind strings "1", "2" and "3" choose the department in the results browser's query.
const Department kXray{
    frmFinal::kXray,         "1", RadiologyKind::Xray, &ResultPages::mshflexXray, &ResultPages::txtXrayInterp,
    &ResultPages::cmdResultX};
const Department kUltrasound{frmFinal::kUltrasound,        "2",
                             RadiologyKind::Ultrasound,    &ResultPages::mshflexUltra,
                             &ResultPages::txtUltraInterp, &ResultPages::cmdResultU};
const Department kCT{frmFinal::kCT,          "3", RadiologyKind::CT, &ResultPages::mshflexCT, &ResultPages::txtCTInterp,
                     &ResultPages::cmdCTExit};

// The value boxes of every radiology sub-tab; an X-ray load empties them all.
void emptyAllValueBoxes(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  // Slots 6 to 17 are the X-ray and ultrasound values and 24 to 29 are CT's; the captions are left
  // as they are.
  for (int i = 6; i <= 17; ++i) pages.lblXrayInfo[i]->clear();
  for (int i = 24; i <= 29; ++i) pages.lblXrayInfo[i]->clear();
}

void load(frmFinal& chart, const Department& d) {
  ResultPages& pages = ResultPages::of(chart);
  ui::FlexGrid& grid = *(pages.*d.grid);
  // Only an X-ray load empties the value boxes. A Refresh of ultrasound or CT clears just its own
  // interpretation (below) and leaves its panel's values as they were.
  if (d.tab == frmFinal::kXray) {
    emptyAllValueBoxes(chart);
    pages.txtXrayInterp->clear();
  }
  LayOutRadiologyGrid(grid);
  if (d.tab != frmFinal::kXray) (pages.*d.interpretation)->clear();
  // The results browser is created on first use and kept in a global shared by every department.
  if (!gResultsBrowser) gResultsBrowser = std::make_unique<clsResults>();
  const db::Recordset rs = gResultsBrowser->GetResults(sqlConnection(), chart.AdmissionNumber(), QLatin1String(d.kind));
  // Field indexes are looked up once per load. A column the recordset lacks gives a negative index
  // and is skipped for every record.
  int fields[std::size(kBrowserColumns)];
  for (size_t c = 0; c < std::size(kBrowserColumns); ++c) fields[c] = rs.fieldIndex(QLatin1String(kBrowserColumns[c]));
  // The first record fills the blank row left by LayOutRadiologyGrid, and each later record adds a
  // row, so Rows() - 1 is always the new row. For example, 3 records fill rows 1 to 3 of a 4-row
  // grid. With 0 records, row 1 stays blank.
  for (int record = 0; record < rs.RecordCount(); ++record) {
    if (record > 0) grid.AddItem(QString());
    const int row = grid.Rows() - 1;
    for (size_t c = 0; c < std::size(kBrowserColumns); ++c) {
      if (fields[c] < 0) continue;
      const int col = int(c) + 1;
      const db::Value& value = rs.at(record, fields[c]);
      grid.setTextMatrix(row, col,
                         col == kTransDate || col == kResultDate ? FormatStoredDateTime(value) : value.toString());
    }
  }
  // The columns a nurse reads whole (number to doctor) widen to their
  // texts; the interpretation's keeps its width, its reading being shown
  // beside the list.
  grid.fitColumns(kNumber, kInterpretation - 1);
  // The keys start from the first row, which shows once a key or a click
  // chooses it: current, not selected, so it does not look chosen.
  grid.selectionModel()->setCurrentIndex(grid.model()->index(1, kNumber), QItemSelectionModel::NoUpdate);
}

// Stored readings may be RTF, which is shown converted to HTML; any other text is shown as it is.
void showInterpretation(QTextEdit& box, const QString& stored) {
  if (ui::isRtf(stored))
    box.setHtml(ui::rtfToHtml(stored));
  else
    box.setPlainText(stored);
}

// The row's details in the panel, its reading in the box; View is enabled
// for any row of a list that is not empty.
void rowClick(frmFinal& chart, const Department& d) {
  // Every choice first clears the five shown values (films is left alone) and the reading, so a
  // failed lookup never leaves the previous row's data.
  ResultPages& pages = ResultPages::of(chart);
  ui::FlexGrid& grid = *(pages.*d.grid);
  QTextEdit& box = *(pages.*d.interpretation);
  QPushButton& view = *(pages.*d.buttons)[ResultPages::kView];
  const RadiologyPanel& panel = radiologyPanel(d.tab);
  for (const int i : {panel.number, panel.transDate, panel.resultDate, panel.exam, panel.doctor})
    pages.lblXrayInfo[i]->clear();
  box.clear();
  const int row = grid.Row();
  // An empty list is the single blank row: two rows in all and no number. A blank number in a
  // longer list still goes on.
  if (grid.TextMatrix(row, kNumber).isEmpty() && grid.Rows() == 2) {
    view.setEnabled(false);
    return;
  }
  pages.lblXrayInfo[panel.number]->setText(grid.TextMatrix(row, kNumber));
  pages.lblXrayInfo[panel.transDate]->setText(grid.TextMatrix(row, kTransDate));
  pages.lblXrayInfo[panel.resultDate]->setText(grid.TextMatrix(row, kResultDate));
  pages.lblXrayInfo[panel.exam]->setText(grid.TextMatrix(row, kExam));
  // The doctor shows as "Last , First Middle"; the report further down uses "Last, First Middle".
  pages.lblXrayInfo[panel.doctor]->setText(grid.TextMatrix(row, kLastName) + QStringLiteral(" , ") +
                                           grid.TextMatrix(row, kFirstName) + QLatin1Char(' ') +
                                           grid.TextMatrix(row, kMiddleName));
  // The interpretation is looked up by the report kind's number and the trimmed transaction
  // number. With no record, the box stays empty but View is still enabled.
  const db::Recordset rs = GetRadiologyInterpretation(int(d.printKind), grid.TextMatrix(row, kNumber).trimmed());
  if (!rs.empty()) showInterpretation(box, rs.firstValue(QStringLiteral("Interpretation")).toString());
  view.setEnabled(true);
}

void buttonClick(frmFinal& chart, const Department& d, int index) {
  ResultPages& pages = ResultPages::of(chart);
  const ChartHeader header = chart.Header();
  // The print permission is refreshed on each click, before either Refresh or View, so a change in
  // the user's rights takes effect at the next click.
  gAllowReportPrint = HasUserRight(QLatin1String(codes::right::kPrintResults));
  if (index == ResultPages::kRefresh) {
    load(chart, d);
  } else if (index == ResultPages::kView) {
    const ui::FlexGrid& grid = *(pages.*d.grid);
    // View reads whichever row is current. It is only enabled after rowClick has accepted a row.
    const int row = grid.Row();
    RadiologyReportValues values;
    values.resultNumber = grid.TextMatrix(row, kNumber).trimmed();
    values.exam = grid.TextMatrix(row, kExam);
    values.transactionDate = grid.TextMatrix(row, kTransDate);
    values.resultDoctor = grid.TextMatrix(row, kLastName) + QStringLiteral(", ") + grid.TextMatrix(row, kFirstName) +
                          QLatin1Char(' ') + grid.TextMatrix(row, kMiddleName);
    values.patientName = header.patientName;
    values.hospitalNumber = chart.HospitalNumber();
    values.attendingDoctor = header.attendingDoctor1;
    values.civilStatus = header.civilStatus;
    values.age = header.age;
    values.sex = header.sex;
    values.admissionNumber = chart.AdmissionNumber();
    values.room = header.room;
    // The chart's own patient's address, never the patient list's last
    // click.
    values.patientAddress = chart.Patient().address;
    // Once the report is printed, View is disabled until rowClick enables it again for a chosen
    // row.
    if (PrintRadiologyResult(d.printKind, RadiologyPrintMode::Chart, values))
      (pages.*d.buttons)[ResultPages::kView]->setEnabled(false);
  }
}

// Routes the list's row choice and the Refresh and View buttons to the handlers through
// connectGuarded. The lambdas hold a pointer to the chart, which must outlive the connections.
void connect(frmFinal& chart, const Department& d, void (*click)(frmFinal&), void (*button)(frmFinal&, int)) {
  ResultPages& pages = ResultPages::of(chart);
  frmFinal* c = &chart;
  ui::FlexGrid* grid = pages.*d.grid;
  // The arrow keys choose a row as a click does.
  ui::connectGuarded(grid, &ui::FlexGrid::RowChosen, c, [c, click] { click(*c); });
  // Index 1 of the button arrays holds no button, so only 0 and 2 are connected.
  for (const int index : {int(ResultPages::kRefresh), int(ResultPages::kView)})
    ui::connectGuarded((pages.*d.buttons)[index], &QPushButton::clicked, c, [c, button, index] { button(*c, index); });
}

}  // namespace

// The public entry points bind each department to the shared implementation.
void Load_XrayResults(frmFinal& chart) {
  load(chart, kXray);
}
void Load_UltraResults(frmFinal& chart) {
  load(chart, kUltrasound);
}
void Load_CTResults(frmFinal& chart) {
  load(chart, kCT);
}

void mshflexXray_Click(frmFinal& chart) {
  rowClick(chart, kXray);
}
void mshflexUltra_Click(frmFinal& chart) {
  rowClick(chart, kUltrasound);
}
void mshflexCT_Click(frmFinal& chart) {
  rowClick(chart, kCT);
}

void cmdResultX_Click(frmFinal& chart, int index) {
  buttonClick(chart, kXray, index);
}
void cmdResultU_Click(frmFinal& chart, int index) {
  buttonClick(chart, kUltrasound, index);
}
void cmdCTExit_Click(frmFinal& chart, int index) {
  buttonClick(chart, kCT, index);
}

// Called from the ResultsLoaded hook, once per chart.
void ConnectRadiologyResults(frmFinal& chart) {
  connect(chart, kXray, mshflexXray_Click, cmdResultX_Click);
  connect(chart, kUltrasound, mshflexUltra_Click, cmdResultU_Click);
  connect(chart, kCT, mshflexCT_Click, cmdCTExit_Click);
}
