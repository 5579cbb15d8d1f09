#include "results/LabTabularPrinting.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "reports/ReportOutput.h"
#include "reports/frmReport.h"
#include "reports/modReport.h"
#include "results/ResultPages.h"
#include "results/frmSelectLabExam.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kNormalValueColumn = 1;
const QString kGraphReport = QStringLiteral("\\Reports\\LaboratoryResult_InTabularFormat_Graph.rpt");

LabPrintPatient chartPatient(const frmFinal& chart) {
  const ChartHeader header = chart.Header();
  return {chart.HospitalNumber().trimmed(),  header.patientName.trimmed(), header.sex.trimmed(), header.age.trimmed(),
          header.attendingDoctor1.trimmed(), header.bloodType.trimmed()};
}

// The date range of the historical print; false when the prompt was closed
// without one.
bool askHistoricalRange() {
  QPointer<frmReport> prompt = &ui::Forms::get<frmReport>();
  prompt->setCaption(QStringLiteral("Enter Report Date for Historical Laboratory Result"));
  prompt->showModal();
  return !gReportDateTo.isEmpty() && !gReportDateFrom.isEmpty();
}

// The dialog chooses every exam or one, and prints.
void selectExamAndPrint(const LabPrintPatient& patient) {
  QPointer<frmSelectLabExam> dialog = &ui::Forms::get<frmSelectLabExam>();
  dialog->setHospNo(patient.hospNo);
  dialog->setPName(patient.name);
  dialog->setSex(patient.sex);
  dialog->setAge(patient.age);
  dialog->setDoctor(patient.doctor);
  dialog->setBloodType(patient.bloodType);
  dialog->setStartDate(gReportDateFrom);
  dialog->setEndDate(gReportDateTo);
  dialog->showModal();
  // Closed by View or Cancel it is already unloaded; closed any other way
  // it is unloaded here, so that the next print starts afresh.
  if (dialog) dialog->Unload();
}

}  // namespace

void OpenLabTabularReport(const QString& file, const LabPrintPatient& patient) {
  OpenReport(reports::ProgramFolder() + file, {patient.hospNo, patient.name, patient.sex, patient.age, patient.doctor,
                                               QString(), QString(), QString(), patient.bloodType});
}

void OpenLabHistoricalSubreports(const QVariantList& values) {
  OpenSubreport(QStringLiteral("Historical1.rpt"), values);
  OpenSubreport(QStringLiteral("Historical2.rpt"), values);
}

void cmdPrintTab_Click(frmFinal& chart) {
  const LabPrintPatient patient = chartPatient(chart);
  if (!Parameters().HistoricalUseLabFormat()) {
    OpenLabTabularReport(kLabTabularReport, patient);
    ShowReport(false, QStringLiteral("LABORATORY Result"), false, false);
    return;
  }
  if (!askHistoricalRange()) return;
  if (Parameters().LabTabularSelection()) {
    selectExamAndPrint(patient);
    return;
  }
  OpenLabTabularReport(kLabHistoricalReport, patient);
  OpenLabHistoricalSubreports({patient.hospNo, gReportDateFrom, gReportDateTo});
  ShowReport(false, QStringLiteral("LABORATORY Tabular Result"), false, false);
}

// An exam line with a normal value offers the graph of its exam; a section
// heading, or an exam without a normal value, offers nothing.
void mshflexLabTabular_Click(frmFinal& chart) {
  const ui::FlexGrid& grid = *ResultPages::of(chart).mshflexLabTabular;
  const int row = grid.Row();
  if (grid.TextMatrix(row, kNormalValueColumn).trimmed().isEmpty()) return;
  if (ui::MessageBox::show(QStringLiteral("View Graph?"), ui::Buttons::YesNo, ui::Icon::None,
                           QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  OpenReport(reports::ProgramFolder() + kGraphReport,
             {chart.AdmissionNumber().trimmed(), grid.TextMatrix(row, grid.Cols() - 1).trimmed()});
  ShowReport(false, QString(), false, false);
}

void ConnectLabTabularPrinting(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  frmFinal* c = &chart;
  ui::connectGuarded(pages.cmdPrintTab, &QPushButton::clicked, c, [c] { cmdPrintTab_Click(*c); });
  ui::connectGuarded(pages.mshflexLabTabular, &ui::FlexGrid::Click, c, [c] {
    // The exam's name and normal value lie in the fixed columns: a click on
    // them chooses their line, as a click on the row's heading always did.
    ui::FlexGrid& grid = *ResultPages::of(*c).mshflexLabTabular;
    if (grid.MouseRow() >= grid.FixedRows() && grid.MouseCol() >= 0 && grid.MouseCol() < grid.FixedCols())
      grid.setRow(grid.MouseRow());
    mshflexLabTabular_Click(*c);
  });
  // Return on an exam line asks for its graph as a click does; the arrow
  // keys only move (a question at every line passed would be in the way).
  ui::connectGuarded(pages.mshflexLabTabular, &ui::FlexGrid::KeyDown, c, [c](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    keyCode = 0;
    mshflexLabTabular_Click(*c);
  });
}
