// The chart's laboratory sub-tab as a nurse uses it: the complete list in
// its sections' colours, the tabular format in its place, the row chosen by
// the mouse or the arrow keys, the result viewer per exam and per charge
// slip, Refresh, and what a failure tells the nurse.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chart/ChartTest.h"
#include "components/Labresultviewer.h"
#include "components/clsResults.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/ReportOutput.h"
#include "results/LaboratoryResults.h"
#include "results/ResultHooks.h"
#include "results/ResultPages.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using namespace hospitaldb;

// The demo patient's results as the list orders them (by result date,
// request and exam); row 6 is the verified-results demo's bilirubin.
constexpr int kResultCount = 14;
// Grid rows count the header as row 0, so this is the fourth result in list order; clicking it
// must leave C2101, the value in its Reference column, as the chosen charge slip.
constexpr int kPlateletRow = 4;  // L-6002, charge slip C2101
// Sits directly below kPlateletRow, so one Down arrow from the platelet row lands here, which the
// arrow-key test relies on.
constexpr int kTypingRow = 5;    // L-6003, C2102, blood bank

// Each test opens the chart through the Chart fixture and reaches the laboratory sub-tab through
// openLab, or through open and the tab switch when a failure must be armed before the first load.
class LaboratoryTab : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installResultHooks();
    // The browser and viewer globals are built anew for every test, so nothing an earlier test
    // left in them, such as a charge slip number, can carry into the next.
    gResultsBrowser = std::make_unique<clsResults>();
    gLabResultViewer = std::make_unique<Labresultviewer>();
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));  // the viewer prints the source tree's report
  }
  // The program folder is cleared after the base teardown so that tests outside this fixture do
  // not inherit the source tree's report folder.
  void TearDown() override {
    Chart::TearDown();
    reports::setProgramFolder(QString());
  }

  // The chart as the patient list opens it, then the laboratory sub-tab
  // shown for the first time.
  frmFinal& openLab(const char* hospNum = demo::kLabTabularHospNum, const char* idNum = demo::kLabTabularPatient) {
    // Forcing the reload flag makes the first showing of the sub-tab load the list; the first test
    // checks that a successful load clears it.
    gReloadLaboratory = true;
    frmFinal& chart = open(hospNum, idNum, frmFinal::kResults);
    // Selecting the laboratory sub-tab is what starts the load, so the returned chart already
    // holds the list and the tabular grid.
    child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kLaboratory);
    return chart;
  }

  // The click lands in the centre of column 4, the exam name, which the list test shows to be at
  // least 4000 wide, while column 0 is at most 15 wide and could be missed.
  static void clickRow(ui::FlexGrid& grid, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, 4)).center());
  }
  // Both view buttons must share one enabled state; the helper checks that and returns the state,
  // so one call covers both buttons.
  static bool viewButtons(frmFinal& chart) {
    EXPECT_EQ(ResultPages::of(chart).cmdLabView[0]->isEnabled(), ResultPages::of(chart).cmdLabView[1]->isEnabled());
    return ResultPages::of(chart).cmdLabView[0]->isEnabled();
  }
  // Column 0 is skipped because it holds no text, so a list row with its 7 columns compares
  // against six strings.
  static QStringList row(const ui::FlexGrid& grid, int r) {
    QStringList cells;
    for (int c = 1; c < grid.Cols(); ++c) cells << grid.TextMatrix(r, c);
    return cells;
  }

  // What the viewer was given when it opened, and how often it opened.
  struct Seen {
    // A copy taken while the viewer is open, so the checks see what it was given even if the
    // global viewer changes after it closes.
    Labresultviewer members;
    // Counts the viewer's openings; it stays 0 if the click opens no viewer.
    int shown = 0;
  };
  Seen view(frmFinal& chart, int index) {
    Seen seen;
    // The hook is registered before the click so it catches the next viewer the button opens; it
    // copies each member the viewer was handed.
    ui::Modal::onNext("frmLabResultViewer", [&seen](QWidget&) {
      const Labresultviewer& v = *gLabResultViewer;
      seen.members.CSNumber = v.CSNumber;
      seen.members.RequestNum = v.RequestNum;
      seen.members.AutoPrint = v.AutoPrint;
      seen.members.ViewMode = v.ViewMode;
      seen.members.sqlConnection = v.sqlConnection;
      seen.members.HospitalNumber = v.HospitalNumber;
      seen.members.IDNumber = v.IDNumber;
      seen.members.RoomNumber = v.RoomNumber;
      seen.members.Patientname = v.Patientname;
      seen.members.Age = v.Age;
      seen.members.Sex = v.Sex;
      seen.members.Status = v.Status;
      seen.members.UserID = v.UserID;
      seen.members.StationID = v.StationID;
      ++seen.shown;
    });
    ResultPages::of(chart).cmdLabView[index]->click();
    return seen;
  }
};

