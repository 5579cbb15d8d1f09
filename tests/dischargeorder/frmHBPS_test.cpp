// The free-text discharge order as the nurse meets it from a patient's
// chart: what it shows for each stored status, the send's checks in their
// order, the confirmation and re-validation loops, what a failure leaves
// behind, an order Billing processes while the window is open, the
// revocation with its reason, the forwarded order closing the window, and
// the keys typed into its boxes.
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "components/clsCF4.h"
#include "dischargeorder/frmHBPS.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/dischargeorder/DischargeOrderArguments.h"
#include "patients/modPatientStatus.h"
#include "support/QtPrinters.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

// One demo admission as the chart opens it: openOrder passes both numbers to open the chart, while
// order, status and setStatus key on idNum alone.
struct Admission {
  const char* hospNum;
  const char* idNum;
};
// Each constant picks a demo admission whose stored order the tests treat as being in the state
// its name gives; OpensByTheStoredStatus checks the buttons each of the first five enables.
const Admission kNoOrder{"26-0001", "2612001"};
const Admission kPreliminary{"26-0002", "2612002"};
const Admission kFinal{"26-0007", "2612010"};
const Admission kProcessed{"26-0004", "2612004"};
const Admission kRevoked{"26-0008", "2612009B"};
const Admission kForwarded{"26-0106", "2612012"};
// Its idNum comes from the demo module, so the unpaid-assessment case follows whichever patient
// the demo marks that way.
const Admission kUnpaid{"26-0006", demo::kUnpaidAssessmentPatient};
const Admission kClaimForm4{"26-0003", "2612003"};

// Compared both alone, as the refusal text, and after the "Error While Saving Discharged Notice"
// prefix, when the save itself meets a processed order.
const char* const kProcessedText = hospitaldb::kOrderProcessedMessage;

// Every test opens a chart, presses F9 or the chart's button, and runs its checks in a script
// while the modal frmHBPS window is shown, so the window's state is read from inside it and the
// database after it closes.
class DischargeOrderWindow : public Chart {
 public:
  // The base chart setup runs first, and the windows are registered before any test can ask F9 for
  // one by name.
  void SetUp() override {
    Chart::SetUp();
    registerAllWindows();
    // SendFinalStoresTheOrderAndCloses expects PatientType "I" in the stored order, matching this
    // global.
    gPatientType = QStringLiteral("I");
    // The demo's processed orders of these two babies belong to the ward
    // discharge list; here they start without an order.
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM IN (?, ?)",
                   {kNoOrder.idNum, kClaimForm4.idNum});
  }
  // Deleting before inserting leaves one row per key however often a test changes it, and
  // reloading the parameters makes the new value visible to the window opened next.
  void setup(const char* key, const char* value) {
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {key});
    conn().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {key, value});
    Parameters().LoadParameters();
  }
  // The chart of the admission, then F9 with the window scripted.
  void openOrder(const Admission& a, ui::ModalScript script) {
    // Another admission's chart is left first, as the patient list does.
    if (frmFinal* other = ui::Forms::find<frmFinal>(); other && other->Patient().idNum != a.idNum) other->Unload();
    // Opens the chart for this admission, or keeps the one already open for it.
    frmFinal& chart = open(a.hospNum, a.idNum);
    // Clears the boxes so that shown() and its size checks count only messages from this opening.
    ui::MessageBox::clearShown();
    // The script is queued before F9 because the window is modal: the script runs while the window
    // is up, and control returns only after it closes.
    ui::Modal::onNext(QStringLiteral("frmHBPS"), std::move(script));
    int key = Qt::Key_F9;
    // The tests read the database right after openOrder returns, relying on the window having
    // closed by then.
    chart.FunctionKey(key);
  }
  db::Recordset order(const char* idNum) {
    return conn().query(
        "SELECT RecordStatus, OrderedDate, BillUpTo, OperationDate, procedures, FinalDiagnosis, medicalfees, "
        "Remarks, UserID, PatientName, PatientType, StationID, RevokedBy, RevokeRemarks "
        "FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?",
        {idNum});
  }
  QString status(const char* idNum) {
    const db::Recordset rs = order(idNum);
    return rs.empty() ? QStringLiteral("<none>") : rs.first()["RecordStatus"].toString();
  }
  // Writes past the window, as Billing would, so a test can change the order's status while the
  // window is open; the tests use "P".
  void setStatus(const char* idNum, const char* s) {
    conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = ? WHERE IDNUM = ?", {s, idNum});
  }
  // Finds the button by its object name; Command1_1 is the send button, Command1_2 closes the
  // window and cmdRevoke revokes.
  static bool enabled(QWidget& w, const char* name) { return child<QPushButton>(w, name)->isEnabled(); }
  // Reads the label StatusBar1_i; for example, panel(w, 6) reads StatusBar1_6, which carries the
  // notice date when one is stored.
  static QString panel(QWidget& w, int i) {
    return child<QLabel>(w, ("StatusBar1_" + std::to_string(i)).c_str())->text();
  }
  static QPlainTextEdit* box(QWidget& w, const char* name) { return child<QPlainTextEdit>(w, name); }
  // Yes to "Are you sure ...?", then the nurse re-validates.
  static void confirmAndRevalidate() {
    // The order matters: the send asks its question first, so the Yes is used before the queued
    // re-validation as NURSE.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
  }
  static void send(QWidget& w) { clickButton(w, "Command1_1"); }

  // Run in the window, right after it opened.
  std::function<void()> afterOpening;
};

