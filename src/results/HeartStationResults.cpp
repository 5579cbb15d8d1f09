#include "results/HeartStationResults.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVariantList>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "hospitaldb/Codes.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "results/ResultPages.h"
#include "results/modResultQueries.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"

namespace {

// Grid columns of the list. The ninth, after the closing separator of the
// headings, has no heading and the list never fills it.
enum Column { kRequestNo = 1, kExamName, kTransDate, kResultDate, kForm, kAttendingDoctor, kCardiologist, kSpare };

const char* const kFormat =
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<FORM |<ATTN. DOCTOR        "
    "     |<CARDIOLOGIST             |";
// The list's field for each column from 1 on, and the width the column
// gets beyond column 0's (twips).
const char* const kFields[] = {"Request No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE",
                               "Form",        "ATTN. DOCTOR",     "CARDIOLOGIST"};
constexpr int kWidths[] = {1000, 3000, 2000, 2000, 1000, 4000, 4000};

constexpr int kRefresh = 1;
constexpr int kView = 2;

// Value labels of the detail frame, each with the list column it shows.
const std::pair<int, Column> kDetails[] = {{6, kRequestNo}, {7, kTransDate},        {8, kResultDate},
                                           {9, kExamName},  {10, kAttendingDoctor}, {11, kCardiologist}};
constexpr int kAttendingDoctorLabel = 10;
constexpr int kCardiologistLabel = 11;

// Who asks for a result's reports: View on the list's row, or the package
// print for one of the package's examinations.
enum class Caller { View, Package };

// What a report file is given, by position.
enum class Values {
  RequestNumber,  // the request number alone
  Echo,           // fifteen from View, eleven from the package print
  Hemodynamic,    // request number, patient, attending doctor, cardiologist
};

struct HeartReport {
  const char* file;
  const char* caption;
};

// The reports of one form letter, shown in this order.
struct HeartForm {
  const char* letter;
  HeartReport first;
  HeartReport second;  // file null: the letter has one report
  Values values;
  // View at the client site YELD shows this file instead of the first.
  const char* yeldViewFile;
};

const HeartForm kForms[] = {
    {"A", {"Exam_2DEcho_Adult.rpt", "Echocardiographic Report"}, {}, Values::Echo, nullptr},
    {"B", {"AbdominalAorta2.rpt", "Abdominal Aorta Examination"}, {}, Values::RequestNumber, nullptr},
    {"C",
     {"Carotid.rpt", "Carotid Examination"},
     {"Carotid2.rpt", "Carotid Examination"},
     Values::RequestNumber,
     nullptr},
    {"D",
     {"ArterialLower.rpt", "Arterial Lower Evaluation"},
     {"ArterialLower2.rpt", "Arterial Duplex Scan"},
     Values::RequestNumber,
     nullptr},
    {"E",
     {"ArterialUpper.rpt", "Arterial Evaluation"},
     {"ArterialUpper2.rpt", "Arterial Duplex Scan"},
     Values::RequestNumber,
     nullptr},
    {"F",
     {"Carotid.rpt", "Carotid Examination"},
     {"Carotid2.rpt", "Carotid Examination"},
     Values::RequestNumber,
     nullptr},
    {"G", {"RenalArtery.rpt", "Renal Artery Duplex Scan"}, {}, Values::RequestNumber, "RenalArtery1.rpt"},
    {"H", {"Transcranial.rpt", "Transcranial Ultrasonography"}, {}, Values::RequestNumber, nullptr},
    {"I", {"ResultECG.rpt", "ECG Examination"}, {}, Values::RequestNumber, nullptr},
    {"J", {"Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory"}, {}, Values::Hemodynamic, nullptr},
    {"K", {"VenousUpper.rpt", "Venous Upper Examination"}, {}, Values::RequestNumber, nullptr},
    {"L", {"VenousLower.rpt", "VenousLower"}, {}, Values::RequestNumber, nullptr},
    {"M", {"Transcranial.rpt", "Transcranial Ultrasonography"}, {}, Values::RequestNumber, nullptr},
};

// At YELD, the renal artery exam of this code keeps the usual report; the
// list would carry the exam's code in its ninth column, which it leaves
// empty, so YELD's own report is the one shown.
constexpr const char* kRenalArteryExamCode = "D11";

// Compared exactly: "a", " A" and "A " are no letter of the table.
const HeartForm* formOf(const QString& letter) {
  for (const HeartForm& form : kForms)
    if (letter == QLatin1String(form.letter)) return &form;
  return nullptr;
}

QVariantList valuesFor(const frmFinal& chart, Values kind, Caller caller, const QString& requestNumber) {
  ResultPages& pages = ResultPages::of(chart);
  const ChartHeader header = chart.Header();
  const QString patient = header.patientName;
  const QString attending = pages.lblHEart[kAttendingDoctorLabel]->text();
  const QString cardiologist = pages.lblHEart[kCardiologistLabel]->text();
  // The chart's own patient's address, never the patient list's last click.
  const QString address = chart.Patient().address;
  const QString age = header.age;
  const QString sex = header.sex;
  const QString room = header.room;
  const QString none;
  switch (kind) {
    case Values::RequestNumber:
      break;
    case Values::Hemodynamic:
      return {requestNumber, patient, attending, cardiologist};
    case Values::Echo:
      if (caller == Caller::View)
        return {gAddress1, requestNumber, patient, address, age,  sex,  attending,    none,
                none,      none,          none,    room,    none, none, requestNumber};
      return {requestNumber, patient, address, age, sex, room, attending, none, none, cardiologist, requestNumber};
  }
  return {requestNumber};
}

void showReport(const char* file, const char* caption, const QVariantList& values) {
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\") + QLatin1String(file), values);
  ShowReport(false, QString::fromLatin1(caption), false, false);
}

// Shows the reports of the letter, each in a viewer of its own; a letter
// not in the table shows nothing.
void showResult(frmFinal& chart, const QString& letter, const QString& requestNumber, Caller caller) {
  const HeartForm* form = formOf(letter);
  if (!form) return;
  const QVariantList values = valuesFor(chart, form->values, caller, requestNumber);
  const char* first = form->first.file;
  if (caller == Caller::View && form->yeldViewFile && gClientName == QLatin1String(codes::site::kYELD) &&
      ResultPages::of(chart).mshflexHeart->TextMatrix(1, kSpare) != QLatin1String(kRenalArteryExamCode))
    first = form->yeldViewFile;
  showReport(first, form->first.caption, values);
  if (form->second.file) showReport(form->second.file, form->second.caption, values);
}

void layOut(ui::FlexGrid& grid) {
  grid.Clear();
  grid.setCols(8);
  grid.setRows(2);
  grid.setFormatString(QLatin1String(kFormat));
  grid.setColWidth(0, 1);
  for (int c = kRequestNo; c <= kCardiologist; ++c) grid.setColWidth(c, grid.ColWidth(0) + kWidths[c - 1]);
}

}  // namespace

