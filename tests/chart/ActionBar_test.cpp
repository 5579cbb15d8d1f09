// The chart's action bar and hot keys as a nurse uses them: each door tests
// the user's rights and the patient's state in its order, hands its window
// the chart's patient (the later windows' stand-ins show what they were
// given) and reloads what the window may have changed.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "components/ICDCodeSearch.h"
#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderHooks.h"
#include "orders/RequestGate.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

namespace demo = hospitaldb::demo;
using ui::Icon;

// The message that both the charges door and the cash-assessment door show, with the critical
// icon, when the patient's room has no class; it is kept in one place so both cases compare the
// exact same text.
const char* const kIncompleteRecords =
    "Patient has incomplete admission records! Please refer to the admission department to check his/her record "
    "especially the room.";

// Builds on the Chart fixture: each case opens a chart with open(hospital number, admission id).
// It then drives the bar through press or FunctionKey, and reads what the message boxes and the
// modal log recorded.
class ActionBar : public Chart {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the hooks changed below replace the base fixture's values
    // rather than being overwritten by them.
    Chart::SetUp();
    // The gate and its doors alone: the orders tab's lists and grid are
    // not what these cases are about.
    installOrderHooks();
    // With the chart's initialization hook emptied, the orders tab's lists and grid are not
    // filled. The ChartLoaded hook connects the request gate to every chart the case opens, so
    // each door click goes through that gate.
    chartHooks().Form_Initialize = {};
    chartHooks().ChartLoaded = [](frmFinal& c) { ConnectRequestGate(c); };
    registerAllWindows();
    // TearDown clears this folder again, so no later fixture inherits it.
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
    // expectHeaderCopied expects each window's lblDeptCode to read TAV, the station set here.
    gStationID = QStringLiteral("TAV");
  }
  void TearDown() override {
    // Undone before the base teardown, the reverse of SetUp's order.
    reports::setProgramFolder(QString());
    Chart::TearDown();
  }

  // Rights are a pipe-separated list of numbers such as "|3|4|6|9". The cases change them after
  // the chart is open, so a door reads the rights when it is clicked, not when the chart loads.
  void setRights(const char* rights) {
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'", {rights});
  }
  static void press(frmFinal& chart, int button) {
    // Finds the button by its object name, cmdNextPatient_ followed by the door's index. For
    // example, press(chart, frmFinal::kPharmacy) clicks the button whose suffix is that constant's
    // value.
    clickButton(chart, ("cmdNextPatient_" + std::to_string(button)).c_str());
  }
  // What a window shown modally was given, read while it is shown.
  static void onShown(const char* window, std::function<void(QWidget&)> read) {
    // Registers the reader for the next showing of that window name, so it can read properties and
    // boxes before the modal call returns.
    ui::Modal::onNext(QLatin1String(window), [read = std::move(read)](QWidget& w) { read(w); });
  }
  static QString text(QWidget& w, const char* box) {
    // A window may show a header value in a line edit or in a label. The line edit is tried first,
    // and the label of the same name is the fallback.
    if (auto* line = w.findChild<QLineEdit*>(QLatin1String(box))) return line->text();
    return child<QLabel>(w, box)->text();
  }
  static QStringList departments(QWidget& w) {
    QStringList rows;
    auto* list = child<QTreeWidget>(w, "lvwDepartments");
    // Each top-level row becomes "code|name" from its first two columns, for example
    // "LB|LABORATORY". This matches the form chargingCodes builds, so the two lists compare row by
    // row in order.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      rows << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1);
    return rows;
  }
  QStringList chargingCodes() {
    QStringList rows;
    // The procedure is called directly, and its first two columns are joined the same way. A
    // window's department list must therefore hold the same rows, in the same order, as the
    // procedure returns.
    const db::Recordset rs = conn().call("STATION..sp_NUR_ChargingCodes");
    for (int i = 0; i < rs.RecordCount(); ++i) rows << rs.at(i, 0).toString() + "|" + rs.at(i, 1).toString();
    return rows;
  }
  static void expectBox(const QString& text, Icon icon) {
    // Only the last box is checked here; callers that need exactly one box check the count
    // themselves.
    EXPECT_EQ(ui::MessageBox::last().text, text);
    EXPECT_EQ(ui::MessageBox::last().icon, icon);
    EXPECT_EQ(ui::MessageBox::last().title, "Notification");
  }
  // The sixteen header boxes of the chart and of a window, side by side.
  static void expectHeaderCopied(frmFinal& chart, QWidget& w) {
    for (const char* box : {"txtPatient", "txtDoctor1", "txtDoctor2", "txtDoctor3", "txtId", "txtPno",
                            "txtDateAdmitted", "txtDateDischarged", "txtDob", "txtRoom", "txtAge", "txtSex",
                            "txtBloodType", "txtStatus", "txtAdiet", "txtDiagnosis"})
      EXPECT_EQ(text(w, box), Chart::box(chart, box)) << box;
    EXPECT_EQ(text(w, "lblDeptCode"), "TAV");
  }
};