// One opening per stored state, checking which buttons are enabled and what the status bar shows.
TEST_F(DischargeOrderWindow, OpensByTheStoredStatus) {
  struct Case {
    const char* why;
    Admission admission;
    bool send;
    bool revoke;
    bool noticeDateShown;
  };
  const Case cases[] = {
      {"no order: a new one can only be sent", kNoOrder, true, false, false},
      {"preliminary", kPreliminary, true, true, false},
      {"final", kFinal, true, true, true},
      {"processed by Billing: only looked at", kProcessed, false, false, true},
      {"revoked: only Close", kRevoked, false, false, false},
  };
  // Only kFinal gets a notice date here; kProcessed's true expectation rests on its own demo row.
  conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET Noticedate = '2026-12-11 16:05:00' WHERE IDNUM = ?",
                 {kFinal.idNum});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Set inside the script, so a window that never opened fails the test rather than silently
    // skipping every check in it.
    bool shown = false;
    openOrder(c.admission, [&](QWidget& w) {
      shown = true;
      EXPECT_EQ(enabled(w, "Command1_1"), c.send);
      EXPECT_EQ(enabled(w, "cmdRevoke"), c.revoke);
      EXPECT_TRUE(enabled(w, "Command1_2"));
      EXPECT_EQ(panel(w, 1), "USERID");
      EXPECT_EQ(panel(w, 2), "NURSE");
      EXPECT_EQ(!panel(w, 6).isEmpty(), c.noticeDateShown) << panel(w, 6).toStdString();
      EXPECT_EQ(panel(w, 4), "") << "no billing date";
      clickButton(w, "Command1_2");
    });
    EXPECT_TRUE(shown);
    // No state shows a message box merely on opening.
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  }
}

TEST_F(DischargeOrderWindow, ANewOrderIsDatedTodayWithoutOperationAndTheAdmissionsDiagnosis) {
  // The first opening shows kFinal's stored order; after the row is deleted, the second opening
  // must show fresh defaults rather than anything left from the first.
  openOrder(kFinal, [](QWidget& w) { clickButton(w, "Command1_2"); });  // another opening first
  conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kFinal.idNum});
  openOrder(kFinal, [](QWidget& w) {
    // All three pickers start at 2026-12-12 and the time at 9:30, the same values SendFinal finds
    // stored as "2026-12-12 09:30:00".
    for (const char* picker : {"dtpOrder", "dtpBill", "dtpOperation"})
      EXPECT_EQ(child<QDateEdit>(w, picker)->date(), QDate(2026, 12, 12)) << picker;
    EXPECT_EQ(child<QTimeEdit>(w, "dtpOrderTime")->time(), QTime(9, 30));
    // optWithOperation_1 is the no-operation choice, which leaves the operation date and procedure
    // box disabled.
    EXPECT_TRUE(child<QRadioButton>(w, "optWithOperation_1")->isChecked());
    EXPECT_FALSE(child<QDateEdit>(w, "dtpOperation")->isEnabled());
    EXPECT_FALSE(box(w, "txtOperation")->isEnabled());
    // With no order stored, the diagnosis box is filled from the admission's diagnosis.
    EXPECT_EQ(box(w, "txtMedDiagnosis")->toPlainText(), "PRETERM NEWBORN, 34 WEEKS, IMPROVED");
    EXPECT_EQ(panel(w, 6), "");
    clickButton(w, "Command1_2");
  });
}

