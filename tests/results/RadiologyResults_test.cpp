// The chart's X-ray, ultrasound and CT result lists as a nurse uses them:
// what each list shows for an admission, what a row chosen by the mouse or
// the arrow keys shows beside it, when the lists load, Refresh and View
// with and without the rights, and what a failure tells the nurse.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "chart/ChartTest.h"
#include "core/modShared.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/ReportOutput.h"
#include "results/ResultHooks.h"
#include "results/ResultPages.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// The patient the tests give results of their own: the demo has none for
// him.
constexpr const char* kIdNum = "2612004";
constexpr const char* kHospNum = "26-0004";

// One radiology list of the chart, described by its sub-tab, table, widget names and the labels
// its rows fill; every test that loops over kDepartments runs the same checks against all three
// lists.
struct Department {
  const char* name;
  int tab;
  const char* table;
  const char* grid;
  const char* box;
  // Prefix of the list's button names: button() appends "_" and an index, so the CT list's index 2
  // is "cmdCTExit_2", and the Refresh and View tests click the suffixes _0 and _2.
  const char* buttons;
  // Each value is the N of a label named lblXrayInfo_N that info() reads; the CT list's number,
  // for one, is lblXrayInfo_29, and films is only checked to stay empty.
  int number, transDate, resultDate, exam, films, doctor;
  // Points at the global that marks the list as still to be read, so the failed-load test can
  // check whichever list it is on.
  bool* reloadFlag;
};

// Order matters: tests take index 0 as X-ray, 1 as ultrasound and 2 as CT.
const Department kDepartments[] = {
    {"X-ray", frmFinal::kXray, "tbXRResult", "mshflexXray", "txtXrayInterp", "cmdResultX", 6, 7, 8, 9, 10, 11,
     &gReloadXray},
    {"ultrasound", frmFinal::kUltrasound, "tbUlResult", "mshflexUltra", "txtUltraInterp", "cmdResultU", 17, 16, 15, 14,
     13, 12, &gReloadUltrasound},
    {"CT", frmFinal::kCT, "tbCTResult", "mshflexCT", "txtCTInterp", "cmdCTExit", 29, 28, 27, 26, 25, 24, &gReloadCT},
};

// An ultrasound exam code of the ultrasound master, which the ultrasound's
// reading is joined with.
constexpr const char* kUltraExam = "201";