TEST_F(LaboratoryTab, TheListShowsEveryResultInItsSectionsColour) {
  frmFinal& chart = openLab();
  // The successful load clears the flag, so showing the sub-tab again does not load a second time.
  EXPECT_FALSE(gReloadLaboratory);
  const ui::FlexGrid& list = *ResultPages::of(chart).mshflexLab;
  ASSERT_EQ(list.Cols(), 7);
  EXPECT_EQ(row(list, 0),
            QStringList({"Request No.", "Result Date/Time", "Exam. Code", "Exam. Name", "Section Name", "Reference"}));
  EXPECT_EQ(list.TextMatrix(0, 0), QString());
  // One header row plus one row per result.
  ASSERT_EQ(list.Rows(), 1 + kResultCount);
  EXPECT_EQ(row(list, 1),
            QStringList({"L-6001", "12/09/2026 03:30:00 PM", "122", "HEMATOCRIT", "HEMATOLOGY", "C2101"}));
  EXPECT_EQ(row(list, kTypingRow),
            QStringList({"L-6003", "12/09/2026 04:10:00 PM", "80", "BLOOD TYPING", "BLOOD BANK", "C2102"}));
  EXPECT_EQ(row(list, kResultCount),
            QStringList({"L-6202", "12/12/2026 06:00:00 AM", "45", "C-REACTIVE PROTEIN", "SEROLOGY", "C2106"}));
  // Every cell from column 1 on takes the colour of its row's Section Name in column 5; column 0
  // is not checked.
  for (int r = 1; r < list.Rows(); ++r)
    for (int c = 1; c < 7; ++c)
      EXPECT_EQ(list.CellBackColor(r, c), LabSectionColour(list.TextMatrix(r, 5))) << r << "," << c;
  // Pins one colour by value, so a wrong entry in LabSectionColour cannot pass the loop above by
  // agreeing with itself.
  EXPECT_EQ(list.CellBackColor(kTypingRow, 1), QColor(128, 255, 255));
  EXPECT_LE(list.ColWidth(0), 15);
  EXPECT_GE(list.ColWidth(4), 4000);

  EXPECT_TRUE(list.isEnabled());
  EXPECT_FALSE(viewButtons(chart));
  EXPECT_TRUE(ResultPages::of(chart).cmdTabular->isEnabled());
  EXPECT_FALSE(ResultPages::of(chart).cmdPrintTab->isEnabled());
  // The tabular grid is filled at load while hidden: row 1 holds the first section, row 2 its
  // first exam with a leading blank.
  EXPECT_TRUE(ResultPages::of(chart).mshflexLabTabular->isHidden());
  EXPECT_EQ(ResultPages::of(chart).mshflexLabTabular->TextMatrix(1, 0), QStringLiteral("BLOOD BANK"));
  EXPECT_EQ(ResultPages::of(chart).mshflexLabTabular->TextMatrix(2, 0), QStringLiteral(" BLOOD TYPING"));
  ASSERT_TRUE(gLabTabular);
  EXPECT_EQ(gLabTabular->AdmissionNumber(), QLatin1String(demo::kLabTabularPatient));
}

// Without results; then an admission number no statement could take
// spliced into its text.
TEST_F(LaboratoryTab, AnAdmissionWithoutResultsLeavesOneBlankDisabledRow) {
  frmFinal& chart = openLab("26-0001", "2612001");
  // The second number holds a quote; it must give the same empty list with no message, so it
  // reaches the statement without being spliced into its text.
  for (const char* idNum : {"2612001", "2612'001"}) {
    SCOPED_TRACE(idNum);
    child<QLineEdit>(chart, "txtId")->setText(QLatin1String(idNum));
    // This button reloads the list for the admission number now in txtId.
    ResultPages::of(chart).cmdExitResultL[1]->click();
    const ui::FlexGrid& list = *ResultPages::of(chart).mshflexLab;
    ASSERT_EQ(list.Rows(), 2);
    // Six empty strings: the single row left is blank in every shown column.
    EXPECT_EQ(row(list, 1), QStringList(6));
    EXPECT_FALSE(list.isEnabled());
    EXPECT_FALSE(viewButtons(chart));
    EXPECT_FALSE(ResultPages::of(chart).cmdTabular->isEnabled());
    // The tabular grid holds the empty table of three rows: the header and two blank rows.
    EXPECT_EQ(ResultPages::of(chart).mshflexLabTabular->Rows(), 3);
    EXPECT_EQ(ResultPages::of(chart).mshflexLabTabular->TextMatrix(2, 0), QString());
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  }
}