TEST_F(DischargeOrderWindow, ASavedOrderShowsItsOperationOrNone) {
  // Gives kFinal a stored operation, so the reopened window must pick the "with operation" choice.
  conn().execute(
      "UPDATE STATION..TBNURSEDISCHARGENOTICE SET OperationDate = '2026-12-10 14:05:09', "
      "procedures = 'EXCHANGE TRANSFUSION', medicalfees = 'REYES, ANA  2,000', Remarks = 'Stable', "
      "Noticedate = '2026-12-11 16:05:00' WHERE IDNUM = ?",
      {kFinal.idNum});
  openOrder(kFinal, [](QWidget& w) {
    // The stored OperationDate 2026-12-10 14:05:09 is split across two pickers: the date 12/10 and
    // the time 14:05:09.
    EXPECT_TRUE(child<QRadioButton>(w, "optWithOperation_0")->isChecked());
    EXPECT_EQ(child<QDateEdit>(w, "dtpOperation")->date(), QDate(2026, 12, 10));
    EXPECT_EQ(child<QTimeEdit>(w, "dtpOperTime")->time(), QTime(14, 5, 9));
    EXPECT_TRUE(box(w, "txtOperation")->isEnabled());
    EXPECT_EQ(box(w, "txtOperation")->toPlainText(), "EXCHANGE TRANSFUSION");
    EXPECT_EQ(box(w, "txtMedicalFees")->toPlainText(), "REYES, ANA  2,000");
    EXPECT_EQ(box(w, "txtRemarks")->toPlainText(), "Stable");
    // The stored Noticedate of 16:05 is shown in 12-hour form as "04:05:00 PM".
    EXPECT_EQ(panel(w, 6), "12/11/2026 04:05:00 PM");
    clickButton(w, "Command1_2");
  });
  // kPreliminary has no operation stored, so it opens on the no-operation choice with an empty,
  // disabled procedure box.
  openOrder(kPreliminary, [](QWidget& w) {
    EXPECT_TRUE(child<QRadioButton>(w, "optWithOperation_1")->isChecked());
    EXPECT_FALSE(box(w, "txtOperation")->isEnabled());
    EXPECT_EQ(box(w, "txtOperation")->toPlainText(), "");
    EXPECT_EQ(box(w, "txtMedDiagnosis")->toPlainText(), "NEONATAL JAUNDICE");
    EXPECT_EQ(child<QDateEdit>(w, "dtpBill")->date(), QDate(2026, 12, 13));
    clickButton(w, "Command1_2");
  });
}

TEST_F(DischargeOrderWindow, SendFinalStoresTheOrderAndCloses) {
  bool open = true;
  openOrder(kNoOrder, [&](QWidget& w) {
    // Every field is changed from its default, so each stored column below can be traced to one
    // edit.
    child<QDateEdit>(w, "dtpBill")->setDate(QDate(2026, 12, 13));
    clickButton(w, "optWithOperation_0");
    child<QDateEdit>(w, "dtpOperation")->setDate(QDate(2026, 12, 11));
    child<QTimeEdit>(w, "dtpOperTime")->setTime(QTime(14, 5, 9));
    box(w, "txtOperation")->setPlainText("CIRCUMCISION");
    box(w, "txtMedDiagnosis")->setPlainText("TERM NEWBORN");
    box(w, "txtMedicalFees")->setPlainText("DELA CRUZ, JUAN  1,500");
    box(w, "txtRemarks")->setPlainText("Home");
    // The answer and the re-validation are queued before the click because both are asked modally
    // during the send.
    confirmAndRevalidate();
    send(w);
    // Read inside the script: false means the window closed itself after a successful send.
    open = w.isVisible();
  });
  EXPECT_FALSE(open);
  const db::Recordset rs = order(kNoOrder.idNum);
  ASSERT_EQ(rs.RecordCount(), 1);
  const db::Row r = rs.first();
  EXPECT_EQ(r["RecordStatus"].toString(), "F");
  // The order date and time are recombined from the two default pickers, 2026-12-12 and 9:30.
  EXPECT_EQ(r["OrderedDate"].toString(), "2026-12-12 09:30:00");
  EXPECT_EQ(r["BillUpTo"].toString(), "2026-12-13");
  // The operation picker's date 12/11 and time 14:05:09 become one value.
  EXPECT_EQ(r["OperationDate"].toString(), "2026-12-11 14:05:09");
  EXPECT_EQ(r["procedures"].toString(), "CIRCUMCISION");
  EXPECT_EQ(r["FinalDiagnosis"].toString(), "TERM NEWBORN");
  EXPECT_EQ(r["medicalfees"].toString(), "DELA CRUZ, JUAN  1,500");
  EXPECT_EQ(r["UserID"].toString(), "NURSE");
  EXPECT_EQ(r["PatientType"].toString(), "I");
  EXPECT_EQ(r["StationID"].toString(), "TAV") << "the ward code whatever the station";
  EXPECT_FALSE(r["PatientName"].toString().isEmpty());
  EXPECT_TRUE(HasDischargeNotice(kNoOrder.idNum));
  const QList<ui::ShownMessage> boxes = ui::MessageBox::shown();
  // A successful send shows only the confirmation; no message follows it.
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0], (ui::ShownMessage{"Are you sure to send final discharge notice to the Billing department?",
                                        "Confirmation", ui::Icon::Question, ui::Buttons::YesNo, 2}));
}