// Adds to the chart fixture the result hooks, the nurse-print setting and the report folder that
// the radiology lists and View rely on.
class RadiologyResults : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    // Installed before any chart opens, so the result pages are wired when a test first shows a
    // list.
    installResultHooks();
    // View is only visible while this is true (see ViewIsShownOnlyWhereNursesPrint), so the
    // default lets the other tests click it.
    gIsNursePrint = true;
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));  // View shows the report of the source tree
  }
  // The folder is cleared after the chart teardown so no later fixture resolves reports from the
  // source tree.
  void TearDown() override {
    Chart::TearDown();
    reports::setProgramFolder(QString());
  }

  // A result of the test patient.
  void addResult(const Department& d, const QString& number, const QString& transDate, const QString& exam,
                 const db::Value& interpretation, const char* doctor = "D010", const char* idNum = kIdNum) {
    // Every department's row gets the ultrasound exam code as ItemCode, so the ultrasound join
    // finds its exam, and ResultDate is the same as TransDate, which is why the list test can
    // expect columns 3 and 4 to match.
    conn().execute(QStringLiteral("INSERT INTO RADIOLOGY..%1 (RequestNum, IdNum, HospNum, ItemCode, ExamName, "
                                  "TransDate, ResultDate, DoctorID, Interpretation) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(QLatin1String(d.table)),
                   {number, idNum, kHospNum, kUltraExam, exam, transDate, transDate, doctor, interpretation});
  }

  // The chart as the patient list opens it by a double click: every list
  // to load at its first view.
  frmFinal& openChart(int tab = frmFinal::kOrders, const char* idNum = kIdNum, const char* hospNum = kHospNum) {
    // Raising every reload flag matters: a flag left false by an earlier test would keep its list
    // from being read at its first view.
    for (bool* flag : {&gReloadXray, &gReloadUltrasound, &gReloadCT, &gReloadLaboratory, &gReloadHeartStation,
                       &gReloadPT, &gReloadNuclear, &gReloadPulmonary, &gReloadNeuro, &gReloadClinicalHistory})
      *flag = true;
    // The tab argument is the main tab shown as the chart opens; opening on the results tab loads
    // the X-ray list at once.
    return open(hospNum, idNum, tab);
  }
  // The chart on the department's sub-tab of the results tab.
  frmFinal& showDepartment(const Department& d, const char* idNum = kIdNum) {
    // Opened on orders and then moved: entering the results tab tests the rights and loads X-ray,
    // and only the sub-tab change after it loads the ultrasound or CT list.
    frmFinal& chart = openChart(frmFinal::kOrders, idNum);
    child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
    child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(d.tab);
    return chart;
  }

  // These lookups go by object name, so a renamed widget on the form makes them fail.
  static ui::FlexGrid* grid(frmFinal& chart, const Department& d) { return child<ui::FlexGrid>(chart, d.grid); }
  static QTextEdit* box(frmFinal& chart, const Department& d) { return child<QTextEdit>(chart, d.box); }
  static QPushButton* button(frmFinal& chart, const Department& d, int index) {
    return child<QPushButton>(chart, (QString::fromLatin1(d.buttons) + "_" + QString::number(index)).toLatin1());
  }
  // All three lists fill labels of the one lblXrayInfo family, told apart only by their index.
  static QString info(frmFinal& chart, int index) {
    return child<QLabel>(chart, ("lblXrayInfo_" + QString::number(index)).toLatin1())->text();
  }
  // The five boxes a row fills: number, transaction date, result date,
  // exam, doctor.
  static QStringList panel(frmFinal& chart, const Department& d) {
    // Films is left out because nothing fills it; each list's five indexes pick its own labels.
    return {info(chart, d.number), info(chart, d.transDate), info(chart, d.resultDate), info(chart, d.exam),
            info(chart, d.doctor)};
  }
  // Clicks the centre of the row's column 2 cell, a data cell; row 0 is the header and is never
  // clicked.
  static void clickRow(ui::FlexGrid* g, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
  }
  // Starts at row 1 to skip the header, so a list with only its blank row gives {""}.
  static QStringList column(ui::FlexGrid* g, int col) {
    QStringList texts;
    for (int r = 1; r < g->Rows(); ++r) texts << g->TextMatrix(r, col);
    return texts;
  }
  void setRights(const char* rights) {
    // Rights are a pipe-separated list of numbers; the tests use 10 as the right to view results
    // and 16 as the right to print.
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'", {rights});
  }
};

// An empty list still has the header and one blank row; View is enabled and the box filled
// beforehand so the click must actively disable and clear them.
TEST_F(RadiologyResults, AnAdmissionWithoutResultsShowsOneBlankRowWhoseClickDisablesView) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    ASSERT_EQ(g->Rows(), 2);
    ASSERT_EQ(g->Cols(), 9);
    EXPECT_EQ(g->TextMatrix(0, 1), "Trans. No");
    EXPECT_EQ(g->TextMatrix(0, 7), "DR. Middlename");
    EXPECT_EQ(g->TextMatrix(0, 8), "Interpretation");
    EXPECT_EQ(column(g, 1), QStringList({""}));
    // Column 2 is set as column 0's width plus 3000, so the check holds whatever column 0's width
    // is.
    EXPECT_EQ(g->ColWidth(2), g->ColWidth(0) + 3000) << "column 0's width and the column's own";
    button(chart, d, ResultPages::kView)->setEnabled(true);  // as a click on an earlier list left it
    box(chart, d)->setPlainText("earlier reading");
    clickRow(g, 1);
    EXPECT_EQ(panel(chart, d), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(box(chart, d)->toPlainText(), "");
    EXPECT_FALSE(button(chart, d, ResultPages::kView)->isEnabled());
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    chart.Unload();
  }
}

