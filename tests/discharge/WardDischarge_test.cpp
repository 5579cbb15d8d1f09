// The ward discharge window as the nurse uses it: a patient chosen from the
// list with the saved choices restored, discharged with a transfer reason
// and a hospital found by search (the patient then leaves the list), the
// PhilHealth stay rule by choice and layout, the F2 override, and a
// discharge that another workstation made first.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "components/clsPatientSearch.h"
#include "core/clsParameters.h"
#include "discharge/frmDischargeComm.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RefusedCommit.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class WardDischarge : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    gStationID = QStringLiteral("TAV");
    gIsAllowNurseToDischarge = true;
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
    conn().execute("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 0");
    conn().execute("UPDATE STATION..tbNurseSetup SET value = '1' WHERE Field = 'AskForReasonTransfer'");
    Parameters().LoadParameters();
    // IFNULL turns an empty log table into 0, so the highest LogID is recorded before the test
    // runs. logRows then reads only the rows with a LogID above it, which are the rows this test's
    // actions wrote.
    firstLog_ = conn().query("SELECT IFNULL(MAX(LogID), 0) FROM STATION..tbStationLogs").first()[0].toInt();
    // Each listed patient gets a processed ('P') discharge notice and a TERM NEWBORN final
    // diagnosis. The upserts work whether or not the demo already holds a row. On conflict only
    // RecordStatus and ProcessedDate are reset, so an existing notice keeps its own OrderedDate
    // and BillUpTo.
    for (const char* idNum : {"2612001", "2612003"}) {
      conn().execute(
          "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, ProcessedDate) "
          "VALUES (?, 'P', '2026-12-12 07:00:00', '2026-12-12', '2026-12-12 08:00:00') ON CONFLICT (IDNUM) DO UPDATE "
          "SET RecordStatus = 'P', ProcessedDate = excluded.ProcessedDate",
          {idNum});
      conn().execute(
          "INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, FinalDiagnosis) VALUES (?, 'TERM NEWBORN') "
          "ON CONFLICT (IdNum) DO UPDATE SET FinalDiagnosis = 'TERM NEWBORN'",
          {idNum});
    }
  }
  // The patient search was given a pointer to conn() in SetUp, so it is released before the base
  // teardown runs. This is the reverse of the order SetUp built things in.
  void TearDown() override {
    gPatientSearch.reset();
    HospitalTest::TearDown();
  }

  // The script is registered under the form's objectName before showModal, so it runs inside the
  // modal loop. Every script in this file ends by clicking lblExit_0, which closes the window and
  // lets showModal return.
  static void open(ui::ModalScript script) {
    frmDischargeComm& w = ui::Forms::get<frmDischargeComm>();
    ui::Modal::onNext(w.objectName(), std::move(script));
    w.showModal();
  }

  // Chooses the list's patient by the keyboard.
  static void choose(QWidget& w, const QString& idNum) {
    // Row 0 holds the headings, so the search starts at row 1, and column 1 holds the patient's
    // IdNum. The cell is set on column 3, the name column that lblPatient later shows. Enter on
    // the focused grid then chooses the patient the way a nurse would. A missing patient is a
    // non-fatal failure, so the script goes on to close the window.
    auto* grid = child<ui::FlexGrid>(w, "mshFlexDcrList");
    for (int row = 1; row < grid->Rows(); ++row)
      if (grid->TextMatrix(row, 1).trimmed() == idNum) {
        grid->setCurrentCell(row, 3);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        return;
      }
    ADD_FAILURE() << "not listed: " << idNum.toStdString();
  }
  static QStringList listed(QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "mshFlexDcrList");
    QStringList ids;
    // Rows whose IdNum cell is empty are skipped. The order of the result is the grid's row order.
    for (int row = 1; row < grid->Rows(); ++row)
      if (!grid->TextMatrix(row, 1).isEmpty()) ids << grid->TextMatrix(row, 1).trimmed();
    return ids;
  }
  static void click(QWidget& w, const char* name) { child<QAbstractButton>(w, name)->click(); }

  QString value(const QString& sql) {
    const db::Recordset rs = conn().query(sql);
    return rs.empty() ? QString("<none>") : rs.first()[0].toString();
  }
  QString logRows() {
    QStringList rows;
    // Each log row reads as "Remarks|UserID", with a NULL user shown as nothing after the bar.
    // Rows come in LogID order and are joined by newlines. A test that wrote no log gets "".
    for (const db::Row r : conn().query("SELECT Remarks || '|' || IFNULL(UserID, '') FROM STATION..tbStationLogs "
                                        "WHERE LogID > ? ORDER BY LogID",
                                        {firstLog_}))
      rows << r[0].toString();
    return rows.join("\n");
  }

  qint64 firstLog_ = 0;
};