TEST_F(DischargeOrderWindow, WithNoOperationChosenTheProcedureIsNotSentAndYesWithAnEmptyBoxReloadsAsNo) {
  openOrder(kNoOrder, [&](QWidget& w) {
    // Text left in the procedure box is not stored while "No" is chosen: the row below has an
    // empty procedures value and a null OperationDate.
    box(w, "txtOperation")->setPlainText("LEFT IN THE BOX");  // "No" stays chosen
    confirmAndRevalidate();
    send(w);
  });
  EXPECT_EQ(order(kNoOrder.idNum).first()["procedures"].toString(), "");
  EXPECT_TRUE(order(kNoOrder.idNum).first()["OperationDate"].isNull());

  // "Yes" with nothing in the procedure box: no operation is stored, so the
  // order reloads without one and its operation date is gone.
  openOrder(kNoOrder, [&](QWidget& w) {
    // Chooses "Yes" but empties the box, then sends again over the order stored above.
    clickButton(w, "optWithOperation_0");
    box(w, "txtOperation")->clear();
    confirmAndRevalidate();
    send(w);
  });
  EXPECT_TRUE(order(kNoOrder.idNum).first()["OperationDate"].isNull());
  // With no operation stored, the reloaded order falls back to the no-operation choice.
  openOrder(kNoOrder, [](QWidget& w) {
    EXPECT_TRUE(child<QRadioButton>(w, "optWithOperation_1")->isChecked());
    clickButton(w, "Command1_2");
  });
}