// R-2 has a null reading and R-3 a doctor ID that matches no doctor, covering the empty reading
// and the empty names.
TEST_F(RadiologyResults, ListsTheResultsInTheirOrderAndARowShowsItsDetailsAndReading) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    addResult(d, "R-1", "2026-12-09 08:00:00", "FIRST", "First reading.");
    addResult(d, "R-2", "2026-12-10 08:00:00", "SECOND", db::Value());
    addResult(d, "R-3", "2026-12-11 08:00:00", "THIRD", "Third reading.", "D020-NONE");
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    EXPECT_EQ(column(g, 1), QStringList({"R-1", "R-2", "R-3"})) << "the first in row 1";
    EXPECT_EQ(column(g, 2), QStringList({"FIRST", "SECOND", "THIRD"}));
    // Dates in the ward's format, as every list shows them.
    EXPECT_EQ(column(g, 3),
              QStringList({"12/09/2026 08:00:00 AM", "12/10/2026 08:00:00 AM", "12/11/2026 08:00:00 AM"}));
    EXPECT_EQ(column(g, 4), column(g, 3));
    // Rows with the default doctor show AQUINO; the unknown ID leaves the name cells empty rather
    // than failing the load.
    EXPECT_EQ(column(g, 5), QStringList({"AQUINO", "AQUINO", ""})) << "an unknown doctor: empty names";
    EXPECT_EQ(column(g, 7), QStringList({"DIAZ", "DIAZ", ""})) << "the middle name, X-ray too";
    EXPECT_FALSE(button(chart, d, ResultPages::kView)->isEnabled()) << "a load leaves View as it was";

    clickRow(g, 1);
    EXPECT_EQ(panel(chart, d),
              QStringList({"R-1", "12/09/2026 08:00:00 AM", "12/09/2026 08:00:00 AM", "FIRST", "AQUINO , RAMON DIAZ"}));
    EXPECT_EQ(box(chart, d)->toPlainText(), "First reading.");
    EXPECT_TRUE(button(chart, d, ResultPages::kView)->isEnabled());
    EXPECT_EQ(info(chart, d.films), "") << "nothing fills the number of films";

    clickRow(g, 2);
    EXPECT_EQ(box(chart, d)->toPlainText(), "") << "a null reading";
    clickRow(g, 3);
    // With all three names empty only the separators remain, untrimmed: " , " and the blank before
    // the middle name.
    EXPECT_EQ(info(chart, d.doctor), " ,  ") << "three empty names, nothing trimmed";
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    chart.Unload();
  }
}

// A result with an empty number must keep its row and still be found by that empty number when
// clicked.
TEST_F(RadiologyResults, AnEmptyTransactionNumberKeepsItsRowAndStillShowsAndEnablesView) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    addResult(d, "", "2026-12-09 08:00:00", "NO NUMBER", "Reading of no number.");
    addResult(d, "R-2", "2026-12-10 08:00:00", "SECOND", "Second reading.");
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    EXPECT_EQ(column(g, 1), QStringList({"", "R-2"})) << "the next result appended below row 1";
    clickRow(g, 1);
    EXPECT_EQ(info(chart, d.exam), "NO NUMBER");
    EXPECT_EQ(box(chart, d)->toPlainText(), "Reading of no number.") << "the query ran with the empty number";
    EXPECT_TRUE(button(chart, d, ResultPages::kView)->isEnabled());
    chart.Unload();
  }
}

// The click shows the listed number " R-7" but reads the reading of the trimmed "R-7", which here
// belongs to admission 2612001, proving the trim.
TEST_F(RadiologyResults, TheReadingIsFoundByTheNumberTrimmedAndAnApostropheIsJustACharacter) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    // The department's row " R-7" is the list's; "R-7" (another admission)
    // is what the trimmed number finds.
    addResult(d, " R-7", "2026-12-09 08:00:00", "LISTED", "Reading of the listed row.");
    addResult(d, "R-7", "2026-12-09 08:00:00", "OTHER", "Reading found by the trimmed number.", "D010", "2612001");
    // A number holding an apostrophe must reach the reading query without breaking it or showing
    // an error.
    addResult(d, "O'BRIEN-1", "2026-12-10 08:00:00", "QUOTED", "Reading of a number with an apostrophe.");
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    clickRow(g, 1);
    EXPECT_EQ(info(chart, d.number), " R-7") << "the panel shows the number as the list holds it";
    EXPECT_EQ(box(chart, d)->toPlainText(), "Reading found by the trimmed number.");
    clickRow(g, 2);
    EXPECT_EQ(box(chart, d)->toPlainText(), "Reading of a number with an apostrophe.");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    chart.Unload();
  }
}