namespace demo = hospitaldb::demo;

// The demo's patients going home as the nurse finds them: the saved
// transfer of the first baby comes back with its hospital by the name the
// master holds now; in the RIQ profile the same choices come back in the
// combo layout; the PhilHealth baby admitted hours ago is held by the stay
// rule.
TEST_F(WardDischarge, TheDemoPatientsComeBackWithTheirSavedChoicesInEitherProfile) {
  // The false pass runs first because seedCoreRiqProfile is never undone. Once seeded, every later
  // open in this test, and the client-name check after the loop, sees the RIQ profile.
  for (bool riq : {false, true}) {
    SCOPED_TRACE(riq);
    if (riq) hospitaldb::seedCoreRiqProfile(conn());
    open([&](QWidget& w) {
      EXPECT_EQ(listed(w), QStringList({"2612001", "2612003", demo::kUnderOneDayPatient}));
      choose(w, demo::kSavedTransferPatient);
      // The frmNewDisposition frame with the combos is visible only under the RIQ profile. Without
      // it the same saved choices show on the radio buttons optResults_1 and optDisposition_1.
      EXPECT_EQ(child<QWidget>(w, "frmNewDisposition")->isVisible(), riq);
      if (riq) {
        EXPECT_EQ(child<QComboBox>(w, "cboResult")->currentText(), "IMPROVED");
        EXPECT_EQ(child<QComboBox>(w, "cboDisposition")->currentText(), "TRANSFERRED");
      } else {
        EXPECT_TRUE(child<QRadioButton>(w, "optResults_1")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(w, "optDisposition_1")->isChecked());
      }
      EXPECT_EQ(child<QPlainTextEdit>(w, "txtReason")->toPlainText(), "For pediatric cardiology work-up");
      EXPECT_EQ(child<QLineEdit>(w, "txtTransferTo")->text(), demo::kRenamedHospital);
      clickButton(w, "lblExit_0");
    });
  }
  // After the loop the hospital's client name is still the RIQ site, showing the profile seeded on
  // the second pass stayed in place.
  EXPECT_EQ(value("SELECT ClientName FROM PATIENT_DATA..tbHospitalInfo"), demo::kRiqClientSite);

  gPHICOneDay = true;
  const QString admitted = value(QStringLiteral("SELECT AdmissionDate FROM PATIENT_DATA..tbPatient WHERE IdNum = '%1'")
                                     .arg(demo::kUnderOneDayPatient));
  // The clock is set to admission plus 5*60*60 = 18000 seconds. Five hours is well under the
  // 24-hour stay the PhilHealth rule requires.
  conn().clock().set(db::parseDateTime(admitted).addSecs(5 * 60 * 60));
  // The RIQ pass is followed by a switch back to the radio layout. The cases test below toggles
  // the combos with this same setting, and here optResults_0 and optDisposition_0 are the controls
  // being clicked.
  conn().execute("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 0");
  ui::MessageBox::clearShown();
  open([&](QWidget& w) {
    choose(w, demo::kUnderOneDayPatient);
    click(w, "optResults_0");
    click(w, "optDisposition_0");
    clickButton(w, "lblExit_1");
    EXPECT_EQ(ui::MessageBox::last().text,
              "PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired.");
    clickButton(w, "lblExit_0");
  });
}