TEST_F(DischargeOrderWindow, SendRefusalsComeInTheirOrderAndStoreNothing) {
  struct Case {
    const char* why;
    Admission admission;
    std::function<void(DischargeOrderWindow&)> prepare;
    ui::ShownMessage box;
  };
  // The first case turns on both the unpaid check and the empty diagnosis, yet only the unpaid
  // message is expected, so that check comes first.
  const Case cases[] = {
      {"unpaid assessments, before the empty final diagnosis",
       kUnpaid,
       [](DischargeOrderWindow& t) {
         t.setup("ChkUnpaidAssessDOrder", "1");
         gisClearFinalDiag = true;
       },
       {"You can't send discharge order at this time. There are still unpaid assessments.", "Notification",
        ui::Icon::Information, ui::Buttons::OKOnly, 1}},
      {"an empty final diagnosis",
       kUnpaid,
       [](DischargeOrderWindow&) { gisClearFinalDiag = true; },
       {"Please enter Final Diagnosis.", "Notification", ui::Icon::Critical, ui::Buttons::OKOnly, 1}},
      {"processed by Billing after the window opened",
       kFinal,
       [](DischargeOrderWindow& t) { t.afterOpening = [&t] { t.setStatus(kFinal.idNum, "P"); }; },
       {kProcessedText, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The setting, the global and the hook are reset before each case's prepare runs, so nothing
    // from one case carries into the next.
    setup("ChkUnpaidAssessDOrder", "0");
    gisClearFinalDiag = false;
    afterOpening = {};
    c.prepare(*this);
    // Read before opening, to show that a refusal writes nothing.
    const QString before = status(c.admission.idNum);
    openOrder(c.admission, [&](QWidget& w) {
      // Every case sends with an empty diagnosis; only the refusal that comes earlier differs.
      box(w, "txtMedDiagnosis")->clear();
      // In the processed case this sets the status to "P" while the window is open, before the
      // send.
      if (afterOpening) afterOpening();
      send(w);
      // A refusal leaves the window open for correction.
      EXPECT_TRUE(w.isVisible());
      clickButton(w, "Command1_2");
    });
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last(), c.box);
    // In the processed case the expected status is the "P" that Billing's side wrote; in the
    // others it is the status read before opening.
    EXPECT_EQ(status(c.admission.idNum), afterOpening ? "P" : before);
  }
}

TEST_F(DischargeOrderWindow, TheClaimForm4ComponentRefusesWithItsOwnMessageAlone) {
  // Both settings are turned on before gCF4 is pointed at the current user's component.
  setup("DcrOrderValidateCF4", "1");
  setup("TAVOShowCF4", "1");
  gCF4 = &gCurrentUser->QORVANClasses().clsCF4();
  openOrder(kClaimForm4, [](QWidget& w) {
    box(w, "txtMedDiagnosis")->setPlainText("TERM NEWBORN");
    // No answers are queued: the component refuses before any confirmation is asked.
    send(w);
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "Command1_2");
  });
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().title, "Claim Form 4");
  EXPECT_TRUE(ui::MessageBox::last().text.contains("Course in the ward"));
  // The component is given this admission's idNum and the signed-in nurse's code.
  EXPECT_EQ(gCurrentUser->QORVANClasses().clsCF4().IdNum, kClaimForm4.idNum);
  EXPECT_EQ(gCurrentUser->QORVANClasses().clsCF4().EmployeeCode, "NURSE");
  EXPECT_EQ(status(kClaimForm4.idNum), "<none>");

  // Complete, the order goes on to the confirmation.
  conn().execute("DELETE FROM STATION..tbCF4MissingRequirement");
  openOrder(kClaimForm4, [](QWidget& w) {
    confirmAndRevalidate();
    send(w);
  });
  EXPECT_EQ(status(kClaimForm4.idNum), "F");
}

// A tank the charge window opened for the patient and nobody closed.
TEST_F(DischargeOrderWindow, AnOpenTankHoldsTheOrderBack) {
  // Turns the tank check on, and inserts a row with Status 1 for this patient.
  gisallowopenclosetank = true;
  conn().execute(
      "INSERT INTO STATION..tbOpenCloseTank (StationID, IDNum, ItemID, RefNum, Status) "
      "VALUES ('TAVO', ?, 'OX002', 'C0000950', 1)",
      {kNoOrder.idNum});
  openOrder(kNoOrder, [](QWidget& w) {
    // No answers are queued: the tank refusal comes before the confirmation.
    send(w);
    clickButton(w, "Command1_2");
  });
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"You can't send discharge notice right now, please close the tank first.", "Notification",
                              ui::Icon::Critical, ui::Buttons::OKOnly, 1}));
  EXPECT_EQ(status(kNoOrder.idNum), "<none>");
}

TEST_F(DischargeOrderWindow, AStatusThatCannotBeReadStopsTheSend) {
  openOrder(kFinal, [&](QWidget& w) {
    // The server's clock, then the status read again.
    conn().failStatement(2);
    send(w);
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "Command1_2");
  });
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
  EXPECT_EQ(status(kFinal.idNum), "F");
}