// The reading is stored as RTF with a bold heading; the box must render it and the grid's column 8
// must hold its plain text.
TEST_F(RadiologyResults, ARichTextReadingIsShownFormattedAndAMissingOneLeavesTheBoxEmpty) {
  const QString rtf = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\pard\\b IMPRESSION\\b0\\par First paragraph.\\par "
      "Second paragraph.\\par}");
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    addResult(d, "R-1", "2026-12-09 08:00:00", "RICH", rtf);
    addResult(d, "R-2", "2026-12-10 08:00:00", "GONE", "Deleted below.");
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    clickRow(g, 1);
    EXPECT_EQ(box(chart, d)->toPlainText(), "IMPRESSION\nFirst paragraph.\nSecond paragraph.");
    // The first fragment is the bold IMPRESSION heading, so its weight shows the formatting
    // survived.
    EXPECT_TRUE(box(chart, d)->document()->firstBlock().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    EXPECT_EQ(g->TextMatrix(1, 8), "IMPRESSION\nFirst paragraph.\nSecond paragraph.")
        << "the list's column holds the reading as text";
    // The result row is gone since the list was read: the panel fills,
    // the box stays empty, View is enabled.
    conn().execute(QStringLiteral("DELETE FROM RADIOLOGY..%1 WHERE RequestNum = 'R-2'").arg(QLatin1String(d.table)));
    // R-2 was deleted after the list was read, so the row's values still fill the panel while its
    // reading query finds nothing.
    clickRow(g, 2);
    EXPECT_EQ(info(chart, d.number), "R-2");
    EXPECT_EQ(box(chart, d)->toPlainText(), "");
    EXPECT_TRUE(button(chart, d, ResultPages::kView)->isEnabled());
    chart.Unload();
  }
}

// Changing ItemCode after the insert breaks the join with the ultrasound master, so the reading
// stays empty while the row itself still shows and enables View.
TEST_F(RadiologyResults, TheUltrasoundReadingComesOnlyWithItsExamInTheUltrasoundMaster) {
  const Department& ultrasound = kDepartments[1];
  addResult(ultrasound, "U-1", "2026-12-09 08:00:00", "HIP", "Hips are normal.");
  conn().execute("UPDATE RADIOLOGY..tbUlResult SET ItemCode = 'NOT-AN-EXAM' WHERE RequestNum = 'U-1'");
  frmFinal& chart = showDepartment(ultrasound);
  clickRow(grid(chart, ultrasound), 1);
  EXPECT_EQ(info(chart, ultrasound.number), "U-1");
  EXPECT_EQ(box(chart, ultrasound)->toPlainText(), "");
  EXPECT_TRUE(button(chart, ultrasound, ResultPages::kView)->isEnabled());
}

// The grid starts on row 1, so Down selects K-2 and Up returns to K-1; each key must fill the
// panel as a click does.
TEST_F(RadiologyResults, ARowReachedByTheArrowKeysShowsItsDetails) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    addResult(d, "K-1", "2026-12-09 08:00:00", "FIRST", "First reading.");
    addResult(d, "K-2", "2026-12-10 08:00:00", "SECOND", "Second reading.");
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    // The window is made active and the grid focused, with events processed, so the key clicks
    // reach the grid.
    makeActive(chart);
    g->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(info(chart, d.number), "K-2");
    EXPECT_EQ(box(chart, d)->toPlainText(), "Second reading.");
    EXPECT_TRUE(button(chart, d, ResultPages::kView)->isEnabled());
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(info(chart, d.exam), "FIRST");
    EXPECT_EQ(box(chart, d)->toPlainText(), "First reading.");
    chart.Unload();
  }
}