TEST_F(ActionBar, TheBarCarriesThirteenDoorsWithTheirCaptions) {
  frmFinal& chart = open("26-0001", "2612001");
  const char* const captions[] = {"Height and Weight",
                                  "&Pharmacy",
                                  "&Central Supply",
                                  "Change &Diet",
                                  "Room Transfer",
                                  "Post C&harges",
                                  "Send Dischar&ge Order",
                                  "CASH Assessment Entry",
                                  "Notification for Hemo",
                                  "Medicines Administered",
                                  "Add Additional Doctors",
                                  "Clinical Assessment",
                                  "Dcr. Instructions/Home Care Plan"};
  // Index i is the door's number, so the captions above run in door order, 0 to 12. The ampersand
  // marks each access-key letter, for example Alt+D for Change Diet.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(chart.cmdNextPatient[i]->text(), captions[i]);
}

// A missing right is its message with the information icon and nothing
// else: no window, no other box.
TEST_F(ActionBar, EachDoorRefusesAUserWithoutItsRight) {
  struct Case {
    int button;
    const char* rights;
    const char* message;
  };
  // Each rights string leaves out the right its door needs. Pharmacy and central supply lack 1.
  // Change diet and send discharge order both lack 6. Room transfer lacks both 4 and 5. Post
  // charges lacks 3. Cash assessment lacks 9.
  const Case cases[] = {
      {frmFinal::kPharmacy, "|3|4|6|9", "Sorry, you don't have access right to Request Medicines."},
      {frmFinal::kCentralSupply, "|3|4|6|9", "Sorry, you don't have access right to Request Central Supplies."},
      {frmFinal::kChangeDiet, "|1|3|4|9", "Sorry, you don't have access right to Post New Diet."},
      {frmFinal::kRoomTransfer, "|1|3|6|9",
       "Sorry, you don't have access right to Discharge and Transfer Room of Patient."},
      {frmFinal::kPostCharges, "|1|4|6|9", "Sorry, you don't have access right to Post Charges."},
      {frmFinal::kSendDischargeOrder, "|1|3|4|9",
       "Sorry, you don't have access right to Send Clearance/Discharge Order."},
      {frmFinal::kCashAssessment, "|1|3|4|6", "Sorry, you don't have access right for Assessment Entry."},
  };
  // A cash-basis admission, the kind of account the cash-assessment door is meant for.
  frmFinal& chart = open("26-0120", demo::kCashBasisPatient);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    setRights(c.rights);
    // Both logs are emptied per case, so the count of one box and the empty modal log belong to
    // this click alone.
    ui::MessageBox::clearShown();
    ui::Modal::clear();
    press(chart, c.button);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    expectBox(c.message, Icon::Information);
    EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
  }
}

