// Every save of the patient windows, swept: the save is made again and again
// with its first, second, third … statement failing (the re-validation it
// asks for included), until a run passes them all. After each failed run
// the database is as it was, no transaction is left open, the window shows
// its error box and never its success message, and the window keeps what
// the nurse typed where it stays open; the complete run stores the save.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "patients/NewbornCommands.h"
#include "patients/NewbornTest.h"
#include "patients/PatientRecordCommands.h"
#include "patients/PatientRecordTest.h"
#include "support/SaveSweep.h"
#include "support/UiTest.h"

namespace {

// ---- the chart's small windows and the program settings --------------------

class PatientSaveSweeps : public PatientRecordTest {
 protected:
  // Shorthand for the line-edit text that the failure checks compare; the box is found by its
  // object name.
  static QString text(QWidget& w, const char* name) { return child<QLineEdit>(w, name)->text(); }

  // One row of a table as "a|b|…", or "<no row>".
  QString row(const QString& sql, const db::Params& params = {}) {
    // Only the first record is read, so a query matching several rows reports just one; the fields
    // keep the SELECT's order, as in "NEONATAL SEPSIS|Poor suck".
    const db::Recordset rs = conn().query(sql, params);
    // An empty result yields the marker instead of reading a cell that is not there, so a missing
    // row compares as a plain string.
    if (rs.empty()) return QStringLiteral("<no row>");
    QStringList cells;
    for (int f = 0; f < rs.FieldCount(); ++f) cells << rs.at(0, f).toString();
    return cells.join(QLatin1Char('|'));
  }

  // Between cases: every window closed, the main window kept.
  void closeAll() {
    // Forms::reset drops every registered form, the main one included, so the main window is
    // registered again for the next case's menus and chart.
    ui::Forms::reset();
    ui::Forms::registerMain(main_.get());
  }