// Every list has a clicked row first, so the X-ray Refresh (cmdResultX_0) is shown to empty all
// three panels while only the X-ray box is cleared.
TEST_F(RadiologyResults, RefreshOfTheXrayListEmptiesEveryPanelButKeepsTheOtherListsAndReadings) {
  for (const Department& d : kDepartments) addResult(d, "R-1", "2026-12-09 08:00:00", "EXAM", "Reading.");
  frmFinal& chart = openChart(frmFinal::kResults);
  for (const Department& d : kDepartments) {
    child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(d.tab);
    clickRow(grid(chart, d), 1);
  }
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kXray);
  clickButton(chart, "cmdResultX_0");
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(panel(chart, d), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(column(grid(chart, d), 1), QStringList({"R-1"}));
    EXPECT_EQ(box(chart, d)->toPlainText(), d.tab == frmFinal::kXray ? "" : "Reading.");
  }
}

// The result is renumbered after the click, so Refresh rereads R-9 while the panel keeps R-1; View
// then stages R-9 and NEW, the refreshed list's current row.
TEST_F(RadiologyResults, RefreshOfUltrasoundOrCTEmptiesItsReadingOnlyAndViewActsOnTheNewList) {
  for (const Department& d : {kDepartments[1], kDepartments[2]}) {
    SCOPED_TRACE(d.name);
    addResult(d, "R-1", "2026-12-09 08:00:00", "OLD", "Old reading.");
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    clickRow(g, 1);
    conn().execute(QStringLiteral("UPDATE RADIOLOGY..%1 SET RequestNum = 'R-9', ExamName = 'NEW' WHERE "
                                  "RequestNum = 'R-1'")
                       .arg(QLatin1String(d.table)));
    clickButton(chart, (QString::fromLatin1(d.buttons) + "_0").toLatin1());
    EXPECT_EQ(box(chart, d)->toPlainText(), "");
    EXPECT_EQ(info(chart, d.number), "R-1") << "the value boxes keep the row clicked";
    EXPECT_TRUE(button(chart, d, ResultPages::kView)->isEnabled()) << "View stays as it was";
    EXPECT_EQ(column(g, 1), QStringList({"R-9"}));
    clickButton(chart, (QString::fromLatin1(d.buttons) + "_2").toLatin1());
    const db::Recordset staged = conn().query("SELECT XrayNum, Exam FROM RADIOLOGY..tbRadioResult");
    ASSERT_EQ(staged.RecordCount(), 1);
    EXPECT_EQ(staged.at(0, 0).toString(), "R-9") << "the new list's current row";
    EXPECT_EQ(staged.at(0, 1).toString(), "NEW");
    // The staging is emptied so the next department's one-row count holds.
    conn().execute("DELETE FROM RADIOLOGY..tbRadioResult");
    chart.Unload();
  }
}

// The global address is set to another patient's after the chart opens, so the staged Address
// proves View uses the chart's own patient.
TEST_F(RadiologyResults, ViewStagesTheRowAndTheChartsPatientAndIsDisabledAfterwards) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    addResult(d, "V-1", "2026-12-09 08:00:00", "VIEWED EXAM", "Reading to view.");
    frmFinal& chart = showDepartment(d);
    // The patient list's last click is another patient: the address is the
    // chart's own.
    gCompleteAddress = QStringLiteral("Address of another patient");
    clickRow(grid(chart, d), 1);
    clickButton(chart, (QString::fromLatin1(d.buttons) + "_2").toLatin1());
    // View disables itself after staging; Refresh stays usable.
    EXPECT_FALSE(button(chart, d, ResultPages::kView)->isEnabled()) << "each view needs a new row click";
    EXPECT_TRUE(button(chart, d, ResultPages::kRefresh)->isEnabled());
    const db::Recordset staged = conn().query(
        "SELECT XrayNum, Exam, TransDate, ResultDoctor, PatientName, HospNum, AdmNum, Address "
        "FROM RADIOLOGY..tbRadioResult");
    ASSERT_EQ(staged.RecordCount(), 1);
    EXPECT_EQ(staged.at(0, 0).toString(), "V-1");
    EXPECT_EQ(staged.at(0, 1).toString(), "VIEWED EXAM");
    EXPECT_EQ(staged.at(0, 2).toString(), "12/09/2026 08:00:00 AM") << "as the list shows it";
    EXPECT_EQ(staged.at(0, 3).toString(), "AQUINO, RAMON DIAZ");
    EXPECT_EQ(staged.at(0, 4).toString(), child<QLineEdit>(chart, "txtPatient")->text());
    EXPECT_EQ(staged.at(0, 5).toString(), kHospNum);
    EXPECT_EQ(staged.at(0, 6).toString(), kIdNum);
    EXPECT_EQ(staged.at(0, 7).toString(), chart.Patient().address);
    EXPECT_NE(staged.at(0, 7).toString(), gCompleteAddress);
    conn().execute("DELETE FROM RADIOLOGY..tbRadioResult");
    chart.Unload();
  }
}