// The list takes the keys as the window opens, on its first patient: Enter
// chooses her at once, Down then Enter the next one.
TEST_F(WardDischarge, TheListOpensOnItsFirstPatient) {
  const struct {
    const char* name;
    std::vector<Qt::Key> keys;
    const char* idNum;
  } cases[] = {{"Enter", {Qt::Key_Return}, "2612001"}, {"Down, Enter", {Qt::Key_Down, Qt::Key_Return}, "2612003"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open([&](QWidget& w) {
      // Focus is checked only after the window is made active. Before that, no widget would hold
      // keyboard focus.
      makeActive(w);
      EXPECT_EQ(focusName(w), "mshFlexDcrList");
      for (Qt::Key key : c.keys) press(w, key);
      // Tab 1 is the patient page; tab 0 is the list. Each case checks the current row's IdNum,
      // and that lblPatient shows column 3 of that same row.
      EXPECT_EQ(child<QTabWidget>(w, "tabDcr")->currentIndex(), 1) << "a patient chosen";
      auto* grid = child<ui::FlexGrid>(w, "mshFlexDcrList");
      EXPECT_EQ(grid->TextMatrix(grid->Row(), 1).trimmed(), c.idNum);
      EXPECT_EQ(child<QLabel>(w, "lblPatient")->text(), grid->TextMatrix(grid->Row(), 3).trimmed());
      clickButton(w, "lblExit_0");
    });
  }
}

TEST_F(WardDischarge, ANurseDischargesATransferWithAHospitalFoundBySearchAndThePatientLeavesTheList) {
  // The stored IDs come back one below as option indexes: ResultID 2 shows as optResults_1 and
  // DispositionID 5 as optDisposition_4. The save at the end writes option 1 back as DispositionID
  // 2.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET ResultID = '2', DispositionID = '5' WHERE IdNum = '2612003'");
  conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET HAMAReason = 'Family decision' WHERE IdNum = '2612003'");
  open([&](QWidget& w) {
    EXPECT_EQ(listed(w), QStringList({"2612001", "2612003", "2612014"}));
    choose(w, "2612003");
    EXPECT_EQ(child<QTabWidget>(w, "tabDcr")->currentIndex(), 1);
    // The saved choices come back, the frame stays closed.
    EXPECT_TRUE(child<QRadioButton>(w, "optResults_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w, "optDisposition_4")->isChecked());
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtReason")->toPlainText(), "Family decision");
    // The reason text comes back from HAMAReason, but its frame stays hidden until a disposition
    // that asks for a reason is clicked.
    EXPECT_FALSE(child<QWidget>(w, "frReason")->isVisible());
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtFinalDiagnosis")->toPlainText(), "TERM NEWBORN");

    click(w, "optDisposition_1");
    EXPECT_TRUE(child<QWidget>(w, "frReason")->isVisible());
    QTest::keyClicks(child<QPlainTextEdit>(w, "txtReason"), "Needs a pediatric surgeon");
    auto* hospital = child<QLineEdit>(w, "txtTransferTo");
    hospital->setFocus();
    // A partial, lower-case name plus Enter is completed from the hospital master. The full name
    // is written as ReferredTo and the master's key, H003, as HospID.
    QTest::keyClicks(hospital, "st. luke");
    QTest::keyClick(hospital, Qt::Key_Return);
    EXPECT_EQ(hospital->text(), "ST. LUKE'S MEDICAL CENTER");

    // Yes answers the discharge confirmation. The revalidation runs as NURSE, and that is the
    // UserID the log row carries.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "lblExit_1");
    EXPECT_EQ(ui::MessageBox::last().text, "Patient successfully discharged.");
    // The discharged patient leaves the list at once, and the window goes back to the list tab.
    EXPECT_EQ(listed(w), QStringList({"2612001", "2612014"}));
    EXPECT_EQ(child<QTabWidget>(w, "tabDcr")->currentIndex(), 0);
    clickButton(w, "lblExit_0");
  });
  EXPECT_EQ(value("SELECT DischargeDate || '|' || ResultID || '|' || DispositionID || '|' || ReasonReferredTo || '|' "
                  "|| ReferredTo || '|' || HospID FROM PATIENT_DATA..tbPatient WHERE IdNum = '2612003'"),
            "2026-12-12 09:30:00|2|2|Needs a pediatric surgeon|ST. LUKE'S MEDICAL CENTER|H003");
  // Saving a transfer empties the HAMA reason that was loaded into the reason box. The nurse's new
  // reason is stored in ReasonReferredTo instead.
  EXPECT_EQ(value("SELECT HAMAReason FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = '2612003'"), "");
  EXPECT_EQ(logRows(),
            "Discharged patient; Saved Result: 2;Saved Final Diagnosis: TERM NEWBORN;Saved Disposition: 2;Saved "
            "Reason: Needs a pediatric surgeon;Saved TransferTo: ST. LUKE'S MEDICAL CENTER|NURSE");
}

// 2612003 is a PhilHealth member, 2612001 is not; at 12:00 of the 11th the
// member has stayed 12 and a half hours. Without a final diagnosis a save
// the rule lets through stops at the next check.
TEST_F(WardDischarge, ThePhilHealthStayRuleByChoiceAndLayout) {
  gPHICOneDay = true;
  // The member stayed 12 and a half hours by this time, which places the admission at 23:30 on the
  // 10th.
  conn().clock().set(QDateTime(QDate(2026, 12, 11), QTime(12, 0, 0)));
  const QString stay = "PhilHealth requires a 24 hour hospital stay: you may not proceed until the time has expired.";
  const QString diagnosis = "Please enter FINAL DIAGNOSIS.";
  // In the radio cases, result and disposition are option indexes. Only result 0 with disposition
  // 0 or 5 meets the stay rule; every other pair and the non-member pass it and stop at the empty
  // diagnosis. In the combo cases, the combo text is used, and a saved Transferred (2) is ignored.
  const struct {
    const char* idNum;
    bool combos;
    const char* result;  // option index, or the combo's name
    const char* disposition;
    const char* savedDisposition;
    QString message;
  } cases[] = {
      {"2612003", false, "0", "0", "", stay},
      {"2612003", false, "0", "5", "", stay},                   // HPR
      {"2612003", false, "3", "0", "", diagnosis},              // Died
      {"2612003", false, "0", "1", "", diagnosis},              // Transferred
      {"2612003", false, "0", "2", "", diagnosis},              // Absconded
      {"2612003", false, "0", "4", "", diagnosis},              // DAMA/HAMA
      {"2612001", false, "0", "0", "", diagnosis},              // no member
      {"2612003", true, "RECOVERED", "DISCHARGED", "2", stay},  // the combos, not the saved Transferred
      {"2612003", true, "DIED", "DISCHARGED", "", diagnosis},
      {"2612003", true, "RECOVERED", "ABSCONDED", "", diagnosis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.idNum << " " << c.result << " " << c.disposition);
    // The layout is chosen per case through the same setting, and the patient's saved disposition
    // is reset each time. NULLIF stores NULL for "", so only the combo case that names a saved
    // value starts with one.
    conn().execute("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = ?", {c.combos ? 1 : 0});
    conn().execute("UPDATE PATIENT_DATA..tbPatient SET DispositionID = NULLIF(?, '') WHERE IdNum = ?",
                   {c.savedDisposition, c.idNum});
    ui::MessageBox::clearShown();
    open([&](QWidget& w) {
      choose(w, c.idNum);
      // The diagnosis is emptied so that a save the stay rule lets through stops at the diagnosis
      // check. Either way exactly one box appears.
      child<QPlainTextEdit>(w, "txtFinalDiagnosis")->clear();
      if (c.combos) {
        child<QComboBox>(w, "cboResult")->setEditText(c.result);
        child<QComboBox>(w, "cboDisposition")->setEditText(c.disposition);
      } else {
        click(w, qPrintable(QString("optResults_") + c.result));
        click(w, qPrintable(QString("optDisposition_") + c.disposition));
      }
      clickButton(w, "lblExit_1");
      // Exactly one box proves the stay message is not followed by the diagnosis message, or the
      // other way round.
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, c.message);
      clickButton(w, "lblExit_0");
    });
  }
}

TEST_F(WardDischarge, F2WaivesTheStayRuleForOneDischargeAndIsAuditedWhateverTheAnswer) {
  gPHICOneDay = true;
  conn().clock().set(QDateTime(QDate(2026, 12, 11), QTime(12, 0, 0)));
  const QString row = "ALLOW DISCHARGE PHIC PATIENT LESS THAN ONE DAY STAY: ";
  open([&](QWidget& w) {
    choose(w, "2612003");
    click(w, "optResults_0");
    click(w, "optDisposition_0");
    // Refused: one DENIED row with no user, nothing else.
    queueRevalidationCancel();
    QTest::keyClick(child<QWidget>(w, "txtFinalDiagnosis"), Qt::Key_F2);
    EXPECT_EQ(logRows(), row + "DENIED|");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    // Accepted, then No: the row stays ALLOWED and nobody is discharged.
    queueRevalidationAs("NURSE");
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    QTest::keyClick(child<QWidget>(w, "txtFinalDiagnosis"), Qt::Key_F2);
    EXPECT_EQ(ui::MessageBox::last().title, "Important Message");
    // The warning's default button is 2, and answering No leaves the ALLOWED row written with the
    // revalidating user while discharging nobody.
    EXPECT_EQ(ui::MessageBox::last().defaultButton, 2);
    EXPECT_EQ(logRows(), row + "DENIED|\n" + row + "ALLOWED|NURSE");
    // Accepted, Yes: the discharge runs at once past the rule.
    queueRevalidationAs("NURSE");
    // The two Yes answers are taken in the order the boxes appear: the warning first, then the
    // discharge confirmation. The second revalidation is for the discharge itself.
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // the warning
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);  // "about to be discharged"
    queueRevalidationAs("NURSE");
    QTest::keyClick(child<QWidget>(w, "txtFinalDiagnosis"), Qt::Key_F2);
    EXPECT_EQ(ui::MessageBox::last().text, "Patient successfully discharged.");
    clickButton(w, "lblExit_0");
  });
  // The discharge date is the clock set above, 12:00 on the 11th. That is 12 and a half hours into
  // the stay, so the rule was waived.
  EXPECT_EQ(value("SELECT DischargeDate FROM PATIENT_DATA..tbPatient WHERE IdNum = '2612003'"), "2026-12-11 12:00:00");
}

TEST_F(WardDischarge, ADischargeMadeMeanwhileElsewhereIsToldAndNothingMoreIsWritten) {
  open([&](QWidget& w) {
    choose(w, "2612001");
    click(w, "optResults_0");
    click(w, "optDisposition_0");
    child<QPlainTextEdit>(w, "txtFinalDiagnosis")->setPlainText("JAUNDICE");
    // This write, made after the patient is chosen and before the save, plays the discharge made
    // at another workstation.
    conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 09:00:00' WHERE IdNum = '2612001'");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueRevalidationAs("NURSE");
    clickButton(w, "lblExit_1");
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith("The patient was not discharged"));
    EXPECT_EQ(listed(w), QStringList({"2612003", "2612014"})) << "the list is read again";
    clickButton(w, "lblExit_0");
  });
  // The diagnosis typed in the window (JAUNDICE) was not written, and no log row was added.
  EXPECT_EQ(value("SELECT FinalDiagnosis FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = '2612001'"), "TERM NEWBORN");
  EXPECT_EQ(logRows(), "");
}

