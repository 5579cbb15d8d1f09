// The chart's rehabilitation medicine, nuclear, pulmonary and neurology
// result lists as a nurse uses them: what each list shows for an
// admission, what a chosen row shows beside it, the blood gas and
// neurology reports the View buttons open, when the pulmonary sub-tab can
// be reached, and what a failure tells the nurse.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <functional>

#include "core/Globals.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/frmReportViewer.h"
#include "results/DepartmentResults.h"
#include "results/ResultHooks.h"
#include "results/ResultPages.h"
#include "results/ResultsTest.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// The patient the tests give results of their own: the demo has none of
// these departments for him.
constexpr const char* kIdNum = "2612004";
constexpr const char* kHospNum = "26-0004";

const QStringList kReadingHeaders = {"Trans. No",    "Exam. Name",    "Trans. Date",    "Result Date",
                                     "DR. Lastname", "DR. Firstname", "DR. Middlename", "Interpretation"};
const std::vector<int> kReadingWidths = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};

struct Department {
  const char* name;
  int tab;
  const char* grid;
  void (*loader)(frmFinal&);
  bool* reloadFlag;
  QStringList headers;      // columns 1 on
  std::vector<int> widths;  // added to column 0's; 0: hidden
  int nullColumn;           // the column a NULL of addResult falls in
};

const Department kPT{"physical therapy",
                     frmFinal::kPT,
                     "mshflexPT",
                     Get_PTResults,
                     &gReloadPT,
                     {"REF. NO", "REQ. NO", "EXAM. NAME", "RESULT DATE", "RESULT", "INITIALEVALUATION", "ENDORSEMENT"},
                     {1000, 1000, 2500, 1200, 2000, 2000, 2000},
                     7};
const Department kNuclear{"nuclear",       frmFinal::kNuclear, "mshflexNuclear", Get_NuclearResults,
                          &gReloadNuclear, kReadingHeaders,    kReadingWidths,   8};
const Department kPulmo{"pulmonary",
                        frmFinal::kPulmonary,
                        "mshflexPulmo",
                        Get_PulmoResults,
                        &gReloadPulmonary,
                        kReadingHeaders + QStringList{""},
                        [] {
                          std::vector<int> w = kReadingWidths;
                          w.push_back(0);
                          return w;
                        }(),
                        8};
const Department kNeuro{
    "neurology",
    frmFinal::kNeuro,
    "mshflexNeuro",
    Get_NeuroResults,
    &gReloadNeuro,
    {"Exam. No", "Exam. Name", "Trans. Date", "Charge Slip", "Request No.", "Section", "File Number"},
    {1000, 3000, 2000, 1000, 1000, 1000, 1000},
    4};
const Department* const kDepartments[] = {&kPT, &kNuclear, &kPulmo, &kNeuro};

class DepartmentResults : public ResultsChart {
 protected:
  void SetUp() override {
    ResultsChart::SetUp();
    gAddress1 = QStringLiteral("  ") + QString::fromLatin1(hospitaldb::demo::kAddress) + QStringLiteral(" ");
  }

