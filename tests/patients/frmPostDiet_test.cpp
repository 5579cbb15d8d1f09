/*
 * Exercises the post-diet window opened from the chart's diet command: reading the current diet,
 * picking a new one from the code search listing, re-validating the user and saving. A test opens
 * a chart and hands a script to withWindow. Inside that script, the picker or re-validation
 * responses are queued before the click that brings those windows up, since each one is served by
 * a script registered ahead of time. After the window closes, the helpers read the database back.
 * orders lists an admission's diet orders as joined strings, and currentDiet gives the diet stored
 * on the admission. Both are compared together with the station log and the chart's diet box.
 */
#include <QCheckBox>
#include <QLineEdit>

#include "patients/PatientRecordCommands.h"
#include "patients/PatientRecordTest.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"

namespace {

class DietChange : public PatientRecordTest {
 protected:
  static QString text(QWidget& w, const char* name) { return child<QLineEdit>(w, name)->text(); }

  // Opens the window from the chart's diet command and runs the script on it.
  void withWindow(ui::ModalScript script) {
    ui::Modal::onNext("frmPostDiet", std::move(script));
    OpenPostDiet();
  }

  // The diet listing picks the diet of that code.
  static void queueDietPick(const QString& code) {
    // Walks the data rows from 1, skipping heading row 0, and matches column 1 against the code;
    // the first match is selected and picked and the script returns, so ADD_FAILURE is reached
    // only when no row holds the code.
    ui::Modal::onNext("frmCodeSearch", [code](QWidget& picker) {
      auto* grid = child<ui::FlexGrid>(picker, "grdList");
      for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == code) {
          grid->setCurrentCell(r, 1);
          clickButton(picker, "cmdSelect");
          return;
        }
      ADD_FAILURE() << "the diet listing has no " << code.toStdString();
    });
  }

  // The diet orders of an admission, "diet|date|remarks|by|extra|counsel".
  QStringList orders(const QString& idNum = "2612001") {
    QStringList rows;
    // Rows come in DietOrderID order, which follows the order of posting. Each row is the seven
    // selected columns joined by '|', with the hospital number last, so an empty field shows as
    // two adjacent bars; for example, an unticked extra meal gives '||'.
    for (const db::Row r : conn().query("SELECT DietID, OrderDate, Remarks, OrderedBy, ExtraMeal, Counseling, HospNum "
                                        "FROM STATION..tbNurseDietOrder WHERE IdNum = ? ORDER BY DietOrderID",
                                        {idNum}))
      rows.append(QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                              r[5].toString(), r[6].toString()}
                      .join('|'));
    return rows;
  }

  QString currentDiet(const QString& idNum = "2612001") {
    const db::Recordset rs =
        conn().query("SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?", {idNum});
    // An admission with no row yields '<no row>' rather than an empty string, so a deleted row and
    // an empty diet stay distinguishable; otherwise the result is the diet code and the remarks
    // joined by '|'.
    return rs.empty() ? QStringLiteral("<no row>") : rs.at(0, 0).toString() + "|" + rs.at(0, 1).toString();
  }
};

TEST_F(DietChange, APickedDietIsOrderedLoggedAndShownInTheChart) {
  frmFinal& chart = openChart("2612001");
  // The chart's diet box shows the admission's current diet before the window opens, and the last
  // check compares it after saving.
  EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "BREASTFEEDING");
  withWindow([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Post New Diet");
    EXPECT_EQ(text(w, "txtOldDiet"), "BREASTFEEDING");
    EXPECT_EQ(text(w, "txtDietCode"), "BF");
    EXPECT_EQ(text(w, "txtRemarks"), "Every 2 to 3 hours");
    EXPECT_TRUE(child<QCheckBox>(w, "chkExtraMeal")->isVisible());

    // The pick is queued before the search button opens the listing.
    queueDietPick("EBM");
    clickButton(w, "cmdSearchDiet");
    EXPECT_EQ(text(w, "txtNewDiet"), "EXPRESSED BREAST MILK");
    EXPECT_EQ(text(w, "txtDietCode"), "EBM");
    EXPECT_EQ(text(w, "txtRemarks"), "Mother's milk by cup, 30 ml every 3 hours") << "from the diet master";
    // Ticking counsel produces the 'Y' in the sixth field of the stored order, while the
    // extra-meal field stays empty.
    child<QCheckBox>(w, "chkCouncel")->click();

    queueRevalidationAs("SUPER");
    // Command1_0 saves and closes the window on success; Command1_1 closes it without writing.
    clickButton(w, "Command1_0");
    EXPECT_TRUE(w.isHidden());
  });
  // The order's ordered-by column holds a person's name while the log row holds the validated user
  // ID; the stored remarks have the apostrophe turned into a backtick.
  EXPECT_EQ(orders(), QStringList{"EBM|2026-12-12 09:30:00|Mother`s milk by cup, 30 ml every 3 hours|REYES, ANGELA "
                                  "LIM||Y|26-0001"});
  EXPECT_EQ(currentDiet(), "EBM|Mother`s milk by cup, 30 ml every 3 hours");
  // Log row layout: admission number, old and new diet with their remarks, validated user, then
  // TAV.
  EXPECT_EQ(stationLog(), QStringList{"2612001|OLDDIET:BREASTFEEDING OLDREMARKS:Every 2 to 3 hours "
                                      "NEWDIET:EXPRESSED BREAST MILK NEWREMARKS:Mother`s milk by cup, 30 ml every 3 "
                                      "hours|SUPER|TAV"});
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Successfully updated patient's diet.", "Notification",
                                                      ui::Icon::Information, ui::Buttons::OKOnly, 1}));
  EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "EXPRESSED BREAST MILK");
}

