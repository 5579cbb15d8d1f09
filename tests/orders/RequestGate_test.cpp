/*
 * Tests the department request gate, which RunGate runs for a named door, or for a door built from
 * an other-departments list entry, before a request window opens. Each case returns a GateOutcome,
 * shows message boxes and may call a pass action; the tests check all three. The fixture opens the
 * first baby's chart with only the gate wired to its doors, and each test puts the patient, the
 * ward or the globals in one state. Loops over doorTable undo each door's state before the next
 * row, because every row runs on the same chart. Box answers and modal handlers are queued before
 * RunGate, in the order the gate asks for them.
 */
#include <QLineEdit>
#include <QPushButton>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "core/Globals.h"
#include "core/PatientGlobals.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderHooks.h"
#include "orders/OrdersPage.h"
#include "orders/RequestGate.h"
#include "support/Revalidate.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;
using ui::Icon;

// The name the final discharge refusal quotes; the SQL below names this same admission by its
// literal IdNum.
const char* const kPatient = "DELA CRUZ, BABY BOY SANTOS";  // 2612001, the chart of every case

// Cash-basis refusal of a department whose admission flag billing sets; billingOfficer("Xray
// Charges") reads "...for ( Xray Charges ) by the Billing Officer...".
QString billingOfficer(const QString& charges) {
  return "The patient's account has been placed under cash basis for ( " + charges +
         " ) by the Billing Officer. Please advise the patient/watcher to see the Billing staff immediately for "
         "further instructions.";
}
// The lineBreak goes in twice. With "" the text stays on one line ("cash basis for ( ... ). Please
// refer"); with "\r" it becomes "cash basis \rfor ( ... ) ... Officer. \rPlease refer".
QString creditOfficer(const QString& charges, const QString& lineBreak) {
  return "The patient's account has been placed under cash basis " + lineBreak + "for ( " + charges +
         " ) by the Credit & Collection Officer. " + lineBreak +
         "Please refer to Credit & Collection Department for further instructions.";
}
// Clearance refusal; `what` is "requests" for every door except the charges door, which passes
// "charges".
QString cleared(const QString& department, const char* what = "requests") {
  return "Patient is already cleared by (" + department + " Department). If you have " + what +
         " to make, notify the Billing staff immediately for further instructions.";
}
// Shown with the exclamation icon by every door when the admission already has a billing date.
const char* const kAccountClosed =
    "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please notify the "
    "Billing staff immediately for further instructions.";
// Only the start of the bypass question; each door appends its own ending, and the case differs
// from door to door ("Do You want to Proceed?" for central supply, "Do you want to proceed?" for
// the laboratory).
const char* const kBypassQuestion =
    "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\rProvided that you will "
    "enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r";
// Asked after each supervisor refusal: Yes shows the supervisor dialog again, No ends the gate
// refused.
const char* const kSupervisorRefused =
    "Selected transaction will not continue! \r\nAre you sure you want to by pass the cash basis condition if the "
    "request is really a 'STAT'?";

// One door of the gate's table: its department, its right message (none
// where the caller tests the right), its clearance name, how it takes a
// final discharge order, the admission's flag that puts it on cash basis
// and the message that refusal shows.
struct DoorCase {
  // The name RunGate takes; the plain "lstListOthers" row is run through OtherDepartmentDoor with
  // the hemodialysis entry, because that door has no name of its own.
  const char* door;
  const char* department;
  const char* rightMessage;  // nullptr: the gate tests no right
  // The whole clearance refusal text, not just the department's name; "CT-Scan " keeps the
  // trailing space the message shows.
  QString clearance;
  char dischargeOrder;  // 'F' refused under gNoRequestingAfterFinalNotice, 'A' after the cash basis, '-' never
  const char* flag;     // tbPatient2's column, "HOLD" for billing's hold, nullptr for none
  // The whole cash-basis refusal; empty for the rows whose flag is nullptr.
  QString cashBasis;
};

// One right message shared by every entry of the other departments' list.
const char* const kRequestExams = "Sorry, you don't have access right to Request Exams.";
// The entry of the other departments' list for a code of its own.
const QString kHemodialysisEntry = "Hemodialysis" + QString(100, ' ') + "HD";