// Each button case runs after a fresh row click, since View is disabled after every view.
TEST_F(RadiologyResults, EveryButtonClickSetsThePrintPermissionFromRight16) {
  for (const Department& d : kDepartments) addResult(d, "P-1", "2026-12-09 08:00:00", "EXAM", "Reading.");
  frmFinal& chart = openChart(frmFinal::kResults);
  struct Case {
    const char* rights;
    int index;
    bool allowed;
  } cases[] = {{"|10|16", ResultPages::kRefresh, true},
               {"|10", ResultPages::kRefresh, false},
               {"|10|16", ResultPages::kView, true},
               {"|10", ResultPages::kView, false}};
  for (const Department& d : kDepartments) {
    child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(d.tab);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(d.name) + " " + c.rights + " button " + std::to_string(c.index));
      setRights(c.rights);
      // The flag is set to the opposite of the expected value first, so the check proves the click
      // itself wrote it from right 16.
      gAllowReportPrint = !c.allowed;
      clickRow(grid(chart, d), 1);
      clickButton(chart, (QString::fromLatin1(d.buttons) + "_" + QString::number(c.index)).toLatin1());
      EXPECT_EQ(gAllowReportPrint, c.allowed);
      if (c.index == ResultPages::kView) {
        EXPECT_EQ(conn().query("SELECT 1 FROM RADIOLOGY..tbRadioResult").RecordCount(), 1)
            << "viewed with or without the right to print";
      }
      conn().execute("DELETE FROM RADIOLOGY..tbRadioResult");
    }
  }
}

// View's visibility follows gIsNursePrint; it stays disabled until a row is clicked, and Refresh
// shows either way.
TEST_F(RadiologyResults, ViewIsShownOnlyWhereNursesPrint) {
  for (const bool nursePrint : {true, false}) {
    gIsNursePrint = nursePrint;
    frmFinal& chart = openChart(frmFinal::kResults);
    for (const Department& d : kDepartments) {
      SCOPED_TRACE(std::string(d.name) + (nursePrint ? " nurses print" : " nurses do not print"));
      child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(d.tab);
      EXPECT_EQ(button(chart, d, ResultPages::kView)->isVisible(), nursePrint);
      EXPECT_FALSE(button(chart, d, ResultPages::kView)->isEnabled());
      EXPECT_TRUE(button(chart, d, ResultPages::kRefresh)->isVisible());
    }
    chart.Unload();
  }
}

// How many times each list was read at the chart's first views.
struct LoadCount {
  // Counters the replaced load hooks raise, one per list.
  int xray = 0, ultrasound = 0, ct = 0;
};