TEST_F(DischargeOrderWindow, TheConfirmationAndReValidationLoop) {
  // Refused once, tried again, then sent.
  openOrder(kNoOrder, [&](QWidget& w) {
    // Sequence: Yes to the confirmation, re-validation cancelled, Yes to try again, then Yes to
    // the confirmation again and NURSE re-validates, giving three boxes.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // try again
    confirmAndRevalidate();
    send(w);
  });
  EXPECT_EQ(status(kNoOrder.idNum), "F");
  ASSERT_EQ(ui::MessageBox::shown().size(), 3);
  // The second box is the try-again question asked after the cancelled re-validation.
  EXPECT_EQ(ui::MessageBox::shown()[1],
            (ui::ShownMessage{"Selected transaction(s) will not be saved! \r\nAre you sure you want to save and send "
                              "this discharge notice?",
                              "Confirmation", ui::Icon::Information, ui::Buttons::YesNo, 1}));

  // Refused, then given up: nothing written, the window open.
  openOrder(kPreliminary, [&](QWidget& w) {
    // Yes, then re-validation cancelled, then No to try again: the send stops with the window
    // open.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    send(w);
    EXPECT_TRUE(w.isVisible());
    // No to the first question ends it at once.
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    send(w);
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "Command1_2");
  });
  // The preliminary order keeps the "S" status it had.
  EXPECT_EQ(status(kPreliminary.idNum), "S");
}

TEST_F(DischargeOrderWindow, AFailedSendRollsBackAndLeavesTheWindowOpen) {
  db::ProcedureRegistry& procedures = conn().procedures();
  // The registered procedure is copied, so the replacement can still run its body.
  const db::Procedure real = *procedures.find("STATION..Nurse_SendDcrNotice");
  // Billing's side stores the order, then fails.
  procedures.add("STATION..Nurse_SendDcrNotice", real.parameters,
                 [&](db::Connection& c, const db::Params& a) -> db::Recordset {
                   real.body(c, a);
                   throw db::Error("The billing server refused the order.");
                 });
  openOrder(kNoOrder, [&](QWidget& w) {
    box(w, "txtRemarks")->setPlainText("Typed");
    confirmAndRevalidate();
    send(w);
    EXPECT_TRUE(w.isVisible());
    // The typed remarks survive the failure, so the nurse can send again without retyping.
    EXPECT_EQ(box(w, "txtRemarks")->toPlainText(), "Typed");
    clickButton(w, "Command1_2");
  });
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"Error While Saving Discharged Notice  The billing server refused the order.", "Warning",
                              ui::Icon::None, ui::Buttons::OKOnly, 1}));
  // No order is left, and no transaction is left open.
  EXPECT_EQ(status(kNoOrder.idNum), "<none>");
  EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_F(DischargeOrderWindow, EveryFailureOfTheSendLeavesNothingAndTheWindowOpen) {
  // The reset deletes kNoOrder's order, written here by its literal idNum, before each run.
  const SaveSweep sweep = sweepSave(
      conn(), [this] { conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = '2612001'"); },
      [&](const ArmFault& arm) {
        openOrder(kNoOrder, [&](QWidget& w) {
          box(w, "txtMedDiagnosis")->setPlainText("TERM NEWBORN");
          confirmAndRevalidate();
          // Armed after the answers are queued, so the injected failure lands inside the send.
          arm();
          send(w);
          // What a failed run did not ask for is not asked any more.
          ui::Modal::clear();
          ui::MessageBox::clearShown();
          // A run may close the window; when it stays open, the typed diagnosis must still be
          // there.
          if (w.isVisible()) {
            EXPECT_EQ(box(w, "txtMedDiagnosis")->toPlainText(), "TERM NEWBORN");
            clickButton(w, "Command1_2");
          }
        });
      },
      [&](int n) {
        SCOPED_TRACE(n);
        // After every failing run no order may be left behind.
        EXPECT_EQ(status(kNoOrder.idNum), "<none>");
      });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // Once the sweep is done, the order stands as "F", so a send that is not interrupted does store
  // it.
  EXPECT_EQ(status(kNoOrder.idNum), "F");
}

TEST_F(DischargeOrderWindow, RevokeAsksTheReasonAndTellsBilling) {
  bool open = true;
  openOrder(kFinal, [&](QWidget& w) {
    // Yes, re-validation cancelled, Yes to try again, then SUPER re-validates with the reason;
    // unlike the send, this goes straight back to re-validation, so only three boxes appear.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // try again
    queueRevalidationAs("SUPER", "Doctor withdrew the order");
    clickButton(w, "cmdRevoke");
    open = w.isVisible();
  });
  EXPECT_FALSE(open);
  const db::Recordset saved = order(kFinal.idNum);
  const db::Row r = saved.first();
  EXPECT_EQ(r["RecordStatus"].toString(), "R");
  // The revoker is the user who re-validated, not the nurse who opened the window.
  EXPECT_EQ(r["RevokedBy"].toString(), "SUPER");
  EXPECT_EQ(r["RevokeRemarks"].toString(), "Doctor withdrew the order");
  const QList<ui::ShownMessage> boxes = ui::MessageBox::shown();
  ASSERT_EQ(boxes.size(), 3);
  EXPECT_EQ(boxes[0], (ui::ShownMessage{"Are you sure you want to Revoke the Discharge Order?", "Confirmation",
                                        ui::Icon::Question, ui::Buttons::YesNo, 1}));
  EXPECT_EQ(boxes[1], (ui::ShownMessage{"You have entered invalid user information! \r\nAre you sure you want to "
                                        "revoke  Discharge Order?",
                                        "Confirmation", ui::Icon::Information, ui::Buttons::YesNo, 1}));
  EXPECT_EQ(boxes[2], (ui::ShownMessage{"Discharge Order Successfully Revoked.", "", ui::Icon::Exclamation,
                                        ui::Buttons::OKOnly, 1}));

  // A revoked order leaves only Close: no new order follows it here.
  openOrder(kFinal, [](QWidget& w) {
    // After the revocation the reopened window enables neither send nor revoke.
    EXPECT_FALSE(enabled(w, "Command1_1"));
    EXPECT_FALSE(enabled(w, "cmdRevoke"));
    clickButton(w, "Command1_2");
  });
}

TEST_F(DischargeOrderWindow, ARevocationGivenUpChangesNothing) {
  openOrder(kFinal, [](QWidget& w) {
    // No to the first question ends the first attempt.
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdRevoke");
    // The second attempt is Yes, re-validation cancelled, then No to try again, and it changes
    // nothing.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdRevoke");
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "Command1_2");
  });
  EXPECT_EQ(status(kFinal.idNum), "F");
}