TEST_F(DietChange, SavingWithoutAPickRepostsTheCurrentDiet) {
  frmFinal& chart = openChart("2612001");
  withWindow([](QWidget& w) {
    // Only the extra-meal box is ticked and no new diet is picked, so the order reposts the
    // current code with 'Y' in the extra-meal field, and the log's NEWDIET stays blank.
    child<QCheckBox>(w, "chkExtraMeal")->click();
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
  });
  EXPECT_EQ(orders(), QStringList{"BF|2026-12-12 09:30:00|Every 2 to 3 hours|SANTOS, MARIA CRUZ|Y||26-0001"});
  EXPECT_EQ(stationLog(), QStringList{"2612001|OLDDIET:BREASTFEEDING OLDREMARKS:Every 2 to 3 hours NEWDIET: "
                                      "NEWREMARKS:Every 2 to 3 hours|NURSE|TAV"});
  EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "BREASTFEEDING")
      << "re-read from the admission after the window closed";
}

TEST_F(DietChange, TypingSearchesInCapitalsAndACancelledListingChangesNothing) {
  openChart("2612002");
  withWindow([](QWidget& w) {
    // The box raises letters to capitals and drops the apostrophe as they are typed.
    typeInto(w, "txtNewDiet", "for'mula");
    EXPECT_EQ(text(w, "txtNewDiet"), "FORMULA") << "capitals, and no apostrophe";
    // The listing's response is registered before Enter opens it; after the cancel, the box keeps
    // the typed text and the code and remarks boxes hold MF values, and Command1_1 then closes
    // without writing an order.
    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
      auto* grid = child<ui::FlexGrid>(picker, "grdList");
      EXPECT_EQ(grid->Rows(), 2) << "the diets starting with the typed text";
      EXPECT_EQ(grid->TextMatrix(1, 2), "FORMULA MILK");
      clickButton(picker, "cmdCancel");
    });
    pressEnter(w, "txtNewDiet");
    EXPECT_EQ(text(w, "txtNewDiet"), "FORMULA");
    EXPECT_EQ(text(w, "txtDietCode"), "MF");
    EXPECT_EQ(text(w, "txtRemarks"), "Formula 30 ml after feeding");
    clickButton(w, "Command1_1");
  });
  EXPECT_TRUE(orders("2612002").isEmpty());
}

// The diet order and its log row go in together: a failing log row takes
// the order and the admission's new diet back with it.
TEST_F(DietChange, AFailedLogRowRollsTheOrderBack) {
  frmFinal& chart = openChart("2612001");
  // this is captured because the nested re-validation script reaches the fixture's connection to
  // arm the failure.
  withWindow([this](QWidget& w) {
    queueDietPick("NPO");
    clickButton(w, "cmdSearchDiet");
    ui::Modal::onNext("frmTransaction_UserValidation", [this](QWidget& v) {
      typeInto(v, "txtUserID", "NURSE");
      typeInto(v, "txtAccessCode", "nurse123");
      pressEnter(v, "txtAccessCode");
      conn().failStatement(3);  // the server clock, the diet order, then the log row
    });
    clickButton(w, "Command1_0");
    EXPECT_TRUE(w.isVisible()) << "the entries stay for another try";
    EXPECT_EQ(text(w, "txtNewDiet"), "NOTHING PER ORAL");
    EXPECT_EQ(text(w, "txtDietCode"), "NPO");
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));

    // The retry needs its own queued re-validation; a single order and a single log row afterwards
    // show that the failed attempt left nothing behind.
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
    EXPECT_TRUE(w.isHidden()) << "the retry goes through";
  });
  EXPECT_EQ(orders().size(), 1);
  EXPECT_EQ(stationLog().size(), 1);
  // NPO's remarks come from the diet master when it is picked.
  EXPECT_EQ(currentDiet(), "NPO|On IV fluids");
  EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "NOTHING PER ORAL");
}