// Only exact section names get a colour once outer blanks are trimmed; letter case and inner
// blanks count, and any other name, the empty one included, gives an invalid QColor.
TEST(LabSectionColours, ByTheSectionsNameTrimmedLetterCaseCounting) {
  const struct {
    const char* section;
    QColor colour;
  } cases[] = {{"BLOOD CHEMISTRY", QColor(255, 192, 192)},
               {"HEMATOLOGY", QColor(255, 128, 128)},
               {"SEROLOGY", QColor(255, 128, 0)},
               {"HISTOPATHOLOGY", QColor(255, 255, 128)},
               {"MICBIOLOGY", QColor(128, 255, 128)},
               {"BLOOD BANK", QColor(128, 255, 255)},
               {"VIROLOGY", QColor(128, 128, 255)},
               {"CLINICAL MICROSCOPY", QColor(255, 128, 255)},
               {"  HEMATOLOGY ", QColor(255, 128, 128)},
               {"MICROBIOLOGY", QColor()},
               {"Hematology", QColor()},
               {"BLOOD  BANK", QColor()},
               {"", QColor()}};
  for (const auto& c : cases) EXPECT_EQ(LabSectionColour(QLatin1String(c.section)), c.colour) << c.section;
}

TEST_F(LaboratoryTab, ARowChosenByTheMouseOrTheArrowKeysGivesItsChargeSlip) {
  frmFinal& chart = openLab();
  ui::FlexGrid& list = *ResultPages::of(chart).mshflexLab;
  clickRow(list, kPlateletRow);
  EXPECT_EQ(ResultPages::of(chart).SelectedLabChargeSlip, QStringLiteral("C2101"));
  EXPECT_TRUE(viewButtons(chart));
  // The chosen charge slip follows a move by the arrow keys as well as a click.
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.Row(), kTypingRow);
  EXPECT_EQ(ResultPages::of(chart).SelectedLabChargeSlip, QStringLiteral("C2102"));
}