// Built on the first call and shared by every test. The order of the rows matters only for which
// door a failure trace names.
const std::vector<DoorCase>& doorTable() {
  static const std::vector<DoorCase> table = {
      {"cmdLabMore", "LB", "Sorry, you don't have access right to request Laboratory Exams.", cleared("Laboratory"),
       'F', "OkeyLab", billingOfficer("Laboratory Charges")},
      {"cmdUltraMore", "US", "Sorry, you don't have access right to Request Ultrasound Exams.", cleared("Ultrasound"),
       'F', "OkeyUltra", billingOfficer("Ultrasound Charges")},
      {"cmdXrayMore", "XR", "Sorry, you don't have access right to Request Xray Exams.", cleared("Xray"), 'F',
       "OkeyXray", billingOfficer("Xray Charges")},
      {"CSR", "CS", nullptr, cleared("Central Supply"), 'F', "OkeyCS", billingOfficer("Central Supply Charges")},
      {"Open_PharmacyEntry", "PH", nullptr, cleared("Pharmacy"), 'F', "OkeyPH", billingOfficer("Pharmacy Charges")},
      {"frmPharmacyRequest.PH", "PH", nullptr, cleared("Pharmacy"), 'F', "OkeyPH", billingOfficer("Pharmacy Charges")},
      {"cmdNextPatient(1)",
       "PH",
       "Sorry, you don't have access right to Request Medicines.",
       cleared("Pharmacy"),
       'F',
       nullptr,
       {}},
      {"Open_PostCharges", "NC", nullptr, cleared("Nursery", "charges"), 'A', "OkeyTAVO",
       billingOfficer("TAVO Charges")},
      {"cmdNextPatient(3)",
       "DT",
       "Sorry, you don't have access right to Post New Diet.",
       cleared("Dietary"),
       '-',
       nullptr,
       {}},
      {"lstListLaboratory", "LB", "Sorry, you don't have access right to Request Laboratory Exams.",
       cleared("Laboratory"), 'F', "OkeyLab", billingOfficer("Laboratory Charges")},
      {"lstListUltra", "US", "Sorry, you don't have access right to Request Ultrasound Exams.", cleared("Ultrasound"),
       'F', "OkeyUltra", billingOfficer("Ultrasound Charges")},
      {"lstListXray", "XR", "Sorry, you don't have access right to Request Xray Exams.", cleared("Xray"), 'F',
       "OkeyXray", billingOfficer("Xray Charges")},
      {"lstListOthers.PT", "PT", kRequestExams, cleared("Physical Therapy"), 'F', "OkeyPT",
       billingOfficer("Physical Therapy Charges")},
      {"lstListOthers.CT", "CT", kRequestExams, cleared("CT-Scan "), 'F', "OkeyCT", billingOfficer("CT Scan Charges")},
      {"lstListOthers.NU", "NU", kRequestExams, cleared("Nuclear Medicine"), 'F', "OkeyNU",
       billingOfficer("Nuclear Medicine Charges")},
      {"lstListOthers.NE", "NE", kRequestExams, cleared("Neurology"), 'F', nullptr, {}},
      {"lstListOthers.HS", "HS", kRequestExams, cleared("Heart Station"), 'F', "OkeyHS",
       billingOfficer("Heart Station/Cardio Charges")},
      {"lstListOthers.AU", "AU", kRequestExams, cleared("Audiometry"), 'F', "OkeyAU",
       creditOfficer("Audiometry Charges", "")},
      {"lstListOthers.PA", "PA", kRequestExams, cleared("Pulmonary"), 'F', "OkeyRTS",
       billingOfficer("Pulmonary/RTS Charges")},
      {"lstListOthers.MI", "MI", kRequestExams, cleared("MAGNETIC RESONANCE IMAGING"), 'F', "OkeyMRI",
       creditOfficer("MRI Charges", "\r")},
      {"lstListOthers.MR", "MR", kRequestExams, cleared("MAGNETIC RESONANCE IMAGING"), 'F', "OkeyMRI",
       creditOfficer("MRI Charges", "\r")},
      {"lstListOthers.WC", "WC", kRequestExams, cleared("CENTRE FOR WOMEN"), 'F', "OkeyMammo",
       creditOfficer("Center For Women Charges", "\r")},
      // Any other code: the entry names the department.
      {"lstListOthers", "HD", kRequestExams, cleared("Hemodialysis"), 'F', "HOLD",
       creditOfficer("HEMODIALYSIS Charges", "\r")},
  };
  return table;
}