TEST_F(ActionBar, RoomTransferTakesEitherTheDischargeOrTheTransferRight) {
  frmFinal& chart = open("26-0001", "2612001");
  // Right 4 alone and right 5 alone each let the discharge menu open. The empty reader answers
  // each showing, and no box appears in either pass.
  for (const char* rights : {"|4", "|5"}) {
    SCOPED_TRACE(rights);
    setRights(rights);
    onShown("frmDischargeMenu", [](QWidget&) {});
    press(chart, frmFinal::kRoomTransfer);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Button 6's checks in their order; the first that fails ends the click.
// The cash-basis baby in the NICU has a pending request (here), an unpaid
// assessment and the remote control on her account.
TEST_F(ActionBar, TheDischargeOrderChecksTheCutOffPendingRequestsAssessmentsAndTheRemoteControlInThatOrder) {
  bool pending = true;
  // While pending is true, row 1 of the processed grid holds the code "LB"; two rows are the
  // header plus that one row. An empty cell there reads as no pending request.
  chartHooks().Get_CanPenProc = [&pending](frmFinal& c) {
    c.mshflexProcessed[1]->setRows(2);
    c.mshflexProcessed[1]->setTextMatrix(1, 1, pending ? "LB" : "");
  };
  frmFinal& chart = open("26-0006", demo::kRemoteControlPatient);
  // Turns on the unpaid-assessment check that follows the pending-request check.
  setUp("ChkUnpaidAssessDOrder", "1");
  gIsCutoffClearance = true;
  // A time-only value; the date part is the base day. The cut-off message renders it as 05:00:00
  // PM.
  gCutoffClearanceTime = QDateTime(QDate(1899, 12, 30), QTime(17, 0, 0));
  const QString cutOff =
      "Sending of Clearance/Discharge Order! is up to  05:00:00 PM only.\r\nPlease notify the Billing staff "
      "immediately for further instructions.";
  const QString pendingRequests = "You can't send discharge order at this time. There are still pending requests.";
  const QString unpaid = "You can't send discharge order at this time. There are still unpaid assessments.";
  const QString remote =
      "Records indicate that the patient has Remote Control charges. \r\nPlease credit first the remote control "
      "charge before sending Discharge Order.";

  // Returns the single box's text, or "<n boxes>" when there are none or several. A click that
  // opens the window with no box therefore reads "<0 boxes>".
  const auto click = [&] {
    ui::MessageBox::clearShown();
    press(chart, frmFinal::kSendDischargeOrder);
    return ui::MessageBox::shown().size() == 1 ? ui::MessageBox::last().text
                                               : QString("<%1 boxes>").arg(ui::MessageBox::shown().size());
  };
  // At exactly 17:00:00 the cut-off counts as reached. One second earlier, at 16:59:59, the check
  // passes and the next one answers.
  conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(17, 0, 0)));
  EXPECT_EQ(click(), cutOff) << "the cut-off reached";
  EXPECT_EQ(ui::MessageBox::last().icon, Icon::Information);
  conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(16, 59, 59)));
  EXPECT_EQ(click(), pendingRequests) << "a second before the cut-off, the pending requests first";
  // With the grid cell empty, the pending-request check passes and the unpaid assessment is the
  // next refusal.
  pending = false;
  EXPECT_EQ(click(), unpaid);
  // Marking the assessments 'G' clears the unpaid check, so the remote-control check is the one
  // reached.
  conn().execute("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'G' WHERE IdNum = ?",
                 {demo::kUnpaidAssessmentPatient});
  EXPECT_EQ(click(), remote);
  // A credit row of -500 for the returned remote control lets the remote-control check pass. After
  // it, no box appears and frmHBPS is shown.
  conn().execute(
      "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, "
      "TransDate) VALUES (?, 'C1021', 'NC', 'NC090', 'TV REMOTE CONTROL RETURNED', 1, -500, '2026-12-12 16:00:00')",
      {demo::kRemoteControlPatient});
  onShown("frmHBPS", [](QWidget&) {});
  EXPECT_EQ(click(), "<0 boxes>") << "credited: the discharge order opens";
}

TEST_F(ActionBar, TheCaseRateDischargeOrderIsRiqsOrTheWardsChoiceAndF9AlwaysOpensTheFreeText) {
  struct Case {
    const char* site;
    bool caseRateSetting;
    const char* window;
  };
  // Site RIQ always gets the case-rate window. ZUV gets it only when gDOrderCaseRate is set, and
  // the plain frmHBPS otherwise.
  const Case cases[] = {{codes::site::kRIQ, false, "frmHBPSCaseRate"},
                        {codes::site::kZUV, false, "frmHBPS"},
                        {codes::site::kZUV, true, "frmHBPSCaseRate"}};
  // Nothing waits in the departments, which would hold the order back.
  conn().execute("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE IDNum = '2612001'");
  frmFinal& chart = open("26-0001", "2612001");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.site) + (c.caseRateSetting ? " with the setting" : ""));
    gClientName = c.site;
    gDOrderCaseRate = c.caseRateSetting;
    ui::Modal::clear();
    onShown(c.window, [](QWidget&) {});
    press(chart, frmFinal::kSendDischargeOrder);
    EXPECT_EQ(ui::Modal::shownLog(), QStringList{c.window});

    ui::Modal::clear();
    // Rights "|3" lack right 6, which the button needs; F9 opens frmHBPS anyway. The rights are
    // restored to "|1|3|6" before the next case presses the button.
    setRights("|3");  // F9 tests nothing
    onShown("frmHBPS", [](QWidget&) {});
    int key = Qt::Key_F9;
    // FunctionKey takes the key by reference; the 0 after it shows the key was consumed.
    chart.FunctionKey(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmHBPS"});
    setRights("|1|3|6");
  }
}