void Get_HeartResults(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  ui::FlexGrid& grid = *pages.mshflexHeart;
  layOut(grid);
  for (const auto& [label, column] : kDetails) pages.lblHEart[label]->clear();
  const db::Recordset rs = GetHeartResults(chart.AdmissionNumber());
  if (rs.empty()) {
    grid.setEnabled(false);
    grid.setRows(2);
    return;
  }
  grid.setEnabled(true);
  grid.setRows(rs.RecordCount() + 1);
  int fields[std::size(kFields)];
  for (size_t f = 0; f < std::size(kFields); ++f) fields[f] = rs.fieldIndex(QLatin1String(kFields[f]));
  for (int record = 0; record < rs.RecordCount(); ++record)
    for (size_t f = 0; f < std::size(kFields); ++f) {
      const int col = int(f) + 1;
      const db::Value& value = rs.at(record, fields[f]);
      grid.setTextMatrix(record + 1, col,
                         col == kTransDate || col == kResultDate ? FormatStoredDateTime(value) : value.toString());
    }
  grid.fitColumns(kRequestNo, kCardiologist);  // the widths above are the least
  // The keys start from the first row, which shows once a key or a click
  // chooses it: current, not selected, so it does not look chosen.
  grid.selectionModel()->setCurrentIndex(grid.model()->index(1, kRequestNo), QItemSelectionModel::NoUpdate);
}

void mshflexHeart_Click(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  const ui::FlexGrid& grid = *pages.mshflexHeart;
  const int row = grid.Row();
  for (const auto& [label, column] : kDetails) pages.lblHEart[label]->setText(grid.TextMatrix(row, column));
  pages.cmdExitResultE[kView]->setEnabled(true);
}

// The heart station's program once took a double click on an ECG ("E") or
// pulmonary ("R") row to stage the reading for its own printing. The list
// has no column that says so (the ninth stays empty) and nothing reads such
// a staging back, so a double click only looks and stages nothing.
void mshflexHeart_DblClick(frmFinal& chart) {
  const ui::FlexGrid& grid = *ResultPages::of(chart).mshflexHeart;
  const QString kind = grid.TextMatrix(grid.Row(), kSpare).trimmed();
  if (kind != QLatin1String("E") && kind != QLatin1String("R")) return;
}

void cmdExitResultE_Click(frmFinal& chart, int index) {
  ResultPages& pages = ResultPages::of(chart);
  if (index == kRefresh) {
    Get_HeartResults(chart);
  } else if (index == kView) {
    const ui::FlexGrid& grid = *pages.mshflexHeart;
    const int row = grid.Row();
    const QString letter = grid.TextMatrix(row, kForm);
    const QString requestNumber = grid.TextMatrix(row, kRequestNo).trimmed();
    if (letter.isEmpty())
      Print_HeartPackageResult(chart, chart.AdmissionNumber(), requestNumber);
    else
      showResult(chart, letter, requestNumber, Caller::View);
  } else {
    return;
  }
  pages.cmdExitResultE[kView]->setEnabled(false);
}

void Print_HeartPackageResult(frmFinal& chart, const QString& idNum, const QString& requestNum) {
  ui::guarded([&] {
    const db::Recordset exams = GetHeartPackageExams(idNum.trimmed(), requestNum.trimmed());
    for (const db::Row exam : exams)
      showResult(chart, exam["FormType"].toString().trimmed(), exam["RequestNum"].toString().trimmed(),
                 Caller::Package);
  });
}

void ConnectHeartStationResults(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  frmFinal* c = &chart;
  // The arrow keys choose a row as a click does.
  ui::connectGuarded(pages.mshflexHeart, &ui::FlexGrid::RowChosen, c, [c] { mshflexHeart_Click(*c); });
  ui::connectGuarded(pages.mshflexHeart, &ui::FlexGrid::DblClick, c, [c] { mshflexHeart_DblClick(*c); });
  for (const int index : {kRefresh, kView})
    ui::connectGuarded(pages.cmdExitResultE[index], &QPushButton::clicked, c,
                       [c, index] { cmdExitResultE_Click(*c, index); });
}