  // Queues the re-validation unless a run that failed before reaching it
  // left one queued.
  static void revalidateAs(const QString& user) {
    // A second script stacked on a leftover one would stay queued and answer a later window, so
    // nothing is added while a script is still pending.
    if (ui::Modal::pendingScripts() == 0) queueRevalidationAs(user);
  }
};

TEST_F(PatientSaveSweeps, Precautions) {
  struct Case {
    const char* what;
    QString idNum;
    bool withoutHistoryRow;  // the save makes the row
    int writes;              // statements the save must write at least
  } cases[] = {
      {"a history row to update", "2612003", false, 2},
      {"no history row yet", "2612001", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing the row makes the save take its insert path, one write more; the other case updates
    // a seeded row.
    if (c.withoutHistoryRow) conn().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?", {c.idNum});
    openChart(c.idNum);
    const QString typed = "Contact isolation; mother's MRSA screen pending";
    const QString saved = "Successfully updated precautions for the patient.";
    SaveSweep sweep;
    // The window is modal, so the whole sweep runs inside this script while the window is up, and
    // OpenPrecautions below returns only once it has closed.
    ui::Modal::onNext("frmPrecautions", [&](QWidget& w) {
      auto* box = child<QPlainTextEdit>(w, "txtPrecautions");
      // Edit makes the box writable and turns the same button into Save, which each run clicks
      // below.
      clickButton(w, "cmdBtn_1");  // Edit
      box->selectAll();
      QTest::keyClicks(box, typed);
      // The reset step clears the recorded boxes before each run, so last() and boxShown() see
      // only that run's messages.
      sweep = sweepSave(
          conn(), [] { ui::MessageBox::clearShown(); },
          [&](const ArmFault& arm) {
            // Yes answers the save's confirmation question; the re-validation script is queued
            // next, and the fault is armed last, right before Save is clicked.
            ui::MessageBox::setNextAnswer(ui::Answer::Yes);
            revalidateAs("SUPER");
            arm();
            clickButton(w, "cmdBtn_1");
          },
          [&](int n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
            EXPECT_FALSE(boxShown(saved));
            EXPECT_TRUE(w.isVisible()) << "the nurse may try again";
            // The typed text, the writable box and the Save caption together show that the window
            // is still editing after the rollback.
            EXPECT_EQ(box->toPlainText(), typed);
            EXPECT_FALSE(box->isReadOnly());
            EXPECT_EQ(child<QPushButton>(w, "cmdBtn_1")->text(), "Save");
          },
          [&] { return boxShown(saved); });
      EXPECT_TRUE(w.isHidden()) << "the complete save closes the window";
    });
    OpenPrecautions();
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    // Two statements are allowed for the re-validation besides the case's writes: at least 4 when
    // updating, 5 when the row is made.
    EXPECT_GE(sweep.result.statements, 2 + c.writes) << "the re-validation and the writes were swept";
    // Counts the runs that failed after the success message had already shown; this save must have
    // none.
    EXPECT_EQ(sweep.failedAfterReport, 0);
    EXPECT_EQ(row("SELECT Precautions FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?", {c.idNum}), typed);
    // SUPER in the row comes from the re-validation queued in each run.
    EXPECT_EQ(stationLog(), QStringList{c.idNum + "|UPDATE PRECAUTIONS: " + typed + "|SUPER|TAV"})
        << "one log row: none was left by a failed run";
    EXPECT_TRUE(boxShown(saved));
    // Clears this case's log row so that the next case's single-row check starts from an empty
    // log.
    conn().execute("DELETE FROM STATION..tbStationLogs WHERE Remarks LIKE 'UPDATE PRECAUTIONS:%'");
    closeAll();
  }
}

TEST_F(PatientSaveSweeps, MissingAdmissionData) {
  struct Case {
    const char* what;
    QString idNum;
    bool withoutHistoryRow;
  } cases[] = {
      {"a history row to update", "2612001", false},
      {"no history row yet", "2612002", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the row the save must make it, one statement more, as the bound below allows.
    if (c.withoutHistoryRow) conn().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?", {c.idNum});
    frmFinal& chart = openChart(c.idNum);
    const QString chartDiagnosis = child<QLineEdit>(chart, "txtDiagnosis")->text();
    SaveSweep sweep;
    ui::Modal::onNext("frmCheckData", [&](QWidget& w) {
      // The window opens with the stored values in these boxes, so they are emptied before typing.
      for (const char* name : {"txtEntry_0", "txtEntry_1"}) child<QLineEdit>(w, name)->clear();
      typeInto(w, "txtEntry_0", "NEONATAL SEPSIS");
      typeInto(w, "txtEntry_1", "Poor suck");
      // sweepSaveButton clicks cmdOption_0 for each run; after each failed run the callback checks
      // that both entries are kept and that the chart's diagnosis is still the one read before the
      // window opened.
      sweep = sweepSaveButton(conn(), w, "cmdOption_0", [&] {
        EXPECT_EQ(text(w, "txtEntry_0"), "NEONATAL SEPSIS");
        EXPECT_EQ(text(w, "txtEntry_1"), "Poor suck");
        EXPECT_EQ(child<QLineEdit>(chart, "txtDiagnosis")->text(), chartDiagnosis)
            << "the chart changes only after a commit";
      });
      EXPECT_TRUE(w.isHidden());
    });
    OpenCheckData();
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    EXPECT_GE(sweep.result.statements, c.withoutHistoryRow ? 3 : 2);
    EXPECT_EQ(row("SELECT ADMDiagnosis, ChiefComplaint FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?", {c.idNum}),
              "NEONATAL SEPSIS|Poor suck");
    // Only after the commit does the chart's diagnosis box show the saved diagnosis.
    EXPECT_EQ(child<QLineEdit>(chart, "txtDiagnosis")->text(), "NEONATAL SEPSIS");
    // The complete run of this save leaves no message box.
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    closeAll();
  }
}

TEST_F(PatientSaveSweeps, DietChange) {
  struct Case {
    const char* what;
    QString idNum;
    bool withoutDietRow;  // the admission's extension row is made
  } cases[] = {
      {"a current diet to replace", "2612001", false},
      {"no diet row yet", "2612003", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Deleting the extension row makes the save create it, which adds one statement to the bound
    // below.
    if (c.withoutDietRow) conn().execute("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?", {c.idNum});
    const QString dietRow = "SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?";
    frmFinal& chart = openChart(c.idNum);
    const QString chartDiet = child<QLineEdit>(chart, "txtAdiet")->text();
    const QString saved = "Successfully updated patient's diet.";
    SaveSweep sweep;
    ui::Modal::onNext("frmPostDiet", [&](QWidget& w) {
      // Queued before cmdSearchDiet opens the code picker; the script searches from row 1, with
      // the code in column 1, selects the NPO row and confirms with cmdSelect.
      ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
        auto* grid = child<ui::FlexGrid>(picker, "grdList");
        for (int r = 1; r < grid->Rows(); ++r)
          if (grid->TextMatrix(r, 1) == "NPO") grid->setCurrentCell(r, 1);
        clickButton(picker, "cmdSelect");
      });
      clickButton(w, "cmdSearchDiet");
      // An ASSERT here returns only from this script, which skips the sweep.
      ASSERT_EQ(text(w, "txtDietCode"), "NPO");
      // Ticking counselling is stored as Counseling 'Y' in the diet order checked below.
      child<QCheckBox>(w, "chkCouncel")->click();
      sweep = sweepSave(
          conn(), [] { ui::MessageBox::clearShown(); },
          [&](const ArmFault& arm) {
            revalidateAs("NURSE");
            arm();
            clickButton(w, "Command1_0");
          },
          [&](int n) {
            SCOPED_TRACE(n);
            // Exactly one box per failed run: the error alone, with no success message before it.
            ASSERT_EQ(ui::MessageBox::shown().size(), 1);
            EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
            EXPECT_TRUE(w.isVisible()) << "the entries stay for another try";
            // The description filled in for the picked NPO code.
            EXPECT_EQ(text(w, "txtNewDiet"), "NOTHING PER ORAL");
            EXPECT_EQ(text(w, "txtDietCode"), "NPO");
            EXPECT_TRUE(child<QCheckBox>(w, "chkCouncel")->isChecked());
            EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), chartDiet);
          },
          [&] { return boxShown(saved); });
      EXPECT_TRUE(w.isHidden());
    });
    OpenPostDiet();
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    // The re-validation, the server clock, the order, the diet (made when
    // missing) and the log row.
    EXPECT_GE(sweep.result.statements, c.withoutDietRow ? 7 : 6);
    EXPECT_EQ(sweep.failedAfterReport, 0);
    // One order row after many runs means the failed runs left none behind; MAX reads the diet and
    // the counselling of that single row.
    EXPECT_EQ(
        row("SELECT COUNT(*), MAX(DietID), MAX(Counseling) FROM STATION..tbNurseDietOrder WHERE IdNum = ?", {c.idNum}),
        "1|NPO|Y");
    EXPECT_EQ(row(dietRow, {c.idNum}), "NPO|On IV fluids");
    EXPECT_EQ(stationLog().size(), 1);
    EXPECT_EQ(ui::MessageBox::last().text, saved);
    EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "NOTHING PER ORAL");
    // The save's log remark starts with OLDDIET:, and removing it lets the next case count exactly
    // one log row again.
    conn().execute("DELETE FROM STATION..tbStationLogs WHERE Remarks LIKE 'OLDDIET:%'");
    closeAll();
  }
}