TEST_F(DietChange, NothingIsWrittenWhenTheValidationIsRefused) {
  openChart("2612001");
  withWindow([](QWidget& w) {
    // The re-validation is cancelled, so the window stays open, no order or log row is written,
    // and the admission keeps BF.
    queueRevalidationCancel();
    clickButton(w, "Command1_0");
    EXPECT_TRUE(w.isVisible());
    clickButton(w, "Command1_1");
  });
  EXPECT_TRUE(orders().isEmpty());
  EXPECT_TRUE(stationLog().isEmpty());
  EXPECT_EQ(currentDiet(), "BF|Every 2 to 3 hours");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(DietChange, AnAdmissionWithoutADietGoesToTheListingFirst) {
  // Deleting the admission's diet row makes the window open with empty code and remarks.
  conn().execute("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IdNum = '2612003'");
  frmFinal& chart = openChart("2612003");
  withWindow([](QWidget& w) {
    EXPECT_EQ(text(w, "txtDietCode"), "");
    EXPECT_EQ(text(w, "txtRemarks"), "");
    // The pick is queued because the first save click opens the listing instead of saving.
    queueDietPick("FM");
    clickButton(w, "Command1_0");  // nothing to save yet: the listing opens
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(text(w, "txtDietCode"), "FM");
    queueRevalidationAs("NURSE");
    clickButton(w, "Command1_0");
  });
  EXPECT_EQ(currentDiet("2612003"), "FM|Formula 30 ml every 3 hours");
  EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "FORMULA MILK");
}

TEST_F(DietChange, TheExtraMealBoxIsHiddenByTheStationSetup) {
  // The setup row is changed and AfterSignIn is run again before the chart opens, so the setting
  // is in effect in this window.
  conn().execute("UPDATE STATION..tbNurseSetup SET value = '1' WHERE Field = 'TAVOHideExtraMeal'");
  AfterSignIn();
  openChart("2612001");
  withWindow([](QWidget& w) {
    // isVisibleTo checks the box's own hidden state relative to the window, whatever the window's
    // own visibility on screen.
    EXPECT_FALSE(child<QCheckBox>(w, "chkExtraMeal")->isVisibleTo(&w));
    clickButton(w, "Command1_1");
  });
}

TEST_F(DietChange, TheChartsDietCommandRefuses) {
  // Without a chart there is no patient to change the diet of.
  OpenPostDiet();
  EXPECT_EQ(takeMessages(), QStringList{"Please select patient."});

  openChart("2612001");
  // A rights list without 6 is refused, and '|6' lets the command through to the next check.
  conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|2|3' WHERE EmployeeID = 'NURSE'");
  OpenPostDiet();
  EXPECT_EQ(takeMessages(), QStringList{"Sorry, you don't have access right to Post New Diet."});

  conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|6' WHERE EmployeeID = 'NURSE'");
  // A billing clearance row for department DT is the next refusal.
  conn().execute(
      "INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate) "
      "VALUES ('2612001', 'DT', '2026-12-12 08:00:00')");
  OpenPostDiet();
  EXPECT_EQ(takeMessages(), QStringList{"Patient is already cleared by (Dietary Department). If you have requests "
                                        "to make, notify the Billing staff immediately for further instructions."});

  // A billing date on the admission closes the account; exactly one box is shown, and the empty
  // shown-modal log proves that none of these refusals opened the window.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 09:00:00' WHERE IdNum = '2612001'");
  OpenPostDiet();
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(takeMessages()[0].startsWith("The patient's account has already been closed."));
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

// The whole change without the mouse, the diet listing included: Enter in
// the diet box searches (it never saves), Down and Enter pick in the
// listing, Space ticks, and Enter elsewhere saves.
TEST_F(DietChange, ANewDietIsPostedByKeysAlone) {
  frmFinal& chart = openChart("2612002");
  withWindow([](QWidget& w) {
    // The window is made active so key presses reach it; it opens with focus on the new-diet box.
    makeActive(w);
    EXPECT_EQ(focusName(w), "txtNewDiet");
    typeKeys(w, "expr");
    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
      makeActive(picker);
      press(picker, Qt::Key_Down);  // from the listing's search box into its list
      EXPECT_EQ(focusName(picker), "grdList");
      press(picker, Qt::Key_Return);
      EXPECT_TRUE(picker.isHidden()) << "Enter on the list picks";
    });
    // Enter in the diet box opens the queued listing and comes back with the pick, and the window
    // stays open.
    press(w, Qt::Key_Return);
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(text(w, "txtNewDiet"), "EXPRESSED BREAST MILK");
    EXPECT_EQ(text(w, "txtDietCode"), "EBM");
    // tabTo moves focus to the counsel box; Space ticks it, and Enter pressed outside the diet box
    // saves.
    tabTo(w, "chkCouncel");
    press(w, Qt::Key_Space);
    queueRevalidationAs("NURSE");
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(orders("2612002"), QStringList{"EBM|2026-12-12 09:30:00|Mother`s milk by cup, 30 ml every 3 hours|SANTOS, "
                                           "MARIA CRUZ||Y|26-0002"});
  EXPECT_EQ(child<QLineEdit>(chart, "txtAdiet")->text(), "EXPRESSED BREAST MILK");
}

}  // namespace