// Both saves swept: the discharge (discharge mode) and the result and
// disposition alone. Each failed run leaves the database as it was and shows
// the error box alone, never the success message.
TEST_F(WardDischarge, BothSavesAreWholeOrNothing) {
  for (bool resultOnly : {false, true}) {
    SCOPED_TRACE(resultOnly);
    // The first pass saves as a discharge, the second saves only the result and disposition.
    // Automatic billing dates are on, so a discharge also writes a BillingDate.
    gNurseResultDispositionOnly = resultOnly;
    gAutoBillingDate = true;
    SaveSweep sweep;
    open([&](QWidget& w) {
      choose(w, "2612003");
      click(w, "optResults_1");
      click(w, "optDisposition_1");
      QTest::keyClicks(child<QPlainTextEdit>(w, "txtReason"), "Needs a pediatric surgeon");
      child<QLineEdit>(w, "txtTransferTo")->setText("PHILIPPINE GENERAL HOSPITAL");
      const QString success = resultOnly ? "Information successfully saved." : "Patient successfully discharged.";
      // sweepSave takes four callbacks. The first clears shown boxes before each run. The second
      // arms a fault behind the revalidation and clicks save. The third checks failing run n: no
      // success box, the injected error box shown, and the patient page still open. The fourth
      // tells whether a run succeeded.
      sweep = sweepSave(
          conn(), [] { ui::MessageBox::clearShown(); },
          [&](const ArmFault& arm) {
            // Only the discharge asks a Yes/No question before saving. The result-only save asks
            // none.
            if (!resultOnly) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
            armBehindRevalidation(arm);
            clickButton(w, "lblExit_1");
          },
          [&](int n) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(boxShown(success));
            EXPECT_TRUE(boxShown(injectedFailureBox().text));
            EXPECT_EQ(child<QTabWidget>(w, "tabDcr")->currentIndex(), 1) << "the window stays on the patient";
          },
          [&] { return boxShown(success); });
      ui::MessageBox::clearShown();  // the answers a failing re-validation would have taken
      clickButton(w, "lblExit_0");
    });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    EXPECT_GE(sweep.result.statements, 5);
    // "22" is ResultID 2 followed by DispositionID 2, both from option index 1. A result-only save
    // leaves BillingDate and DischargeDate empty; a discharge writes both.
    EXPECT_EQ(value("SELECT ResultID || DispositionID || '|' || ReferredTo || '|' || IFNULL(BillingDate, '') || '|' "
                    "|| IFNULL(DischargeDate, '') FROM PATIENT_DATA..tbPatient WHERE IdNum = '2612003'"),
              resultOnly ? "22|PHILIPPINE GENERAL HOSPITAL||"
                         : "22|PHILIPPINE GENERAL HOSPITAL|2026-12-12 09:30:00|2026-12-12 09:30:00");
    // The row is reset because a discharged patient leaves the list, and choose would not find
    // 2612003 on the next pass.
    conn().execute(
        "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = NULL, BillingDate = NULL, ResultID = NULL, "
        "DispositionID = NULL WHERE IdNum = '2612003'");
  }
}