// The settings window closes after a failed save as after a good one, so
// each run opens it again from the main menu.
TEST_F(PatientSaveSweeps, ProgramSettings) {
  for (bool withoutRow : {false, true}) {
    SCOPED_TRACE(withoutRow ? "no settings row yet" : "the settings row to update");
    // With the table empty the save has to insert the settings row, which adds one statement to
    // the bound below.
    if (withoutRow) conn().execute("DELETE FROM STATION..tbNursing_Settings");
    const QStringList before = {withoutRow ? "<no row>" : "1/1"};
    // Every row is listed, so a second row made by the insert path would show as an extra entry
    // instead of passing unseen.
    auto stored = [this] {
      const db::Recordset rs =
          conn().query("SELECT isAllowNewBornEntry || '/' || isBdayServerDateTime FROM STATION..tbNursing_Settings");
      QStringList rows;
      for (int r = 0; r < rs.RecordCount(); ++r) rows << rs.at(r, 0).toString();
      return rows.isEmpty() ? QStringList{"<no row>"} : rows;
    };
    ASSERT_EQ(stored(), before);
    // Both start visible, so their being hidden can only come from the committed run.
    for (const char* a : {"tbrEntry", "mnuNewBornRequests"}) menu(a)->setVisible(true);
    const QString saved = "Program Settings successfully updated.";
    bool closed = false;
    // The window closes after each run, so the sweep runs outside it and each run opens the window
    // again from the menu.
    const SaveSweep sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          // Reset in each run because it records whether this run's window closed.
          closed = false;
          // Queued in every run without the pending check: the fault is armed only inside the
          // window, after the menu's re-validation has already run.
          queueRevalidationAs("SUPER");
          ui::Modal::onNext("frmSettings", [&](QWidget& w) {
            // To newborn entry off, birthday at the server's time on.
            child<QCheckBox>(w, withoutRow ? "chkBdayServerDateTime" : "chkNewBornEntry")->click();
            arm();
            clickButton(w, "cmdSave");
            // Read inside the script, while the window is still at hand, because a failed save
            // closes it as well.
            closed = w.isHidden();
          });
          menu("mnuPSettings")->trigger();
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Injected failure: the connection was lost.",
                                                              "Notification.", ui::Icon::Critical}));
          EXPECT_TRUE(closed) << "the window closes as it does after a save";
          // Both entries of the main window stay visible after a failed run.
          EXPECT_TRUE(menu("tbrEntry")->isVisible()) << "the main window changes only after a commit";
          EXPECT_TRUE(menu("mnuNewBornRequests")->isVisible());
        },
        [&] { return boxShown(saved); });
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    // One statement for the update, two when the row is made.
    EXPECT_GE(sweep.result.statements, withoutRow ? 2 : 1);
    EXPECT_EQ(sweep.failedAfterReport, 0);
    // A single row, with newborn entry off and the birthday at server time on, in both passes.
    EXPECT_EQ(stored(), QStringList{"0/1"});
    EXPECT_EQ(ui::MessageBox::last().text, saved);
    // The committed save with newborn entry off hides the toolbar entry and the requests menu.
    EXPECT_FALSE(menu("tbrEntry")->isVisible());
    EXPECT_FALSE(menu("mnuNewBornRequests")->isVisible());
    // Restores both flags to 1 for the next pass.
    conn().execute("UPDATE STATION..tbNursing_Settings SET isAllowNewBornEntry = 1, isBdayServerDateTime = 1");
  }
}

