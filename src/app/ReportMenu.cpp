/*
 * Maps each report menu item, known by the objectName of its QAction, to one row of a static table
 * that says which right it tests, what it asks the nurse, which staging statement it runs, and
 * which report file, parameter values, title and viewer options it opens. ConnectReportActions
 * wires each QAction it finds to RunReportCommand, which looks the row up by name and runs
 * RunCommand inside ui::guarded. RunCommand tests the right, asks through dialogs that leave their
 * answers in globals such as gReportDateFrom, gReportDateTo and gInventoryLocationID, then reads
 * the patient list's current admission, stages data and opens and shows the report. The parameter
 * lambdas read those globals, so they only make sense once the dialogs have run.
 */
#include "app/ReportMenu.h"

#include <QAction>
#include <QPointer>
#include <functional>

#include "app/mdiOrMenu.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmLocation.h"
#include "core/frmSearcher.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "patients/frmSearch.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/frmReport.h"
#include "reports/frmReportDate.h"
#include "reports/modReport.h"
#include "reports/modReportQueries.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// What a command asks before it opens its report.
enum class Ask { Nothing, DateRange, DrugThenRange, LocationThenRange, MonthDate };
// The statement that stages the report's data.
enum class Prepare { Nothing, Census, DischargeList, Inventory, Occupancy, DataSheet };

// Rows keep the address of this text, not a copy, and RunCommand shows it when the detailed-income
// right test fails.
const QString kDetailedRefusal = QStringLiteral("Sorry, you don't have access right to view Detailed Income Report.");
const QString kSummaryRefusal = QStringLiteral("Sorry, you don't have access right to view Summary Income Report.");

// What the command gathered before its values are built.
struct Gathered {
  // The code PickDrug returned. Only Ask::DrugThenRange fills it; every other command leaves it
  // empty.
  QString pickedItem;
  // The patient list's current admission number as RunCommand reads it after the dialogs. Staging
  // and the value builders share this one copy, so both select on the same admission.
  QString listAdmission;
};

// One command: how it is found, guarded, asked, staged, opened and shown. findCommand returns the
// first row whose menu matches, so a duplicate menu name would never be reached.
struct ReportCommand {
  const char* menu;
  const char* right;  // nullptr: no right is tested
  // Set on every row that sets right, because RunCommand dereferences it whenever the right test
  // fails.
  const QString* refusal;
  Ask ask;
  // The date dialog's caption. It is read only by the Ask values that open that dialog, so it is
  // nullptr for Nothing and MonthDate.
  const char* dialogTitle;
  Prepare prepare;
  // A path relative to reports::ProgramFolder(), with backslashes kept as written; RunCommand
  // simply appends it.
  const char* file;
  // Builds the report's parameters in the order the report file takes them. It is called once,
  // after the dialogs and staging, so it sees their globals.
  std::function<QVariantList(const Gathered&)> values;
  const char* title;
  // Passed as the first argument of ShowReport.
  bool tree;
  // Passed as the last argument of ShowReport; only the data-sheet row sets it.
  bool medicationSheet;
  // The prefix of the export name. RunCommand appends gReportDateFrom, " - " and gReportDateTo, so
  // only date-range rows carry one.
  const char* exportName;  // nullptr: no export offer
};

QString trimmed(const QString& s) {
  return s.trimmed();
}

// Shared by the four rows that open the Nurse_Station_Income files; gIsShowAmount reaches the
// report as the fourth value.
QVariantList incomeValues(const Gathered&) {
  return {gReportDateFrom, gReportDateTo, gStationID, gIsShowAmount};
}

// For rows that select on one admission: the list's current admission number, passed untrimmed, or
// empty when the list is closed.
QVariantList byListAdmission(const Gathered& g) {
  return {g.listAdmission};
}

// The patient's ledger: sixteen values, the third always empty.
QVariantList ledgerValues(const Gathered&) {
  // gIdNum and gHospNum each fill two positions and are trimmed both times; the last value is the
  // station code kTAV, whatever gStationID holds.
  return {gCompany,        gAddress1,         QString(),       QStringLiteral("PATIENT'S NURSERY LEDGER"),
          gPatientName,    gCompleteAddress,  gAccountNumber,  gAccountCompany,
          trimmed(gIdNum), trimmed(gHospNum), gAdmissionDate,  gDischargeDate,
          gRoomID,         trimmed(gHospNum), trimmed(gIdNum), QString::fromLatin1(codes::station::kTAV)};
}