// The commit itself refused by the engine, in both saves: the database as
// it was, the error box alone and never the success message, no transaction
// left open, the window still on the patient.
TEST_F(WardDischarge, ARefusedCommitStoresNothingAndReportsNoSuccess) {
  for (bool resultOnly : {false, true}) {
    SCOPED_TRACE(resultOnly);
    gNurseResultDispositionOnly = resultOnly;
    gAutoBillingDate = true;
    open([&](QWidget& w) {
      choose(w, "2612003");
      click(w, "optResults_1");
      click(w, "optDisposition_1");
      QTest::keyClicks(child<QPlainTextEdit>(w, "txtReason"), "Needs a pediatric surgeon");
      child<QLineEdit>(w, "txtTransferTo")->setText("PHILIPPINE GENERAL HOSPITAL");
      const QStringList before = snapshotDatabase(conn());
      ui::MessageBox::clearShown();
      if (!resultOnly) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
      queueRevalidationAs("NURSE");
      {
        // The refusal lasts only for the block around the save click. Closing the window
        // afterwards runs without it.
        RefusedCommit refused(conn(), "PATIENT_DATA.tbPatient");
        clickButton(w, "lblExit_1");
      }
      EXPECT_FALSE(boxShown(resultOnly ? "Information successfully saved." : "Patient successfully discharged."));
      ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
      EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."))
          << ui::MessageBox::last().text.toStdString();
      // Depth 0 means the refused commit left no transaction open, and the database snapshot
      // equals the one taken before the save.
      EXPECT_EQ(conn().transactionDepth(), 0);
      EXPECT_EQ(snapshotDatabase(conn()), before);
      EXPECT_EQ(child<QTabWidget>(w, "tabDcr")->currentIndex(), 1);
      clickButton(w, "lblExit_0");
    });
  }
}

}  // namespace
