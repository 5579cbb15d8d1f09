#include "reports/modReport.h"

#include <QFileDialog>

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

std::function<void(bool, const QString&)>& medicationSheetViewer() {
  static std::function<void(bool, const QString&)> viewer;
  return viewer;
}

}  // namespace

void setMedicationSheetViewer(std::function<void(bool showGroupTree, const QString& caption)> viewer) {
  medicationSheetViewer() = std::move(viewer);
}

namespace {

// The signed-in user's credentials, read afresh for every table.
reports::Report::LogOnInfo currentLogOn() {
  reports::Report::LogOnInfo info;
  if (!gCurrentUser) return info;
  info.server = gCurrentUser->ServerName();
  info.database = gCurrentUser->Database();
  info.user = gCurrentUser->UserID();
  info.password = gCurrentUser->ServerPassword();
  return info;
}

// Log-on of every table, then the values by position: a value beyond the
// last field is ignored, a field beyond the last value stays unset.
void logOnAndFill(reports::Report& report, const QVariantList& values) {
  for (int t = 0; t < report.tableCount(); ++t) report.setTableLogOnInfo(t, currentLogOn());
  const int n = static_cast<int>(values.size());
  for (int i = 0; i < report.parameterFieldCount() && i < n; ++i) report.addCurrentValue(i, values[i]);
}

reports::Report& openReport() {
  if (!gReport) throw reports::Error(QStringLiteral("No report is open."));
  return *gReport;
}

}  // namespace

void OpenReport(const QString& filePath, const QVariantList& values) {
  gReport = reports::Report::open(filePath);
  gReport->setHospitalName(gCompany);
  gReport->setHospitalAddress(gAddress1);
  logOnAndFill(*gReport, values);
}

void OpenSubreport(const QString& subreportName, const QVariantList& values) {
  logOnAndFill(openReport().subreport(subreportName), values);
}

void ShowReport(bool showGroupTree, const QString& caption, bool directPrint, bool medicationSheet) {
  // With no report open the medication-sheet viewer shows an empty one of
  // its own making; the other ways need the report.
  if (!gReport && !directPrint && medicationSheet && medicationSheetViewer()) {
    medicationSheetViewer()(showGroupTree, caption);
    return;
  }
  reports::Report& report = openReport();
  // A report about an admission that is not there would print its labels
  // with every field empty: the nurse is told instead, and nothing prints.
  if (!report.hasRecords(sqlConnection())) {
    gReport.reset();
    ui::MessageBox::information(QStringLiteral("No records found."));
    return;
  }
  if (directPrint) {
    report.setPrintPrompt(false);
    reports::PrintReport(report, sqlConnection());
    gReport.reset();
    return;
  }
  if (medicationSheet && medicationSheetViewer()) {
    medicationSheetViewer()(showGroupTree, ReportWindowTitle(caption, &report));
    return;
  }
  auto& viewer = ui::Forms::create<frmReportViewer>();
  viewer.setShowGroupTree(showGroupTree);
  viewer.setCaption(caption);
  viewer.showChild();
  viewer.fitIntoArea();
  viewer.CRViewer1->focusPages();
}

bool AskExportReport(const QString& reportName) {
  const ui::Answer answer = ui::MessageBox::show(
      QStringLiteral("Do you want to export the file into excel format? Click YES to export, NO to view report."),
      ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("Export report?"));
  if (answer != ui::Answer::Yes) return false;
  reports::Report& report = openReport();

  QFileDialog dlgopen;
  dlgopen.setObjectName(QStringLiteral("dlgopen"));
  dlgopen.setOption(QFileDialog::DontUseNativeDialog);
  dlgopen.setAcceptMode(QFileDialog::AcceptSave);
  dlgopen.setFileMode(QFileDialog::AnyFile);
  // The old Excel 8.0 format has no writer here; the file is the newer
  // .xlsx workbook that every spreadsheet program opens.
  dlgopen.setNameFilter(QStringLiteral("Microsof Excel (*.xlsx)"));
  dlgopen.setDefaultSuffix(QStringLiteral("xlsx"));
  if (!gExportFileName.isEmpty()) dlgopen.selectFile(gExportFileName);
  ui::Modal::exec(dlgopen);
  const QStringList files = dlgopen.selectedFiles();
  if (dlgopen.result() != QDialog::Accepted || files.isEmpty() || files.first().trimmed().isEmpty()) return false;

  const QString fileName = files.first();
  gExportFileName = fileName;
  reports::ExportReportToExcel(report, sqlConnection(), fileName);
  ui::MessageBox::information(QStringLiteral("Successfully exported report: ") + reportName);
  gReport.reset();
  return true;
}