TEST_F(RadiologyResults, EachListLoadsOnceAtItsFirstViewWhileItsFlagIsSetAndWithRight10) {
  struct Case {
    const char* what;
    const char* rights;
    bool flagsSet;
    // Without right 10 the chart returns to the orders tab, which mainTabAfter expects.
    int subTab;  // current when the results tab is entered
    LoadCount loads;
    int mainTabAfter;
  } cases[] = {
      {"X-ray on entering, whichever sub-tab is current", "|10|16", true, frmFinal::kCT, {1, 0, 0}, frmFinal::kResults},
      {"no right 10: refused, nothing loaded", "|16", true, frmFinal::kXray, {0, 0, 0}, frmFinal::kOrders},
      {"flags lowered: nothing loaded", "|10", false, frmFinal::kXray, {0, 0, 0}, frmFinal::kResults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setRights(c.rights);
    LoadCount count;
    // The load hooks are replaced by counters, so no list is actually read and only the number of
    // loads is checked.
    chartHooks().Load_XrayResults = [&count](frmFinal&) { ++count.xray; };
    chartHooks().Load_UltraResults = [&count](frmFinal&) { ++count.ultrasound; };
    chartHooks().Load_CTResults = [&count](frmFinal&) { ++count.ct; };
    frmFinal& chart = openChart();
    // Lowering the flags after opening stands for lists already loaded, so no view may load them
    // again.
    if (!c.flagsSet) gReloadXray = gReloadUltrasound = gReloadCT = false;
    {
      // The blocker keeps this sub-tab change from firing a load before the results tab is
      // entered.
      const QSignalBlocker quiet(
          child<QTabWidget>(chart, "tabSSTab2"));  // a sub-tab chosen before the results tab shows
      child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(c.subTab);
    }
    ui::MessageBox::clearShown();
    child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
    EXPECT_EQ(count.xray, c.loads.xray);
    EXPECT_EQ(count.ultrasound + count.ct, 0) << "sub-tabs load when they are chosen";
    EXPECT_EQ(child<QTabWidget>(chart, "tabSSTab1")->currentIndex(), c.mainTabAfter);
    if (c.mainTabAfter == frmFinal::kOrders) {
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, "Sorry, you don't have access right to View Results.");
      EXPECT_EQ(ui::MessageBox::last().title, "Notification");
      EXPECT_TRUE(gReloadXray && gReloadUltrasound && gReloadCT) << "the flags stay set";
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      EXPECT_FALSE(gReloadXray);
      // Each sub-tab twice, and the results tab again: nothing loads twice.
      for (const int tab :
           {frmFinal::kUltrasound, frmFinal::kCT, frmFinal::kXray, frmFinal::kUltrasound, frmFinal::kCT})
        child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(tab);
      child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kOrders);
      child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
      // With the flags set each list loads exactly once over all these changes; with them lowered,
      // never.
      const int once = c.flagsSet ? 1 : 0;
      EXPECT_EQ(count.xray, once);
      EXPECT_EQ(count.ultrasound, once);
      EXPECT_EQ(count.ct, once);
      EXPECT_FALSE(gReloadUltrasound || gReloadCT);
    }
    chart.Unload();
  }
}

// Opened on the results tab, X-ray loads once; each later entry rereads the rights, sets
// gAllowReportPrint from right 16 and rechecks right 10, without loading again.
TEST_F(RadiologyResults, EnteringTheResultsTabAgainTestsTheRightsAndSetsThePrintPermissionEachTime) {
  int xrayLoads = 0;
  chartHooks().Load_XrayResults = [&xrayLoads](frmFinal&) { ++xrayLoads; };
  frmFinal& chart = openChart(frmFinal::kResults);
  EXPECT_EQ(xrayLoads, 1) << "opened on the results tab: loaded as the chart opens";
  EXPECT_TRUE(gAllowReportPrint);
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kOrders);
  setRights("|10");
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
  EXPECT_FALSE(gAllowReportPrint);
  EXPECT_EQ(xrayLoads, 1);
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kOrders);
  setRights("|16");
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
  // Without right 10 the entry is refused and the tab goes back to orders, with the one
  // notification counted below.
  EXPECT_EQ(child<QTabWidget>(chart, "tabSSTab1")->currentIndex(), frmFinal::kOrders) << "right 10 is tested again";
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
}

// A list whose first read fails keeps its reload flag set, shows only the blank row and the error
// box, and loads at the next view.
TEST_F(RadiologyResults, AFailedFirstLoadIsReportedAndLoadsAgainAtTheNextView) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    addResult(d, "F-1", "2026-12-09 08:00:00", "EXAM", "Reading.");
    frmFinal& chart = openChart();
    // For ultrasound and CT the results tab is entered first, so X-ray is already loaded and the
    // sub-tab change reads only that list.
    if (d.tab != frmFinal::kXray) {
      child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
      ASSERT_FALSE(gReloadXray);
    }
    ui::MessageBox::clearShown();
    // Entering the results tab reads the rights 10 and 16 before the list.
    conn().failStatement(d.tab == frmFinal::kXray ? 3 : 1);
    if (d.tab == frmFinal::kXray)
      child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
    else
      child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(d.tab);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    EXPECT_TRUE(*d.reloadFlag) << "still to be loaded";
    EXPECT_EQ(column(grid(chart, d), 1), QStringList({""}));
    // The next view loads it.
    if (d.tab == frmFinal::kXray) {
      child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kOrders);
      child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kResults);
    } else {
      // Leaving and coming back to the sub-tab is the next view; X-ray is already loaded, so only
      // the failed list reads.
      child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kXray);
      child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(d.tab);
    }
    EXPECT_FALSE(*d.reloadFlag);
    EXPECT_EQ(column(grid(chart, d), 1), QStringList({"F-1"}));
    chart.Unload();
  }
}

