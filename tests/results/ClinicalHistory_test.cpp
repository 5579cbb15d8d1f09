// The chart's clinical-history tab as a nurse uses it: the personal
// information of an admission's patient and of a visit's, the list of the
// patient's confinements, Refresh, the print of the clicked confinement's
// clinical summary and "View Clinical Summary" on the profile tab, and an
// error in any of them shown in the common error box.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/frmReportViewer.h"
#include "results/ClinicalTest.h"
#include "results/ResultPages.h"
#include "support/UiTest.h"
#include "ui/MessageBox.h"

namespace {

using hospitaldb::demo::kClinicalHistoryHospNum;
using hospitaldb::demo::kClinicalHistoryPatient;
using hospitaldb::demo::kEarlierConfinement;
using hospitaldb::demo::kOutPatientVisit;

const int kValueLabels[] = {9, 12, 13, 14, 15, 16, 17, 18};

QStringList panel(frmFinal& chart) {
  QStringList values;
  for (int i : kValueLabels)
    values << child<QLabel>(chart, QStringLiteral("lblClinHEad_%1").arg(i).toLatin1().constData())->text();
  return values;
}

class ClinicalHistory : public ClinicalChart {};

// The panel of an admission's patient, and of a visit's: "B" makes the
// number a visit's, read from the component's out-patient visit, which is
// brought to the chart's when another window moved it; "b" is an
// admission's, read from the component's admission, and leaves the visit
// where it was. The address is trimmed, the other values are shown as kept.
TEST_F(ClinicalHistory, PersonalInformationOfAnAdmissionOrAVisit) {
  conn().execute(
      "UPDATE PATIENT_DATA..tbMaster SET BirthPlace = ' HOME ', Address = '  9 Kalaw St., Manila  ' "
      "WHERE HospNum = '26-0008'");
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbOutPatient (IdNum, HospNum, AdmissionDate) VALUES "
      "('2612019B', '26-0005', '2026-12-11 10:00:00')");
  const QStringList senior = {"40 Dao St., San Juan", "BATANGAS",       "FILIPINO",
                              "ROMAN CATHOLIC",       "WIDOWED",        "GONZALES, ERNESTO (DECEASED)",
                              "PADILLA, JOSE",        "PADILLA, CARMEN"};
  const QStringList homeBirth = {"9 Kalaw St., Manila", " HOME ",         "FILIPINO", "ROMAN CATHOLIC", "SINGLE", "",
                                 "CRUZ, JUNIOR",        "CRUZ, LEA MATEO"};
  const struct {
    const char* hospNum;
    const char* idNum;
    QStringList shown;
    const char* visitAfter;  // the component's out-patient visit after the load
  } cases[] = {{kClinicalHistoryHospNum, kClinicalHistoryPatient, senior, "2612019B"},
               {"26-0008", kOutPatientVisit, homeBirth, kOutPatientVisit},
               {"26-0008", "2612009b", homeBirth, "2612019B"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    // Another window left the component's visit on another patient's.
    ASSERT_TRUE(gPatientSearch->PatientClass().clsOutPatient.OpenOutPatient("2612019B", "26-0005"));
    frmFinal& chart = openHistory(c.hospNum, c.idNum);
    EXPECT_EQ(panel(chart), c.shown);
    EXPECT_EQ(gPatientSearch->PatientClass().clsOutPatient.IDNumber(), c.visitAfter);
    chart.Unload();
  }
}

// The patient's confinements, the newest first, up to the chart's own;
// "&View" on, Print off until a row is clicked.
TEST_F(ClinicalHistory, ListsThePatientsConfinements) {
  frmFinal& chart = openHistory();
  ui::FlexGrid& grid = list(chart);
  EXPECT_EQ(grid.Cols(), 5);
  EXPECT_EQ(QStringList({grid.TextMatrix(0, 1), grid.TextMatrix(0, 2), grid.TextMatrix(0, 3), grid.TextMatrix(0, 4)}),
            QStringList({"Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room No."}));
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(row(chart, 1), QStringList({kClinicalHistoryPatient, "12/09/2026 11:00:00 AM", "", "MW-401"}));
  EXPECT_EQ(row(chart, 2),
            QStringList({kEarlierConfinement, "06/03/2026 08:20:00 AM", "06/09/2026 02:00:00 PM", "MW-401"}));
  EXPECT_TRUE(grid.isEnabled());
  EXPECT_TRUE(child<QPushButton>(chart, "cmdClinical_0")->isEnabled());
  EXPECT_FALSE(print(chart).isEnabled());
  EXPECT_EQ(child<QProgressBar>(chart, "ProgressBarMeter")->value(), 100);

  // The earlier confinement's chart does not list the later one.
  chart.Unload();
  frmFinal& earlier = openHistory(kClinicalHistoryHospNum, kEarlierConfinement);
  EXPECT_EQ(list(earlier).Rows(), 2);
  EXPECT_EQ(list(earlier).TextMatrix(1, 1), kEarlierConfinement);
}

// A patient without confinements on record: one blank row, the list and
// "&View" off, Print still off.
TEST_F(ClinicalHistory, NoConfinementLeavesOneBlankRow) {
  frmFinal& chart = openHistory();
  clickRow(chart, 1);
  conn().execute("DELETE FROM PATIENT_DATA..tbPatient WHERE HospNum = ?", {kClinicalHistoryHospNum});
  clickButton(chart, "cmdClinicalOption_0");
  EXPECT_EQ(list(chart).Rows(), 2);
  EXPECT_EQ(row(chart, 1), QStringList({"", "", "", ""}));
  EXPECT_EQ(list(chart).TextMatrix(0, 1), "Admision No.");
  EXPECT_FALSE(list(chart).isEnabled());
  EXPECT_FALSE(child<QPushButton>(chart, "cmdClinical_0")->isEnabled());
  EXPECT_FALSE(print(chart).isEnabled());
}

// Print opens the summary of the row clicked last, the admission number
// and the hospital's address, in a viewer of its own; then it waits for
// another click. Refresh empties the summary box and turns Print off.
TEST_F(ClinicalHistory, PrintsTheClickedConfinement) {
  frmFinal& chart = openHistory();
  clickRow(chart, 1);
  EXPECT_TRUE(print(chart).isEnabled());
  clickRow(chart, 2);
  EXPECT_EQ(ResultPages::of(chart).ClinicalIdNum, kEarlierConfinement);
  clickButton(chart, "cmdClinicalOption_1");
  ASSERT_EQ(viewers().size(), 1);
  frmReportViewer& viewer = *viewers()[0];
  EXPECT_EQ(viewer.Caption(), "Clinical Summary");
  EXPECT_EQ(viewer.report()->fileName().toLower(), "clinical_summary.rpt");
  EXPECT_EQ(values(*viewer.report()), QStringList({kEarlierConfinement, hospitaldb::demo::kAddress}));
  const QString text = viewer.report()->document(conn()).text();
  for (const char* shown :
       {"CLINICAL SUMMARY", hospitaldb::demo::kCompany, hospitaldb::demo::kAddress, "GONZALES, LOURDES PADILLA",
        "HYPERTENSIVE URGENCY, IMPROVED", "NAVARRO, PAOLO DIAZ", "AMLODIPINE 10MG TABLET", "10 mg once a day",
        "CREATININE", "Mild cardiomegaly", "KIDNEYS, URETERS AND BLADDER", "CT SCAN, HEAD (PLAIN)"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
  for (const char* other : {"CEFTRIAXONE", "Right lower lobe", "WHITE BLOOD CELLS"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(other))) << other << " is the current confinement's";
  EXPECT_FALSE(print(chart).isEnabled());

  clickRow(chart, 1);
  clickButton(chart, "cmdClinical_0");
  ASSERT_FALSE(ResultPages::of(chart).rtbClinical->toPlainText().isEmpty());
  clickButton(chart, "cmdClinicalOption_0");
  EXPECT_TRUE(ResultPages::of(chart).rtbClinical->toPlainText().isEmpty());
  EXPECT_FALSE(print(chart).isEnabled());
  EXPECT_EQ(ResultPages::of(chart).ClinicalIdNum, kClinicalHistoryPatient) << "kept, though Print waits for a click";

  // By keyboard: the row the arrow keys reach is chosen as a click chooses it.
  list(chart).setCurrentCell(1, 1);
  list(chart).setFocus();
  ASSERT_TRUE(list(chart).hasFocus());
  QTest::keyClick(&list(chart), Qt::Key_Down);
  EXPECT_EQ(ResultPages::of(chart).ClinicalIdNum, kEarlierConfinement);
  EXPECT_TRUE(print(chart).isEnabled());
}

// "View Clinical Summary" on the profile tab prints the chart's own
// admission's or visit's.
TEST_F(ClinicalHistory, ViewClinicalSummaryPrintsTheChartsAdmission) {
  const struct {
    const char* hospNum;
    const char* idNum;
    const char* shown;
  } cases[] = {{kClinicalHistoryHospNum, kClinicalHistoryPatient, "CEFTRIAXONE 1G VIAL"},
               {"26-0008", kOutPatientVisit, "ER/OPD"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    frmFinal& chart = open(c.hospNum, c.idNum, frmFinal::kProfile);
    child<QLineEdit>(chart, "txtId")->setText(child<QLineEdit>(chart, "txtId")->text() + "  ");
    clickButton(chart, "cmdViewSummary");
    ASSERT_EQ(viewers().size(), 1);
    EXPECT_EQ(values(*viewers()[0]->report()), QStringList({c.idNum, hospitaldb::demo::kAddress}));
    EXPECT_TRUE(viewers()[0]->report()->document(conn()).text().contains(c.shown));
    ui::Forms::reset();
  }
}

// Each handler shows its failure in the common error box; Print keeps the
// state it had.
TEST_F(ClinicalHistory, EveryButtonReportsItsError) {
  QTemporaryDir noReports;
  const struct {
    const char* what;
    const char* button;
    bool databaseFails;  // else the report file is missing
  } cases[] = {{"Refresh", "cmdClinicalOption_0", true},
               {"Print", "cmdClinicalOption_1", false},
               {"View", "cmdClinical_0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmFinal& chart = openHistory();
    clickRow(chart, 2);
    ui::MessageBox::clearShown();
    if (c.databaseFails)
      conn().failStatement(1);
    else
      reports::setProgramFolder(noReports.path());
    clickButton(chart, c.button);
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    conn().failStatement(0);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(notified("")) << "the common error box";
    EXPECT_TRUE(print(chart).isEnabled());
    ui::Forms::reset();
  }

  frmFinal& chart = open(kClinicalHistoryHospNum, kClinicalHistoryPatient, frmFinal::kProfile);
  ui::MessageBox::clearShown();
  reports::setProgramFolder(noReports.path());
  clickButton(chart, "cmdViewSummary");
  reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  EXPECT_TRUE(notified("")) << "View Clinical Summary";
  EXPECT_TRUE(viewers().isEmpty());
}

// A first view that fails is reported and stays due: the next view of the
// tab loads it.
TEST_F(ClinicalHistory, AFailedFirstViewLoadsAtTheNext) {
  frmFinal& chart = open(kClinicalHistoryHospNum, kClinicalHistoryPatient);
  gReloadClinicalHistory = true;
  conn().failStatement(1);
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kClinicalHistory);
  conn().failStatement(0);
  EXPECT_TRUE(notified(""));
  EXPECT_TRUE(gReloadClinicalHistory);
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kOrders);
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kClinicalHistory);
  EXPECT_FALSE(gReloadClinicalHistory);
  EXPECT_EQ(list(chart).Rows(), 3);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
}

}  // namespace