// The department request gate of the chart of the first baby in the house
// (a personal account, nothing cleared, no discharge order, every
// department allowed to charge). Each case puts the patient in one state,
// runs one door with a pass action that counts, and reads the box.
class RequestGate : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    // The gate and its doors alone: the orders tab's lists and grid are
    // not what these cases are about.
    installOrderHooks();
    // Clearing this hook leaves the orders tab's own start-up out of the chart.
    chartHooks().Form_Initialize = {};
    // Must be set before open(), so the doors are connected as the chart loads.
    chartHooks().ChartLoaded = [](frmFinal& c) { ConnectRequestGate(c); };
    registerAllWindows();
    chart = &open("26-0001", "2612001");
    // Drops whatever opening the chart showed, so each test counts only its own boxes.
    ui::MessageBox::clearShown();
  }

  // Resets passes before every run. The pass action records gStatBypass as it stands while the
  // window would be open, which lets a test tell a plain pass from one under the bypass.
  GateOutcome run(const DoorCase& c) {
    passes = 0;
    const auto pass = [this] {
      ++passes;
      bypassed << gStatBypass;
    };
    if (QLatin1String(c.door) == QLatin1String("lstListOthers"))
      return RunGate(*chart, OtherDepartmentDoor(kHemodialysisEntry), pass);
    return RunGate(*chart, QLatin1String(c.door), pass);
  }

  // Puts the door's department on cash basis or takes it off. For a HOLD row this inserts or
  // deletes a billing cash-basis row. For any other row it sets the admission's column to 0 (cash
  // basis) or 1 (allowed); for example, OkeyXray = 0 refuses the X-ray doors.
  void putOnCashBasis(const DoorCase& c, bool onCashBasis) {
    if (QLatin1String(c.flag) == QLatin1String("HOLD")) {
      if (onCashBasis)
        conn().execute("INSERT INTO BILLING..tbBillDeptCashBasis (IdNum, RevenueID) VALUES ('2612001', ?)",
                       {c.department});
      else
        conn().execute("DELETE FROM BILLING..tbBillDeptCashBasis WHERE IdNum = '2612001'");
      // Returns so that "HOLD" is never used as a column name in the update below.
      return;
    }
    conn().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = ? WHERE IdNum = '2612001'").arg(QLatin1String(c.flag)),
        {onCashBasis ? 0 : 1});
  }

  // Replaces the whole rights string of the NURSE user, which is the user the chart runs as.
  void setRights(const char* rights) {
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'NURSE'", {rights});
  }

  // Checks only the last box; callers check how many boxes were shown separately.
  static void expectBox(const QString& text, Icon icon, const char* title = "Notification") {
    const ui::ShownMessage box = ui::MessageBox::last();
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.title, title);
  }

  frmFinal* chart = nullptr;
  // How many times the pass action ran. Only run() resets it, so tests that call RunGate directly
  // rely on it starting at 0 or reset it themselves.
  int passes = 0;
  // Appended on each pass and never cleared by run().
  QList<bool> bypassed;
};

TEST_F(RequestGate, EveryDoorWithARightRefusesAUserWithoutItBeforeReadingThePatient) {
  // A rights string that every door with a right message refuses.
  setRights("|3|9|10");
  for (const DoorCase& c : doorTable()) {
    SCOPED_TRACE(c.door);
    ui::MessageBox::clearShown();
    int statements = 0;
    // Counts every statement except the rights read; zero proves the right is tested before
    // anything about the patient is read.
    conn().setStatementObserver([&](const QString& sql, const db::Params&) {
      if (!sql.contains("tbNurseUserRights")) ++statements;
    });
    const GateOutcome outcome = run(c);
    conn().setStatementObserver({});
    // In the fixture's default state a door that leaves the right to its caller has nothing to
    // refuse.
    if (!c.rightMessage) {
      EXPECT_EQ(outcome, GateOutcome::Passed) << "the caller tests its right";
      continue;
    }
    EXPECT_EQ(outcome, GateOutcome::Refused);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    expectBox(c.rightMessage, Icon::Information);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(statements, 0) << "neither the account, the clearance nor the flags are read";
  }
}

TEST_F(RequestGate, AClosedAccountRefusesEveryDoorWithItsOwnMessageOnly) {
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 07:00:00' WHERE IdNum = '2612001'");
  for (const DoorCase& c : doorTable()) {
    SCOPED_TRACE(c.door);
    ui::MessageBox::clearShown();
    // The flag is set as well, so the single box proves the closed account is checked before cash
    // basis.
    if (c.flag) putOnCashBasis(c, true);  // never reached
    EXPECT_EQ(run(c), GateOutcome::AccountClosed);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    expectBox(kAccountClosed, Icon::Exclamation);
    EXPECT_EQ(passes, 0);
    if (c.flag) putOnCashBasis(c, false);
  }
}

