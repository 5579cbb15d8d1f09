/*
 * Tests the patient chart window frmFinal through the Chart fixture. Each test opens an admission
 * with open(hospital number, admission id), optionally on a starting tab, then checks the header
 * boxes, the globals the chart sets, tab switching, the precautions timers and the exit prompt.
 * Reload flags, rights and setup rows are written before open() so the chart reads them while it
 * loads. Message boxes are recorded by ui::MessageBox rather than shown, and answers are queued
 * with setNextAnswer. chartHooks lets a test replace loaders and the save action to count their
 * calls, and tests that open several charts Unload each one before opening the next.
 */
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include <QGroupBox>
#include <QLabel>

#include "chart/ChartGlobals.h"
#include "chart/ChartHooks.h"
#include "chart/ChartTest.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "orders/OrdersPage.h"
#include "results/ResultPages.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// Checks what one load fills in: the header boxes, the caption banner, the transplant and dialysis
// globals, and the sub-tab shown first.
TEST_F(Chart, LoadsTheHeaderAndTheBannerOfThePatient) {
  frmFinal& chart = open("26-0007", "2612010");
  EXPECT_EQ(chart.txtPatient->text(), "RAMOS, BABY GIRL CHAN");
  EXPECT_EQ(chart.txtRoom->text(), "NICU-1");
  EXPECT_EQ(chart.txtDiagnosis->text(), "PRETERM NEWBORN, 34 WEEKS");
  EXPECT_EQ(chart.txtADMDiagnosis->text(), "PRETERM NEWBORN, 34 WEEKS");
  EXPECT_EQ(chart.txtChiefComplaints->text(), "LOW BIRTH WEIGHT");
  // The banner is the package type, exactly ten spaces, then the VIP tag, so any change to the
  // spacing fails this comparison.
  const QString banner =
      "Executive Package Type : EXECUTIVE NEWBORN CARE" + QString(10, ' ') + "( Patient is Tag As VIP PATIENT )";
  EXPECT_EQ(chart.Caption(), banner);
  EXPECT_EQ(gTransplantType, "Non_Transplant");
  EXPECT_EQ(gDialysisType, "None");
  // X-ray is the sub-tab shown on opening, which is why viewing the Results tab later clears
  // gReloadXray.
  EXPECT_EQ(chart.tabSSTab2->currentIndex(), frmFinal::kXray);

  // Starting Timer1 reloads the chart. Comparing the caption afterwards proves the tags are
  // rebuilt, not appended a second time.
  chart.Timer1->start();  // a reload, as the chart's refresh key does
  waitForLoad(chart);
  EXPECT_EQ(chart.Caption(), banner) << "a second load does not add the tags again";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Chart, ShowsTheAdmissionsDiet) {
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'BF' WHERE IdNum = '2612010'");
  conn().execute(
      "INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('BF', 'BREASTFEEDING') "
      "ON CONFLICT (DietID) DO UPDATE SET Diet = excluded.Diet");
  EXPECT_EQ(open("26-0007", "2612010").txtAdiet->text(), "BREASTFEEDING");
}

// Each flag is set before open() and must stay on until its own tab or sub-tab is viewed, not
// merely until the chart loads.
TEST_F(Chart, EachTabClearsItsReloadFlagWhenViewed) {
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
    chart.tabSSTab1->setCurrentIndex(c.tab);
    EXPECT_FALSE(*c.flag) << "tab " << c.tab;
  }
  for (const Case& c : {Case{frmFinal::kUltrasound, &gReloadUltrasound},
                        Case{frmFinal::kLaboratory, &gReloadLaboratory}, Case{frmFinal::kNeuro, &gReloadNeuro}}) {
    chart.tabSSTab2->setCurrentIndex(c.tab);
    EXPECT_FALSE(*c.flag) << "sub-tab " << c.tab;
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The same fixture signed in as CLERK, so the rights row changed below applies to this user only.
class ChartForAClerk : public Chart {
  QString signInUser() const override { return "CLERK"; }
  QString signInCode() const override { return "clerk123"; }
};

TEST_F(ChartForAClerk, TheResultsAndScheduleTabsNeedTheirRights) {
  // With this rights value the clerk is expected to lack the Results, Schedule Operation and
  // Patient Profile rights, as the three messages below show.
  conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3' WHERE EmployeeID = 'CLERK'");
  gReloadXray = gReloadORSchedule = true;
  // Asking to open on Results without the right leaves the chart on Orders.
  frmFinal& chart = open("26-0007", "2612010", frmFinal::kResults);
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders);
  chart.tabSSTab1->setCurrentIndex(frmFinal::kORSchedule);
  // A refused tab change snaps back to Orders and records one message; the order of the messages
  // below follows the order of the attempts.
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders);
  chart.tabSSTab1->setCurrentIndex(frmFinal::kProfile);
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders);
  QStringList texts;
  for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts.append(m.text);
  EXPECT_EQ(texts, QStringList({"Sorry, you don't have access right to View Results.",
                                "Sorry, you don't have access right to Schedule Operation.",
                                "Sorry, you don't have access right to Update Patient Profile."}));
  chart.tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns);
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kVitalSigns) << "a tab without a right opens";
  // Refused tabs run no loader, so both flags stay on.
  EXPECT_TRUE(gReloadXray && gReloadORSchedule) << "nothing was loaded";
}