TEST_F(ActionBar, ChargesAndCashAssessmentRefuseARoomWithoutAClass) {
  frmFinal& chart = open("26-0106", demo::kBlankRoomClassPatient);
  // An empty class and an all-space class are both refused, so the check treats blanks as no
  // class.
  for (const char* roomClass : {"", "   "}) {
    conn().execute("UPDATE BUILD_FILE..tbCoRoom SET RoomClassID = ? WHERE RoomID = 'OB-303'", {roomClass});
    for (const int button : {frmFinal::kPostCharges, frmFinal::kCashAssessment}) {
      SCOPED_TRACE(button);
      ui::MessageBox::clearShown();
      press(chart, button);
      EXPECT_EQ(ui::MessageBox::shown().size(), 1);
      expectBox(kIncompleteRecords, Icon::Critical);
      // Neither window is loaded by either door; the refusal comes before any window exists.
      EXPECT_EQ(ui::WindowRegistry::loaded("frmCharge"), nullptr);
      EXPECT_EQ(ui::WindowRegistry::loaded("frmCashAssessment"), nullptr);
    }
  }
}

TEST_F(ActionBar, ThePharmacyDoorTellsOfOwnMedicinesAndStillOpensTheMenu) {
  int reloads = 0;
  chartHooks().Get_CanPenProc = [&reloads](frmFinal&) { ++reloads; };
  frmFinal& chart = open("26-0001", demo::kOwnMedicinesPatient);
  // Opening the chart already counts reloads, so the count is reset to measure only the door.
  reloads = 0;
  QString revenue;
  int reloadsWhileShown = -1;
  onShown("frmPharmacyRequest", [&](QWidget& w) {
    revenue = w.property("SetRevenue").toString();
    reloadsWhileShown = reloads;
  });
  press(chart, frmFinal::kPharmacy);
  expectBox("Records indicate that this Patient is under patients medicine.", Icon::Information);
  EXPECT_EQ(revenue, "PH");
  // No reload has happened while the menu is shown; the single reload counted afterwards shows the
  // request lists are refreshed after the window closes.
  EXPECT_EQ(reloadsWhileShown, 0);
  EXPECT_EQ(reloads, 1) << "the request lists after the menu";

  onShown("frmPharmacyRequest", [&](QWidget& w) { revenue = w.property("SetRevenue").toString(); });
  // Central supply uses the same request window and tells it apart only by the revenue property:
  // "CS" here, against "PH" for pharmacy.
  press(chart, frmFinal::kCentralSupply);
  EXPECT_EQ(revenue, "CS");
}

TEST_F(ActionBar, TheDietDoorEmptiesTheDietBoxOfAnAdmissionWithoutADietRow) {
  frmFinal& chart = open("26-0001", "2612001");
  EXPECT_FALSE(chart.txtAdiet->text().isEmpty());
  conn().execute("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IdNum = '2612001'");
  onShown("frmPostDiet", [](QWidget&) {});
  press(chart, frmFinal::kChangeDiet);
  // The diet box is emptied after the window closes, because the admission no longer has a diet
  // row to reload from.
  EXPECT_EQ(chart.txtAdiet->text(), "");
}

