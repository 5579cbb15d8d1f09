/*
 * Drives the Program Settings window through the main menu against the test database. Each test
 * checks both the stored settings row and the main window's newborn controls. The fixture's
 * withWindow queues a user re-validation, scripts the modal window and then triggers the menu
 * command, so each script runs while the window is open and the checks after it see the outcome.
 * stored() reads every settings row as "newborn/birthday" text, so an empty list means there is no
 * row and a second entry would mean a second row.
 */
#include <QAction>
#include <QCheckBox>

#include "patients/PatientRecordTest.h"

namespace {

class ProgramSettings : public PatientRecordTest {
 protected:
  // Looks up a main-window action by object name and reports whether it is visible; the newborn
  // controls are the two actions that setShown toggles.
  bool shown(const char* action) { return menu(action)->isVisible(); }
  void setShown(bool on) {
    // Sets the starting state of both newborn controls before the window opens, so a test can tell
    // whether a save changed them or left them alone.
    for (const char* a : {"tbrEntry", "mnuNewBornRequests"}) menu(a)->setVisible(on);
  }

  // The two switches as stored, "newborn entry/birthday at server time" per row.
  QStringList stored() {
    QStringList rows;
    for (const db::Row r :
         conn().query("SELECT isAllowNewBornEntry, isBdayServerDateTime FROM STATION..tbNursing_Settings"))
      rows.append(r[0].toString() + "/" + r[1].toString());
    return rows;
  }

  // Opens the window from the main menu as the re-validated user.
  void withWindow(const QString& user, ui::ModalScript script) {
    // The answer to the re-validation and the window script are queued before the trigger, because
    // the checks after withWindow rely on trigger() returning only once the window has closed.
    queueRevalidationAs(user);
    ui::Modal::onNext("frmSettings", std::move(script));
    menu("mnuPSettings")->trigger();
  }

  static QCheckBox* box(QWidget& w, const char* name) { return child<QCheckBox>(w, name); }
};

// The seeded row starts as 1/1. Unchecking the newborn box and saving stores 0/1 and hides both
// newborn controls at once, yet gisAllowNewBornEntry stays true. The second round flips both boxes
// to store 1/0 and shows the controls again.
TEST_F(ProgramSettings, SavesBothSwitchesAndAppliesTheNewbornControlsAtOnce) {
  setShown(true);
  withWindow("SUPER", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Program Settings");
    EXPECT_TRUE(box(w, "chkNewBornEntry")->isChecked());
    EXPECT_TRUE(box(w, "chkBdayServerDateTime")->isChecked());
    EXPECT_EQ(box(w, "chkNewBornEntry")->text(), "New Born Entry");
    EXPECT_EQ(box(w, "chkBdayServerDateTime")->text(), "Birthday (Server Date/Time)");
    box(w, "chkNewBornEntry")->click();
    clickButton(w, "cmdSave");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(stored(), QStringList{"0/1"});
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Program Settings successfully updated.", "SUCCESSFUL.",
                                                      ui::Icon::Information, ui::Buttons::OKOnly, 1}));
  EXPECT_FALSE(shown("tbrEntry"));
  EXPECT_FALSE(shown("mnuNewBornRequests"));
  EXPECT_TRUE(gisAllowNewBornEntry) << "the loaded setting waits for the next load of the settings";

  withWindow("SUPER", [](QWidget& w) {
    EXPECT_FALSE(box(w, "chkNewBornEntry")->isChecked());
    box(w, "chkNewBornEntry")->click();
    box(w, "chkBdayServerDateTime")->click();
    clickButton(w, "cmdSave");
  });
  EXPECT_EQ(stored(), QStringList{"1/0"});
  EXPECT_TRUE(shown("tbrEntry"));
  EXPECT_TRUE(shown("mnuNewBornRequests"));
}

// Close discards both toggles: the row stays 1/1, the controls stay shown and no message box
// appears.
TEST_F(ProgramSettings, CloseStoresNothingAndLeavesTheMenusAlone) {
  setShown(true);
  withWindow("SUPER", [](QWidget& w) {
    box(w, "chkNewBornEntry")->click();
    box(w, "chkBdayServerDateTime")->click();
    clickButton(w, "cmdClose");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(stored(), QStringList{"1/1"});
  EXPECT_TRUE(shown("tbrEntry"));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// With no settings row the save makes one, so the switches really take.
TEST_F(ProgramSettings, WithoutASettingsRowTheSaveMakesOne) {
  // With the row deleted, the window opens with both boxes unchecked, and checking only the
  // newborn box gives 1/0 once the save inserts a row.
  conn().execute("DELETE FROM STATION..tbNursing_Settings");
  setShown(false);
  withWindow("SUPER", [](QWidget& w) {
    EXPECT_FALSE(box(w, "chkNewBornEntry")->isChecked());
    EXPECT_FALSE(box(w, "chkBdayServerDateTime")->isChecked());
    box(w, "chkNewBornEntry")->click();
    clickButton(w, "cmdSave");
  });
  EXPECT_EQ(stored(), QStringList{"1/0"});
  EXPECT_EQ(ui::MessageBox::last().text, "Program Settings successfully updated.");
  EXPECT_TRUE(shown("tbrEntry"));
  EXPECT_TRUE(shown("mnuNewBornRequests"));
}

// Statement 2 of the save is the insert that follows an update that found no row. Its failure
// leaves the table empty and shows one critical box titled "Notification.". The newborn controls
// stay hidden, as setShown left them.
TEST_F(ProgramSettings, AFailedSaveChangesNothingAndReportsNoSuccess) {
  conn().execute("DELETE FROM STATION..tbNursing_Settings");
  setShown(false);
  withWindow("SUPER", [this](QWidget& w) {
    box(w, "chkNewBornEntry")->click();
    conn().failStatement(2);  // the new row, after the update that found none
    clickButton(w, "cmdSave");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_TRUE(stored().isEmpty());
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().title, "Notification.");
  EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Critical);
  EXPECT_FALSE(shown("tbrEntry")) << "the main window changes only after a commit";
}

// A user without right 28 and a cancelled re-validation get the same refusal box, titled
// "Notification" without a period. The modal log then holds only the two validation dialogs, so
// the settings window never opens.
TEST_F(ProgramSettings, TheCommandWantsRight28OfTheRevalidatedUser) {
  const QString refusal = "Sorry, you don't have access right for TAVO Program Settings.";
  queueRevalidationAs("NURSE");  // signed in, without right 28
  menu("mnuPSettings")->trigger();
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{refusal, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}));

  queueRevalidationCancel();
  menu("mnuPSettings")->trigger();
  EXPECT_EQ(ui::MessageBox::last().text, refusal) << "a cancelled validation finds no rights";
  EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmTransaction_UserValidation", "frmTransaction_UserValidation"}));
}

}  // namespace
