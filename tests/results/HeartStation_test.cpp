// The chart's heart-station results as a nurse uses them: what the list
// shows for an admission, what a row chosen by the mouse or the arrow keys
// shows beside it, Refresh, View by the result's form letter (each letter's
// report files, captions and values), a package's examinations, the client
// site YELD's renal artery report, and what a failure tells the nurse; and
// the two procedures behind them on either engine.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "core/modShared.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/frmReportViewer.h"
#include "results/ResultHooks.h"
#include "results/ResultsTest.h"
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
constexpr const char* kAttending = "D010";     // AQUINO, RAMON DIAZ
constexpr const char* kCardiologist = "D030";  // VILLANUEVA, CARLO MENDEZ

// One report a View or a package print showed: its viewer's caption, its
// file, the values it was given and the text it prints.
struct Shown {
  QString caption;
  QString file;
  QStringList values;
  QString text;
};

class HeartStation : public ResultsChart {
 protected:
  // A result of the test patient, resulted unless resultDate is null; the
  // findings and one measurement name the request, so that a report shows
  // which result it printed.
  void addResult(const QString& number, const db::Value& form, const QString& transDate,
                 const db::Value& package = db::Value(), const db::Value& resultDate = QStringLiteral("2026-12-12"),
                 const db::Value& cardiologist = kCardiologist, const char* idNum = kIdNum) {
    conn().execute(
        "INSERT INTO STATION..tbHSResult (RequestNum, IdNum, HospNum, ExamName, FormType, "
        "PackageRequestNum, TransDate, ResultDate, DoctorID, CardiologistID, Findings, Impression) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {number, idNum, kHospNum, QStringLiteral("EXAM ") + number, form, package, transDate, resultDate, kAttending,
         cardiologist, QStringLiteral("Findings of ") + number, QStringLiteral("Impression of ") + number});
    conn().execute(
        "INSERT INTO STATION..tbHSMeasurement (RequestNum, LineNo, Site, Measurement, Reading, Unit, "
        "NormalValue) VALUES (?, 1, 'SITE', 'Measured', ?, 'cm/s', '')",
        {number, QStringLiteral("Reading of ") + number});
  }

  // The chart on the heart-station sub-tab, its list loaded by that first
  // view.
  frmFinal& showHeartStation(const char* idNum = kIdNum, const char* hospNum = kHospNum) {
    gReloadHeartStation = true;
    frmFinal& chart = open(hospNum, idNum, frmFinal::kResults);
    child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kHeartStation);
    return chart;
  }

  static ui::FlexGrid* grid(frmFinal& chart) { return child<ui::FlexGrid>(chart, "mshflexHeart"); }
  static QPushButton* view(frmFinal& chart) { return child<QPushButton>(chart, "cmdExitResultE_2"); }
  static QString label(frmFinal& chart, int index) {
    return child<QLabel>(chart, ("lblHEart_" + QString::number(index)).toLatin1())->text();
  }
  // The value labels 6 to 11.
  static QStringList details(frmFinal& chart) {
    QStringList texts;
    for (int i = 6; i <= 11; ++i) texts << label(chart, i);
    return texts;
  }
  static int rowOf(ui::FlexGrid* g, const QString& number) { return int(column(g, 1).indexOf(number)) + 1; }

  // Clicks the row of the request, then View; answers the reports shown,
  // in the order shown, and closes their viewers.
  QList<Shown> viewRow(frmFinal& chart, const QString& number) {
    const int row = rowOf(grid(chart), number);
    EXPECT_GT(row, 0) << number.toStdString() << " is not listed";
    clickRow(grid(chart), row);
    return viewShown([&] { clickButton(chart, "cmdExitResultE_2"); });
  }
  template <class Action>
  QList<Shown> viewShown(Action action) {
    const QList<frmReportViewer*> before = viewers();
    action();
    QList<Shown> shown;
    for (frmReportViewer* v : viewers()) {
      if (before.contains(v)) continue;
      const reports::Report& report = *v->report();
      QStringList values;
      for (int i = 0; i < report.parameterFieldCount() && report.hasValue(i); ++i) values << report.valueText(i);
      shown.append({v->Caption(), report.fileName(), values, v->report()->document(conn()).text()});
      v->Unload();
    }
    return shown;
  }
};