  // A result of the test patient: key is the list's column 1, date orders
  // the list, a null leaves the department's nullColumn empty.
  void addResult(const Department& d, const QString& key, const QString& date, bool withNull = false,
                 const QString& form = QStringLiteral("A"), const QString& section = QStringLiteral("A"),
                 const char* doctor = "D010") {
    const db::Value maybe = withNull ? db::Value() : db::Value(QStringLiteral("VALUE OF ") + key);
    if (&d == &kPT)
      conn().execute(
          "INSERT INTO STATION..tbPTResult (RefNum, RequestNum, IdNum, HospNum, ItemCode, ExamName, "
          "ResultDate, Result, InitialEvaluation, Endorsement) VALUES (?, ?, ?, ?, '301', ?, ?, ?, ?, ?)",
          {key, "REQ " + key, kIdNum, kHospNum, "EXAM " + key, date, "Result of " + key, "Evaluation of " + key,
           maybe});
    else if (&d == &kNeuro)
      conn().execute(
          "INSERT INTO STATION..tbNeuroResult (FileNumber, RequestNum, IdNum, HospNum, ItemCode, "
          "ExamName, RequestDate, ChargeSlip, Section) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {"FILE " + key, "REQ " + key, kIdNum, kHospNum, key, "EXAM " + key, date, maybe, section});
    else
      conn().execute(QStringLiteral("INSERT INTO STATION..%1 (RequestNum, IdNum, HospNum, ItemCode, ExamName, "
                                    "TransDate, ResultDate, DoctorID, Interpretation%2) VALUES (?, ?, ?, '801', ?, "
                                    "?, ?, ?, ?%3)")
                         .arg(QLatin1String(&d == &kNuclear ? "tbNuclearResult" : "tbPulmoResult"),
                              QLatin1String(&d == &kNuclear ? "" : ", FormType, pH"),
                              QLatin1String(&d == &kNuclear ? "" : ", ?, '7.35'")),
                     &d == &kNuclear
                         ? db::Params{key, kIdNum, kHospNum, "EXAM " + key, date, resulted(date), doctor, maybe}
                         : db::Params{key, kIdNum, kHospNum, "EXAM " + key, date, resulted(date), doctor, maybe, form});
  }

  // A reading's result date: two hours after its transaction's.
  static QString resulted(const QString& date) { return QString(date).replace(" 08:", " 10:"); }

  // The chart as the patient list opens it, every list to load at its
  // first view.
  frmFinal& openChart(const char* hospNum = kHospNum, const char* idNum = kIdNum) {
    for (bool* flag : {&gReloadPT, &gReloadNuclear, &gReloadPulmonary, &gReloadNeuro}) *flag = true;
    frmFinal& chart = open(hospNum, idNum, frmFinal::kResults);
    makeActive(chart);  // as the nurse sees it: activated
    return chart;
  }
  // The department's sub-tab shown, as if the chart allowed it; its first
  // view loads the list.
  frmFinal& showDepartment(const Department& d, const char* hospNum = kHospNum, const char* idNum = kIdNum) {
    frmFinal& chart = openChart(hospNum, idNum);
    child<QTabWidget>(chart, "tabSSTab2")->setTabEnabled(d.tab, true);
    child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(d.tab);
    return chart;
  }

  static ui::FlexGrid* grid(frmFinal& chart, const Department& d) { return child<ui::FlexGrid>(chart, d.grid); }
  static QString label(frmFinal& chart, const char* array, int index) {
    return child<QLabel>(chart, QStringLiteral("%1_%2").arg(array).arg(index).toLatin1())->text();
  }
  // Value labels 5 to 9 and the interpretation of the nuclear or pulmonary
  // sub-tab.
  static QStringList panel(frmFinal& chart, const Department& d) {
    const char* array = &d == &kNuclear ? "lblNuclearInfo" : "lblPulmoInfo";
    const char* box = &d == &kNuclear ? "txtNucInterp" : "txtPulmoInterpretation";
    QStringList shown;
    for (int i = 5; i <= 9; ++i) shown << label(chart, array, i);
    return shown << child<QTextEdit>(chart, box)->toPlainText();
  }
  static QStringList ptBoxes(frmFinal& chart) {
    QStringList shown;
    for (int i = 0; i < 3; ++i) shown << child<QTextEdit>(chart, ("txtPT_" + std::to_string(i)).c_str())->toPlainText();
    return shown;
  }
  static QPushButton* neuroView(frmFinal& chart) { return child<QPushButton>(chart, "cmdNeuro_1"); }
  void printPulmonaryResults(bool on) {
    conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'EnablePulmoResultPrint'",
                   {on ? "1" : "0"});
    Parameters().LoadParameters();
  }
};