TEST_F(DischargeOrderWindow, AnOrderProcessedAfterOpeningIsNeitherRevokedNorOverwritten) {
  openOrder(kFinal, [&](QWidget& w) {
    // Status set to "P" after opening, before the revoke is clicked.
    setStatus(kFinal.idNum, "P");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE", "Late");
    clickButton(w, "cmdRevoke");
    EXPECT_TRUE(w.isVisible()) << "the window stays open and usable";
    EXPECT_TRUE(enabled(w, "Command1_2"));
    clickButton(w, "Command1_2");
  });
  // The refusal adds a line telling the user to notify the IT department.
  EXPECT_EQ(ui::MessageBox::last().text, QString(kProcessedText) + "\r\n\r\nPlease notify your IT department.");
  EXPECT_EQ(status(kFinal.idNum), "P");
}

TEST_F(DischargeOrderWindow, AnOrderProcessedWhileTheNurseReValidatesIsNotOverwritten) {
  openOrder(kFinal, [&](QWidget& w) {
    box(w, "txtRemarks")->setPlainText("Late change");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    // A hand-written dialog script instead of queueRevalidationAs, so the status can change while
    // the dialog is up.
    ui::Modal::onNext(QStringLiteral("frmTransaction_UserValidation"), [&](QWidget& dialog) {
      setStatus(kFinal.idNum, "P");  // past the window's own re-read
      typeInto(dialog, "txtUserID", demo::user("NURSE").code);
      typeInto(dialog, "txtAccessCode", demo::user("NURSE").accessCode);
      // Enter in the access-code box submits the dialog.
      pressEnter(dialog, "txtAccessCode");
    });
    send(w);
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "Command1_2");
  });
  // The refusal comes from the save itself, with the save-error prefix, not from the window's
  // earlier check.
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{QStringLiteral("Error While Saving Discharged Notice  ") + kProcessedText, "Warning",
                              ui::Icon::None, ui::Buttons::OKOnly, 1}));
  EXPECT_EQ(status(kFinal.idNum), "P");
  // The late remark never reached the stored order.
  EXPECT_NE(order(kFinal.idNum).first()["Remarks"].toString(), "Late change");
}