// Formats gServerTime as it stands. RunCommand refreshes it with GetServerDateTime first only for
// the census and discharge rows.
QString serverDate(const char* format) {
  return gServerTime.toString(QLatin1String(format));
}

// The menu items in the order of their menus.
const std::vector<ReportCommand>& commands() {
  // Built on the first call and kept for the program's life. Its order is the order
  // ReportCommandNames returns and findCommand searches.
  static const std::vector<ReportCommand> list = {
      {"mnuAudit", nullptr, nullptr, Ask::DateRange, "Enter Report Date for Audit Report", Prepare::Nothing,
       "\\Reports\\Audit_report.RPT",
       [](const Gathered&) {
         return QVariantList{gReportDateFrom, gReportDateTo, gCompany, gAddress1, QStringLiteral("ICU AUDIT REPORT")};
       },
       "", false, false, nullptr},
      {"mnuMonthly", nullptr, nullptr, Ask::DateRange, "Enter Report Date for Monthly Report", Prepare::Nothing,
       "\\Reports\\Monthly_Report.RPT",
       [](const Gathered&) {
         return QVariantList{gCompany, gAddress1, QStringLiteral("MONTHLY NURSERY REPORT"), gReportDateFrom,
                             gReportDateTo};
       },
       "", true, false, nullptr},
      {"mnuDiet", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\Diet_List.Rpt",
       [](const Gathered&) {
         // The title is the trimmed station name followed by " - Diet List", and the station id
         // goes first.
         return QVariantList{gStationID, trimmed(gCompany), trimmed(gAddress1),
                             trimmed(gStationName) + QStringLiteral(" - Diet List")};
       },
       "Diet List", false, false, nullptr},
      {"mnuCensus", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Census, "\\Reports\\CensusByStation_GAX.rpt",
       [](const Gathered&) { return QVariantList{serverDate("MM/dd/yyyy")}; }, "Census Report by Station", false, false,
       nullptr},
      {"mnuDischarge", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::DischargeList,
       "\\Reports\\NurseDischargeReport.rpt",
       [](const Gathered&) {
         return QVariantList{trimmed(gStationName), trimmed(gCompany), trimmed(gAddress1)};
       },
       "Discharged List", false, false, nullptr},
      {"mnuDetailed", codes::right::kDetailedIncomeReport, &kDetailedRefusal, Ask::DateRange,
       "Enter Report Date for Income Report", Prepare::Nothing, "\\Reports\\Nurse_Station_Income_Detailed.RPT",
       incomeValues, "Income Report (Detailed)", false, false, "Nursery Station Income Detailed - "},
      {"mnuSummary", codes::right::kSummaryIncomeReport, &kSummaryRefusal, Ask::DateRange,
       "Enter Report Date for Income Report", Prepare::Nothing, "\\Reports\\Nurse_Station_Income_Summary.RPT",
       incomeValues, "Income Report (Summary)", false, false, "Nursery Station Income Summary - "},
      {"HOLQIncomeFormatDetailed", codes::right::kDetailedIncomeReport, &kDetailedRefusal, Ask::DateRange,
       "Enter Report Date for Income Report", Prepare::Nothing, "\\Reports\\ProcedureCountHOLQ.rpt",
       [](const Gathered&) {
         // The new-format income rows pass only the range and the station, with no amount flag,
         // and they offer no export.
         return QVariantList{gReportDateFrom, gReportDateTo, gStationID};
       },
       "Income Report (Detailed)", false, false, nullptr},
      {"mnuOldIncomeFormatDetailed", codes::right::kDetailedIncomeReport, &kDetailedRefusal, Ask::DateRange,
       "Enter Report Date for Income Report", Prepare::Nothing, "\\Reports\\Nurse_Station_Income_Detailed.RPT",
       incomeValues, "Income Report (Detailed)", false, false, "Nursery Station Income Detailed - "},
      {"HOLQIncomeSummary", codes::right::kDetailedIncomeReport, &kDetailedRefusal, Ask::DateRange,
       "Enter Report Date for Income Report", Prepare::Nothing, "\\Reports\\IncomeReportHOLQ.rpt",
       [](const Gathered&) {
         return QVariantList{gReportDateFrom, gReportDateTo, gStationID};
       },
       "Income Report (Summary)", false, false, nullptr},
      {"mnuOldIncomeSummary", codes::right::kSummaryIncomeReport, &kSummaryRefusal, Ask::DateRange,
       "Enter Report Date for Income Report", Prepare::Nothing, "\\Reports\\Nurse_Station_Income_Summary.RPT",
       incomeValues, "Income Report (Summary)", false, false, "Nursery Station Income Summary - "},
      {"mnuPriceList", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\ListProcedures.RPT",
       [](const Gathered&) { return QVariantList{QString::fromLatin1(codes::station::kTAVO)}; },
       "List of Procedures and Supplies", false, false, nullptr},
      {"mnuLedger", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\Patient_Ledger.RPT",
       ledgerValues, "", false, false, nullptr},
      {"mnuDrugConsumption", nullptr, nullptr, Ask::DrugThenRange, "Enter Report Date for Drug Consumption Report",
       Prepare::Nothing, "\\Reports\\DrugConsumptionReport.rpt",
       [](const Gathered& g) {
         // The drug code sits between the address and the range, with the trimmed hospital number
         // first.
         return QVariantList{trimmed(gHospNum), trimmed(gAddress1), g.pickedItem, gReportDateFrom, gReportDateTo};
       },
       "Drug Consumption Report", false, false, nullptr},
      {"mnuInventoryMonitoring", nullptr, nullptr, Ask::LocationThenRange,
       "Enter Report Date for Drug Consumption Report", Prepare::Inventory, "\\Reports\\rptMonitor.rpt",
       [](const Gathered&) {
         // The range reaches the report as one text, the from and to dates joined by "-", followed
         // by the location id frmLocation chose.
         return QVariantList{gInventoryLocationName, gReportDateFrom + QStringLiteral("-") + gReportDateTo,
                             gInventoryLocationID};
       },
       "Inventory Monitoring", false, false, nullptr},
      {"mnuOccupancyReport", nullptr, nullptr, Ask::MonthDate, nullptr, Prepare::Occupancy,
       "\\Reports\\OccupancyReport.RPT",
       [](const Gathered&) {
         // Only the month is passed: parseReportDate reads gReportDateFrom and the result is shown
         // as yyyy-MM, so any day in a month gives the same value.
         return QVariantList{gStationID, reports::parseReportDate(gReportDateFrom).toString(QStringLiteral("yyyy-MM"))};
       },
       "ROOM OCCUPANCY REPORT", true, false, nullptr},
      {"mnuApgar", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\ApgarScore.rpt",
       byListAdmission, "Apgar Score", false, false, nullptr},
      {"mnuNewBornClassification", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing,
       "\\Reports\\ClassificationofNewborn.rpt", byListAdmission, "Classification of Newborns", false, false, nullptr},
      {"mnuLabChemistry", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\LabChemistry.rpt",
       byListAdmission, "LABORATORY RESULT CHEMISTRY", false, false, nullptr},
      {"mnuLabHematology", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\LabHematology.rpt",
       byListAdmission, "LABORATORY RESULT HEMATOLOGY", false, false, nullptr},
      {"mnuLabImmunoSerology", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing,
       "\\Reports\\LabImmunoSerology.rpt", byListAdmission, "LABORATORY RESULT IMMUNOSEROLOGY", false, false, nullptr},
      {"mnuLabMicrobiology", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing,
       "\\Reports\\LabMicrobiology.rpt", byListAdmission, "LABORATORY RESULT MICROBIOLOGY", false, false, nullptr},
      {"mnuLabMicroscopic", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\LabMicroscopic.rpt",
       byListAdmission, "LABORATORY RESULT MICROSCOPIC", false, false, nullptr},
      {"mnuNewBornDiscInstructions", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing,
       "\\Reports\\NewbornDischargeInstruction.rpt", byListAdmission, "Newborn Discharge Instructions", false, false,
       nullptr},
      {"mnuMaturity", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\NewbornMaturityRating.rpt",
       byListAdmission, "Newborn Maturity Rating", false, false, nullptr},
      {"mnuScreening", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\NewbornScreeningTest.rpt",
       byListAdmission, "New Born Screening Test", false, false, nullptr},
      {"mnuDischargeNoticeStatus", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing,
       "\\Reports\\PatientDischargeNoticeStatus.RPT", [](const Gathered&) { return QVariantList{gStationID}; },
       "Patient Discharge Notice Status", false, false, nullptr},
      {"mnuCrib", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\CribTag.Rpt",
       [](const Gathered&) { return QVariantList{trimmed(gIdNum)}; }, "", true, false, nullptr},
      {"mnuPrintDSheet", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::DataSheet, "\\Reports\\DataSheet.RPT",
       [](const Gathered& g) { return QVariantList{trimmed(g.listAdmission)}; }, "TAVO DATA SHEET", false, true,
       nullptr},
      {"mnuRS", nullptr, nullptr, Ask::Nothing, nullptr, Prepare::Nothing, "\\Reports\\List_of_RequestOrders.Rpt",
       [](const Gathered&) { return QVariantList{trimmed(gIdNum)}; }, "", true, false, nullptr},
  };
  return list;
}