// Both buttons hand the viewer the same 14 members; they differ in the
// request and the printing.
TEST_F(LaboratoryTab, TheViewButtonsHandTheViewerTheChartsPatient) {
  // Button 0 hands over the chosen row's request number with printing on; button 1 hands an empty
  // request and no printing, both under this fixture's user.
  const struct {
    int button;
    const char* requestNum;
    bool autoPrint;
  } cases[] = {{0, "L-6003", true}, {1, "", false}};
  frmFinal& chart = openLab();
  // The fields are set with stray blanks: the hospital number, admission number and room arrive
  // trimmed, while the name, age and sex arrive exactly as typed.
  child<QLineEdit>(chart, "txtPno")->setText(QStringLiteral(" 26-0002 "));
  child<QLineEdit>(chart, "txtId")->setText(QStringLiteral("2612002 "));
  child<QLineEdit>(chart, "txtRoom")->setText(QStringLiteral(" NB-102"));
  child<QLineEdit>(chart, "txtPatient")->setText(QStringLiteral("REYES, BABY GIRL SANTOS "));
  child<QLineEdit>(chart, "txtAge")->setText(QStringLiteral(" 3 days"));
  child<QLineEdit>(chart, "txtSex")->setText(QStringLiteral("F "));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The row is chosen again before each button, so both cases start from charge slip C2102.
    clickRow(*ResultPages::of(chart).mshflexLab, kTypingRow);
    const Seen seen = view(chart, c.button);
    ASSERT_EQ(seen.shown, 1);
    const Labresultviewer& v = seen.members;
    EXPECT_EQ(v.CSNumber, QStringLiteral("C2102"));
    EXPECT_EQ(v.RequestNum, QLatin1String(c.requestNum));
    EXPECT_EQ(v.AutoPrint, c.autoPrint);
    EXPECT_EQ(v.ViewMode, 0);
    EXPECT_EQ(v.sqlConnection, &conn());
    EXPECT_EQ(v.HospitalNumber, QStringLiteral("26-0002"));
    EXPECT_EQ(v.IDNumber, QStringLiteral("2612002"));
    EXPECT_EQ(v.RoomNumber, QStringLiteral("NB-102"));
    EXPECT_EQ(v.Patientname, QStringLiteral("REYES, BABY GIRL SANTOS "));
    EXPECT_EQ(v.Age, QStringLiteral(" 3 days"));
    EXPECT_EQ(v.Sex, QStringLiteral("F "));
    EXPECT_EQ(v.Status, QString());
    EXPECT_EQ(v.UserID, gCurrentUser->EmployeeCode());
    EXPECT_EQ(v.StationID, QStringLiteral("ER"));
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Per exam the result is printed at once only for a nurse who may print
// results (right 16), whatever the print option was left at; any other
// sees it in the viewer, and nothing is printed.
TEST_F(LaboratoryTab, ViewPerExamPrintsAtOnceOnlyWithTheRightToPrint) {
  const struct {
    const char* rights;
    bool printed;
  } cases[] = {{"|10|16", true}, {"|10", false}};
  frmFinal& chart = openLab();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rights);
    // Rights are a "|"-separated list; only the first case includes right 16.
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'", {c.rights});
    // The print option starts opposite to the expected outcome, so the last check proves the view
    // sets it rather than leaving it as found.
    gAllowReportPrint = !c.printed;
    // Cleared so the count below holds only what this view printed.
    reports::clearPrintedReports();
    clickRow(*ResultPages::of(chart).mshflexLab, kTypingRow);
    const Seen seen = view(chart, 0);
    EXPECT_EQ(seen.shown, 1) << "the result is shown either way";
    EXPECT_EQ(seen.members.AutoPrint, c.printed);
    EXPECT_EQ(reports::printedReports().size(), c.printed ? 1 : 0);
    EXPECT_EQ(gAllowReportPrint, c.printed);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Each click swaps the two views; three clicks show the swap goes back and forth, with the caption
// naming the view not shown.
TEST_F(LaboratoryTab, TabularFormatAndCompleteListTakeTurns) {
  const struct {
    bool tabularShown;
    const char* caption;
    bool viewButtons;
    bool print;
  } after[] = {{true, "View Complete List", false, true},
               {false, "View Tabular Format", true, false},
               {true, "View Complete List", false, true}};
  frmFinal& chart = openLab();
  for (const auto& a : after) {
    ResultPages::of(chart).cmdTabular->click();
    EXPECT_EQ(!ResultPages::of(chart).mshflexLabTabular->isHidden(), a.tabularShown);
    EXPECT_EQ(ResultPages::of(chart).mshflexLab->isHidden(), a.tabularShown);
    EXPECT_EQ(ResultPages::of(chart).cmdTabular->text(), QLatin1String(a.caption));
    EXPECT_EQ(viewButtons(chart), a.viewButtons);
    EXPECT_EQ(ResultPages::of(chart).cmdPrintTab->isEnabled(), a.print);
  }
}

// The charge slip chosen stays through a reload; back from the tabular
// format the viewer is offered it, or nothing when no row was chosen.
TEST_F(LaboratoryTab, TheChosenChargeSlipOutlivesAReload) {
  // Two clicks go to the tabular format and back without a row ever chosen; the view buttons are
  // enabled all the same and the viewer gets an empty charge slip.
  frmFinal& chart = openLab();
  ResultPages::of(chart).cmdTabular->click();
  ResultPages::of(chart).cmdTabular->click();
  ASSERT_TRUE(viewButtons(chart));
  EXPECT_EQ(view(chart, 1).members.CSNumber, QString());

  clickRow(*ResultPages::of(chart).mshflexLab, kTypingRow);
  // A refresh disables the view buttons but keeps the chosen charge slip.
  ResultPages::of(chart).cmdExitResultL[1]->click();
  EXPECT_FALSE(viewButtons(chart));
  EXPECT_EQ(ResultPages::of(chart).SelectedLabChargeSlip, QStringLiteral("C2102"));
  // The round trip through the tabular format enables the view buttons again and offers the kept
  // charge slip.
  ResultPages::of(chart).cmdTabular->click();
  ResultPages::of(chart).cmdTabular->click();
  EXPECT_EQ(view(chart, 1).members.CSNumber, QStringLiteral("C2102"));
}

TEST_F(LaboratoryTab, RefreshKeepsTheTabularFormatShown) {
  frmFinal& chart = openLab();
  ResultPages::of(chart).cmdTabular->click();
  // A new verified, dated result, so the refresh adds one list row and one exam line.
  conn().execute(
      "INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, LabExamID, ExamName, Result, "
      "ResultDate, VerifiedBy, PrintedDate) VALUES ('2612002', 'L-6301', 'VI', '90', 'HEPATITIS B', "
      "'NONREACTIVE', '2026-12-12 08:00:00', 'MEDTECH A', '2026-12-12 09:00:00')");
  ResultPages::of(chart).cmdExitResultL[1]->click();
  EXPECT_FALSE(ResultPages::of(chart).mshflexLabTabular->isHidden());
  // The header, the 14 demo results and the new one.
  EXPECT_EQ(ResultPages::of(chart).mshflexLab->Rows(), 2 + kResultCount);
  const ui::FlexGrid& tabular = *ResultPages::of(chart).mshflexLabTabular;
  EXPECT_EQ(tabular.TextMatrix(tabular.Rows() - 1, 0), QStringLiteral(" HEPATITIS B"));
  EXPECT_TRUE(ResultPages::of(chart).cmdTabular->isEnabled());

  // Nothing left to lay out: the switch is disabled, the view stays.
  conn().execute("DELETE FROM LABORATORY..tbLabResult WHERE IdNum = '2612002'");
  // With every result deleted the tabular format stays on screen but blank, and the switch to the
  // list is disabled.
  ResultPages::of(chart).cmdExitResultL[1]->click();
  EXPECT_FALSE(ResultPages::of(chart).mshflexLabTabular->isHidden());
  EXPECT_FALSE(ResultPages::of(chart).cmdTabular->isEnabled());
  EXPECT_EQ(tabular.TextMatrix(2, 0), QString());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LaboratoryTab, AFailedFirstLoadIsShownAndTriedAgainAtTheNextView) {
  gReloadLaboratory = true;
  frmFinal& chart = open(demo::kLabTabularHospNum, demo::kLabTabularPatient, frmFinal::kResults);
  // The first statement of the coming load fails; the message is shown and the reload flag stays
  // set for another try.
  conn().failStatement(1);
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kLaboratory);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith(QStringLiteral("Please notify your IT department.")));
  EXPECT_TRUE(gReloadLaboratory);

  // Leaving for the X-ray sub-tab and coming back fires the tab change again, which retries the
  // load; it succeeds and adds no message.
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kXray);
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kLaboratory);
  EXPECT_FALSE(gReloadLaboratory);
  EXPECT_EQ(ResultPages::of(chart).mshflexLab->Rows(), 1 + kResultCount);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
}

