/*
 * Fills and drives the chart's clinical-history tab. Loading clears the summary box, rebuilds the
 * confinement list, writes the patient's details into the panel labels and lists the confinements;
 * when there are none, the list and View are disabled. Clicking a row stores its admission number
 * in ResultPages::ClinicalIdNum and enables Print. Refresh or Print then disables Print again, so
 * each print needs a fresh click. The patient comes from the shared patient-search component,
 * which is moved to the chart's admission only when it holds another one.
 */
#include "results/ClinicalHistory.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <optional>

#include "chart/frmFinal.h"
#include "components/clsConfinement.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "results/ClinicalSummary.h"
#include "results/ResultPages.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"

namespace {

const char* const kListFormat = " |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.";
// Column 0, width 1, carries no field; the four fields go to columns 1 to 4 in kListFields order.
constexpr int kListWidths[] = {1, 2500, 4000, 4000, 1000};
// The record's field for each list column from 1 on.
const char* const kListFields[] = {"Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room"};

constexpr int kRefresh = 0;
constexpr int kPrint = 1;

bool sameKey(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

clsPatientSearch& patientSearch() {
  // Throws rather than dereferencing when the global component has not been created.
  if (!gPatientSearch) throw std::runtime_error("The patient search component is not available.");
  return *gPatientSearch;
}

void resetList(ui::FlexGrid& grid) {
  grid.Clear();
  // Clear comes first, then five columns and two rows: the header row and one empty data row.
  grid.setCols(5);
  grid.setRows(2);
  grid.setFormatString(QLatin1String(kListFormat));
  for (int col = 0; col < int(std::size(kListWidths)); ++col) grid.setColWidth(col, kListWidths[col]);
}

void showPersonalInformation(frmFinal& chart) {
  clsPatient& patient = ChartPersonalInformation(chart);
  patient.Refresh();
  // These indexes are the value labels made by BuildClinicalHistoryPage's panel table, so both
  // lists must change together.
  const std::pair<int, QString> values[] = {{9, patient.Address.CompleteAddress.trimmed()},
                                            {12, patient.BirthPlace},
                                            {13, patient.Nationality.Description},
                                            {14, patient.Religion.Description},
                                            {15, patient.CivilStatus.Description},
                                            {16, patient.Spouse.SpouseName},
                                            {17, patient.Father.FatherName},
                                            {18, patient.Mother.MotherName}};
  for (const auto& [index, text] : values) ResultPages::of(chart).lblClinHEad[index]->setText(text);
}

void listConfinements(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  // The browser keeps nothing between calls: before the main window has
  // made it (a chart opened on its own) any one will do.
  std::optional<clsConfinement> standIn;
  // standIn lives to the end of the function, so the reference stays valid while the rows are
  // read.
  clsConfinement& browser = gConfinementBrowser ? *gConfinementBrowser : standIn.emplace();
  ui::FlexGrid& grid = *pages.mshflexClin;
  const db::Recordset rs = browser.GetConfinementPeriod(*gCurrentUser->sqlConnection(), chart.HospitalNumber(),
                                                        patientSearch().Admission().AdmissionDate());
  const bool found = !rs.empty();
  if (found) {
    for (const db::Row r : rs) {
      // Progress is in whole percent: with 3 rows it goes 33, 66, 100.
      chart.ShowProgress((r.index() + 1) * 100 / rs.RecordCount());
      const int row = r.index() + 1;
      // Row 0 is the header, so record i goes to row i + 1, and the grid grows one row at a time
      // as needed.
      if (row >= grid.Rows()) grid.setRows(row + 1);
      for (int col = 1; col <= int(std::size(kListFields)); ++col)
        grid.setTextMatrix(row, col, r[kListFields[col - 1]].toString());
    }
    grid.setCurrentCell(1, 1);
  } else {
    // With nothing found, the header and the two-row shape from resetList are put back.
    grid.setFormatString(QLatin1String(kListFormat));
    grid.setRows(2);
  }
  grid.setEnabled(found);
  pages.cmdClinical[0]->setEnabled(found);
}

}  // namespace

clsPatient& ChartPersonalInformation(frmFinal& chart) {
  clsPatientSearch& search = patientSearch();
  const QString idNum = chart.AdmissionNumber().trimmed();
  // Case and surrounding blanks are ignored, so the component is revalidated only when it holds a
  // different admission.
  if (!sameKey(search.Admission().IDNumber(), idNum)) search.ValidateAdmission(idNum);
  if (!idNum.endsWith(QLatin1Char('B'))) return search.Admission().Patient();
  clsOutPatient& visit = search.PatientClass().clsOutPatient;
  // The visit is reopened only when it differs, using the chart's hospital number.
  if (!sameKey(visit.IDNumber(), idNum)) visit.OpenOutPatient(idNum, chart.HospitalNumber());
  return visit.Patient();
}

void Load_ClinicalHistory(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  pages.rtbClinical->clear();
  resetList(*pages.mshflexClin);
  showPersonalInformation(chart);
  listConfinements(chart);
}

void mshflexClin_Click(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  QPushButton* print = pages.cmdClinicalOption[kPrint];
  print->setEnabled(false);
  // Column 1 of the current row holds the admission number.
  pages.ClinicalIdNum = pages.mshflexClin->TextMatrix(pages.mshflexClin->Row(), 1);
  print->setEnabled(true);
}

void cmdClinicalOption_Click(frmFinal& chart, int index) {
  ResultPages& pages = ResultPages::of(chart);
  if (index == kRefresh)
    Load_ClinicalHistory(chart);
  else
    ShowClinicalSummaryReport(pages.ClinicalIdNum);
  // This runs after either button, so Print stays off until another row is clicked.
  pages.cmdClinicalOption[kPrint]->setEnabled(false);
}

void cmdViewSummary_Click(frmFinal& chart) {
  ShowClinicalSummaryReport(chart.AdmissionNumber());
}

void ShowClinicalSummaryReport(const QString& idNum) {
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\Clinical_Summary.RPT"),
             {idNum.trimmed(), gAddress1});
  ShowReport(false, QStringLiteral("Clinical Summary"), false, false);
}

void ConnectClinicalHistory(frmFinal& chart) {
  ResultPages& pages = ResultPages::of(chart);
  frmFinal* c = &chart;
  // A row the nurse reaches with the arrow keys is chosen as a click chooses
  // it.
  ui::connectGuarded(pages.mshflexClin, &ui::FlexGrid::RowChosen, c, [c] { mshflexClin_Click(*c); });
  ui::connectGuarded(pages.cmdClinical[0], &QPushButton::clicked, c, [c] { cmdClinical_Click(*c, 0); });
  for (int i = 0; i < int(pages.cmdClinicalOption.size()); ++i)
    ui::connectGuarded(pages.cmdClinicalOption[i], &QPushButton::clicked, c,
                       [c, i] { cmdClinicalOption_Click(*c, i); });
}