// A linear search through the table. An unknown name gives nullptr, which RunReportCommand treats
// as nothing to do.
const ReportCommand* findCommand(const QString& menu) {
  for (const ReportCommand& c : commands())
    if (menu == QLatin1String(c.menu)) return &c;
  return nullptr;
}

// The date-range dialog; false when it was closed without View.
bool AskDateRange(const QString& title) {
  QPointer<frmReport> dialog = &ui::Forms::get<frmReport>();
  dialog->setCaption(title);
  dialog->showModal();
  // The dialog writes its answer to the two date globals. Only both being empty counts as closed,
  // so a single filled date still goes on to the report.
  return !(gReportDateFrom.isEmpty() && gReportDateTo.isEmpty());
}

// The drug-list picker: an item of the medicines list, empty when none was
// picked. Its code is what the report selects on.
QString PickDrug() {
  QPointer<frmSearcher> picker = &ui::Forms::get<frmSearcher>();
  picker->setSearchCaption(QStringLiteral("Drug List"));
  picker->setCriteria(QString());
  picker->setQuery(DrugListStatement());
  picker->showModal();
  // A picker deleted while it was modal leaves the QPointer null. That counts as no pick, as does
  // an answer Valid() rejects.
  if (!picker || !picker->Valid()) return QString();
  return picker->Code();
}