// ---- the newborn requests ---------------------------------------------------

class NewbornSaveSweeps : public NewbornTest {
 protected:
  // The same guard as in the patient fixture: a script left by a run that failed before the
  // re-validation is not queued a second time.
  static void revalidateAs(const QString& user) {
    if (ui::Modal::pendingScripts() == 0) queueRevalidationAs(user);
  }
  // The re-validation with the reason, then Yes to the question that comes
  // once the user is validated (a failed validation asks nothing).
  static void revalidateAndConfirmRevoke() {
    const hospitaldb::demo::User& nurse = hospitaldb::demo::user("NURSE");
    ui::Modal::onNext("frmTransaction_UserValidation", [&nurse](QWidget& v) {
      typeInto(v, "txtUserID", nurse.code);
      typeInto(v, "txtAccessCode", nurse.accessCode);
      typeInto(v, "txtRemarks", "Wrong baby");
      // Enter in the access-code box submits the validation; a blank gValidatedUserID means it
      // failed and no question follows, so no Yes is queued to linger for a later box.
      pressEnter(v, "txtAccessCode");
      if (!gValidatedUserID.trimmed().isEmpty()) ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    });
  }
  // The request's status for a baby's ID, read from the first row found.
  QString status(const QString& id) {
    return conn()
        .query("SELECT Status FROM STATION..tbNewBornRegistration WHERE IDNum = ?", {id})
        .firstValue("Status")
        .toString();
  }
  // Counts the log rows with this exact reason, so a rolled-back run that had left its row would
  // make the count exceed 1.
  int revokeLogs() {
    return int(conn()
                   .query("SELECT COUNT(*) FROM STATION..tbStationLogs "
                          "WHERE Remarks = 'REVOKED NEW BORN ADMISSION REQUEST: Wrong baby'")
                   .at(0, 0)
                   .toInt());
  }
};

