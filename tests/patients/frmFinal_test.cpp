/*
 * Drives the patient chart form through the steps the patient list uses to open it. The `open`
 * helper writes the hospital and admission numbers and the starting tab into the form, shows it,
 * and then waits for the deferred load. The load counts as finished when `Timer1` has stopped and
 * the main tab control is enabled again. The tests check the header and the caption banner read
 * from the database, and that a second load keeps the banner unchanged. They also check the global
 * reload flag that viewing each tab clears, the rights a clerk needs for two tabs, and the
 * precautions button with its timers.
 */
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "support/HospitalTest.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// The chart as the patient list opens it: numbers and tab written, shown,
// then the deferred load.
class Chart : public HospitalTest {
 protected:
  // The global patient search is replaced by a new instance in every test and bound to this test's
  // connection, so the chart's search never reuses one built for an earlier test.
  void SetUp() override {
    HospitalTest::SetUp();
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
  }
  // The numbers and the tab must be written before `showChild`, because the load that showing
  // starts reads them. The tab defaults to orders, which the reload-flag test relies on to leave
  // every other tab unviewed.
  frmFinal& open(const char* hospNum, const char* idNum, int tab = frmFinal::kOrders) {
    frmFinal& chart = ui::Forms::get<frmFinal>();
    chart.txtPno->setText(hospNum);
    chart.txtId->setText(idNum);
    chart.tabSSTab1->setCurrentIndex(tab);
    chart.showChild();
    waitForLoad(chart);
    return chart;
  }
  static void waitForLoad(frmFinal& chart) {
    // `qWaitFor` polls until both conditions hold or its default timeout passes. On timeout it
    // returns false, so the expectation fails but the test goes on with a half-loaded chart.
    EXPECT_TRUE(QTest::qWaitFor([&chart] { return !chart.Timer1->isActive() && chart.tabSSTab1->isEnabled(); }));
  }
};

TEST_F(Chart, LoadsTheHeaderAndTheBannerOfThePatient) {
  frmFinal& chart = open("26-0007", "2612010");
  EXPECT_EQ(chart.txtPatient->text(), "RAMOS, BABY GIRL CHAN");
  EXPECT_EQ(chart.txtRoom->text(), "NICU-1");
  EXPECT_EQ(chart.txtDiagnosis->text(), "PRETERM NEWBORN, 34 WEEKS");
  EXPECT_EQ(chart.txtADMDiagnosis->text(), "PRETERM NEWBORN, 34 WEEKS");
  EXPECT_EQ(chart.txtChiefComplaints->text(), "LOW BIRTH WEIGHT");
  // The banner is the package type, then ten spaces, then the VIP tag in parentheses, so the tag
  // is appended to the package text rather than shown separately.
  const QString banner =
      "Executive Package Type : EXECUTIVE NEWBORN CARE" + QString(10, ' ') + "( Patient is Tag As VIP PATIENT )";
  EXPECT_EQ(chart.Caption(), banner);
  // Loading also sets these two globals as a side effect, so later forms see the patient's
  // transplant and dialysis types.
  EXPECT_EQ(gTransplantType, "Non_Transplant");
  EXPECT_EQ(gDialysisType, "None");
  // After a load the sub-tab control sits on the X-ray sub-tab, whichever main tab was asked for.
  EXPECT_EQ(chart.tabSSTab2->currentIndex(), frmFinal::kXray);

  // Restarting `Timer1` runs the whole load again against the already filled header.
  chart.Timer1->start();  // a reload, as the chart's refresh key does
  waitForLoad(chart);
  EXPECT_EQ(chart.Caption(), banner) << "a second load does not add the tags again";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Chart, ShowsTheAdmissionsDiet) {
  // The diet comes from the admission's `DietID` looked up in the diet table. The upsert keeps the
  // test repeatable when a `BF` row already exists.
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'BF' WHERE IdNum = '2612010'");
  conn().execute(
      "INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('BF', 'BREASTFEEDING') "
      "ON CONFLICT (DietID) DO UPDATE SET Diet = excluded.Diet");
  EXPECT_EQ(open("26-0007", "2612010").txtAdiet->text(), "BREASTFEEDING");
}