TEST_F(RequestGate, ADepartmentThatClearedThePatientRefusesItsDoors) {
  for (const DoorCase& c : doorTable()) {
    SCOPED_TRACE(c.door);
    ui::MessageBox::clearShown();
    // Inserted and then deleted for each row, so rows that share a department (PH, LB, US, XR,
    // MI/MR) each see only their own clearance.
    conn().execute(
        "INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate, ClearedBy) "
        "VALUES ('2612001', ?, '2026-12-12 08:00:00', 'BILLING')",
        {c.department});
    EXPECT_EQ(run(c), GateOutcome::Refused);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    expectBox(c.clearance, Icon::Information);
    EXPECT_EQ(passes, 0);
    conn().execute("DELETE FROM BILLING..tbBillDeptClearance WHERE IdNum = '2612001'");
  }
}

TEST_F(RequestGate, TheChargesDoorAsksTheClearanceBeforeTheClosedAccount) {
  // Both states are true at once; the one box shown shows which check the charges door makes
  // first.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 07:00:00' WHERE IdNum = '2612001'");
  conn().execute(
      "INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate) "
      "VALUES ('2612001', 'NC', '2026-12-12 08:00:00')");
  EXPECT_EQ(RunGate(*chart, "Open_PostCharges", [this] { ++passes; }), GateOutcome::Refused);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  expectBox(cleared("Nursery", "charges"), Icon::Information);
  EXPECT_EQ(passes, 0);
}

TEST_F(RequestGate, AFinalDischargeOrderStopsTheRequestDoorsWhereTheWardSaysSo) {
  conn().execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612001', 'F') ON CONFLICT (IDNUM) "
      "DO UPDATE SET RecordStatus = excluded.RecordStatus");
  // With the setting off every door passes once. With it on, only the 'F' rows refuse, so the
  // charges door ('A') and the diet door ('-') still pass.
  for (const bool wardSaysSo : {false, true}) {
    gNoRequestingAfterFinalNotice = wardSaysSo;
    for (const DoorCase& c : doorTable()) {
      SCOPED_TRACE(std::string(c.door) + (wardSaysSo ? " with the setting" : " without it"));
      ui::MessageBox::clearShown();
      const GateOutcome outcome = run(c);
      if (wardSaysSo && c.dischargeOrder == 'F') {
        EXPECT_EQ(outcome, GateOutcome::Refused);
        EXPECT_EQ(ui::MessageBox::shown().size(), 1);
        expectBox(QString("Final discharge order was already sent for ") + kPatient + ".", Icon::Critical);
        EXPECT_EQ(passes, 0);
      } else {
        EXPECT_EQ(outcome, GateOutcome::Passed);
        EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
        EXPECT_EQ(passes, 1);
      }
    }
  }
}

// The charges door has its own discharge-order check, after the cash basis
// and under the station setup's switch.
TEST_F(RequestGate, TheChargesDoorRefusesAfterADischargeOrderUnderTheStationSwitch) {
  // A 'P' record counts as a discharge order for the charges door's own check.
  conn().execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612001', 'P') ON CONFLICT (IDNUM) "
      "DO UPDATE SET RecordStatus = excluded.RecordStatus");
  // Turns on the station setup's switch for the charges door.
  setUp("NoChargesAfterDOrder", "1");
  EXPECT_EQ(RunGate(*chart, "Open_PostCharges", [this] { ++passes; }), GateOutcome::Refused);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  expectBox("Sorry, discharge order was already sent for this patient.", Icon::Critical);
  EXPECT_EQ(passes, 0);

  ui::MessageBox::clearShown();
  conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'S' WHERE IDNUM = '2612001'");
  EXPECT_EQ(RunGate(*chart, "Open_PostCharges", [this] { ++passes; }), GateOutcome::Passed)
      << "a preliminary order does not count";
  EXPECT_EQ(passes, 1);
}

TEST_F(RequestGate, ACashBasisFlagRefusesItsDepartmentsDoorsAndTheFlagIsReadAtEveryClick) {
  for (const DoorCase& c : doorTable()) {
    SCOPED_TRACE(c.door);
    // Doors with no flag have no cash basis to test.
    if (!c.flag) continue;
    ui::MessageBox::clearShown();
    // Passes first while the flag is 1, then is refused after the flag changes, with no reload of
    // the chart in between.
    EXPECT_EQ(run(c), GateOutcome::Passed);
    EXPECT_EQ(passes, 1);
    putOnCashBasis(c, true);  // billing holds it between two clicks
    EXPECT_EQ(run(c), GateOutcome::Refused);
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
    expectBox(c.cashBasis, Icon::Exclamation);
    EXPECT_EQ(passes, 0);
    putOnCashBasis(c, false);
  }
}