// A failed reading query reports the error and leaves View disabled; a failed Refresh leaves View
// enabled, as it already was.
TEST_F(RadiologyResults, AFailedRowClickOrRefreshIsReportedAndLeavesViewAsItWas) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.name);
    addResult(d, "F-1", "2026-12-09 08:00:00", "EXAM", "Reading.");
    frmFinal& chart = showDepartment(d);
    ui::FlexGrid* g = grid(chart, d);
    ui::MessageBox::clearShown();
    conn().failStatement(1);
    clickRow(g, 1);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    EXPECT_FALSE(button(chart, d, ResultPages::kView)->isEnabled()) << "not enabled for a reading not read";
    clickRow(g, 1);
    EXPECT_EQ(box(chart, d)->toPlainText(), "Reading.") << "the next click reads it";

    // Refresh reads the right to print first, so its second statement is the list's read.
    conn().failStatement(2);  // the right to print is read first
    clickButton(chart, (QString::fromLatin1(d.buttons) + "_0").toLatin1());
    EXPECT_EQ(ui::MessageBox::shown().size(), 2);
    EXPECT_TRUE(button(chart, d, ResultPages::kView)->isEnabled());
    chart.Unload();
  }
}

// The demo patient's lists must hold a rich-text X-ray, an X-ray without a reading and a rich-text
// ultrasound, and show them without errors.
TEST_F(RadiologyResults, TheDemoWardShowsEachKindOfResult) {
  using namespace hospitaldb::demo;
  frmFinal& chart = openChart(frmFinal::kResults, kRadiologyPatient, "26-0001");
  const Department& xray = kDepartments[0];
  ui::FlexGrid* g = grid(chart, xray);
  const QStringList numbers = column(g, 1);
  // indexOf gives a list index from 0, and adding 1 makes it a grid row past the header; a missing
  // number gives 0, which the checks below catch.
  const int rich = numbers.indexOf(kRichTextXray) + 1;
  const int unread = numbers.indexOf(kUnreadXray) + 1;
  ASSERT_GT(rich, 0);
  ASSERT_GT(unread, 0);
  ASSERT_GE(numbers.size(), 3) << "several X-rays";
  clickRow(g, rich);
  EXPECT_TRUE(box(chart, xray)->toPlainText().startsWith("CHEST AP (SUPINE)\nThe lungs are clear."));
  clickRow(g, unread);
  // The X-ray without a reading shows an empty result date and an empty box.
  EXPECT_EQ(info(chart, xray.resultDate), "");
  EXPECT_EQ(box(chart, xray)->toPlainText(), "");
  const Department& ultrasound = kDepartments[1];
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(ultrasound.tab);
  const int hip = column(grid(chart, ultrasound), 1).indexOf(kRichTextUltrasound) + 1;
  ASSERT_GT(hip, 0);
  clickRow(grid(chart, ultrasound), hip);
  EXPECT_EQ(info(chart, ultrasound.doctor), "SORIANO , LIZA ");
  EXPECT_TRUE(box(chart, ultrasound)->toPlainText().contains(QStringLiteral(u"64° on the right")));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  chart.Unload();

  // A patient without radiology results shows only the blank row in each list.
  frmFinal& none = openChart(frmFinal::kResults, kNoRadiologyPatient);
  for (const Department& d : kDepartments) {
    child<QTabWidget>(none, "tabSSTab2")->setCurrentIndex(d.tab);
    EXPECT_EQ(column(grid(none, d), 1), QStringList({""})) << d.name;
  }
}

}  // namespace