TEST_F(Chart, EachTabClearsItsReloadFlagWhenViewed) {
  // All seven flags are set before opening, so each flag that is later cleared was cleared by
  // viewing its own tab and not by the load.
  gReloadXray = gReloadVitalSigns = gReloadClinicalHistory = gReloadORSchedule = true;
  gReloadUltrasound = gReloadLaboratory = gReloadNeuro = true;
  frmFinal& chart = open("26-0007", "2612010");
  EXPECT_TRUE(gReloadVitalSigns) << "not viewed yet";
  struct Case {
    int tab;
    bool* flag;
  };
  for (const Case& c :
       {Case{frmFinal::kVitalSigns, &gReloadVitalSigns}, Case{frmFinal::kClinicalHistory, &gReloadClinicalHistory},
        Case{frmFinal::kORSchedule, &gReloadORSchedule}, Case{frmFinal::kResults, &gReloadXray}}) {
    // The results tab is the one that clears the X-ray flag. The sub-tabs below clear theirs only
    // through the second tab control.
    chart.tabSSTab1->setCurrentIndex(c.tab);
    EXPECT_FALSE(*c.flag) << "tab " << c.tab;
  }
  for (const Case& c : {Case{frmFinal::kUltrasound, &gReloadUltrasound},
                        Case{frmFinal::kLaboratory, &gReloadLaboratory}, Case{frmFinal::kNeuro, &gReloadNeuro}}) {
    chart.tabSSTab2->setCurrentIndex(c.tab);
    EXPECT_FALSE(*c.flag) << "sub-tab " << c.tab;
  }
  // Switching tabs raises no message when the signed-in user holds the default rights.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

class ChartForAClerk : public Chart {
  // These overrides of the fixture's sign-in hooks make the whole test run as a second user with
  // its own access code.
  QString signInUser() const override { return "CLERK"; }
  QString signInCode() const override { return "clerk123"; }
};

TEST_F(ChartForAClerk, TheResultsAndScheduleTabsNeedTheirRights) {
  // The clerk's rights string is replaced outright, so the checks below see exactly these rights
  // and nothing left from the seed data.
  conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3' WHERE EmployeeID = 'CLERK'");
  gReloadXray = gReloadORSchedule = true;
  frmFinal& chart = open("26-0007", "2612010", frmFinal::kResults);
  // The chart was asked to open on the results tab, but without the right it falls back to orders.
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders);
  chart.tabSSTab1->setCurrentIndex(frmFinal::kORSchedule);
  // An attempt to switch tabs by hand is turned back the same way, and each refusal adds one
  // message, so the list below holds exactly two.
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders);
  QStringList texts;
  for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts.append(m.text);
  EXPECT_EQ(texts, QStringList({"Sorry, you don't have access right to View Results.",
                                "Sorry, you don't have access right to Schedule Operation."}));
  // Both flags are still set, which shows a refused tab never ran its load.
  EXPECT_TRUE(gReloadXray && gReloadORSchedule) << "nothing was loaded";
}

TEST_F(Chart, ThePrecautionsButtonBlinksWhileThereArePrecautions) {
  // `gShowPrecautions` is the ward setting that lets the chart show the button at all.
  gShowPrecautions = true;
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, Precautions) VALUES ('2612011', 'Contact isolation') "
      "ON CONFLICT (IdNum) DO UPDATE SET Precautions = excluded.Precautions");
  frmFinal& chart = open("26-0006", "2612011");
  EXPECT_TRUE(chart.cmdPrecautions->isVisible());
  EXPECT_TRUE(chart.tmrBlinkPrecautions->isActive());
  // A precautions text of only spaces counts as none. Calling the tick handler directly makes the
  // check run at once instead of waiting for the timer.
  conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET Precautions = '   ' WHERE IdNum = '2612011'");
  chart.tmrPrecautions_Timer();
  EXPECT_FALSE(chart.tmrBlinkPrecautions->isActive());
}

TEST_F(Chart, WithoutTheWardSettingThereIsNoPrecautionsButton) {
  gShowPrecautions = false;
  frmFinal& chart = open("26-0006", "2612011");
  EXPECT_FALSE(chart.cmdPrecautions->isVisible());
  // With the setting off, the polling timer is not started either, so precautions added later
  // never show the button.
  EXPECT_FALSE(chart.tmrPrecautions->isActive());
}

}  // namespace