// Runs the statement that stages the report's data; its rows are not read.
void PrepareReport(Prepare prepare, const Gathered& g) {
  db::Connection& conn = sqlConnection();
  switch (prepare) {
    case Prepare::Nothing:
      break;
    case Prepare::Census:
      // The same gServerTime is staged as yyyy/MM/dd here, while the census row's parameter
      // formats it as MM/dd/yyyy.
      StageCensusByStation(conn, serverDate("yyyy/MM/dd"), gStationID.trimmed());
      break;
    case Prepare::DischargeList:
      StageDischargeList(conn, gStationID.trimmed(), serverDate("MM/dd/yyyy"));
      break;
    case Prepare::Inventory:
      StageInventoryMonitoring(conn, gInventoryLocationID, gReportDateFrom, gReportDateTo);
      break;
    case Prepare::Occupancy:
      StageRoomOccupancy(conn, gReportDateFrom);
      break;
    case Prepare::DataSheet:
      // Trimmed here and in the data-sheet row's value, so staging and the report select on the
      // same text.
      StagePatientData(conn, g.listAdmission.trimmed());
      break;
  }
}

// Reached only through RunReportCommand, which shows what it throws.
void RunCommand(const ReportCommand& c) {
  // Rows without a right skip the test. For the rest, the refusal is shown and nothing is asked or
  // staged.
  if (c.right && !HasUserRight(QLatin1String(c.right))) {
    ui::MessageBox::information(*c.refusal);
    return;
  }
  Gathered g;
  switch (c.ask) {
    case Ask::Nothing:
      break;
    case Ask::DateRange:
      if (!AskDateRange(QLatin1String(c.dialogTitle))) return;
      break;
    case Ask::DrugThenRange:
      g.pickedItem = PickDrug();
      // An empty code, whether cancelled or rejected, ends the command before the date dialog
      // opens.
      if (g.pickedItem.isEmpty()) return;
      if (!AskDateRange(QLatin1String(c.dialogTitle))) return;
      break;
    case Ask::LocationThenRange: {
      ui::Forms::get<frmLocation>().showModal();
      // frmLocation leaves its choice in gInventoryLocationID, and an empty id ends the command
      // before the range is asked.
      if (gInventoryLocationID.isEmpty()) return;
      if (!AskDateRange(QLatin1String(c.dialogTitle))) return;
      break;
    }
    case Ask::MonthDate: {
      QPointer<frmReportDate> dialog = &ui::Forms::get<frmReportDate>();
      dialog->setMode(3);
      dialog->showModal();
      // A cancelled month ends the command: the occupancy would otherwise
      // be staged and printed for no month at all.
      if (gReportDateFrom.isEmpty()) return;
      break;
    }
  }
  // The census and the discharges are of the server's today.
  if (c.prepare == Prepare::Census || c.prepare == Prepare::DischargeList) GetServerDateTime();
  // Read once, after every dialog, for all commands, including those whose values ignore it.
  g.listAdmission = ListAdmissionNumber();
  PrepareReport(c.prepare, g);
  // The values run only here, after the dialogs and staging have filled the globals they read.
  OpenReport(reports::ProgramFolder() + QLatin1String(c.file), c.values(g));
  // The export is offered only for rows with an exportName, and only when SetIncomeExportFlag has
  // set gAllowIncomeExport. A true answer from AskExportReport ends the command without showing
  // the viewer.
  if (c.exportName && gAllowIncomeExport &&
      AskExportReport(QLatin1String(c.exportName) + gReportDateFrom + QStringLiteral(" - ") + gReportDateTo))
    return;
  ShowReport(c.tree, QLatin1String(c.title), false, c.medicationSheet);
}

}  // namespace