// Every form letter's reports, in order, with their captions and values;
// each report prints the result it was given: the first page of a pair its
// measurements, the second its findings, a single report both. Any other
// text shows nothing; View is disabled after each.
TEST_F(HeartStation, EachFormLetterShowsItsReportsWithTheirCaptionsAndValues) {
  struct Report {
    const char* file;
    const char* caption;
    bool measurements;
    bool findings;
  };
  struct Case {
    const char* letter;
    QList<Report> reports;
  };
  const Report carotid = {"Carotid.rpt", "Carotid Examination", true, false};
  const Report carotid2 = {"Carotid2.rpt", "Carotid Examination", false, true};
  const Report transcranial = {"Transcranial.rpt", "Transcranial Ultrasonography", true, true};
  const Case cases[] = {
      {"A", {{"Exam_2DEcho_Adult.rpt", "Echocardiographic Report", true, true}}},
      {"B", {{"AbdominalAorta2.rpt", "Abdominal Aorta Examination", true, true}}},
      {"C", {carotid, carotid2}},
      {"D",
       {{"ArterialLower.rpt", "Arterial Lower Evaluation", true, false},
        {"ArterialLower2.rpt", "Arterial Duplex Scan", false, true}}},
      {"E",
       {{"ArterialUpper.rpt", "Arterial Evaluation", true, false},
        {"ArterialUpper2.rpt", "Arterial Duplex Scan", false, true}}},
      {"F", {carotid, carotid2}},
      {"G", {{"RenalArtery.rpt", "Renal Artery Duplex Scan", true, true}}},
      {"H", {transcranial}},
      {"I", {{"ResultECG.rpt", "ECG Examination", true, true}}},
      {"J", {{"Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory", true, true}}},
      {"K", {{"VenousUpper.rpt", "Venous Upper Examination", true, true}}},
      {"L", {{"VenousLower.rpt", "VenousLower", true, true}}},
      {"M", {transcranial}},
      {"N", {}},
      {"a", {}},
      {"A ", {}},
      {" A", {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    addResult(QStringLiteral("H-%1").arg(n), QString::fromLatin1(c.letter),
              QStringLiteral("2026-12-10 08:%1:00").arg(n, 2, 10, QLatin1Char('0')));
  }
  frmFinal& chart = showHeartStation();
  n = 0;
  for (const Case& c : cases) {
    const QString number = QStringLiteral("H-%1").arg(++n);
    SCOPED_TRACE(std::string("form \"") + c.letter + "\"");
    const QList<Shown> shown = viewRow(chart, number);
    ASSERT_EQ(shown.size(), c.reports.size());
    for (int i = 0; i < shown.size(); ++i) {
      const Report& expected = c.reports[i];
      SCOPED_TRACE(expected.file);
      EXPECT_EQ(shown[i].file, QLatin1String(expected.file));
      EXPECT_EQ(shown[i].caption, QLatin1String(expected.caption));
      const QString letter = QString::fromLatin1(c.letter);
      if (letter == "A")
        EXPECT_EQ(shown[i].values.size(), 15);
      else if (letter == "J")
        EXPECT_EQ(shown[i].values, QStringList({number, child<QLineEdit>(chart, "txtPatient")->text(),
                                                "AQUINO, RAMON DIAZ", "VILLANUEVA, CARLO MENDEZ"}));
      else
        EXPECT_EQ(shown[i].values, QStringList({number}));
      EXPECT_TRUE(shown[i].text.contains(number));
      EXPECT_EQ(shown[i].text.contains("Reading of " + number), expected.measurements);
      EXPECT_EQ(shown[i].text.contains("Findings of " + number), expected.findings);
    }
    EXPECT_FALSE(view(chart)->isEnabled());
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "no message, not even for a letter not in the table";
}

// "A" gives the same report fifteen values from View and eleven from the
// package print, in their own orders; either way the report prints the
// result it was given.
TEST_F(HeartStation, TheEchocardiogramGetsFifteenValuesFromViewAndElevenAsAPackageExamination) {
  addResult("E-1", "A", "2026-12-10 08:00:00");
  addResult("P-1", "", "2026-12-10 09:00:00");
  addResult("E-2", "A ", "2026-12-10 09:00:00", "P-1");
  frmFinal& chart = showHeartStation();
  const QString patient = child<QLineEdit>(chart, "txtPatient")->text();
  const QString address = chart.Patient().address;
  const QString age = child<QLineEdit>(chart, "txtAge")->text();
  const QString sex = child<QLineEdit>(chart, "txtSex")->text();
  const QString room = child<QLineEdit>(chart, "txtRoom")->text();
  ASSERT_FALSE(patient.isEmpty());
  ASSERT_FALSE(address.isEmpty());
  ASSERT_FALSE(room.isEmpty());
  const QString attending = "AQUINO, RAMON DIAZ";
  const QString cardiologist = "VILLANUEVA, CARLO MENDEZ";

  QList<Shown> shown = viewRow(chart, "E-1");
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].values, QStringList({hospitaldb::demo::kAddress, "E-1", patient, address, age, sex, attending, "",
                                          "", "", "", room, "", "", "E-1"}));
  EXPECT_TRUE(shown[0].text.contains("Findings of E-1"));

  shown = viewRow(chart, "P-1");
  ASSERT_EQ(shown.size(), 1) << "the member written on \"A \" is shown as \"A\"";
  EXPECT_EQ(shown[0].file, "Exam_2DEcho_Adult.rpt");
  EXPECT_EQ(shown[0].values,
            QStringList({"E-2", patient, address, age, sex, room, attending, "", "", cardiologist, "E-2"}));
  EXPECT_TRUE(shown[0].text.contains("Findings of E-2"));
  EXPECT_FALSE(view(chart)->isEnabled());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// "G" at YELD: View shows YELD's own renal artery report, the package
// print the usual one; elsewhere View shows the usual one too.
TEST_F(HeartStation, YeldViewsItsOwnRenalArteryReportButNotAPackagesExamination) {
  addResult("G-1", "G", "2026-12-10 08:00:00");
  addResult("P-1", "", "2026-12-10 09:00:00");
  addResult("G-2", "G", "2026-12-10 09:00:00", "P-1");
  frmFinal& chart = showHeartStation();
  struct Case {
    const char* site;
    const char* number;
    const char* file;
  } cases[] = {{"YELD", "G-1", "RenalArtery1.rpt"},
               {"YELD", "P-1", "RenalArtery.rpt"},
               {"DUJ", "G-1", "RenalArtery.rpt"},
               {"DUJ", "P-1", "RenalArtery.rpt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + " " + c.number);
    gClientName = QLatin1String(c.site);
    const QList<Shown> shown = viewRow(chart, QLatin1String(c.number));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].file, QLatin1String(c.file));
    EXPECT_EQ(shown[0].caption, "Renal Artery Duplex Scan");
    EXPECT_TRUE(shown[0].text.contains("Findings of " + QString::fromLatin1(c.number).replace("P-1", "G-2")));
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// A package's examinations each by its own letter, in the order of their
// requests: an empty or unlisted letter shows nothing for that one; a
// package without examinations shows nothing and says nothing.
TEST_F(HeartStation, APackageShowsItsExaminationsOneByOne) {
  addResult("P-1", "", "2026-12-10 08:00:00");
  addResult("M-3", "C", "2026-12-10 08:00:00", "P-1");
  addResult("M-1", "B", "2026-12-10 08:00:00", "P-1");
  addResult("M-2", "", "2026-12-10 08:00:00", "P-1");
  addResult("M-4", "Z", "2026-12-10 08:00:00", "P-1");
  addResult("M-5", "I", "2026-12-10 08:00:00", "P-1", db::Value());  // not resulted yet
  addResult("P-2", "", "2026-12-10 09:00:00");
  frmFinal& chart = showHeartStation();
  EXPECT_EQ(column(grid(chart), 1), QStringList({"P-1", "P-2"})) << "the examinations are the package's";

  QList<Shown> shown = viewRow(chart, "P-1");
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0].file, "AbdominalAorta2.rpt");
  EXPECT_EQ(shown[0].values, QStringList({"M-1"}));
  EXPECT_EQ(shown[1].file, "Carotid.rpt");
  EXPECT_EQ(shown[2].file, "Carotid2.rpt");
  EXPECT_EQ(shown[2].values, QStringList({"M-3"}));

  shown = viewRow(chart, "P-2");
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_FALSE(view(chart)->isEnabled());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(HeartStation, AnAdmissionWithoutResultsShowsOneBlankRowInADisabledList) {
  frmFinal& chart = showHeartStation();
  ui::FlexGrid* g = grid(chart);
  ASSERT_EQ(g->Rows(), 2);
  ASSERT_EQ(g->Cols(), 9) << "the closing separator adds a ninth column";
  EXPECT_EQ(g->TextMatrix(0, 1), "Trans. No");
  EXPECT_EQ(g->TextMatrix(0, 2), "Exam. Name");
  EXPECT_EQ(g->TextMatrix(0, 5), "FORM");
  EXPECT_EQ(g->TextMatrix(0, 7), "CARDIOLOGIST");
  EXPECT_EQ(g->TextMatrix(0, 8), "");
  const int addends[] = {1000, 3000, 2000, 2000, 1000, 4000, 4000};
  // Widths are kept in whole pixels.
  for (int c = 1; c <= 7; ++c)
    EXPECT_NEAR(g->ColWidth(c), g->ColWidth(0) + addends[c - 1], ui::kTwipsPerPixel) << "column " << c;
  EXPECT_EQ(column(g, 1), QStringList({""}));
  EXPECT_FALSE(g->isEnabled());
  EXPECT_EQ(details(chart), QStringList({"", "", "", "", "", ""}));
  const QStringList captions = {"Request No.", "Exam Date",        "Result Date",
                                "Exam Name",   "Attending Doctor", "Cardiologist"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(label(chart, i), captions[i]);
  EXPECT_FALSE(view(chart)->isEnabled());
  EXPECT_TRUE(child<QPushButton>(chart, "cmdExitResultE_1")->isEnabled());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The resulted examinations in the order of their requests, values kept as
// stored (blanks included, a missing doctor empty) but the dates, shown in
// the ward's format; the ninth column stays
// empty. A row chosen by the mouse or the arrow keys fills the details and
// enables View.
TEST_F(HeartStation, ListsTheResultsInOrderAndAChosenRowShowsItsDetails) {
  addResult("R-3", "A ", "2026-12-11 08:00:00", db::Value(), "2026-12-11 10:00:00", db::Value());
  addResult("R-1", "C", "2026-12-09 08:00:00", db::Value(), "2026-12-09 09:30:00");
  addResult("R-2", "", "2026-12-10 08:00:00");
  addResult("R-4", "I", "2026-12-12 08:00:00", db::Value(), db::Value());  // not resulted
  addResult("R-5", "I", "2026-12-12 08:00:00", db::Value(), "");           // not resulted
  addResult("R-6", "B", "2026-12-10 08:00:00", "R-2");                     // in the package R-2
  addResult("R-7", "B", "2026-12-10 08:00:00", db::Value(), "2026-12-10", kCardiologist, "2612001");
  frmFinal& chart = showHeartStation();
  ui::FlexGrid* g = grid(chart);
  EXPECT_TRUE(g->isEnabled());
  EXPECT_EQ(column(g, 1), QStringList({"R-1", "R-2", "R-3"}));
  // Dates in the ward's format, as every list shows them.
  EXPECT_EQ(column(g, 3), QStringList({"12/09/2026 08:00:00 AM", "12/10/2026 08:00:00 AM", "12/11/2026 08:00:00 AM"}));
  EXPECT_EQ(column(g, 5), QStringList({"C", "", "A "}));
  EXPECT_EQ(column(g, 7), QStringList({"VILLANUEVA, CARLO MENDEZ", "VILLANUEVA, CARLO MENDEZ", ""}));
  EXPECT_EQ(column(g, 8), QStringList({"", "", ""}));
  EXPECT_FALSE(view(chart)->isEnabled()) << "a load leaves View as it was";

  clickRow(g, 1);
  EXPECT_EQ(details(chart), QStringList({"R-1", "12/09/2026 08:00:00 AM", "12/09/2026 09:30:00 AM", "EXAM R-1",
                                         "AQUINO, RAMON DIAZ", "VILLANUEVA, CARLO MENDEZ"}));
  EXPECT_TRUE(view(chart)->isEnabled());
  makeActive(chart);
  g->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QTest::keyClick(g, Qt::Key_Down);
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(details(chart), QStringList({"R-3", "12/11/2026 08:00:00 AM", "12/11/2026 10:00:00 AM", "EXAM R-3",
                                         "AQUINO, RAMON DIAZ", ""}));
  // A double click on a row stages nothing and shows nothing.
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
  EXPECT_TRUE(viewers().isEmpty());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Refresh empties the details and disables View; the sub-tab's own load
// empties the details but leaves View as it was.
TEST_F(HeartStation, RefreshDisablesViewButTheSubTabsLoadLeavesIt) {
  addResult("R-1", "C", "2026-12-09 08:00:00");
  frmFinal& chart = showHeartStation();
  clickRow(grid(chart), 1);
  ASSERT_TRUE(view(chart)->isEnabled());
  conn().execute(
      "INSERT INTO STATION..tbHSResult (RequestNum, IdNum, HospNum, FormType, TransDate, ResultDate) "
      "VALUES ('R-2', ?, ?, 'B', '2026-12-10', '2026-12-10')",
      {kIdNum, kHospNum});
  clickButton(chart, "cmdExitResultE_1");
  EXPECT_EQ(column(grid(chart), 1), QStringList({"R-1", "R-2"}));
  EXPECT_EQ(details(chart), QStringList({"", "", "", "", "", ""}));
  EXPECT_FALSE(view(chart)->isEnabled());

  clickRow(grid(chart), 2);
  gReloadHeartStation = true;
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kXray);
  child<QTabWidget>(chart, "tabSSTab2")->setCurrentIndex(frmFinal::kHeartStation);
  EXPECT_FALSE(gReloadHeartStation);
  EXPECT_EQ(details(chart), QStringList({"", "", "", "", "", ""}));
  EXPECT_TRUE(view(chart)->isEnabled());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// A report file that cannot be opened: the error box, and View stays
// enabled to try again. In a package, the examinations shown stay open,
// the rest are skipped, and View is disabled as after a package shown whole.
TEST_F(HeartStation, AReportThatCannotBeOpenedIsReported) {
  addResult("C-1", "C", "2026-12-09 08:00:00");
  addResult("P-1", "", "2026-12-10 08:00:00");
  addResult("M-1", "B", "2026-12-10 08:00:00", "P-1");
  addResult("M-2", "C", "2026-12-10 08:00:00", "P-1");
  addResult("M-3", "B", "2026-12-10 08:00:00", "P-1");
  // A program folder whose reports folder holds the abdominal aorta's alone.
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("Reports"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(NURSERY_SOURCE_DIR "/reports/AbdominalAorta2.rpt"),
                          folder.path() + "/Reports/AbdominalAorta2.rpt"));
  frmFinal& chart = showHeartStation();
  reports::setProgramFolder(folder.path());

  QList<Shown> shown = viewRow(chart, "C-1");
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(notified());
  EXPECT_TRUE(view(chart)->isEnabled()) << "a failed View can be tried again";

  ui::MessageBox::clearShown();
  shown = viewRow(chart, "P-1");
  ASSERT_EQ(shown.size(), 1) << "the first examination shown, the third skipped";
  EXPECT_EQ(shown[0].values, QStringList({"M-1"}));
  EXPECT_TRUE(notified());
  EXPECT_FALSE(view(chart)->isEnabled());
}

// A failing procedure: Refresh reports it and leaves View as it was; the
// package print reports it and View is disabled.
TEST_F(HeartStation, AFailingProcedureIsReported) {
  addResult("P-1", "", "2026-12-10 08:00:00");
  addResult("M-1", "B", "2026-12-10 08:00:00", "P-1");
  frmFinal& chart = showHeartStation();
  clickRow(grid(chart), 1);
  conn().failStatement(1);
  clickButton(chart, "cmdExitResultE_1");
  EXPECT_TRUE(notified());
  EXPECT_TRUE(view(chart)->isEnabled());

  ui::MessageBox::clearShown();
  conn().failStatement(1);
  const QList<Shown> shown = viewShown([&] { clickButton(chart, "cmdExitResultE_2"); });
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(notified());
  EXPECT_FALSE(view(chart)->isEnabled());

  // A failed first load is reported and loads again at the next view.
  chart.Unload();
  ui::MessageBox::clearShown();
  gReloadHeartStation = true;
  frmFinal& again = open(kHospNum, kIdNum, frmFinal::kResults);
  conn().failStatement(1);
  child<QTabWidget>(again, "tabSSTab2")->setCurrentIndex(frmFinal::kHeartStation);
  EXPECT_TRUE(notified());
  EXPECT_TRUE(gReloadHeartStation);
  child<QTabWidget>(again, "tabSSTab2")->setCurrentIndex(frmFinal::kXray);
  child<QTabWidget>(again, "tabSSTab2")->setCurrentIndex(frmFinal::kHeartStation);
  EXPECT_FALSE(gReloadHeartStation);
  EXPECT_EQ(column(grid(again), 1), QStringList({"P-1"}));
}

// Both procedures on the engine the test runs on: their fields by name,
// the admission and request numbers bound (an apostrophe is a character,
// trailing blanks do not count).
TEST_F(HeartStation, TheProceduresAnswerByTheBoundNumbers) {
  addResult("R-1", "C", "2026-12-09 08:00:00");
  addResult("P-1", "", "2026-12-10 08:00:00");
  addResult("M-2", "A ", "2026-12-10 08:00:00", "P-1");
  addResult("M-1", "G", "2026-12-10 08:00:00", "P-1");
  addResult("O'1", "B", "2026-12-10 08:00:00", db::Value(), "2026-12-10", kCardiologist, "2612001");
  addResult("M-9", "B", "2026-12-10 08:00:00", "P-1", "2026-12-10", kCardiologist, "2612001");

  db::Recordset list = conn().call("STATION..Nurse_GetHrt", {QStringLiteral("2612004 ")});
  ASSERT_EQ(list.FieldCount(), 7);
  const QStringList names = {"Request No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE",
                             "Form",        "ATTN. DOCTOR",     "CARDIOLOGIST"};
  for (int f = 0; f < 7; ++f) EXPECT_EQ(list.FieldName(f), names[f]);
  ASSERT_EQ(list.RecordCount(), 2);
  EXPECT_EQ(list.at(0, 0).toString(), "R-1");
  EXPECT_EQ(list.at(1, 4).toString(), "");
  EXPECT_TRUE(conn().call("STATION..Nurse_GetHrt", {QStringLiteral("2612004' OR '1'='1")}).empty());
  EXPECT_EQ(conn().call("STATION..Nurse_GetHrt", {QStringLiteral("2612001")}).RecordCount(), 1);

  db::Recordset members = conn().call("STATION..sp_Nurse_HS_Result_PackageExams", {kIdNum, QStringLiteral("P-1 ")});
  ASSERT_EQ(members.RecordCount(), 2) << "the admission's own package alone";
  EXPECT_EQ(members.at(0, members.fieldIndex("RequestNum")).toString(), "M-1");
  EXPECT_EQ(members.at(0, members.fieldIndex("FormType")).toString(), "G");
  EXPECT_EQ(members.at(1, members.fieldIndex("FormType")).toString(), "A ") << "as stored";
  EXPECT_TRUE(
      conn().call("STATION..sp_Nurse_HS_Result_PackageExams", {kIdNum, QStringLiteral("P-1' OR '1'='1")}).empty());
  EXPECT_TRUE(
      conn().call("STATION..sp_Nurse_HS_Result_PackageExams", {QStringLiteral("O'1"), QStringLiteral("")}).empty());
}

// The demo's baby in the NICU shows every letter, the letter no report
// shows, and the package with its two examinations.
TEST_F(HeartStation, TheDemoWardShowsEveryForm) {
  using namespace hospitaldb::demo;
  frmFinal& chart = showHeartStation(kHeartStationPatient, kHeartStationHospNum);
  ui::FlexGrid* g = grid(chart);
  QStringList forms = column(g, 5);
  ASSERT_EQ(forms.size(), kHeartFormResults + 2);
  EXPECT_EQ(forms.mid(0, kHeartFormResults).join(""), "ABCDEFGHIJKLM");
  EXPECT_EQ(column(g, 1).indexOf(kFirstHeartResult), 0);
  EXPECT_EQ(forms[rowOf(g, kUnlistedFormHeartResult) - 1], "N");
  EXPECT_EQ(forms[rowOf(g, kHeartPackage) - 1], "");

  QList<Shown> shown = viewRow(chart, kFirstHeartResult);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].text.contains("Ejection fraction"));
  shown = viewRow(chart, kHeartPackage);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].file, "Exam_2DEcho_Adult.rpt");
  EXPECT_EQ(shown[0].values.first(), kHeartPackageEcho);
  EXPECT_EQ(shown[1].file, "RenalArtery.rpt");
  EXPECT_EQ(shown[1].values, QStringList({kHeartPackageRenal}));
  EXPECT_TRUE(viewRow(chart, kUnlistedFormHeartResult).isEmpty());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

}  // namespace
