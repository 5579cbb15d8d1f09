/*
 * Tests the mother search used by newborn entry. The search lists current female patients matching
 * a key. A pick writes the mother's name and admission number into the newborn entry form, and,
 * depending on the station setup, the baby's names as well. search passes the key to the form,
 * shows it modally while the test's script runs, then reads back strName. A QPointer guards that
 * read and gives '(gone)' if the form was destroyed while shown. names collects column 3 of each
 * data row of the list grid.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "patients/NewbornTest.h"
#include "patients/frmNewBornEntry.h"
#include "patients/frmSearchCurrentPatients.h"
#include "support/KeyWalk.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

class MotherSearch : public NewbornTest {
 protected:
  // Shows the search with a key, runs the script while it is open and
  // returns the name it hands back.
  QString search(const QString& key, const std::function<void(QWidget&)>& script) {
    ui::Modal::onNext("frmSearchCurrentPatients", [&](QWidget& w) { script(w); });
    // The key is set before showModal so the form opens already filtered by it.
    QPointer<frmSearchCurrentPatients> s = &ui::Forms::get<frmSearchCurrentPatients>();
    s->setSearchKey(key);
    s->showModal();
    return s ? s->strName() : QString("(gone)");
  }

  static QStringList names(QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "MSHFlexList");
    QStringList texts;
    // Row 0 is the heading, so data starts at row 1, and column 3 holds the patient name.
    for (int r = 1; r < grid->Rows(); ++r) texts.append(grid->TextMatrix(r, 3));
    return texts;
  }
};

TEST_F(MotherSearch, OpensWithTheCallersKeyListingWomenWhoAreStillAdmitted) {
  gHospNum = "26-0001";
  gIdNum = "2612001";
  // The globals are set to a current patient first, so the test can see that showing the search
  // resets all three.
  gSelectedRow = 4;
  search("GAR", [](QWidget& w) {
    EXPECT_EQ(child<QLabel>(w, "Label6_0")->text(), "Search Mother");
    EXPECT_EQ(child<QLineEdit>(w, "txtSearch_0")->text(), "GAR");
    auto* grid = child<ui::FlexGrid>(w, "MSHFlexList");
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(names(w), QStringList({"GARCIA, LIZA MORALES"}));
    EXPECT_EQ(grid->TextMatrix(1, 2), "2612102");
    EXPECT_EQ(grid->TextMatrix(0, 3), "Patient Name");
    EXPECT_EQ(grid->ColWidth(3), 3840);
    EXPECT_EQ(grid->ColWidth(5), 0) << "the name parts are not shown";
    EXPECT_EQ(grid->ColWidth(6), 0);
  });
  EXPECT_EQ(gSelectedRow, 0);
  EXPECT_EQ(gHospNum, "") << "after a search no patient is current";
  EXPECT_EQ(gIdNum, "");
}

TEST_F(MotherSearch, TypingSearchesAfterEveryKeyAndTheApostropheIsSwallowed) {
  // The doubled quote stores a surname containing an apostrophe; the admission has no discharge
  // date, so she lists as current.
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
      "VALUES ('26-0190', 'D''SOUZA', 'MARIA', 'LOPEZ', 'F')");
  conn().execute(
      "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate) "
      "VALUES ('2612190', '26-0190', '2026-12-11 10:00:00')");
  search("", [](QWidget& w) {
    EXPECT_TRUE(names(w).contains("DELA CRUZ, ANA SANTOS")) << "an empty key lists every current woman";
    // Every typed key reruns the search, so the list is checked after each step: 'D' matches both
    // surnames.
    typeInto(w, "txtSearch_0", "D");
    EXPECT_TRUE(names(w).contains("D'SOUZA, MARIA LOPEZ"));
    EXPECT_TRUE(names(w).contains("DELA CRUZ, ANA SANTOS"));
    // The apostrophe is swallowed, leaving 'DE', which still matches DELA CRUZ but no longer
    // D'SOUZA.
    typeInto(w, "txtSearch_0", "'E");
    EXPECT_EQ(child<QLineEdit>(w, "txtSearch_0")->text(), "DE");
    EXPECT_TRUE(names(w).contains("DELA CRUZ, ANA SANTOS"));
    EXPECT_FALSE(names(w).contains("D'SOUZA, MARIA LOPEZ"));
    typeInto(w, "txtSearch_0", "X");
    EXPECT_EQ(names(w), QStringList({""})) << "nobody: the list keeps one empty row";
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(MotherSearch, DischargedPatientsMenAndChildrenAreNoMothers) {
  // Giving one admission a discharge date removes that woman from the list.
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 08:00:00' WHERE IdNum = '2612103'");
  search("", [](QWidget& w) {
    const QStringList listed = names(w);
    EXPECT_TRUE(listed.contains("GARCIA, LIZA MORALES"));
    EXPECT_FALSE(listed.contains("VILLANUEVA, ROSARIO DE GUZMAN")) << "discharged";
    EXPECT_FALSE(listed.contains("DELA CRUZ, BABY BOY SANTOS")) << "a boy";
    EXPECT_FALSE(listed.contains("REYES, BABY GIRL GARCIA")) << "a newborn girl";
  });
}

TEST_F(MotherSearch, APickFillsTheEntryWithTheBabysNamesAsTheStationSetupSays) {
  struct Case {
    const char* getMotherName;
    const char* lastName;
    const char* middleName;
  } cases[] = {{"0", "MORALES", "TYPED"}, {"1", "GARCIA", "MORALES"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.getMotherName);
    setSetup("TAVOGetMotherName", c.getMotherName);
    frmNewBornEntry& entry = ui::Forms::get<frmNewBornEntry>();
    entry.txtMName->setText("TYPED");
    const QString picked = search("GARCIA", [](QWidget& w) {
      doubleClickRow(child<ui::FlexGrid>(w, "MSHFlexList"), 1);
      EXPECT_TRUE(w.isHidden());
    });
    EXPECT_EQ(picked, "GARCIA, LIZA MORALES");
    EXPECT_EQ(entry.txtMother->text(), "GARCIA, LIZA MORALES");
    EXPECT_EQ(entry.txtMotherIDnum->text(), "2612102");
    EXPECT_EQ(entry.txtLName->text(), c.lastName);
    EXPECT_EQ(entry.txtMName->text(), c.middleName);
    // Forms::reset discards the entry form, so the next case gets a new one under the changed
    // setting.
    ui::Forms::reset();
  }
}

TEST_F(MotherSearch, PickingTheEmptyRowOfAFruitlessSearchWritesEmptyTexts) {
  frmNewBornEntry& entry = ui::Forms::get<frmNewBornEntry>();
  entry.txtMother->setText("SOMEONE");
  entry.txtLName->setText("SOMEONE");
  // A fruitless search leaves one empty row; picking it overwrites the entry's boxes with empty
  // text instead of keeping the earlier values.
  const QString picked = search("NOBODY", [](QWidget& w) {
    doubleClickRow(child<ui::FlexGrid>(w, "MSHFlexList"), 1);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(picked, "");
  EXPECT_EQ(entry.txtMother->text(), "");
  EXPECT_EQ(entry.txtMotherIDnum->text(), "");
  EXPECT_EQ(entry.txtLName->text(), "");
}

TEST_F(MotherSearch, ClosingWithoutAPickHandsBackNoName) {
  // Closing with one row listed and none picked returns an empty name.
  EXPECT_EQ(search("GARCIA", [](QWidget& w) { EXPECT_EQ(names(w).size(), 1); }), "");
}

TEST_F(MotherSearch, AFailingSearchShowsTheErrorBoxAndKeepsTheList) {
  search("GARCIA", [this](QWidget& w) {
    // The next statement fails, so the Command1 search shows the error, and the earlier rows
    // remain.
    conn().failStatement(1);
    clickButton(w, "Command1");
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Injected failure"));
    EXPECT_EQ(names(w), QStringList({"GARCIA, LIZA MORALES"}));
  });
}

// Enter in the search box searches; Down goes into the list, the arrows
// move in it and Enter picks, as a double click does.
TEST_F(MotherSearch, TheKeysSearchMoveAndPickWithoutTheMouse) {
  frmNewBornEntry& entry = ui::Forms::get<frmNewBornEntry>();
  const QString picked = search("", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Search Mother");
    makeActive(w);
    EXPECT_EQ(focusName(w), "txtSearch_0");
    press(w, Qt::Key_Return);
    EXPECT_FALSE(w.isHidden()) << "Enter in the box searches; it picks nobody";
    // ASSERT guards the index read below. Index 1 of names is grid row 2, the row that two Down
    // presses reach: the first moves from the box into the list at row 1, and the second moves to
    // row 2.
    ASSERT_GE(names(w).size(), 3);
    EXPECT_EQ(names(w)[1], "DELA CRUZ, ANA SANTOS");
    press(w, Qt::Key_Down);
    EXPECT_EQ(focusName(w), "MSHFlexList");
    EXPECT_EQ(child<ui::FlexGrid>(w, "MSHFlexList")->Row(), 1);
    press(w, Qt::Key_Down);
    EXPECT_EQ(child<ui::FlexGrid>(w, "MSHFlexList")->Row(), 2);
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(picked, "DELA CRUZ, ANA SANTOS");
  EXPECT_EQ(entry.txtMother->text(), "DELA CRUZ, ANA SANTOS");
  EXPECT_EQ(entry.txtMotherIDnum->text(), "2612101");
}

TEST_F(MotherSearch, NoShownColumnIsNarrowerThanItsHeadingOrItsTexts) {
  // The long surname makes this the widest text in the name column, so the column has to grow to
  // fit it.
  conn().execute(
      "UPDATE PATIENT_DATA..tbMaster SET LastName = 'VILLANUEVA-MAGSAYSAY DE LOS SANTOS' "
      "WHERE HospNum = '26-0103'");
  search("", [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "MSHFlexList");
    EXPECT_TRUE(names(w).contains("VILLANUEVA-MAGSAYSAY DE LOS SANTOS, ROSARIO DE GUZMAN"));
    // Column 0 is skipped and hidden columns are exempt; every other column must be at least as
    // wide as its heading and its texts need.
    for (int c = 1; c < grid->Cols(); ++c) {
      if (grid->isColumnHidden(c)) continue;
      EXPECT_GE(grid->columnWidth(c), grid->neededWidth(c)) << grid->TextMatrix(0, c).toStdString();
    }
    EXPECT_EQ(grid->ColWidth(5), 0) << "the name parts stay out of sight";
  });
}

}  // namespace