TEST_F(Chart, ThePrecautionsButtonBlinksWhileThereArePrecautions) {
  gShowPrecautions = true;
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, Precautions) VALUES ('2612011', 'Contact isolation') "
      "ON CONFLICT (IdNum) DO UPDATE SET Precautions = excluded.Precautions");
  frmFinal& chart = open("26-0006", "2612011");
  EXPECT_TRUE(chart.cmdPrecautions->isVisible());
  EXPECT_TRUE(chart.tmrBlinkPrecautions->isActive());
  // A value of only blanks counts as no precautions.
  conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET Precautions = '   ' WHERE IdNum = '2612011'");
  // The tick handler is called directly, so the test does not wait for the timer.
  chart.tmrPrecautions_Timer();
  EXPECT_FALSE(chart.tmrBlinkPrecautions->isActive());
}

// The timer re-reads the precautions on its own: a server that cannot be
// reached is the main window's to tell, once, so its ticks say nothing and
// keep the button as it was; any other failure is shown once. Once the
// server answers, the ticks follow the record again.
TEST_F(Chart, ThePrecautionsTimerWaitsQuietlyForAServerThatCannotBeReached) {
  gShowPrecautions = true;
  const auto setPrecautions = [this](const char* text) {
    conn().execute(
        "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, Precautions) VALUES ('2612011', ?) "
        "ON CONFLICT (IdNum) DO UPDATE SET Precautions = excluded.Precautions",
        {text});
  };
  const struct {
    const char* what;
    std::function<void(db::Connection&)> fail;
    // boxes is the number of messages the failure case must show across all ticks: none when the
    // server is unreachable, one when a statement fails.
    int boxes;
  } cases[] = {
      {"the server cannot be reached", [](db::Connection& c) { c.failAsUnreachable(true); }, 0},
      {"the statement fails", [](db::Connection& c) { c.failStatement(1); }, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    setPrecautions("Contact isolation");
    frmFinal& chart = open("26-0006", "2612011");
    ASSERT_TRUE(chart.tmrBlinkPrecautions->isActive());
    // A 20 ms interval gives about ten ticks within the 200 ms wait below.
    chart.tmrPrecautions->setInterval(20);
    chart.tmrPrecautions->start();
    // Drops any messages from opening, so only those raised by the ticks are counted.
    ui::MessageBox::clearShown();

    k.fail(conn());
    QTest::qWait(200);  // some ten ticks
    EXPECT_EQ(ui::MessageBox::shown().size(), k.boxes);
    if (k.boxes > 0) {
      EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Injected failure: the connection was lost."))
          << ui::MessageBox::last().text.toStdString();
    }
    EXPECT_TRUE(chart.tmrBlinkPrecautions->isActive()) << "kept through the outage, or read again at the next tick";
    EXPECT_TRUE(chart.tmrPrecautions->isActive()) << "the timer goes on asking";

    // Ends the outage. The statement-failure case never set it, so this call leaves that case as
    // it was.
    conn().failAsUnreachable(false);
    setPrecautions("   ");
    // Once the server answers again, a blank record must stop the blinking within two seconds, and
    // a new value must restart it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chart.tmrBlinkPrecautions->isActive(); }, 2000));
    setPrecautions("Airborne");
    EXPECT_TRUE(QTest::qWaitFor([&] { return chart.tmrBlinkPrecautions->isActive(); }, 2000))
        << "the precautions are shown again";
    // Recovery adds no message beyond those counted during the failure.
    EXPECT_EQ(ui::MessageBox::shown().size(), k.boxes);
    chart.Unload();
    ui::MessageBox::clearShown();
  }
}

// With gShowPrecautions off, the chart neither shows the button nor starts the re-reading timer.
TEST_F(Chart, WithoutTheWardSettingThereIsNoPrecautionsButton) {
  gShowPrecautions = false;
  frmFinal& chart = open("26-0006", "2612011");
  EXPECT_FALSE(chart.cmdPrecautions->isVisible());
  EXPECT_FALSE(chart.tmrPrecautions->isActive());
}

// Each case lists boxes by widget name, read through box(). It also lists the PhilHealth label
// text, which starts with a space, and the globals that windows opened from the chart read.
TEST_F(Chart, FillsEveryHeaderBoxAndTheValuesTheWindowsOpenedFromItRead) {
  const struct {
    const char* hospNum;
    const char* idNum;
    std::vector<std::pair<const char*, QString>> boxes;
    QString philhealth;
    QString membership, admType, address;
  } cases[] = {
      {"26-0003",
       "2612003",
       {{"txtPatient", "BAUTISTA, BABY BOY LIM"},
        {"txtSex", "M"},
        {"txtStatus", "SINGLE"},
        {"txtDob", "12/10/2026"},
        {"txtAge", "2 days"},
        {"txtRoom", "NICU-1"},
        {"txtDateAdmitted", "12/10/2026 11:30:00 PM"},
        {"txtDateDischarged", ""},
        {"txtDiagnosis", "RESPIRATORY DISTRESS OF THE NEWBORN"},
        {"txtAdiet", "NOTHING PER ORAL"},
        {"txtChiefComplaints", "Grunting and chest retractions"}},
       " EMPLOYED",
       "EMPLOYED",
       "NEWBORN - INBORN",
       "88 Aurora Blvd., Quezon City"},
      {"26-0005",
       "2612008",
       {{"txtPatient", "SANTOS, BABY GIRL VILLAR"},
        {"txtDoctor1", "SANTOS, MIGUEL CRUZ"},
        {"txtDoctor2", "LIM, GRACE TAN"},
        {"txtDoctor3", ""},
        {"txtBloodType", "O+"},
        {"txtPxAccount", "PERSONAL/SAMPAGUITA FOODS CORPORATION"},
        {"txtMannerOfAdmission", "INBORN"}},
       " NON-PHIC",
       "",
       "",
       "12 Maginhawa St., Quezon City"},
      // An out-patient visit: PhilHealth from the master's second record.
      {"26-0008",
       "2612009B",
       {{"txtPatient", "CRUZ, BABY BOY MATEO"}, {"txtRoom", "NB-OBS"}, {"txtDoctor2", "SANTOS, MIGUEL CRUZ"}},
       " NON-PHIC",
       "",
       "",
       "9 Kalaw St., Manila"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idNum);
    frmFinal& chart = open(c.hospNum, c.idNum);
    // Only the boxes named in a case are checked, so each case can cover different fields.
    for (const auto& [name, text] : c.boxes) EXPECT_EQ(box(chart, name), text) << name;
    EXPECT_EQ(chart.lblPhilhealth[1]->text(), c.philhealth);
    EXPECT_EQ(gMembership, c.membership);
    EXPECT_EQ(gAdmType, c.admType);
    EXPECT_EQ(gPatientAddress, c.address);
    // Patient() must carry the same admission id and address as the globals.
    EXPECT_EQ(chart.Patient().idNum, c.idNum);
    EXPECT_EQ(chart.Patient().address, c.address);
    chart.Unload();
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Chart, AVisitsPhilHealthLabelComesFromThePatientsSecondRecord) {
  // A lower-case "b" is a visit too; a NULL flag reads as "0"; without a
  // second record the membership value stands, and none is not "0".
  const struct {
    const char* flagSql;
    QString label;
  } cases[] = {
      {"UPDATE PATIENT_DATA..tbMaster2 SET Philhealth = NULL WHERE HospNum = '26-0008'", " NON-PHIC"},
      {"UPDATE PATIENT_DATA..tbMaster2 SET Philhealth = 'M' WHERE HospNum = '26-0008'", " WITH-PHIC"},
      {"DELETE FROM PATIENT_DATA..tbMaster2 WHERE HospNum = '26-0008'", " WITH-PHIC"},
  };
  for (const auto& c : cases) {
    conn().execute(c.flagSql);
    // The id is written with a lower-case "b" here, against the "2612009B" used above, to show
    // that either case opens the same visit.
    frmFinal& chart = open("26-0008", "2612009b");
    EXPECT_EQ(chart.lblPhilhealth[1]->text(), c.label) << c.flagSql;
    chart.Unload();
  }
}

// The cases expect: with HMO rates off, the price and room class stay B. Priced by room class, the
// price class is SB and the room class H. With one HMO rate, both are H.
TEST_F(Chart, AnHmoPatientIsPricedAtTheHmoRate) {
  const struct {
    const char* enabled;
    const char* byRoomClass;
    QString priceClass, roomClass;
  } cases[] = {
      {"0", "1", "B", "B"},   // the station does not price HMO rates
      {"1", "1", "SB", "H"},  // by the room class
      {"1", "0", "H", "H"},   // one HMO rate
  };
  for (const auto& c : cases) {
    // Both setup rows are deleted so each case runs on only the two values it sets.
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field IN ('EnableTAVOHMORate', 'TAVOHMORateByRoomClass')");
    setUp("EnableTAVOHMORate", c.enabled);
    setUp("TAVOHMORateByRoomClass", c.byRoomClass);
    frmFinal& chart = open("26-0120", "2612013");
    EXPECT_EQ(gPriceRoomClass, c.priceClass) << c.enabled << c.byRoomClass;
    EXPECT_EQ(gRoomClassID, c.roomClass) << c.enabled << c.byRoomClass;
    EXPECT_EQ(chart.Patient().priceRoomClass, c.priceClass);
    chart.Unload();
  }
}

TEST_F(Chart, AZeroDischargeDateShowsNoneAndAnUnknownAdmissionLoadsNothing) {
  // A stored date of 1900-01-01 is taken as no discharge: the box and gDischargeDate are both
  // blank.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '1900-01-01 00:00:00' WHERE IdNum = '2612003'");
  frmFinal& chart = open("26-0003", "2612003");
  EXPECT_EQ(chart.txtDateDischarged->text(), "");
  EXPECT_EQ(gDischargeDate, "");
  chart.Unload();

  // An admission id with no record leaves the name blank and the label a single space. The tabs
  // stay enabled and no message is shown.
  frmFinal& unknown = open("26-9999", "2699999");
  EXPECT_EQ(unknown.txtPatient->text(), "");
  EXPECT_EQ(unknown.lblPhilhealth[1]->text(), " ");
  EXPECT_TRUE(unknown.tabSSTab1->isEnabled());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "a refused admission shows nothing";
}

// The loaders later work plugs in run once per opening while their flag is
// on; the notes and profile pages reload on every view.
TEST_F(Chart, EachResultLoaderRunsOnceOnItsFirstView) {
  QStringList ran;
  // spy builds a hook that records its name in ran each time the chart calls it.
  const auto spy = [&ran](const char* name) { return [&ran, name](frmFinal&) { ran << name; }; };
  chartHooks().Load_XrayResults = spy("xray");
  chartHooks().Load_UltraResults = spy("ultrasound");
  chartHooks().Load_LabResults = spy("laboratory");
  chartHooks().Load_ClinicalHistory = spy("history");
  gReloadXray = gReloadUltrasound = gReloadLaboratory = gReloadClinicalHistory = true;
  frmFinal& chart = open("26-0007", "2612010");
  EXPECT_TRUE(ran.isEmpty()) << "nothing before its tab is viewed";
  // The second pass revisits every tab. If a loader ran again, its name would appear twice in ran.
  for (int pass = 0; pass < 2; ++pass) {
    chart.tabSSTab1->setCurrentIndex(frmFinal::kResults);
    chart.tabSSTab2->setCurrentIndex(frmFinal::kUltrasound);
    chart.tabSSTab2->setCurrentIndex(frmFinal::kLaboratory);
    chart.tabSSTab2->setCurrentIndex(frmFinal::kXray);
    chart.tabSSTab1->setCurrentIndex(frmFinal::kClinicalHistory);
    chart.tabSSTab1->setCurrentIndex(frmFinal::kOrders);
  }
  // The order is the order of first views. Viewing X-ray again in the first pass adds nothing,
  // because that loader already ran when Results opened.
  EXPECT_EQ(ran, QStringList({"xray", "ultrasound", "laboratory", "history"}));
  EXPECT_TRUE(gAllowReportPrint) << "the nurse may print results";
  // These sub-tabs stay disabled when no setting enables them.
  for (const int tab : {frmFinal::kPT, frmFinal::kNuclear, frmFinal::kPulmonary, frmFinal::kNeuro})
    EXPECT_FALSE(chart.tabSSTab2->isTabEnabled(tab)) << tab;
}

// With EnablePulmoResultPrint on and the real result pages installed, the Pulmonary sub-tab is
// enabled while Neuro is not. On that page the fraPulmo group is hidden and the cmdPulmo_2 button
// is shown.
TEST_F(Chart, PulmonaryResultsShowWhenTheStationPrintsThem) {
  installResultPages();
  setUp("EnablePulmoResultPrint", "1");
  frmFinal& chart = open("26-0007", "2612010");
  makeActive(chart);
  EXPECT_TRUE(chart.tabSSTab2->isTabEnabled(frmFinal::kPulmonary));
  EXPECT_FALSE(chart.tabSSTab2->isTabEnabled(frmFinal::kNeuro));
  EXPECT_TRUE(child<QGroupBox>(chart, "fraPulmo")->isHidden());
  EXPECT_FALSE(child<QPushButton>(chart, "cmdPulmo_2")->isHidden());
}

// Orders not yet sent: more than the blank row, or a department in it.
TEST_F(Chart, LeavingAsksAboutOrdersNotSentAndSendsThemOnYes) {
  const struct {
    int rows;
    const char* dept;
    bool unsent;
  } grids[] = {{2, "", false}, {2, "LB", true}, {3, "", true}};
  installOrdersPage();
  for (const auto& g : grids) {
    SCOPED_TRACE(testing::Message() << g.rows << " rows, DEPT '" << g.dept << "'");
    int saves = 0;
    chartHooks().cmdSave_Click = [&saves](frmFinal&) { ++saves; };
    frmFinal& chart = open("26-0007", "2612010", frmFinal::kVitalSigns);
    child<ui::FlexGrid>(chart, "mshflexOrders")->setRows(g.rows);
    child<ui::FlexGrid>(chart, "mshflexOrders")->setTextMatrix(1, 1, g.dept);
    EXPECT_EQ(chart.HasUnsentOrders(), g.unsent);
    ui::MessageBox::clearShown();
    // Answers are consumed in order: Yes to sending the orders (asked only when some are unsent),
    // then No to the exit question.
    if (g.unsent) ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // send them
    ui::MessageBox::setNextAnswer(ui::Answer::No);                 // stay after all
    chart.cmdExit->click();
    ASSERT_EQ(ui::Forms::find<frmFinal>(), &chart) << "No keeps the chart open";
    // Yes to sending runs the cmdSave_Click hook exactly once.
    EXPECT_EQ(saves, g.unsent ? 1 : 0);
    QStringList asked;
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) asked << m.text;
    // The exit question is worded differently depending on whether unsent orders were found.
    EXPECT_EQ(asked.last(), g.unsent ? "Do you want to exit?" : "Do you really want to exit?");
    if (g.unsent) {
      // Sending starts by switching the chart to the Orders tab.
      EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders) << "the save starts on the orders";
    }

    ui::MessageBox::clearShown();
    if (g.unsent) ui::MessageBox::setNextAnswer(ui::Answer::No);  // cancel the requests
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    // QPointer is used because leaving may delete the chart, and a plain reference would then
    // dangle.
    QPointer<frmFinal> closing = &chart;
    chart.cmdExit->click();
    EXPECT_TRUE(closing.isNull() || closing->isUnloaded()) << "Yes leaves the chart";
    // The count is unchanged from the first round: No to sending saves nothing and still lets the
    // chart close.
    EXPECT_EQ(saves, g.unsent ? 1 : 0) << "No at the message sends nothing";
  }
}

TEST_F(Chart, TheApostropheIsNeverTypedAndTheNameIsUpperCase) {
  frmFinal& chart = open("26-0007", "2612010", frmFinal::kNursesNotes);
  // A box of a page, as the nursing records will have them.
  auto* note = new QLineEdit(chart.tabSSTab1->widget(frmFinal::kNursesNotes));
  note->show();
  QTest::keyClicks(note, "baby's feeding");
  EXPECT_EQ(note->text(), "babys feeding");
  // txtPatient is made editable only so that keys can be typed into it.
  chart.txtPatient->setReadOnly(false);
  chart.txtPatient->clear();
  QTest::keyClicks(chart.txtPatient, "dela cruz");
  EXPECT_EQ(chart.txtPatient->text(), "DELA CRUZ");
}

}  // namespace