// A flag billing left without a value: the catalog ticks and the other
// departments' list read it as cash basis, the other doors as allowed.
TEST_F(RequestGate, AFlagWithoutAValueIsCashBasisForTheListsAlone) {
  for (const DoorCase& c : doorTable()) {
    // HOLD is not a column, and the TAVO flag is tested by the charges-door cases; only real
    // admission flags are nulled here.
    if (!c.flag || QLatin1String(c.flag) == QLatin1String("HOLD") || QLatin1String(c.flag) == QLatin1String("OkeyTAVO"))
      continue;
    SCOPED_TRACE(c.door);
    ui::MessageBox::clearShown();
    conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET %1 = NULL WHERE IdNum = '2612001'")
                       .arg(QLatin1String(c.flag)));
    const bool list = QLatin1String(c.door).startsWith(QLatin1String("lstList"));
    EXPECT_EQ(run(c), list ? GateOutcome::Refused : GateOutcome::Passed);
    EXPECT_EQ(ui::MessageBox::shown().size(), list ? 1 : 0);
    if (list) expectBox(c.cashBasis, Icon::Exclamation);
    // Writes 1 back, so the next row starts allowed.
    putOnCashBasis(c, false);
  }
}

TEST_F(RequestGate, TheWardMayPostItsOwnChargesOnCashBasisWhenTheHospitalAllowsIt) {
  // The ward's own flag is on cash basis, but the hospital setting below lets the charges door
  // pass with no box at all.
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyTAVO = 0 WHERE IdNum = '2612001'");
  gISAllowTAVOPostChargesIfCashBasis = true;
  EXPECT_EQ(RunGate(*chart, "Open_PostCharges", [this] { ++passes; }), GateOutcome::Passed);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(passes, 1);
}

// At client site ZUV each door does its own thing after the cash-basis
// message; the hospital's bypass setting is on.
TEST_F(RequestGate, AtZuvEachDoorGoesOnAfterTheCashBasisMessageAsItsRowSays) {
  gClientName = codes::site::kZUV;
  gIsAllowByPassClinicalDepartmentCashBasis = true;
  struct Case {
    const char* door;
    GateOutcome outcome;
    // How many times the pass action runs: cmdXrayMore opens its window and still ends refused
    // after the bypass is declined, while the laboratory list goes on restricted without running
    // it.
    int windows;
    bool bypassOffered;  // answered No
    QString message;
  };
  // The WC message names "OB-Ultrasound", the ZUV caption of that door, not "Center For Women".
  const Case cases[] = {
      {"cmdXrayMore", GateOutcome::Refused, 1, true, billingOfficer("Xray Charges")},
      {"frmPharmacyRequest.PH", GateOutcome::Refused, 1, true, billingOfficer("Pharmacy Charges")},
      {"Open_PharmacyEntry", GateOutcome::Refused, 0, false, billingOfficer("Pharmacy Charges")},
      {"lstListLaboratory", GateOutcome::GoOnRestricted, 0, false, billingOfficer("Laboratory Charges")},
      {"Open_PostCharges", GateOutcome::Passed, 1, false, billingOfficer("TAVO Charges")},
      {"lstListOthers.NU", GateOutcome::Refused, 0, true, billingOfficer("Nuclear Medicine Charges")},
      {"lstListOthers.WC", GateOutcome::Refused, 1, true, creditOfficer("OB-Ultrasound Charges", "\r")},
  };
  // Puts each listed door's department on cash basis at once; the doors that share PH both read
  // OkeyPH.
  conn().execute(
      "UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 0, OkeyPH = 0, OkeyLab = 0, OkeyTAVO = 0, "
      "OkeyNU = 0, OkeyMammo = 0 WHERE IdNum = '2612001'");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.door);
    ui::MessageBox::clearShown();
    if (c.bypassOffered) {
      // Queued in the order they are asked: OK for the cash-basis box, then No to the bypass
      // question, which makes two boxes.
      ui::MessageBox::setNextAnswer(ui::Answer::OK);  // the cash-basis message
      ui::MessageBox::setNextAnswer(ui::Answer::No);
    }
    // Reset by hand because RunGate is called directly, not through run().
    passes = 0;
    EXPECT_EQ(RunGate(*chart, QLatin1String(c.door), [this] { ++passes; }), c.outcome);
    EXPECT_EQ(passes, c.windows);
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(ui::MessageBox::shown().first().text, c.message);
    EXPECT_EQ(ui::MessageBox::shown().size(), c.bypassOffered ? 2 : 1);
  }
}