// Every list is laid out at each load; no result leaves one blank row, the
// list disabled and the details empty (neurology: View disabled).
TEST_F(DepartmentResults, EachListIsLaidOutAndAnAdmissionWithoutResultsLeavesOneBlankDisabledRow) {
  frmFinal& chart = openChart();
  for (const Department* d : kDepartments) {
    SCOPED_TRACE(d->name);
    ui::FlexGrid* g = grid(chart, *d);
    for (QTextEdit* box : ResultPages::of(chart).txtPT) box->setPlainText("earlier");
    ResultPages::of(chart).txtNucInterp->setPlainText("earlier");
    ResultPages::of(chart).txtPulmoInterpretation->setPlainText("earlier");
    for (auto* labels : {&ResultPages::of(chart).lblNuclearInfo, &ResultPages::of(chart).lblPulmoInfo})
      (*labels)[7]->setText("earlier");
    ResultPages::of(chart).cmdNeuro[1]->setEnabled(true);
    g->setEnabled(true);

    d->loader(chart);
    ASSERT_EQ(g->Cols(), int(d->headers.size()) + 1);
    ASSERT_EQ(g->Rows(), 2);
    QStringList headers, blank;
    for (int c = 1; c < g->Cols(); ++c) {
      headers << g->TextMatrix(0, c);
      blank << g->TextMatrix(1, c);
      const int width = d->widths[size_t(c - 1)];
      // Column 0's width and the column's own, in whole pixels; wider only
      // where the heading needs it.
      if (width == 0)
        EXPECT_EQ(g->ColWidth(c), 0) << "column " << c << " hidden";
      else
        EXPECT_GE(g->ColWidth(c), g->ColWidth(0) + width - ui::kTwipsPerPixel / 2) << "column " << c;
    }
    EXPECT_NEAR(g->ColWidth(2), g->ColWidth(0) + d->widths[1], ui::kTwipsPerPixel / 2) << "as wide as given";
    EXPECT_EQ(headers, d->headers);
    EXPECT_EQ(blank, QStringList(d->headers.size(), QString()));
    EXPECT_FALSE(g->isEnabledTo(g->parentWidget())) << "the list itself, whether or not its sub-tab is";
    if (d == &kPT) {
      EXPECT_EQ(ptBoxes(chart), QStringList({"", "", ""}));
    } else if (d == &kNeuro) {
      EXPECT_FALSE(ResultPages::of(chart).cmdNeuro[1]->isEnabled());
    } else {
      EXPECT_EQ(panel(chart, *d), QStringList({"", "", "", "", "", ""}));
    }
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Results come in the order of their dates, the first in row 1; a null
// shows as an empty cell, a date in the ward's format; the list is enabled.
TEST_F(DepartmentResults, ListsTheResultsInOrderAndANullAsAnEmptyCell) {
  for (const Department* d : kDepartments) {
    addResult(*d, "K-3", "2026-12-11 08:00:00");
    addResult(*d, "K-1", "2026-12-09 08:00:00", true);
    addResult(*d, "K-2", "2026-12-10 08:00:00");
  }
  frmFinal& chart = openChart();
  for (const Department* d : kDepartments) {
    SCOPED_TRACE(d->name);
    d->loader(chart);
    ui::FlexGrid* g = grid(chart, *d);
    EXPECT_TRUE(g->isEnabledTo(g->parentWidget()));
    EXPECT_EQ(column(g, 1), QStringList({"K-1", "K-2", "K-3"}));
    EXPECT_EQ(column(g, d->nullColumn), QStringList({"", "VALUE OF K-2", "VALUE OF K-3"}));
  }
  ui::FlexGrid* neuro = grid(chart, kNeuro);
  EXPECT_EQ(QStringList({neuro->TextMatrix(1, 2), neuro->TextMatrix(1, 3), neuro->TextMatrix(1, 5),
                         neuro->TextMatrix(1, 6), neuro->TextMatrix(1, 7)}),
            QStringList({"EXAM K-1", "12/09/2026 08:00:00 AM", "REQ K-1", "A", "FILE K-1"}));
  ui::FlexGrid* pt = grid(chart, kPT);
  EXPECT_EQ(QStringList({pt->TextMatrix(2, 2), pt->TextMatrix(2, 3), pt->TextMatrix(2, 4), pt->TextMatrix(2, 5),
                         pt->TextMatrix(2, 6)}),
            QStringList({"REQ K-2", "EXAM K-2", "12/10/2026 08:00:00 AM", "Result of K-2", "Evaluation of K-2"}));
  // The readings' two dates, in the ward's format as every list shows them.
  for (const Department* d : {&kNuclear, &kPulmo}) {
    ui::FlexGrid* g = grid(chart, *d);
    EXPECT_EQ(QStringList({g->TextMatrix(3, 3), g->TextMatrix(3, 4)}),
              QStringList({"12/11/2026 08:00:00 AM", "12/11/2026 10:00:00 AM"}))
        << d->name;
  }
}

// A chosen row shows its details: the therapy's three texts in their
// frames; the nuclear and pulmonary transaction, dates, exam, doctor (last
// name " , " first name, middle name; empty names leave " ,  ") and
// interpretation; a neurology row enables View. A Refresh empties the
// details although the list keeps a current row.
TEST_F(DepartmentResults, AChosenRowShowsItsDetailsUntilTheNextRefresh) {
  addResult(kPT, "T-1", "2026-12-09 08:00:00", true);
  addResult(kPT, "T-2", "2026-12-10 08:00:00");
  frmFinal& pt = showDepartment(kPT);
  EXPECT_EQ(ResultPages::of(pt).fraPT[0]->title(), "Result");
  EXPECT_EQ(ResultPages::of(pt).fraPT[1]->title(), "Initial Evaluation");
  EXPECT_EQ(ResultPages::of(pt).fraPT[2]->title(), "Endorsement");
  clickRow(grid(pt, kPT), 2);
  EXPECT_EQ(ptBoxes(pt), QStringList({"Result of T-2", "Evaluation of T-2", "VALUE OF T-2"}));
  clickRow(grid(pt, kPT), 1);
  EXPECT_EQ(ptBoxes(pt), QStringList({"Result of T-1", "Evaluation of T-1", ""}));
  Get_PTResults(pt);
  EXPECT_EQ(ptBoxes(pt), QStringList({"", "", ""}));
  pt.Unload();

  for (const Department* d : {&kNuclear, &kPulmo}) {
    SCOPED_TRACE(d->name);
    addResult(*d, "R-1", "2026-12-09 08:00:00");
    addResult(*d, "R-2", "2026-12-10 08:00:00", true, "A", "A", "NO-SUCH-DOCTOR");
    frmFinal& chart = showDepartment(*d);
    ui::FlexGrid* g = grid(chart, *d);
    clickRow(g, 1);
    EXPECT_EQ(panel(chart, *d), QStringList({"R-1", "12/09/2026 08:00:00 AM", "12/09/2026 10:00:00 AM", "EXAM R-1",
                                             "AQUINO , RAMON DIAZ", "VALUE OF R-1"}));
    clickRow(g, 2);
    EXPECT_EQ(label(chart, d == &kNuclear ? "lblNuclearInfo" : "lblPulmoInfo", 9), " ,  ");
    EXPECT_EQ(panel(chart, *d).last(), "");
    clickButton(chart, d == &kNuclear ? "cmdNuclear_0" : "cmdPulmo_0");
    EXPECT_EQ(g->Row(), 1) << "the list still has a current row";
    EXPECT_EQ(panel(chart, *d), QStringList({"", "", "", "", "", ""}));
    chart.Unload();
    conn().execute(QStringLiteral("DELETE FROM STATION..%1").arg(d == &kNuclear ? "tbNuclearResult" : "tbPulmoResult"));
  }

  addResult(kNeuro, "N-1", "2026-12-09 08:00:00");
  frmFinal& neuro = showDepartment(kNeuro);
  EXPECT_FALSE(neuroView(neuro)->isEnabled());
  clickRow(grid(neuro, kNeuro), 1);
  EXPECT_TRUE(neuroView(neuro)->isEnabled());
  clickButton(neuro, "cmdNeuro_0");
  EXPECT_TRUE(neuroView(neuro)->isEnabled()) << "a load that finds results leaves View as it was";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The arrow keys choose the row they reach, as a click does.
TEST_F(DepartmentResults, ARowReachedByTheArrowKeysShowsItsDetails) {
  addResult(kPulmo, "K-1", "2026-12-09 08:00:00");
  addResult(kPulmo, "K-2", "2026-12-10 08:00:00");
  frmFinal& chart = showDepartment(kPulmo);
  ui::FlexGrid* g = grid(chart, kPulmo);
  makeActive(chart);
  g->setCurrentCell(1, 1);
  g->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(label(chart, "lblPulmoInfo", 5), "") << "no row chosen yet";
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(label(chart, "lblPulmoInfo", 5), "K-2");
  QTest::keyClick(g, Qt::Key_Up);
  EXPECT_EQ(label(chart, "lblPulmoInfo", 5), "K-1");
  Get_PulmoResults(chart);
  QTest::keyClick(g, Qt::Key_Space);
  EXPECT_EQ(label(chart, "lblPulmoInfo", 5), "K-1") << "the space bar chooses the current row";
}

// Column 9 keeps the form only where the station prints pulmonary results;
// View opens the blood gas of a row on form "A" alone, with the chart's
// own hospital number, whoever the patient list made current.
TEST_F(DepartmentResults, PulmonaryViewOpensTheBloodGasOfFormAOnly) {
  const struct {
    const char* number;
    const char* form;
    bool opens;
  } cases[] = {{"P-1", "A", true}, {"P-2", "a", false}, {"P-3", " A", false}, {"P-4", "", false}};
  for (const auto& c : cases) addResult(kPulmo, c.number, "2026-12-09 08:00:00", false, c.form);

  printPulmonaryResults(false);
  frmFinal& off = showDepartment(kPulmo);
  EXPECT_EQ(column(grid(off, kPulmo), 9), QStringList({"", "", "", ""})) << "not printed here";
  off.Unload();

  printPulmonaryResults(true);
  frmFinal& chart = showDepartment(kPulmo);
  child<QLineEdit>(chart, "txtPno")->setText(QString::fromLatin1(kHospNum) + "  ");
  gHospNum = QStringLiteral("26-0007");  // the patient list's last click
  ui::FlexGrid* g = grid(chart, kPulmo);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("form '") + c.form + "'");
    const int row = int(column(g, 1).indexOf(c.number)) + 1;
    ASSERT_GT(row, 0);
    EXPECT_EQ(g->TextMatrix(row, 9), c.form);
    clickRow(g, row);
    clickButton(chart, "cmdPulmo_2");
    ASSERT_EQ(viewers().size(), c.opens ? 1 : 0);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    if (!c.opens) continue;
    frmReportViewer& viewer = *viewers()[0];
    EXPECT_EQ(viewer.Caption(), "ABG RESULT");
    EXPECT_EQ(viewer.report()->fileName(), "ABGResult.Rpt");
    EXPECT_EQ(values(*viewer.report()), QStringList({"P-1", kHospNum, hospitaldb::demo::kAddress}));
    const QString text = viewer.report()->document(conn()).text();
    for (const char* shown : {"ARTERIAL BLOOD GAS RESULT", "P-1", "7.35", "VALUE OF P-1"})
      EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    viewer.Unload();
  }
}

// View of a neurology row: section "A" (trimmed) is the EEG by its file
// number; any other the EMG-NCV study, whose two subreports take the file
// number and the chart's hospital number.
TEST_F(DepartmentResults, NeurologyViewOpensTheEEGOrTheEMGNCVStudy) {
  addResult(kNeuro, "E-1", "2026-12-09 08:00:00", false, "A", " A ");
  addResult(kNeuro, "M-1", "2026-12-10 08:00:00", false, "A", "a");
  conn().execute("UPDATE STATION..tbNeuroResult SET Findings = 'Normal background.' WHERE FileNumber = 'FILE E-1'");
  conn().execute(
      "INSERT INTO STATION..tbNeuroNCVData (FileNumber, LineNo, HospNum, Nerve, Velocity) VALUES "
      "('FILE M-1', 1, ?, 'PERONEAL', '24'), ('FILE M-1', 2, '26-0099', 'OTHER PATIENTS NERVE', '1')",
      {kHospNum});
  conn().execute(
      "INSERT INTO STATION..tbNeuroEMGData (FileNumber, LineNo, HospNum, Muscle) VALUES "
      "('FILE M-1', 1, ?, 'TIBIALIS ANTERIOR')",
      {kHospNum});
  frmFinal& chart = showDepartment(kNeuro);
  child<QLineEdit>(chart, "txtPno")->setText(QStringLiteral(" ") + kHospNum + " ");
  ui::FlexGrid* g = grid(chart, kNeuro);
  g->setTextMatrix(1, 7, " FILE E-1 ");  // as a department may send it

  clickRow(g, 1);
  clickButton(chart, "cmdNeuro_1");
  ASSERT_EQ(viewers().size(), 1);
  EXPECT_EQ(viewers()[0]->Caption(), "Neurology Results Viewing");
  EXPECT_EQ(viewers()[0]->report()->fileName(), "EEGReport.Rpt");
  EXPECT_EQ(values(*viewers()[0]->report()), QStringList({"FILE E-1"}));
  EXPECT_TRUE(viewers()[0]->report()->document(conn()).text().contains("Normal background."));
  viewers()[0]->Unload();

  clickRow(g, 2);
  clickButton(chart, "cmdNeuro_1");
  ASSERT_EQ(viewers().size(), 1);
  reports::Report& report = *viewers()[0]->report();
  EXPECT_EQ(viewers()[0]->Caption(), "Neurology Results Viewing");
  EXPECT_EQ(report.fileName(), "EMG-NCVReport.Rpt");
  EXPECT_EQ(values(report), QStringList({"FILE M-1"}));
  for (const char* sub : {"NCVDataReport", "EMGDataReport"})
    EXPECT_EQ(values(report.subreport(sub)), QStringList({"FILE M-1", kHospNum})) << sub;
  const QString text = report.document(conn()).text();
  for (const char* shown : {"PERONEAL", "TIBIALIS ANTERIOR", "EXAM M-1"}) EXPECT_TRUE(text.contains(shown)) << shown;
  EXPECT_FALSE(text.contains("OTHER PATIENTS NERVE"));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Refresh and View show any failure in the common error box: a procedure
// that fails, a report file that is missing. A failed first view stays due.
TEST_F(DepartmentResults, FailuresOfRefreshAndViewAreShownInTheErrorBox) {
  QTemporaryDir noReports;
  printPulmonaryResults(true);
  addResult(kPulmo, "F-1", "2026-12-09 08:00:00");
  addResult(kNeuro, "F-1", "2026-12-09 08:00:00");
  addResult(kNuclear, "F-1", "2026-12-09 08:00:00");
  const struct {
    const char* what;
    const Department* d;
    const char* button;
    bool databaseFails;  // else the report file is missing
  } cases[] = {{"nuclear Refresh", &kNuclear, "cmdNuclear_0", true},
               {"pulmonary Refresh", &kPulmo, "cmdPulmo_0", true},
               {"neurology Refresh", &kNeuro, "cmdNeuro_0", true},
               {"pulmonary View", &kPulmo, "cmdPulmo_2", false},
               {"neurology View", &kNeuro, "cmdNeuro_1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmFinal& chart = showDepartment(*c.d);
    clickRow(grid(chart, *c.d), 1);
    ui::MessageBox::clearShown();
    if (c.databaseFails)
      conn().failStatement(1);
    else
      reports::setProgramFolder(noReports.path());
    clickButton(chart, c.button);
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    conn().failStatement(0);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    EXPECT_EQ(ui::MessageBox::last().title, "Notification");
    EXPECT_TRUE(viewers().isEmpty());
    if (c.databaseFails) {
      // The list is laid out afresh before the procedure runs; the results
      // arrive whole, so no half list is left.
      EXPECT_EQ(grid(chart, *c.d)->Cols(), int(c.d->headers.size()) + 1);
      clickButton(chart, c.button);
      EXPECT_EQ(column(grid(chart, *c.d), 1), QStringList({"F-1"})) << "the next Refresh lists them";
    } else {
      EXPECT_EQ(column(grid(chart, *c.d), 1), QStringList({"F-1"}));
    }
    ui::Forms::reset();
  }

  frmFinal& chart = openChart();
  child<QTabWidget>(chart, "tabSSTab2")->setTabEnabled(frmFinal::kNeuro, true);
  ui::MessageBox::clearShown();
  conn().failStatement(1);
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kNeuro);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(gReloadNeuro) << "still to be loaded";
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kXray);
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kNeuro);
  EXPECT_FALSE(gReloadNeuro);
  EXPECT_EQ(column(grid(chart, kNeuro), 1), QStringList({"F-1"}));
}

