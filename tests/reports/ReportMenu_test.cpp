/*
 * Drives each report command of the menu through RunReportCommand and checks what it opens. The
 * fixture sets the current-patient globals and scripts each modal dialog through ui::Modal::onNext
 * before the command runs. It then reads the newest frmReportViewer: its report file, caption,
 * group-tree flag, parameter values and rendered text. Further tests cover the data sheet's modal
 * viewer, an out-patient visit, income rights, cancelled dialogs, the income spreadsheet export,
 * failures, printing, action wiring and the patient list's current admission number. Viewers are
 * not closed within a test, so checks count them or compare against a count taken before the
 * command.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QPushButton>

#include "ReportTest.h"
#include "app/ReportMenu.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// What a command opened: the report's file, title, tree and values.
struct Opened {
  // Filled by describe from the report's fileName; the caption and tree flag come from the viewer,
  // not from the report.
  QString file;
  QString caption;
  bool tree = false;
  QStringList values;
  bool medicationSheet = false;
  // The report's document rendered through conn(); tests search it with contains instead of
  // comparing it whole.
  QString text;
};

// The part of Opened that each menu case compares exactly; the printed text is checked separately,
// by a substring in Case::printed.
struct Expected {
  QString file;
  QString caption;
  bool tree = false;
  QStringList values;
};

// Fixture for the report commands. It relies on ReportTest for conn(), child, clickButton and
// patientListShowing, and SetUp's globals serve as the current patient for every test.
class ReportMenu : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // The extra spaces on these two globals are exercised by the expectations: the ledger and crib
    // tag values read "2612001" and "26-0001" without spaces, so those commands trim them.
    gIdNum = QStringLiteral("2612001 ");
    gHospNum = QStringLiteral(" 26-0001");
    gPatientName = QStringLiteral("DELA CRUZ, BABY BOY SANTOS");
    gCompleteAddress = QStringLiteral("45 Rizal Ave., Manila");
    gAccountNumber = QStringLiteral("26-0001");
    gAccountCompany = QStringLiteral("PERSONAL");
    gAdmissionDate = QStringLiteral("12/08/2026 06:55:00 AM");
    gRoomID = QStringLiteral("NB-101");
  }

  // Scripts the next frmReport dialog to take both dates and confirm with cmdOption_0. It has to
  // be called before the command runs, since the dialog is modal and the script acts when the
  // dialog shows.
  static void answerRange(const QDate& from, const QDate& to) {
    ui::Modal::onNext("frmReport", [from, to](QWidget& w) {
      child<QDateEdit>(w, "dtpFrom")->setDate(from);
      child<QDateEdit>(w, "dtpTo")->setDate(to);
      clickButton(w, "cmdOption_0");
    });
  }
  // cmdOption_1 closes the period dialog without a choice; the cancellation test expects no
  // viewer, no message and no staged rows after it.
  static void cancelRange() {
    ui::Modal::onNext("frmReport", [](QWidget& w) { clickButton(w, "cmdOption_1"); });
  }
  // Selects the combo entry by its text and confirms with cmdCommand_1; the cancellation test uses
  // cmdCommand_0 to close the picker without a choice.
  static void pickLocation(const QString& name) {
    ui::Modal::onNext("frmLocation", [name](QWidget& w) {
      auto* box = child<QComboBox>(w, "cboLocation");
      box->setCurrentIndex(box->findText(name));
      clickButton(w, "cmdCommand_1");
    });
  }
  // Row 0 is skipped, so only rows from 1 on are matched on column 1. When several rows start with
  // the prefix, the last match stays current when cmdSelect is clicked.
  static void pickDrug(const QString& startsWith) {
    ui::Modal::onNext("frmSearcher", [startsWith](QWidget& w) {
      auto* grid = child<ui::FlexGrid>(w, "grdDispWindow");
      for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1).startsWith(startsWith)) grid->setRow(r);
      clickButton(w, "cmdSelect");
    });
  }

  // Collects the loaded forms that are report viewers, in the order Forms::loaded gives them; the
  // medication-sheet form is not one, so the data sheet never appears here.
  QList<frmReportViewer*> viewers() const {
    QList<frmReportViewer*> list;
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) list.append(v);
    return list;
  }

  // Values are read by index, so each expected list must follow the report's parameter order; the
  // medication-sheet flag and the text are left for callers to fill.
  static Opened describe(const reports::Report& r, const QString& caption, bool tree) {
    Opened o{r.fileName(), caption, tree, {}, false, {}};
    for (int i = 0; i < r.parameterFieldCount(); ++i) o.values.append(r.valueText(i));
    return o;
  }

  // Runs a command and tells what it opened (nullopt when nothing).
  std::optional<Opened> run(const QString& menu) {
    std::optional<Opened> sheet;
    // Viewers stay open from one case to the next, so a new one shows up as a higher count, and
    // the last viewer in the list is taken as the one just opened. For example, a command run with
    // four viewers already open is expected to leave five.
    const int before = static_cast<int>(viewers().size());
    RunReportCommand(menu);
    if (viewers().size() > before) {
      frmReportViewer* v = viewers().last();
      Opened o = describe(*v->report(), v->Caption(), v->CRViewer1->displayGroupTree());
      // Renders the report with the test connection so that a case's printed text can be searched
      // for.
      o.text = v->report()->document(conn()).text();
      return o;
    }
    // Nothing new opened: the command was refused, was cancelled, failed or showed its own modal
    // form, and the tests then look at the message boxes instead.
    return sheet;
  }
};

TEST_F(ReportMenu, EveryCommandOpensItsReportWithItsTitleAndValues) {
  // Two admissions, with the second current. Its trailing space reaches the per-patient reports
  // unchanged, as their expected value "2612003 " shows.
  patientListShowing({QStringLiteral("2612002"), QStringLiteral("2612003 ")}, 2);
  const QStringList none;
  struct Case {
    const char* menu;
    std::function<void()> answers;
    Expected expected;
    const char* printed;  // a text the demo ward's report shows
  };
  // One shared period. The date-range reports expect it as "12/01/2026" and "12/12/2026", and
  // inventory monitoring joins it as "12/01/2026-12/12/2026".
  auto range = [] { answerRange({2026, 12, 1}, {2026, 12, 12}); };
  const QString company = QStringLiteral("ZEDEZU QORVAN MEDICAL CENTER");
  const QString address = QStringLiteral("12 Mabini Street, Quezon City");
  const std::vector<Case> cases = {
      {"mnuAudit",
       range,
       {"Audit_report.RPT", "", false, {"12/01/2026", "12/12/2026", company, address, "ICU AUDIT REPORT"}},
       "OLDDIET:FORMULA MILK"},
      {"mnuMonthly",
       range,
       {"Monthly_Report.RPT", "", true, {company, address, "MONTHLY NURSERY REPORT", "12/01/2026", "12/12/2026"}},
       "2612002\t26-0002\tREYES, BABY GIRL GARCIA\tF\tNB-102"},
      {"mnuDiet",
       [] {},
       {"Diet_List.Rpt", "Diet List", false, {"TAV", company, address, "NEONATAL ICU - Diet List"}},
       "REYES, BABY GIRL GARCIA\tF\tMIXED FEEDING"},
      {"mnuCensus",
       [] {},
       {"CensusByStation_GAX.rpt", "Census Report by Station", false, {"12/12/2026"}},
       "NB-101\t2612004\t26-0004\tMENDOZA, BABY GIRL TAN"},
      {"mnuDischarge",
       [] {},
       {"NurseDischargeReport.rpt", "Discharged List", false, {"NEONATAL ICU", company, address}},
       "NB-101\t2612004\t26-0004\tMENDOZA, BABY GIRL TAN"},
      {"mnuDetailed",
       range,
       {"Nurse_Station_Income_Detailed.RPT",
        "Income Report (Detailed)",
        false,
        {"12/01/2026", "12/12/2026", "TAV", "True"}},
       "PHOTOTHERAPY PER DAY\t2\t2,400.00"},
      {"mnuSummary",
       range,
       {"Nurse_Station_Income_Summary.RPT",
        "Income Report (Summary)",
        false,
        {"12/01/2026", "12/12/2026", "TAV", "True"}},
       "PH\tPHARMACY\t3"},
      {"HOLQIncomeFormatDetailed",
       range,
       {"ProcedureCountHOLQ.rpt", "Income Report (Detailed)", false, {"12/01/2026", "12/12/2026", "TAV"}},
       "M0001\tVITAMIN K 1MG/0.5ML AMPULE\t2"},
      {"mnuOldIncomeFormatDetailed",
       range,
       {"Nurse_Station_Income_Detailed.RPT",
        "Income Report (Detailed)",
        false,
        {"12/01/2026", "12/12/2026", "TAV", "True"}},
       "Subtotal"},
      {"HOLQIncomeSummary",
       range,
       {"IncomeReportHOLQ.rpt", "Income Report (Summary)", false, {"12/01/2026", "12/12/2026", "TAV"}},
       "12/11/2026"},
      {"mnuOldIncomeSummary",
       range,
       {"Nurse_Station_Income_Summary.RPT",
        "Income Report (Summary)",
        false,
        {"12/01/2026", "12/12/2026", "TAV", "True"}},
       "PHARMACY"},
      {"mnuPriceList",
       [] {},
       {"ListProcedures.RPT", "List of Procedures and Supplies", false, {"TAVO"}},
       "NC002\tPHOTOTHERAPY PER DAY\t1,200.00"},
      {"mnuLedger",
       [] {},
       {"Patient_Ledger.RPT",
        "",
        false,
        {company, address, "", "PATIENT'S NURSERY LEDGER", "DELA CRUZ, BABY BOY SANTOS", "45 Rizal Ave., Manila",
         "26-0001", "PERSONAL", "2612001", "26-0001", "12/08/2026 06:55:00 AM", "", "NB-101", "26-0001", "2612001",
         "TAV"}},
       "NEWBORN SCREENING\t1\t1,750.00"},
      {"mnuDrugConsumption",
       [range] {
         // Both dialogs are scripted before the command runs: first the drug picker, then the
         // period.
         pickDrug(QStringLiteral("VITAMIN K"));
         range();
       },
       {"DrugConsumptionReport.rpt",
        "Drug Consumption Report",
        false,
        {"26-0001", address, "M0001", "12/01/2026", "12/12/2026"}},
       "REYES, BABY GIRL GARCIA\tNB-102\tC1002\t1"},
      {"mnuInventoryMonitoring",
       [range] {
         // Both dialogs are scripted before the command runs: first the location picker, then the
         // period.
         pickLocation(QStringLiteral("NURSERY STOCK ROOM"));
         range();
       },
       {"rptMonitor.rpt", "Inventory Monitoring", false, {"NURSERY STOCK ROOM", "12/01/2026-12/12/2026", "30"}},
       "S0001\tDIAPER NEWBORN\tPC\t0\t300\t12\t288"},
      {"mnuOccupancyReport",
       [] { ui::Modal::onNext("frmReportDate", [](QWidget& w) { clickButton(w, "cmdOption_0"); }); },
       {"OccupancyReport.RPT", "ROOM OCCUPANCY REPORT", true, {"TAV", "2026-12"}},
       "NICU-1\t1\t12\t"},
      {"mnuApgar", [] {}, {"ApgarScore.rpt", "Apgar Score", false, {"2612003 "}}, "BAUTISTA, BABY BOY LIM"},
      {"mnuNewBornClassification",
       [] {},
       {"ClassificationofNewborn.rpt", "Classification of Newborns", false, {"2612003 "}},
       "Preterm"},
      {"mnuLabChemistry",
       [] {},
       {"LabChemistry.rpt", "LABORATORY RESULT CHEMISTRY", false, {"2612003 "}},
       "TOTAL BILIRUBIN\t9.8"},
      {"mnuLabHematology",
       [] {},
       {"LabHematology.rpt", "LABORATORY RESULT HEMATOLOGY", false, {"2612003 "}},
       "HEMOGLOBIN\t165"},
      {"mnuLabImmunoSerology",
       [] {},
       {"LabImmunoSerology.rpt", "LABORATORY RESULT IMMUNOSEROLOGY", false, {"2612003 "}},
       "No records found."},
      {"mnuLabMicrobiology",
       [] {},
       {"LabMicrobiology.rpt", "LABORATORY RESULT MICROBIOLOGY", false, {"2612003 "}},
       "No records found."},
      {"mnuLabMicroscopic",
       [] {},
       {"LabMicroscopic.rpt", "LABORATORY RESULT MICROSCOPIC", false, {"2612003 "}},
       "No records found."},
      {"mnuNewBornDiscInstructions",
       [] {},
       {"NewbornDischargeInstruction.rpt", "Newborn Discharge Instructions", false, {"2612003 "}},
       "Breastfeed"},
      {"mnuMaturity",
       [] {},
       {"NewbornMaturityRating.rpt", "Newborn Maturity Rating", false, {"2612003 "}},
       "Physical maturity"},
      {"mnuScreening",
       [] {},
       {"NewbornScreeningTest.rpt", "New Born Screening Test", false, {"2612003 "}},
       "AGREE to have my baby screened"},
      {"mnuDischargeNoticeStatus",
       [] {},
       {"PatientDischargeNoticeStatus.RPT", "Patient Discharge Notice Status", false, {"TAV"}},
       "PRELIMINARY"},
      {"mnuCrib", [] {}, {"CribTag.Rpt", "", true, {"2612001"}}, "Sex\tMALE"},
      {"mnuRS", [] {}, {"List_of_RequestOrders.Rpt", "", true, {"2612001"}}, "CHEST AP\t1\tCANCELLED"},
  };
  // The 29 cases plus mnuPrintDSheet, which is tested on its own, must make up every command name,
  // so a command added without a case here fails this assertion.
  ASSERT_EQ(cases.size() + 1, ReportCommandNames().size());  // the data sheet has its own test
  for (const Case& c : cases) {
    // Scripts this case's dialogs; a case with an empty lambda runs its command without any
    // dialog.
    c.answers();
    const std::optional<Opened> o = run(QLatin1String(c.menu));
    // The last message box text is printed on failure, because a refused or failed command reports
    // there instead of opening a viewer.
    ASSERT_TRUE(o.has_value()) << c.menu << " opened no viewer; " << ui::MessageBox::last().text.toStdString();
    EXPECT_EQ(o->file, c.expected.file) << c.menu;
    EXPECT_EQ(o->caption, c.expected.caption) << c.menu;
    EXPECT_EQ(o->tree, c.expected.tree) << c.menu;
    EXPECT_EQ(o->values, c.expected.values) << c.menu;
    EXPECT_TRUE(o->text.contains(QLatin1String(c.printed))) << c.menu << "\n" << o->text.toStdString();
  }
  // None of the cases may have shown a message box along the way.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The data sheet shows frmReportMedicationsheet modally instead of a report viewer, so its report
// is read from inside the modal script while the form is still open.
TEST_F(ReportMenu, DataSheetStagesThePatientListRowAndShowsTheMedicationSheetViewer) {
  patientListShowing({QStringLiteral("2612002"), QStringLiteral("2612003 ")}, 2);
  Opened seen;
  ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
    auto& sheet = static_cast<frmReportMedicationsheet&>(w);
    seen = describe(*sheet.report(), sheet.Caption(), false);
    seen.text = sheet.report()->document(conn()).text();
  });
  RunReportCommand(QStringLiteral("mnuPrintDSheet"));
  EXPECT_EQ(seen.file, QStringLiteral("DataSheet.RPT"));
  EXPECT_EQ(seen.caption, QStringLiteral("TAVO DATA SHEET"));
  // The list's current "2612003 " reaches the data sheet trimmed.
  EXPECT_EQ(seen.values, QStringList{QStringLiteral("2612003")});
  EXPECT_TRUE(seen.text.contains(QStringLiteral("Diet\tNOTHING PER ORAL"))) << seen.text.toStdString();
  // Once the modal has closed, the global report is cleared and no report viewer is left behind.
  EXPECT_FALSE(gReport);
  EXPECT_TRUE(viewers().isEmpty());
}

TEST_F(ReportMenu, AnOutPatientVisitSaysNoRecordsFoundAndPrintsNothing) {
  // The emergency visit on observation is current in the patient list; the
  // patient reports print in-patient admissions, and it is none.
  patientListShowing({QStringLiteral("2612002"), QStringLiteral("2612009B")}, 2);
  // The current-patient globals are switched to the same visit the patient list shows as current.
  gIdNum = QStringLiteral("2612009B");
  gHospNum = QStringLiteral("26-0008");
  gPatientName = QStringLiteral("CRUZ, BABY BOY MATEO");
  gRoomID = QStringLiteral("NB-OBS");
  const ui::ShownMessage noRecords{QStringLiteral("No records found."), QStringLiteral("Notification"),
                                   ui::Icon::Information};
  struct Case {
    const char* menu;
    bool prints;  // the ledger prints the current patient's values and the visit's (no) charges
  };
  const Case cases[] = {
      {"mnuApgar", false},
      {"mnuNewBornClassification", false},
      {"mnuLabChemistry", false},
      {"mnuLabHematology", false},
      {"mnuLabImmunoSerology", false},
      {"mnuLabMicrobiology", false},
      {"mnuLabMicroscopic", false},
      {"mnuNewBornDiscInstructions", false},
      {"mnuMaturity", false},
      {"mnuScreening", false},
      {"mnuCrib", false},
      {"mnuRS", false},
      {"mnuPrintDSheet", false},
      {"mnuLedger", true},
  };
  for (const Case& c : cases) {
    // Cleared on every pass, so the check that exactly one "No records found." box appeared
    // applies to this command alone.
    ui::MessageBox::clearShown();
    const std::optional<Opened> opened = run(QLatin1String(c.menu));
    // Only the ledger still opens a viewer, with the current patient's name printed in it and no
    // message shown.
    if (c.prints) {
      ASSERT_TRUE(opened.has_value()) << c.menu;
      EXPECT_TRUE(opened->text.contains(QStringLiteral("CRUZ, BABY BOY MATEO"))) << c.menu;
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << c.menu;
      continue;
    }
    EXPECT_FALSE(opened.has_value()) << c.menu << " opened a viewer";
    EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{noRecords}) << c.menu;
    // gReport stays unset when the command stops at the message.
    EXPECT_FALSE(gReport) << c.menu;
  }
  // An empty log also shows that the data sheet's modal form never opened.
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "no medication-sheet viewer";
  // None of the commands printed anything.
  EXPECT_TRUE(reports::printedReports().isEmpty());
}

TEST_F(ReportMenu, IncomeCommandsRefuseWithoutTheirRights) {
  const QString detailed = QStringLiteral("Sorry, you don't have access right to view Detailed Income Report.");
  const QString summary = QStringLiteral("Sorry, you don't have access right to view Summary Income Report.");
  struct Case {
    const char* rights;
    const char* menu;
    QString refusal;  // empty: the date dialog comes
  };
  // Before each case its rights string is written to the NURSE row. With "|1|21" the detailed
  // commands are refused and the summary ones are allowed; with "|1|18" it is the reverse.
  // HOLQIncomeSummary follows the detailed right under both strings.
  const Case cases[] = {
      {"|1|21", "mnuDetailed", detailed},
      {"|1|21", "mnuOldIncomeFormatDetailed", detailed},
      {"|1|21", "HOLQIncomeFormatDetailed", detailed},
      {"|1|21", "HOLQIncomeSummary", detailed},  // the summary's new format asks for the detailed right
      {"|1|21", "mnuSummary", {}},
      {"|1|21", "mnuOldIncomeSummary", {}},
      {"|1|18", "mnuSummary", summary},
      {"|1|18", "mnuOldIncomeSummary", summary},
      {"|1|18", "HOLQIncomeSummary", {}},
      {"|1|18", "mnuDetailed", {}},
  };
  for (const Case& c : cases) {
    conn().execute(
        QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'"),
        {c.rights});
    ui::MessageBox::clearShown();
    // Clears the shown-form log and any leftover script, so the log checked below holds only this
    // case's forms.
    ui::Modal::clear();
    // An allowed command opens the period dialog. The cancel script ends it there, and the log
    // must then hold exactly that one dialog.
    if (c.refusal.isEmpty()) cancelRange();
    RunReportCommand(QLatin1String(c.menu));
    if (c.refusal.isEmpty()) {
      // Allowed: only the period dialog showed, and no refusal box.
      EXPECT_EQ(ui::Modal::shownLog(), QStringList{QStringLiteral("frmReport")}) << c.menu << c.rights;
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << c.menu << c.rights;
    } else {
      // Refused: no dialog showed at all, and the last box is this case's refusal text as an
      // information notification.
      EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << c.menu << c.rights;
      EXPECT_EQ(ui::MessageBox::last(),
                (ui::ShownMessage{c.refusal, QStringLiteral("Notification"), ui::Icon::Information}))
          << c.menu << c.rights;
    }
  }
  EXPECT_TRUE(viewers().isEmpty());
}

TEST_F(ReportMenu, CancelledDialogsEndEveryDateCommandWithoutAMessage) {
  for (const char* menu : {"mnuAudit", "mnuMonthly", "mnuDetailed", "mnuSummary", "HOLQIncomeFormatDetailed",
                           "mnuOldIncomeFormatDetailed", "HOLQIncomeSummary", "mnuOldIncomeSummary"}) {
    // A cancel script is queued for each command's period dialog just before that command runs.
    cancelRange();
    RunReportCommand(QLatin1String(menu));
  }
  // The drug and location pickers closed without a choice.
  ui::Modal::onNext("frmSearcher", [](QWidget& w) { clickButton(w, "cmdCancel"); });
  RunReportCommand(QStringLiteral("mnuDrugConsumption"));
  ui::Modal::onNext("frmLocation", [](QWidget& w) { clickButton(w, "cmdCommand_0"); });
  RunReportCommand(QStringLiteral("mnuInventoryMonitoring"));
  // A picked drug or location but a cancelled period ends these too, and
  // the occupancy is not staged for a month nobody chose.
  pickDrug(QStringLiteral("VITAMIN K"));
  // The drug was picked but the period was cancelled, so the command still ends without a viewer.
  cancelRange();
  RunReportCommand(QStringLiteral("mnuDrugConsumption"));
  pickLocation(QStringLiteral("NURSERY STOCK ROOM"));
  cancelRange();
  RunReportCommand(QStringLiteral("mnuInventoryMonitoring"));
  ui::Modal::onNext("frmReportDate", [](QWidget& w) { clickButton(w, "cmdOption_1"); });
  // Cancelling the month dialog must leave the occupancy table unstaged.
  RunReportCommand(QStringLiteral("mnuOccupancyReport"));

  EXPECT_TRUE(viewers().isEmpty());
  EXPECT_FALSE(gReport);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  // Empty staging tables show that cancelling stops these commands before they stage any rows.
  EXPECT_TRUE(conn().query(QStringLiteral("SELECT 1 FROM STATION..tbRoomOccupancy")).empty());
  EXPECT_TRUE(conn().query(QStringLiteral("SELECT 1 FROM STATION..tbNurseInventoryMonitoring")).empty());
}

TEST_F(ReportMenu, IncomeExportAtDujAcceptedDeclinedAndNeverForTheNewFormats) {
  // SetIncomeExportFlag reads gClientName, so the name has to be set first.
  gClientName = QStringLiteral("DUJ");
  SetIncomeExportFlag();
  ASSERT_TRUE(gAllowIncomeExport);
  QTemporaryDir out;

  // Accepted: the spreadsheet is written and no viewer opens.
  answerRange({2026, 12, 1}, {2026, 12, 12});
  // Yes answers the export question. The file dialog named dlgopen is then given a path in the
  // temporary folder and accepted.
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  const QString file = out.filePath(QStringLiteral("summary.xlsx"));
  ui::Modal::onNext("dlgopen", [&](QWidget& w) {
    auto& d = static_cast<QFileDialog&>(w);
    d.selectFile(file);
    static_cast<QDialog&>(d).accept();
  });
  RunReportCommand(QStringLiteral("mnuSummary"));
  // An accepted export writes the file and opens no viewer, and its success message names the
  // report and the period.
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_TRUE(viewers().isEmpty());
  EXPECT_EQ(ui::MessageBox::last().text,
            QStringLiteral("Successfully exported report: Nursery Station Income Summary - 12/01/2026 - 12/12/2026"));

  // Declined: the viewer opens as usual.
  answerRange({2026, 12, 1}, {2026, 12, 12});
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  // No falls through to the usual viewer.
  RunReportCommand(QStringLiteral("mnuOldIncomeFormatDetailed"));
  ASSERT_EQ(viewers().size(), 1);
  EXPECT_EQ(viewers()[0]->Caption(), QStringLiteral("Income Report (Detailed)"));

  // The two new formats never ask.
  ui::MessageBox::clearShown();
  // The new-format commands never ask about exporting, so no box appears and each opens a viewer:
  // one from the declined case plus these two makes three.
  for (const char* menu : {"HOLQIncomeFormatDetailed", "HOLQIncomeSummary"}) {
    answerRange({2026, 12, 1}, {2026, 12, 12});
    RunReportCommand(QLatin1String(menu));
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(viewers().size(), 3);
}

TEST_F(ReportMenu, IncomeExportFlagIsSetOnlyAtDuj) {
  // An empty name, another name, lower case and a trailing space all leave the flag off, so only
  // an exact, case-sensitive match turns it on.
  for (const char* site : {"", "KEV", "duj", "DUJ "}) {
    gAllowIncomeExport = false;
    gClientName = QLatin1String(site);
    SetIncomeExportFlag();
    EXPECT_FALSE(gAllowIncomeExport) << site;
  }
  // The function only ever sets the flag, so a flag already true stays true for another client.
  gAllowIncomeExport = true;  // set once, never cleared
  gClientName = QStringLiteral("KEV");
  SetIncomeExportFlag();
  EXPECT_TRUE(gAllowIncomeExport);
}

TEST_F(ReportMenu, AFailingCommandShowsTheErrorAndLeavesNoViewer) {
  QTemporaryDir empty;
  // An empty program folder leaves no report file to load, so the command stops with the
  // file-not-found message and opens no viewer.
  reports::setProgramFolder(empty.path());
  RunReportCommand(QStringLiteral("mnuDiet"));
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith(QStringLiteral("The report file could not be found: ")));
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith(QStringLiteral("Please notify your IT department.")));
  EXPECT_TRUE(viewers().isEmpty());

  // A database error while staging the census.
  reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  ui::MessageBox::clearShown();
  // Dropping the staging table makes the census staging fail, and the message shown names that
  // table.
  conn().executeScript(QStringLiteral("DROP TABLE PATIENT_DATA.tbAdmCensusByStation"));
  RunReportCommand(QStringLiteral("mnuCensus"));
  EXPECT_TRUE(ui::MessageBox::last().text.contains(QStringLiteral("tbAdmCensusByStation"), Qt::CaseInsensitive));
  EXPECT_TRUE(viewers().isEmpty());
}

TEST_F(ReportMenu, PrintedDietListAndActivityLogShowTheWardsRows) {
  RunReportCommand(QStringLiteral("mnuDiet"));
  ASSERT_EQ(viewers().size(), 1);
  // Printing from the viewer records a printed report whose destination is an existing PDF file
  // and whose text holds the ward's tab-separated rows.
  clickButton(*viewers()[0], "cmdPrint");
  ASSERT_EQ(reports::printedReports().size(), 1);
  const reports::PrintedReport& diet = reports::printedReports()[0];
  EXPECT_TRUE(diet.destination.endsWith(QStringLiteral(".pdf")));
  EXPECT_TRUE(QFile::exists(diet.destination));
  for (const char* row : {"NB-101\t2612001\tDELA CRUZ, BABY BOY SANTOS\tM\tBREASTFEEDING\tEvery 2 to 3 hours",
                          "NICU-1\t2612003\tBAUTISTA, BABY BOY LIM\tM\tNOTHING PER ORAL\tOn IV fluids"})
    EXPECT_TRUE(diet.text.contains(QLatin1String(row))) << diet.text.toStdString();
  // The diet list leaves out a discharged patient even though that patient appears in other
  // reports.
  EXPECT_FALSE(diet.text.contains(QStringLiteral("MENDOZA"))) << "a discharged baby is no longer on the diet list";
}

TEST_F(ReportMenu, ConnectsTheMenuItemsItFindsToTheirCommands) {
  QWidget window;
  auto* diet = new QAction(&window);
  diet->setObjectName(QStringLiteral("mnuDiet"));
  auto* other = new QAction(&window);
  other->setObjectName(QStringLiteral("mnuOpen"));
  // ConnectReportActions wires the actions it finds among the window's children by object name.
  // mnuOpen is not a report command, so triggering it opens nothing.
  ConnectReportActions(window);
  other->trigger();
  EXPECT_TRUE(viewers().isEmpty());
  diet->trigger();
  ASSERT_EQ(viewers().size(), 1);
  EXPECT_EQ(viewers()[0]->Caption(), QStringLiteral("Diet List"));
}

TEST_F(ReportMenu, ListAdmissionNumberIsTheCurrentRowOfThePatientList) {
  // With no patient list loaded, the number is empty.
  EXPECT_EQ(ListAdmissionNumber(), QString());
  // The admission numbers sit in rows 1 and 2, so 2 makes "2612003 " current, untrimmed, and
  // setRow(1) later moves to "2612002".
  frmSearch& list = patientListShowing({QStringLiteral("2612002"), QStringLiteral("2612003 ")}, 2);
  EXPECT_EQ(ListAdmissionNumber(), QStringLiteral("2612003 "));
  list.MSHFlexList->setRow(1);
  EXPECT_EQ(ListAdmissionNumber(), QStringLiteral("2612002"));
}

}  // namespace