TEST_F(NewbornSaveSweeps, RevokeARequest) {
  const QString revoked = "You successfully revoked new born admission request.";
  SaveSweep sweep;
  ui::Modal::onNext("frmNewBornRequests", [&](QWidget& w) {
    auto* list = child<QTreeWidget>(w, "lvwAdmRequests");
    clickButton(w, "Command2");  // yesterday's requests
    // Column 7 holds the baby's ID; the row with 2612007 is made current, and the last match wins.
    auto select = [&] {
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(7) == "2612007") list->setCurrentItem(list->topLevelItem(i));
    };
    select();
    ASSERT_NE(list->currentItem(), nullptr);
    sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          revalidateAndConfirmRevoke();
          arm();
          clickButton(w, "cmdRevoke");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
          EXPECT_FALSE(boxShown(revoked));
          EXPECT_TRUE(w.isVisible());
          // The failed revoke must neither refill nor clear the list, so the same request stays
          // current with column 6 still P.
          ASSERT_NE(list->currentItem(), nullptr) << "the request stays chosen for another try";
          EXPECT_EQ(list->currentItem()->text(7), "2612007");
          EXPECT_EQ(list->currentItem()->text(6), "P");
        },
        [&] { return boxShown(revoked); });
    // The requests list stays open even after the successful revoke.
    EXPECT_TRUE(w.isVisible());
  });
  OpenNewBornRequests();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 4) << "the re-validation, the update and its log row";
  // R after the complete run, where the request showed P before.
  EXPECT_EQ(status("2612007"), "R");
  EXPECT_EQ(revokeLogs(), 1);
  EXPECT_TRUE(boxShown(revoked));
  // Filling the list again after the revoke is not part of it: a failure
  // there comes after the nurse was told, and leaves the revoke whole.
  if (sweep.failedAfterReport != 0) {
    EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox()) << "a failing refill is shown as an error";
  }
}

TEST_F(NewbornSaveSweeps, RegisterABaby) {
  // Compared verbatim, the CRLF line breaks included.
  const QString saved =
      "New born admission request successully saved.\r\n\r\nAdmitting department will be notified with this "
      "admission request.";
  // The baseline, so that exactly one new request is expected however many runs failed.
  const int before = requestCount();
  SaveSweep sweep;
  ui::Modal::onNext("frmNewBornEntry", [&](QWidget& w) {
    typeInto(w, "txtMother", "DELA");
    // The pick is queued before Enter opens the mother search; 1 names the row the window then
    // fills from.
    queueMotherPick(1);
    pressEnter(w, "txtMother");
    typeInto(w, "txtFather", "dela cruz, juan");
    typeInto(w, "txtAttnDrID", "d001");
    pressEnter(w, "txtAttnDrID");
    clickButton(w, "optFemale");
    typeInto(w, "txtGms", "3250");
    typeInto(w, "txtLength", "49");
    typeInto(w, "txtHeadCircumference", "33");
    typeInto(w, "txtChestCircum", "32");
    typeInto(w, "txtAbdomenCircum", "31");
    typeInto(w, "txtAdmDRID", "D002");
    pressEnter(w, "txtAdmDRID");
    // Typed in lower case; the failure check expects TERM NEWBORN, so the window keeps the remarks
    // upper-cased.
    typeInto(w, "txtRemarks", "term newborn");
    typeInto(w, "txtAdmissionType_0", "NBI");
    queueAdmissionTypePick();
    pressEnter(w, "txtAdmissionType_0");
    clickButton(w, "optHospPlan_1");
    typeInto(w, "txtAccount", "C0001");
    pressEnter(w, "txtAccount");
    sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          revalidateAs("NURSE");
          arm();
          clickButton(w, "cmdSave");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
          EXPECT_TRUE(w.isVisible());
          // After each failed run the entries filled by the picks and those typed by hand are all
          // still in place.
          EXPECT_EQ(child<QLineEdit>(w, "txtMother")->text(), "DELA CRUZ, ANA SANTOS");
          EXPECT_EQ(child<QLineEdit>(w, "txtFName")->text(), "BABY GIRL");
          EXPECT_EQ(child<QLineEdit>(w, "txtGms")->text(), "3250");
          EXPECT_EQ(child<QPlainTextEdit>(w, "txtRemarks")->toPlainText(), "TERM NEWBORN");
        },
        [&] { return boxShown(saved); });
    EXPECT_TRUE(w.isHidden());
  });
  OpenNewBornEntry();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  // The re-validation, the duplicate test, the procedure with its own test,
  // its number and its row.
  EXPECT_GE(sweep.result.statements, 6);
  EXPECT_EQ(sweep.failedAfterReport, 0);
  EXPECT_EQ(requestCount(), before + 1);
  // The baby is stored with last name SANTOS, first name BABY GIRL and status P.
  EXPECT_EQ(conn()
                .query("SELECT COUNT(*) FROM STATION..tbNewBornRegistration WHERE LastName = 'SANTOS' "
                       "AND FirstName = 'BABY GIRL' AND Status = 'P'")
                .at(0, 0)
                .toInt(),
            1);
  // The title and the icon are compared as well as the text.
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{saved, "SUCCESSFUL.", ui::Icon::Information}));
}

}  // namespace