TEST_F(RequestGate, AtZuvTheChargesDoorStillRefusesAfterAFinalDischargeOrder) {
  gClientName = codes::site::kZUV;
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyTAVO = 0 WHERE IdNum = '2612001'");
  conn().execute(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus) VALUES ('2612001', 'F') ON CONFLICT (IDNUM) "
      "DO UPDATE SET RecordStatus = excluded.RecordStatus");
  setUp("NoChargesAfterDOrder", "1");
  // Turned off so that only the station switch can refuse, after the ZUV cash-basis message has
  // been shown.
  gNoRequestingAfterFinalNotice = false;  // the charges door heeds the station switch alone
  EXPECT_EQ(RunGate(*chart, "Open_PostCharges", [this] { ++passes; }), GateOutcome::Refused);
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  EXPECT_EQ(ui::MessageBox::shown()[0].text, billingOfficer("TAVO Charges"));
  expectBox("Sorry, discharge order was already sent for this patient.", Icon::Critical);
  EXPECT_EQ(passes, 0);
}

// Elsewhere, with the bypass setting off, a cash-basis refusal is the
// message and nothing else, even on a door that offers the bypass.
TEST_F(RequestGate, WithoutTheBypassSettingOnlyTheMessageIsShown) {
  // The bypass setting keeps its default here, so the laboratory door shows its refusal alone.
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IdNum = '2612001'");
  EXPECT_EQ(RunGate(*chart, "cmdLabMore", [this] { ++passes; }), GateOutcome::Refused);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(passes, 0);
}

TEST_F(RequestGate, ASupervisorRefusedAgainAndAgainIsAskedForUntilTheNurseGivesUp) {
  gIsAllowByPassClinicalDepartmentCashBasis = true;
  gStatBypass = true;  // left over: every offer starts from False
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IdNum = '2612001'");
  ui::MessageBox::setNextAnswer(ui::Answer::OK);   // the cash-basis message
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // the bypass
  // Each round queues one supervisor dialog, answered by clicking cmdOption_1, and the answer to
  // kSupervisorRefused. Three Yes answers and a No give four dialogs and six boxes: the cash-basis
  // message, the bypass question and four refusals.
  for (const ui::Answer again : {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes, ui::Answer::No}) {
    ui::Modal::onNext("frmSupervisorAccessCode", [](QWidget& w) { clickButton(w, "cmdOption_1"); });
    ui::MessageBox::setNextAnswer(again);
  }
  EXPECT_EQ(RunGate(*chart, "CSR", [this] { ++passes; }), GateOutcome::Refused);
  // The bypass is off after the gate, although it was set before it.
  EXPECT_FALSE(gStatBypass);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(ui::Modal::shownLog().count("frmSupervisorAccessCode"), 4);
  const QList<ui::ShownMessage>& shown = ui::MessageBox::shown();
  ASSERT_EQ(shown.size(), 6);
  EXPECT_EQ(shown[0].text, billingOfficer("Central Supply Charges"));
  EXPECT_EQ(shown[1], (ui::ShownMessage{QString(kBypassQuestion) + "Do You want to Proceed?", "Confirmation",
                                        Icon::Information, ui::Buttons::YesNo}));
  for (int i = 2; i < 6; ++i)
    EXPECT_EQ(shown[i], (ui::ShownMessage{kSupervisorRefused, "Confirmation", Icon::Information, ui::Buttons::YesNo}));
}