// F6, F7 and F11 refused: the message, and the key code F6 and F7 leave as
// it was and F11 clears.
TEST_F(ActionBar, RefusedHotKeysShowTheirMessageAndLeaveTheirKeyCode) {
  frmFinal& chart = open("26-0001", "2612001");
  // These rights lack 1 and 19; the statement case shows "|19" alone is enough for F11.
  setRights("|3|6");
  struct Case {
    int key;
    const char* message;
    int keyAfter;
  };
  const Case cases[] = {
      {Qt::Key_F6, "Sorry, you don't have access right to Request Medicines.", Qt::Key_F6},
      {Qt::Key_F7, "Sorry, you don't have access right to request from Central Supplies.", Qt::Key_F7},
      {Qt::Key_F11, "Sorry, you don't have access right to View Statement Of Account.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ui::MessageBox::clearShown();
    // F6 and F7 leave their key code nonzero, while F11 sets it to 0.
    int key = c.key;
    chart.FunctionKey(key);
    EXPECT_EQ(key, c.keyAfter);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    expectBox(c.message, Icon::Information);
  }
  // Across all three refused keys, no window was shown.
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

TEST_F(ActionBar, TheHotKeysOpenTheirWindowsAndF5ReloadsTheHeader) {
  frmFinal& chart = open("26-0007", "2612010");
  QStringList menu;
  onShown("frmDischargeMenu", [&](QWidget& w) { menu << text(w, "txtADMDate") << text(w, "txtADMTime"); });
  QTest::keyClick(chart.txtPatient, Qt::Key_F8);
  // The menu receives the admission's date as MM/dd/yyyy and its time as hh:mm:ss with AM or PM.
  EXPECT_EQ(menu, (QStringList{"12/06/2026", "04:30:00 PM"}));

  onShown("frmICDCodeSearch", [](QWidget&) {});
  // The component must exist for F10 to show its search window; the next case resets it to reach
  // the error path.
  gICDCodeSearch = std::make_unique<ICDCodeSearch>();
  QTest::keyClick(chart.txtPatient, Qt::Key_F10);
  EXPECT_EQ(ui::Modal::shownLog(), (QStringList{"frmDischargeMenu", "frmICDCodeSearch"}));

  chart.txtPatient->setText("CHANGED");
  QTest::keyClick(chart.txtPatient, Qt::Key_F5);
  // F5 starts Timer1 instead of reloading at once. waitForLoad lets the timer fire, after which
  // the header is read again and "CHANGED" is replaced.
  EXPECT_TRUE(chart.Timer1->isActive());
  waitForLoad(chart);
  EXPECT_EQ(chart.txtPatient->text(), "RAMOS, BABY GIRL CHAN");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ActionBar, AHotKeysErrorEndsInTheErrorBox) {
  frmFinal& chart = open("26-0001", "2612001");
  // Without the component, F10's failure is caught and shown in the error box, not raised out of
  // the key handler.
  gICDCodeSearch.reset();
  QTest::keyClick(chart.txtPatient, Qt::Key_F10);
  EXPECT_EQ(ui::MessageBox::last().text,
            "The ICD-10 search component is not available.\r\n\r\nPlease notify your IT department.");
}

// F11: the statement of account with its seventeen values, the two
// subreports, in a viewer beside the chart; it prints for right 17 alone.
TEST_F(ActionBar, TheStatementOfAccountNamesThePayerAndPrintsOnlyWithItsRight) {
  struct Case {
    const char* hospNum;
    const char* idNum;
    const char* payer;
    const char* rights;
  };
  // A personal account with right 19 only, and a company account that also has print right 17.
  const Case cases[] = {{"26-0001", "2612001", "PERSONAL", "|19"},
                        {"26-0006", demo::kRemoteControlPatient, "BAYANIHAN SHIPPING LINES", "|17|19"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idNum);
    setRights(c.rights);
    frmFinal& chart = open(c.hospNum, c.idNum);
    // The flag is set before the key; it must read true again after the report has been shown.
    gAllowReportPrint = true;
    int key = Qt::Key_F11;
    chart.FunctionKey(key);
    EXPECT_EQ(key, 0);
    ASSERT_TRUE(gReport);
    QStringList values;
    // Values are read by position. 0 is the admission id, 2 the patient, 5 the payer, 6 the
    // hospital number, 7 and 11 the date and time admitted, 15 the current user and 16 the second
    // doctor.
    for (int i = 0; i < gReport->parameterFieldCount(); ++i) values << gReport->valueText(i);
    EXPECT_EQ(values.size(), 17);
    EXPECT_EQ(values.value(0), c.idNum);
    EXPECT_EQ(values.value(2), chart.txtPatient->text());
    EXPECT_EQ(values.value(5), c.payer);
    EXPECT_EQ(values.value(6), c.hospNum);
    // The date-admitted box holds a date, a space and a time. left(10) takes the ten-character
    // date, and mid(11) skips the space to take the time.
    EXPECT_EQ(values.value(7), chart.txtDateAdmitted->text().left(10));
    EXPECT_EQ(values.value(11), chart.txtDateAdmitted->text().mid(11));
    EXPECT_EQ(values.value(15), gCurrentUser->EmployeeName());
    EXPECT_EQ(values.value(16), chart.txtDoctor2->text());
    for (const char* sub : {"HospitalBill", "MedicalFee"})
      EXPECT_EQ(gReport->subreport(sub).valueText(0), c.idNum) << sub;
    EXPECT_TRUE(gAllowReportPrint) << "set again after the report";
    auto* viewer = qobject_cast<frmReportViewer*>(ui::Forms::loaded().last());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "Statement Of Accounts");
    // The print button follows right 17: off for "|19" and on for "|17|19".
    EXPECT_EQ(viewer->CRViewer1->enablePrintButton(), QString(c.rights).contains("|17"));
    if (QLatin1String(c.idNum) == QLatin1String(demo::kRemoteControlPatient)) {
      // Renders the report against the connection, so the company account's printed text carries
      // its remote-control line and attending-physician line.
      const QString printed = gReport->document(conn()).text();
      EXPECT_TRUE(printed.contains("TV REMOTE CONTROL"));
      EXPECT_TRUE(printed.contains("SANTOS, MIGUEL CRUZ - ATTENDING PHYSICIAN"));
    }
    // Forms are reset between cases so that loaded().last() finds this case's viewer and not the
    // previous one.
    ui::Forms::reset();
  }
}

// What each door hands its window before showing it.
TEST_F(ActionBar, EachDoorHandsItsWindowTheChartsPatient) {
  // The site enables the discharge-instructions button, and the two settings turn on the new
  // discharge medication and the cash assessment for all.
  gClientName = codes::site::kRIQ;  // the discharge instructions' button
  setUp("NewDischargeMedication", "1");
  setUp("TAVOEnableCashAssessmentForAll", "1");
  frmFinal& chart = open("26-0120", demo::kCashBasisPatient);

  QStringList notice;
  onShown("frmNotificationforHemodialysis",
          [&](QWidget& w) { notice << w.property("IdNum").toString() << w.property("HospNum").toString(); });
  press(chart, frmFinal::kHemodialysisNotice);
  EXPECT_EQ(notice, (QStringList{demo::kCashBasisPatient, "26-0120"}));

  QStringList assessed;
  onShown("frmAssessmentClinical", [&](QWidget& w) {
    expectHeaderCopied(chart, w);
    assessed = departments(w);
  });
  ASSERT_TRUE(chart.cmdNextPatient[frmFinal::kClinicalAssessment]->isEnabled()) << "a cash-basis patient";
  press(chart, frmFinal::kClinicalAssessment);
  // A cash-basis patient's clinical assessment lists these five departments in this order.
  EXPECT_EQ(assessed, (QStringList{"LB|LABORATORY", "XR|X-RAY", "US|ULTRASOUND", "CT|CT-SCAN", "PH|PHARMACY"}))
      << "the departments on cash basis";

  QString sheetFor;
  onShown("frmDCRInstructionMedicationSheetNew", [&](QWidget& w) { sheetFor = w.property("SetIDNo").toString(); });
  ASSERT_TRUE(chart.cmdNextPatient[frmFinal::kDischargeInstructions]->isEnabled()) << "at RIQ";
  press(chart, frmFinal::kDischargeInstructions);
  EXPECT_EQ(sheetFor, demo::kCashBasisPatient);
  // The sheet door also sets this global flag besides handing over the admission id.
  EXPECT_TRUE(gOpenDischargeSheetForPatient);

  // Cash assessment is not modal: it is found loaded and visible after the click, not read through
  // onShown.
  press(chart, frmFinal::kCashAssessment);
  QWidget* assessment = ui::WindowRegistry::loaded("frmCashAssessment");
  ASSERT_NE(assessment, nullptr);
  EXPECT_TRUE(assessment->isVisible()) << "beside the chart";
  EXPECT_EQ(assessment->windowTitle(), "Cash Assessment Entry");
  expectHeaderCopied(chart, *assessment);
  EXPECT_EQ(departments(*assessment), chargingCodes());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ActionBar, PostChargesOpensBesideTheChartAndASecondUseRefillsItsCodes) {
  frmFinal& chart = open("26-0001", "2612001");
  ASSERT_FALSE(chargingCodes().isEmpty());
  // Pressing twice checks that the second use refills the department list. If the procedure
  // returns N rows, the window lists N rows after both uses, not 2N.
  for (int use = 0; use < 2; ++use) {
    press(chart, frmFinal::kPostCharges);
    QWidget* charges = ui::WindowRegistry::loaded("frmCharge");
    ASSERT_NE(charges, nullptr);
    EXPECT_TRUE(charges->isVisible());
    EXPECT_EQ(charges->windowTitle(), "POST CHARGES");
    expectHeaderCopied(chart, *charges);
    EXPECT_EQ(departments(*charges), chargingCodes()) << "use " << use;
  }
  EXPECT_TRUE(gAllowReportPrint);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The charge and cash-assessment windows stay open beside the chart while
// their rows wait to be saved; the chart of another patient never hands
// them its header, until they are finished or closed.
TEST_F(ActionBar, AChargeWindowHoldingAnotherPatientsRowsIsNeverHandedANewPatient) {
  struct Case {
    const char* window;
    int button;
    const char* caption;
  };
  const Case cases[] = {{"frmCharge", frmFinal::kPostCharges, "POST CHARGES"},
                        {"frmCashAssessment", frmFinal::kCashAssessment, "Cash Assessment Entry"}};
  setUp("TAVOEnableCashAssessmentForAll", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    frmFinal* chart = &open("26-0001", "2612001");
    press(*chart, c.button);
    QWidget* window = ui::WindowRegistry::loaded(c.window);
    ASSERT_NE(window, nullptr);
    // EnteredFor marks the window as holding unsaved rows for that admission.
    window->setProperty("EnteredFor", "2612001");  // the nurse has entered rows

    // The same admission is allowed: the window is refilled and no box appears.
    press(*chart, c.button);  // the same patient: the window is refilled
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

    // A reference cannot be rebound, so the chart is kept by pointer and replaced after unloading.
    chart->Unload();
    chart = &open("26-0007", "2612010");
    ui::MessageBox::clearShown();
    press(*chart, c.button);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    expectBox(QString("Charges for DELA CRUZ, BABY BOY SANTOS (2612001) are still being entered in the window \"") +
                  c.caption + "\". Finish or close that window first.",
              Icon::Exclamation);
    // Refused, the window keeps the first patient's header; only finishing or closing it frees it.
    EXPECT_EQ(text(*window, "txtId"), "2612001");
    EXPECT_EQ(text(*window, "txtPatient"), "DELA CRUZ, BABY BOY SANTOS");

    ui::Forms::unload(window);  // finished
    press(*chart, c.button);
    window = ui::WindowRegistry::loaded(c.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(*window, "txtId"), "2612010");
    // After the unload, a fresh window is loaded with the new patient's header and no entered-rows
    // mark.
    EXPECT_EQ(window->property("EnteredFor").toString(), "");
    // Reset before the second window type, so the next case starts with no form loaded.
    ui::Forms::reset();
    ui::MessageBox::clearShown();
  }
}

TEST_F(ActionBar, TheCashAssessmentIsForCashBasisAccountsAndOutPatientVisits) {
  const QString notOnCashBasis =
      "The patient's account has not been placed under cash basis \r\n for ( TAVO Charges ). Please use the Post "
      "Charges Option to enter charges.";
  frmFinal& chart = open("26-0001", "2612001");
  press(chart, frmFinal::kCashAssessment);
  // An admission not on cash basis is refused with the exclamation icon and no window.
  expectBox(notOnCashBasis, Icon::Exclamation);
  EXPECT_EQ(ui::WindowRegistry::loaded("frmCashAssessment"), nullptr);

  chart.Unload();
  // An out-patient visit reaches the window with no box at all.
  frmFinal& visit = open("26-0008", demo::kOutPatientVisit);
  ui::MessageBox::clearShown();
  press(visit, frmFinal::kCashAssessment);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_NE(ui::WindowRegistry::loaded("frmCashAssessment"), nullptr);
}

TEST_F(ActionBar, MedicinesAdministeredOpenOnlyAfterTheReValidation) {
  frmFinal& chart = open("26-0001", "2612001");
  // A cancelled revalidation shows only the validation window, ends the click and shows no box.
  queueRevalidationCancel();
  press(chart, frmFinal::kMedicinesAdministered);
  EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmTransaction_UserValidation"});
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  // Revalidating as the chart's nurse lets the administered-medicines window open after the
  // validation.
  queueRevalidationAs("NURSE");
  onShown("frmAdministeredMeds", [](QWidget&) {});
  press(chart, frmFinal::kMedicinesAdministered);
  EXPECT_EQ(ui::Modal::shownLog().last(), "frmAdministeredMeds");
}

TEST_F(ActionBar, TheBarIsEnabledBySiteSettingsAndTheAdmissionsCashBasis) {
  // Enablement is set when a chart opens. Changing the globals below therefore needs a new chart
  // before it shows on the bar.
  frmFinal* chart = &open("26-0001", "2612001");
  EXPECT_FALSE(chart->cmdNextPatient[frmFinal::kDischargeInstructions]->isEnabled()) << "RIQ's alone";
  EXPECT_TRUE(chart->cmdNextPatient[frmFinal::kRoomTransfer]->isEnabled());
  EXPECT_FALSE(chart->cmdNextPatient[frmFinal::kClinicalAssessment]->isEnabled()) << "nothing on cash basis";
  chart->Unload();

  // gNoRoomTransfer disables the room-transfer door. The clinical-assessment flag enables that
  // door even for an admission with nothing on cash basis.
  gNoRoomTransfer = true;
  gIsAllowClinicalAssessmentWithoutValidation = true;
  chart = &open("26-0001", "2612001");
  EXPECT_FALSE(chart->cmdNextPatient[frmFinal::kRoomTransfer]->isEnabled());
  EXPECT_TRUE(chart->cmdNextPatient[frmFinal::kClinicalAssessment]->isEnabled());
}

TEST_F(ActionBar, ADoorsDatabaseErrorEndsInTheErrorBox) {
  frmFinal& chart = open("26-0001", "2612001");
  // The door's database failure is caught and ends in the error box, and no charge window is
  // loaded.
  conn().failStatement(1);
  press(chart, frmFinal::kPostCharges);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
  EXPECT_EQ(ui::WindowRegistry::loaded("frmCharge"), nullptr);
}

// Alt and a letter that the bar shares with a control of a page or with a
// tab's title moves the focus from one to the next, the page's own first,
// and presses or chooses none; Enter then presses the button the focus is
// on, Space chooses the tab.
TEST_F(ActionBar, AnAccessKeyTheBarSharesMovesTheFocusBetweenTheControlsThatMarkIt) {
  frmFinal& chart = open("26-0001", "2612001");
  makeActive(chart);
  // Starting on a header box, so the first Alt+D goes to the page's own cmdDelete before the bar's
  // diet button.
  chart.txtPno->setFocus();
  QWidget* const diet = chart.cmdNextPatient[frmFinal::kChangeDiet];
  for (QWidget* expected : {static_cast<QWidget*>(child<QPushButton>(chart, "cmdDelete")), diet,
                            static_cast<QWidget*>(child<QPushButton>(chart, "cmdDelete")), diet}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected);
  }
  // Moving the focus between the controls that share a key never clicks them.
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty()) << "nothing is pressed on the way";
  onShown("frmPostDiet", [](QWidget&) {});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(ui::Modal::shownLog(), QStringList{"frmPostDiet"});

  QWidget* const supply = chart.cmdNextPatient[frmFinal::kCentralSupply];
  // Alt+C alternates between the bar's central-supply button and the tab bar, whose tab title
  // shares the letter.
  for (QWidget* expected : {supply, static_cast<QWidget*>(chart.tabSSTab1->tabBar()), supply}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected);
  }
  EXPECT_EQ(ui::Modal::shownLog().size(), 1) << "Central Supply is not opened on the way";
  onShown("frmPharmacyRequest", [](QWidget& w) { EXPECT_EQ(w.property("SetRevenue").toString(), "CS"); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(ui::Modal::shownLog().last(), "frmPharmacyRequest");
  // Landing on the tab bar on the way did not choose that tab; the orders page stays current.
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kOrders);

  makeActive(chart);
  // Reactivating the chart returns the focus to the control that last had it.
  ASSERT_EQ(QApplication::focusWidget(), supply);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  // From the tab bar, Space chooses the tab marked with C, the clinical history, and opens no
  // window.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(chart.tabSSTab1->currentIndex(), frmFinal::kClinicalHistory);
  EXPECT_EQ(ui::Modal::shownLog().size(), 2);
}

}  // namespace