TEST_F(DischargeOrderWindow, WorkedByTheKeyboardAlone) {
  bool open = true;
  openOrder(kNoOrder, [&](QWidget& w) {
    auto* first = child<QDateEdit>(w, "dtpOrder");
    // The focus may sit on the date edit's inner editor, hence the ancestor check.
    EXPECT_TRUE(w.focusWidget() == first || first->isAncestorOf(w.focusWidget())) << "the first field has the focus";
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    open = w.isVisible();
  });
  EXPECT_FALSE(open) << "Alt+C closes";
  openOrder(kNoOrder, [&](QWidget& w) {
    // Esc is pressed inside a text box, so it closes the window even from there.
    QTest::keyClick(box(w, "txtRemarks"), Qt::Key_Escape);
    open = w.isVisible();
  });
  EXPECT_FALSE(open) << "Esc closes";
}

TEST_F(DischargeOrderWindow, AForwardedOrderIsAnnouncedAndTheWindowClosesByItself) {
  bool open = true;
  openOrder(kForwarded, [&](QWidget& w) {
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "nothing before the timer";
    // Calls the timer's slot by name rather than waiting for the timer.
    QMetaObject::invokeMethod(&w, "Timer1_Timer");
    open = w.isVisible();
  });
  EXPECT_FALSE(open);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"The patient`s processing sheet has been forwarded to Billing.",
                                                      "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}));

  // The next opening, without an order, stays open for the new one.
  openOrder(kNoOrder, [&](QWidget& w) {
    // With no order to forward, the timer neither closes the window nor shows a message.
    QMetaObject::invokeMethod(&w, "Timer1_Timer");
    open = w.isVisible();
    clickButton(w, "Command1_2");
  });
  EXPECT_TRUE(open);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(DischargeOrderWindow, TypedKeysDropTheApostropheAndCapitaliseUnlessTheSettingSaysNo) {
  struct Case {
    const char* keepCase;
    const char* typed;
    const char* shown;
  };
  // "0" capitalises and "1" keeps the case; apostrophes are dropped either way: "o'neil's dx"
  // becomes "ONEILS DX" or "oneils dx".
  const Case cases[] = {{"0", "o'neil's dx", "ONEILS DX"}, {"1", "o'neil's dx", "oneils dx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keepCase);
    setup("DisableAutoUCaseHBPS", c.keepCase);
    openOrder(kNoOrder, [&](QWidget& w) {
      for (const char* name : {"txtMedDiagnosis", "txtMedicalFees", "txtRemarks"}) {
        box(w, name)->clear();
        QTest::keyClicks(box(w, name), c.typed);
        EXPECT_EQ(box(w, name)->toPlainText(), c.shown) << name;
      }
      // The procedure box is disabled until the "with operation" choice is made.
      clickButton(w, "optWithOperation_0");
      box(w, "txtOperation")->clear();
      QTest::keyClicks(box(w, "txtOperation"), c.typed);
      EXPECT_EQ(box(w, "txtOperation")->toPlainText(), c.shown);
      clickButton(w, "Command1_2");
    });
  }
  // Pasted text keeps its apostrophes and reaches Billing as it stands.
  openOrder(kNoOrder, [&](QWidget& w) {
    box(w, "txtMedDiagnosis")->clear();
    // insertPlainText sends no key presses, so the typed-key filter never touches this text.
    box(w, "txtMedDiagnosis")->insertPlainText("D'Angelo's syndrome");
    confirmAndRevalidate();
    send(w);
  });
  EXPECT_EQ(order(kNoOrder.idNum).first()["FinalDiagnosis"].toString(), "D'Angelo's syndrome");
}

TEST_F(DischargeOrderWindow, TheChartsButtonOpensItWhereCaseRatesAreOffAndF9Everywhere) {
  // Opened directly, since this test uses the chart's button rather than openOrder.
  frmFinal& chart = open(kNoOrder.hospNum, kNoOrder.idNum);
  bool shown = false;
  ui::Modal::onNext(QStringLiteral("frmHBPS"), [&](QWidget& w) {
    shown = true;
    clickButton(w, "Command1_2");
  });
  // The button index is taken from the chart's own constant.
  clickButton(chart, ("cmdNextPatient_" + std::to_string(frmFinal::kSendDischargeOrder)).c_str());
  EXPECT_TRUE(shown);

  // With the case-rate setting on, F9 still opens the window.
  gDOrderCaseRate = true;
  shown = false;
  ui::Modal::onNext(QStringLiteral("frmHBPS"), [&](QWidget& w) {
    shown = true;
    clickButton(w, "Command1_2");
  });
  int key = Qt::Key_F9;
  chart.FunctionKey(key);
  EXPECT_TRUE(shown);
}

}  // namespace