TEST_F(RequestGate, ASupervisorsSignatureOpensTheDoorUnderTheBypassForTheWindowAlone) {
  gIsAllowByPassClinicalDepartmentCashBasis = true;
  gValidatedUserID = "NURSE";
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IdNum = '2612001'");
  ui::MessageBox::setNextAnswer(ui::Answer::OK);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  // Queues a supervisor approval that signs in as SUPER.
  queueSupervisorApprovalAs("SUPER");
  QString validatedDuringTheWindow;
  EXPECT_EQ(RunGate(*chart, "cmdLabMore",
                    [&] {
                      ++passes;
                      bypassed << gStatBypass;
                      validatedDuringTheWindow = gValidatedUserID;
                    }),
            GateOutcome::PassedUnderBypass);
  EXPECT_EQ(passes, 1);
  // The window saw the bypass on, and the validated user switched to the supervisor.
  EXPECT_EQ(bypassed, QList<bool>{true});
  EXPECT_EQ(validatedDuringTheWindow, "SUPER");
  EXPECT_FALSE(gStatBypass) << "only while the window is shown";
  // The validated user and supervisor ids keep the supervisor after the gate; only the bypass flag
  // is turned off again.
  EXPECT_EQ(gValidatedUserID, "SUPER");
  EXPECT_EQ(gSupervisorID, "SUPER");
  EXPECT_EQ(ui::MessageBox::shown()[1].text, QString(kBypassQuestion) + "Do you want to proceed?")
      << "the laboratory's question is in lower case";
}

TEST_F(RequestGate, AWindowThatFailsUnderTheBypassStillEndsTheBypass) {
  gIsAllowByPassClinicalDepartmentCashBasis = true;
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyXray = 0 WHERE IdNum = '2612001'");
  ui::MessageBox::setNextAnswer(ui::Answer::OK);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueSupervisorApprovalAs("SUPER");
  // The exception leaves RunGate, yet the bypass is off afterwards.
  EXPECT_THROW(RunGate(*chart, "cmdXrayMore", [] { throw std::runtime_error("window failed"); }), std::runtime_error);
  EXPECT_FALSE(gStatBypass);
}

// At ZUV the request window opens after the cash-basis message, then the
// bypass is offered as elsewhere; a supervisor opens it a second time, as
// a STAT request.
TEST_F(RequestGate, AtZuvTheWindowOpensAndThenAgainUnderTheBypass) {
  gClientName = codes::site::kZUV;
  gIsAllowByPassClinicalDepartmentCashBasis = true;
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IdNum = '2612001'");
  ui::MessageBox::setNextAnswer(ui::Answer::OK);
  ui::MessageBox::setNextAnswer(ui::Answer::Yes);
  queueSupervisorApprovalAs("SUPER");
  EXPECT_EQ(RunGate(*chart, "cmdLabMore", [this] { bypassed << gStatBypass; }), GateOutcome::PassedUnderBypass);
  // The window runs twice: once after the message without the bypass, then again under it.
  EXPECT_EQ(bypassed, (QList<bool>{false, true}));
  EXPECT_FALSE(gStatBypass);
}