// Each statement of a refresh failing in turn: the nurse is told, and the
// tabular format is never left to switch to from a failed load.
TEST_F(LaboratoryTab, AFailedRefreshIsShown) {
  frmFinal& chart = openLab();
  // Statements 1 to 3 of the refresh fail in turn; each gives exactly one message and leaves the
  // tabular switch and the view buttons disabled.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ui::MessageBox::clearShown();
    conn().failStatement(n);
    ResultPages::of(chart).cmdExitResultL[1]->click();
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_FALSE(ResultPages::of(chart).cmdTabular->isEnabled());
    EXPECT_FALSE(viewButtons(chart));
  }
  // With failing turned off the refresh shows no message and enables the switch again.
  conn().failStatement(0);
  ui::MessageBox::clearShown();
  ResultPages::of(chart).cmdExitResultL[1]->click();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_TRUE(ResultPages::of(chart).cmdTabular->isEnabled());
}

// A result dated decades before the rest would make tens of thousands of
// day columns: the nurse is told, the list still shows, the tabular format
// is emptied.
TEST_F(LaboratoryTab, AnUnreasonableDaySpanIsRefusedWithAMessage) {
  frmFinal& chart = openLab();
  // The row is verified and dated, so it counts toward the day span, which now starts in 1950 and
  // runs past the largest count the layout accepts.
  conn().execute(
      "INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, LabExamID, ExamName, Result, "
      "ResultDate, VerifiedBy) VALUES ('2612002', 'L-0001', 'HE', '121', 'HEMOGLOBIN', '160', "
      "'1950-01-01 08:00:00', 'MEDTECH A')");
  ResultPages::of(chart).cmdExitResultL[1]->click();
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.contains(QStringLiteral("the tabular format lays out at most")))
      << ui::MessageBox::last().text.toStdString();
  // The list is still filled, with the new row, while the tabular grid is reset to the empty
  // three-row table and its switch disabled.
  EXPECT_EQ(ResultPages::of(chart).mshflexLab->Rows(), 2 + kResultCount);
  EXPECT_EQ(ResultPages::of(chart).mshflexLabTabular->Rows(), 3);
  EXPECT_EQ(ResultPages::of(chart).mshflexLabTabular->TextMatrix(2, 0), QString());
  EXPECT_FALSE(ResultPages::of(chart).cmdTabular->isEnabled());
}

}  // namespace