// Only the pulmonary sub-tab can be reached, and only where the station
// prints its results: then its View shows and the list takes the
// interpretation's place.
TEST_F(DepartmentResults, ThePulmonarySubTabIsReachedOnlyWhereItsResultsArePrinted) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "printed" : "not printed");
    printPulmonaryResults(on);
    frmFinal& chart = openChart();
    makeActive(chart);
    if (on) child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kPulmonary);
    EXPECT_EQ(child<QTabWidget>(chart, "tabSSTab2")->isTabEnabled(frmFinal::kPulmonary), on);
    for (const int tab : {frmFinal::kPT, frmFinal::kNuclear, frmFinal::kNeuro})
      EXPECT_FALSE(child<QTabWidget>(chart, "tabSSTab2")->isTabEnabled(tab)) << tab;
    EXPECT_EQ(ResultPages::of(chart).cmdPulmo[ResultPages::kView]->isHidden(), !on);
    EXPECT_EQ(ResultPages::of(chart).fraPulmo->isHidden(), on);
    EXPECT_EQ(ResultPages::of(chart).lblHead[11]->isHidden(), on);
    EXPECT_FALSE(child<QLabel>(chart, "lblPulmoInfo_5")->isHidden()) << "the details stay";
    if (on) {
      QCoreApplication::processEvents();
      EXPECT_GT(ResultPages::of(chart).mshflexPulmo->width(), child<QTabWidget>(chart, "tabSSTab2")->width() * 3 / 4)
          << "across the sub-tab";
      EXPECT_EQ(ResultPages::of(chart).lblHead[10]->x(), ResultPages::of(chart).mshflexPulmo->x());
      EXPECT_FALSE(gReloadPulmonary) << "loaded at its first view";
    }
    ui::Forms::reset();
  }
}