// The "More" buttons open the request entry for their department, told
// its caption, department box and department before it shows.
TEST_F(RequestGate, TheMoreButtonsOpenTheRequestEntryForTheirDepartment) {
  const std::tuple<QPushButton*, const char*, const char*> buttons[] = {
      {OrdersPage::of(*chart).cmdLabMore, "LB", "Laboratory Request Entry"},
      {OrdersPage::of(*chart).cmdXrayMore, "XR", "Xray Request Entry"},
      {OrdersPage::of(*chart).cmdUltraMore, "US", "Ultrasound Request Entry"}};
  for (const auto& [button, department, caption] : buttons) {
    SCOPED_TRACE(department);
    // Cleared so that a value left by the previous button cannot match.
    gRequestDepartment.clear();
    QStringList seen;
    // Reads the caption, the department box, the Department property and the global while the
    // entry is showing, which proves they are all set before it shows.
    ui::Modal::onNext("frmRequest", [&](QWidget& w) {
      seen << w.windowTitle() << child<QLineEdit>(w, "txtDept")->text() << w.property("Department").toString()
           << gRequestDepartment;
    });
    button->click();
    EXPECT_EQ(seen, (QStringList{caption, department, department, department}));
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(RequestGate, AMoreButtonsErrorGoesToTheErrorBox) {
  // The second statement fails; the first is the right read.
  conn().failStatement(2);  // after the right: the admission
  OrdersPage::of(*chart).cmdLabMore->click();
  EXPECT_EQ(ui::MessageBox::last().icon, Icon::Information);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
  // The request entry never opens after the error.
  EXPECT_FALSE(ui::Modal::shownLog().contains("frmRequest"));
}

// The central-supply door: an out-patient visit is never on cash basis for
// it; an in-patient is, by the admission's flag.
TEST_F(RequestGate, CentralSupplyTakesAnOutPatientVisitWhateverItsFlagAndReloadsTheRequestLists) {
  int reloads = 0;
  // Counts the reloads of the request lists that the central-supply door makes.
  chartHooks().Get_CanPenProc = [&](frmFinal&) { ++reloads; };
  // The visit gets the same cash-basis flag, so its pass shows that the flag is ignored for an
  // out-patient visit.
  conn().execute("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, OkeyCS) VALUES (?, 0)", {demo::kOutPatientVisit});
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCS = 0 WHERE IdNum = '2612001'");

  // The in-patient is refused: no entry window opens and no reload happens.
  CSR(*chart);
  EXPECT_EQ(ui::MessageBox::last().text, billingOfficer("Central Supply Charges"));
  EXPECT_FALSE(ui::Modal::shownLog().contains("frmCSREntry"));
  EXPECT_EQ(reloads, 0);

  chart->Unload();
  frmFinal& visit = open("26-0008", demo::kOutPatientVisit);
  ui::MessageBox::clearShown();
  reloads = 0;
  // Closes the entry window as soon as it shows; the reload must come after it.
  ui::Modal::onNext("frmCSREntry", [](QWidget&) {});
  CSR(visit);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(reloads, 1) << "after the window";
}

TEST_F(RequestGate, AnOtherDepartmentsEntryFindsItsRowOrNamesItsOwnDepartment) {
  // An entry whose code has a row finds that row and its window.
  const Door pt = OtherDepartmentDoor("Physical therapy" + QString(100, ' ') + "PT");
  EXPECT_EQ(pt.name, "lstListOthers.PT");
  EXPECT_EQ(pt.window, "frmPTFile");
  // An entry with no row keeps the bare list name and takes its department, clearance name and
  // caption from the entry.
  const Door hd = OtherDepartmentDoor(kHemodialysisEntry);
  EXPECT_EQ(hd.name, "lstListOthers");
  EXPECT_EQ(hd.department, "HD");
  EXPECT_EQ(hd.clearanceName, "Hemodialysis");
  EXPECT_EQ(hd.caption, "Hemodialysis");
  EXPECT_EQ(FindDoor("lstListOthers.WC")->zuvCaption, "OB-Ultrasound");
  // A door name the table does not hold throws instead of passing.
  EXPECT_THROW(RunGate(*chart, "cmdNoSuchDoor"), std::invalid_argument);
}

// The demo hospital shows each refusal on a chart of its own.
TEST_F(RequestGate, TheDemoPatientsMeetTheRefusals) {
  struct Case {
    const char* hospNum;
    const char* idNum;
    const char* door;
    QString message;
  };
  // Turned on so the final discharge order patient is refused.
  gNoRequestingAfterFinalNotice = true;
  const Case cases[] = {
      {"26-0005", demo::kAccountClosedPatient, "cmdXrayMore", kAccountClosed},
      {"26-0007", demo::kLabClearedPatient, "cmdLabMore", cleared("Laboratory")},
      {"26-0007", demo::kFinalDischargeOrderPatient, "cmdXrayMore",
       "Final discharge order was already sent for RAMOS, BABY GIRL CHAN."},
      {"26-0120", demo::kCashBasisPatient, "cmdUltraMore", billingOfficer("Ultrasound Charges")},
      {"26-0120", demo::kCashBasisPatient, "Open_PharmacyEntry", billingOfficer("Pharmacy Charges")},
      {"26-0120", demo::kCashBasisPatient, "lstListOthers.MI", creditOfficer("MRI Charges", "\r")},
      {"26-0006", demo::kWardCashBasisPatient, "Open_PostCharges", billingOfficer("TAVO Charges")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.idNum) + " " + c.door);
    // The previous chart is unloaded before the next one opens; two of the cases share hospital
    // number 26-0007.
    chart->Unload();
    chart = &open(c.hospNum, c.idNum);
    ui::MessageBox::clearShown();
    // The outcome is not checked; only the last box's text is.
    RunGate(*chart, QLatin1String(c.door), [this] { ++passes; });
    EXPECT_EQ(ui::MessageBox::last().text, c.message);
  }
  // passes is never reset inside the loop, so zero means no case ran the pass action.
  EXPECT_EQ(passes, 0);
  chart->Unload();
  chart = &open("26-0120", demo::kCashBasisPatient);
  // Run with no pass action; only the box text is checked.
  RunGate(*chart, OtherDepartmentDoor(kHemodialysisEntry));
  EXPECT_EQ(ui::MessageBox::last().text, creditOfficer("HEMODIALYSIS Charges", "\r"));
}

}  // namespace