QString ListAdmissionNumber() {
  // Uses find, so a patient list that is not loaded gives an empty result instead of being opened.
  const frmSearch* list = ui::Forms::find<frmSearch>();
  if (!list) return QString();
  const ui::FlexGrid* grid = list->MSHFlexList;
  // Row() is out of range when the grid has no current row, and the column test covers a grid
  // narrower than kIdNumCol + 1; both cases give an empty string.
  if (grid->Row() < 0 || grid->Row() >= grid->Rows() || grid->Cols() <= frmSearch::kIdNumCol) return QString();
  return grid->TextMatrix(grid->Row(), frmSearch::kIdNumCol);
}

void RunReportCommand(const QString& menuName) {
  // The row pointer refers into the static table, so the lambda can capture it by value.
  if (const ReportCommand* c = findCommand(menuName)) ui::guarded([c] { RunCommand(*c); });
}

QStringList ReportCommandNames() {
  QStringList names;
  for (const ReportCommand& c : commands()) names.append(QLatin1String(c.menu));
  return names;
}

void ConnectReportActions(QObject& window) {
  for (const ReportCommand& c : commands()) {
    // findChild searches all descendants by objectName, so rows whose item this window did not
    // build are skipped.
    QAction* item = window.findChild<QAction*>(QLatin1String(c.menu));
    if (!item) continue;
    const QString name = QLatin1String(c.menu);
    // The name is captured rather than the row, so each click looks the command up again. Using
    // the item as the context ends the connection when the action is deleted.
    QObject::connect(item, &QAction::triggered, item, [name] { RunReportCommand(name); });
  }
}

void SetIncomeExportFlag() {
  if (gClientName == QLatin1String(codes::site::kDUJ)) gAllowIncomeExport = true;
}

void ConnectReportMenu(mdiOrMenu& w) {
  ConnectReportActions(w);
}