// The demo ward's NICU baby has results of all four departments.
TEST_F(DepartmentResults, TheDemoWardShowsEachDepartmentsResults) {
  using namespace hospitaldb::demo;
  Parameters().LoadParameters();  // the demo station prints pulmonary results
  frmFinal& chart = openChart(kDepartmentResultsHospNum, kDepartmentResultsPatient);
  for (const Department* d : kDepartments) {
    SCOPED_TRACE(d->name);
    d->loader(chart);
    EXPECT_EQ(grid(chart, *d)->Rows(), 4) << "three results";
  }
  EXPECT_TRUE(column(grid(chart, kPT), 7).contains("")) << "a session not endorsed yet";
  EXPECT_TRUE(column(grid(chart, kNuclear), 5).contains("")) << "a scan not read yet";
  EXPECT_EQ(column(grid(chart, kNeuro), 6), QStringList({"A", "B", "A"}));

  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kPulmonary);
  ui::FlexGrid* pulmo = grid(chart, kPulmo);
  const int abg = int(column(pulmo, 1).indexOf(kAbgResult)) + 1;
  ASSERT_GT(abg, 0);
  EXPECT_TRUE(column(pulmo, 9).contains("")) << "a result on no form";
  clickRow(pulmo, abg);
  clickButton(chart, "cmdPulmo_2");
  ASSERT_EQ(viewers().size(), 1);
  const QString gas = viewers()[0]->report()->document(conn()).text();
  for (const char* shown : {"AQUINO, BABY BOY REYES", "7.33", "Right radial artery", "Compensated respiratory"})
    EXPECT_TRUE(gas.contains(QLatin1String(shown))) << shown;
  viewers()[0]->Unload();

  ui::FlexGrid* neuro = grid(chart, kNeuro);
  const int emg = int(column(neuro, 7).indexOf(kEmgNcvFile)) + 1;
  ASSERT_GT(emg, 0);
  neuro->setCurrentCell(emg, 1);
  mshflexNeuro_Click(chart);
  cmdNeuro_Click(chart, 1);
  ASSERT_EQ(viewers().size(), 1);
  const QString study = viewers()[0]->report()->document(conn()).text();
  for (const char* shown : {"SURAL (SENSORY)", "GASTROCNEMIUS", "No neuropathy"})
    EXPECT_TRUE(study.contains(QLatin1String(shown))) << shown;
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

}  // namespace
