/*
 * Drives the user-rights editor and the employee picker through their real widgets while signed in
 * as ADMIN, then checks what reaches STATION..tbNurseUserRights. The UserRightsEditor helpers read
 * a right's code from the last two characters of each list line, so codes(), ticked() and tick()
 * all depend on that layout. choose() runs a search and double-clicks the grid row whose column 1
 * holds the employee code. Each test queues its steps with ui::Modal::onNext before show(), so the
 * widget checks run while the modal window is up and the database checks run after it closes.
 * UserPicker reuses the same helpers against frmUser and reads the pick from the shared globals or
 * from frmUser::ask().
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "app/Startup.h"
#include "core/Globals.h"
#include "core/frmUser.h"
#include "core/frmUserRights.h"
#include "core/modShared.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowPlacement.h"

namespace {

// The exact text, caption and icon of a successful save. Tests compare whole messages against it,
// so a change to any of the three fails them.
const ui::ShownMessage kUpdated{QStringLiteral("User rights successfully updated."), QStringLiteral("Notification"),
                                ui::Icon::Information};

// The nursing systems administrator edits the rights.
class UserRightsEditor : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
  }
  // Every test here runs as ADMIN, and the save test expects ChangedBy to hold this code.
  QString signInUser() const override { return QStringLiteral("ADMIN"); }
  QString signInCode() const override { return QStringLiteral("admin123"); }

  static void show() { ui::Forms::get<frmUserRights>().showModal(); }

  // Reads the stored rights text straight from the table, bypassing the window, so tests can see
  // what Save or Close left behind. Only the first matching row is read.
  QString rightsOf(const QString& employee) {
    return conn()
        .query("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee})
        .firstValue("EmployeeRights")
        .toString();
  }

  static QListWidget* list(QWidget& w) { return child<QListWidget>(w, "lstRights"); }

  // The code at the end of each line, as the list carries it.
  static QStringList codes(QWidget& w) {
    QStringList all;
    // right(2).trimmed() takes the code from the tail of the line: a line ending in blanks and "3"
    // gives " 3", which becomes "3", and "22" is taken whole. The helpers therefore handle only
    // codes of one or two digits.
    for (int i = 0; i < list(w)->count(); ++i) all.append(list(w)->item(i)->text().right(2).trimmed());
    return all;
  }

  // Gathers the checked codes in list order, not in the order they were ticked, so expected lists
  // are written in list order.
  static QStringList ticked(QWidget& w) {
    QStringList all;
    for (int i = 0; i < list(w)->count(); ++i)
      if (list(w)->item(i)->checkState() == Qt::Checked) all.append(list(w)->item(i)->text().right(2).trimmed());
    return all;
  }

  // Sets the state on each line whose code is in which. Codes that are not in the list are passed
  // over without error.
  static void tick(QWidget& w, const QStringList& which, Qt::CheckState state = Qt::Checked) {
    for (int i = 0; i < list(w)->count(); ++i)
      if (which.contains(list(w)->item(i)->text().right(2).trimmed())) list(w)->item(i)->setCheckState(state);
  }

  // Searches with the text and double-clicks the row of the employee code.
  static void choose(QWidget& w, const QString& search, const QString& employee) {
    auto* box = child<QLineEdit>(w, "txtEmployeeID");
    // Clearing first makes the search text replace the previous search instead of adding to it.
    box->clear();
    QTest::keyClicks(box, search);
    pressEnter(w, "txtEmployeeID");
    auto* grid = child<ui::FlexGrid>(w, "grdUsers");
    // Row 0 holds the headings, so data rows start at 1. Column 1 holds the employee code.
    for (int r = 1; r < grid->Rows(); ++r) {
      if (grid->TextMatrix(r, 1) != employee) continue;
      // Makes the row current and then double-clicks the centre of its code cell.
      grid->setRow(r);
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(r, 1)).center());
      return;
    }
    // Reached only when no row had the code. ADD_FAILURE records the failure but lets the test go
    // on.
    ADD_FAILURE() << employee.toStdString() << " not found by " << search.toStdString();
  }
};

TEST_F(UserRightsEditor, OpensWithTheOfferedRightsAndNothingToSave) {
  // Marks setting item 38 inactive so right 38 leaves the list. That is why the expected codes
  // stop at 29, while later tests, which skip this update, see 38 offered.
  conn().execute("UPDATE STATION..tbNurseUserSettings SET Status = 'I' WHERE ItemID = '38'");
  ui::Modal::onNext("frmUserRights", [](QWidget& w) {
    EXPECT_EQ(codes(w), QStringList({"1",  "2",  "3",  "4",  "5",  "6",  "9",  "10", "11", "12",
                                     "13", "16", "17", "18", "19", "20", "21", "22", "28", "29"}))
        << "offered rights only, in the order the list returns them";
    // Each line is the description, 120 blanks, then the code. codes() relies on the code sitting
    // at the very end.
    EXPECT_EQ(list(w)->item(2)->text(), "Posting charges" + QString(120, ' ') + "3");
    EXPECT_TRUE(ticked(w).isEmpty());
    // Until a user is chosen, the rights frame and Save are disabled and the user frame is hidden.
    EXPECT_FALSE(child<QGroupBox>(w, "fraRights")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdSave")->isEnabled());
    EXPECT_FALSE(child<QGroupBox>(w, "fmeUsers")->isVisible());
    clickButton(w, "cmdClose");
    EXPECT_TRUE(w.isHidden());
  });
  show();
}

TEST_F(UserRightsEditor, TheSearchListsTheWardsUsersByName) {
  ui::Modal::onNext("frmUserRights", [](QWidget& w) {
    // An empty search text returns all four users, on rows 1 to 4 below the heading row.
    typeInto(w, "txtEmployeeID", "");
    clickButton(w, "cmdSearch");
    auto* grid = child<ui::FlexGrid>(w, "grdUsers");
    EXPECT_TRUE(child<QGroupBox>(w, "fmeUsers")->isVisible());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(w.focusWidget(), grid);
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->TextMatrix(0, 1), "Employee Code");
    EXPECT_EQ(grid->TextMatrix(0, 2), "Employee Name");
    EXPECT_EQ(grid->TextMatrix(0, 3), "Position");
    const QStringList inOrder = {grid->TextMatrix(1, 1), grid->TextMatrix(2, 1), grid->TextMatrix(3, 1),
                                 grid->TextMatrix(4, 1)};
    // The codes must come in this exact row order.
    EXPECT_EQ(inOrder, QStringList({"CLERK", "SUPER", "NURSE", "ADMIN"}));
    EXPECT_EQ(grid->TextMatrix(3, 2), "SANTOS, MARIA CRUZ");
    EXPECT_EQ(grid->TextMatrix(3, 3), "Staff Nurse");

    // Nobody found: an empty, disabled list and no message.
    child<QLineEdit>(w, "txtEmployeeID")->clear();
    typeInto(w, "txtEmployeeID", "ZZZ");
    pressEnter(w, "txtEmployeeID");
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(child<QGroupBox>(w, "fmeUsers")->isEnabled());
    EXPECT_TRUE(child<QGroupBox>(w, "fmeUsers")->isVisible());
    clickButton(w, "cmdClose");
  });
  show();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(UserRightsEditor, ChoosingAUserTicksTheStoredRights) {
  // stored is the raw EmployeeRights text, and ticked lists the codes expected to be checked, in
  // list order. The second case stores the same codes reversed and still ticks them in list order.
  struct Case {
    QString stored;
    QStringList ticked;
  } cases[] = {
      {"|1|3|22", {"1", "3", "22"}},
      {"|22|3|1", {"1", "3", "22"}},
      {"|1| 3|99", {"1"}},  // a blank before the code, or a right no longer offered, ticks nothing
      {"|", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    // Writes this case's text for CLERK before the window opens, so each pass starts from its own
    // stored rights.
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'CLERK'", {c.stored});
    ui::Modal::onNext("frmUserRights", [&](QWidget& w) {
      choose(w, "CL", "CLERK");
      EXPECT_EQ(child<QLineEdit>(w, "txtEmployeeID")->text(), "CLERK");
      EXPECT_EQ(child<QLineEdit>(w, "txtEmployee")->text(), "DELA CRUZ, JOSE MANALO");
      EXPECT_EQ(ticked(w), c.ticked);
      EXPECT_FALSE(child<QGroupBox>(w, "fmeUsers")->isVisible());
      EXPECT_TRUE(child<QGroupBox>(w, "fraRights")->isEnabled());
      EXPECT_TRUE(child<QPushButton>(w, "cmdSave")->isEnabled());
      clickButton(w, "cmdClose");
    });
    show();
    // Comparing the raw text shows that Close leaves even a form like "|1| 3|99" untouched.
    EXPECT_EQ(rightsOf("CLERK"), c.stored) << "Close saves nothing";
  }
}

TEST_F(UserRightsEditor, SaveWritesTheTickedCodesInListOrder) {
  // edit changes the ticks after CLERK's "|3|10" has loaded. saved is the exact text expected: a
  // "|" before each ticked code in list order, or empty when nothing is ticked.
  struct Case {
    const char* what;
    std::function<void(QWidget&)> edit;
    QString saved;
  } cases[] = {
      {"tick 22 then 1",
       [](QWidget& w) {
         // Ticking 22 before 1 still saves 1 first, because the saved text follows the list, not
         // the order of ticking.
         tick(w, {"22"});
         tick(w, {"1"});
       },
       "|1|3|10|22"},
      {"untick all",
       [](QWidget& w) {
         tick(w, {"3", "10"}, Qt::Unchecked);
       },
       ""},
      {"select all, then untick some",
       [](QWidget& w) {
         // Select all ticks every line, 3 and 10 included. Unticking all but 1, 3, 10 and 22 then
         // gives the same text as the first case.
         child<QCheckBox>(w, "chkSelectAll")->click();
         tick(w, {"2", "4", "5", "6", "9", "11", "12", "13", "16", "17", "18", "19", "20", "21", "28", "29", "38"},
              Qt::Unchecked);
       },
       "|1|3|10|22"},
      {"select all and back",
       [](QWidget& w) {
         // Clicking twice unticks every line, including the stored 3 and 10, so the saved text is
         // empty.
         child<QCheckBox>(w, "chkSelectAll")->click();
         child<QCheckBox>(w, "chkSelectAll")->click();
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::MessageBox::clearShown();
    // Resets CLERK to "|3|10" on every pass, because the previous case saved something else.
    conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|10' WHERE EmployeeID = 'CLERK'");
    ui::Modal::onNext("frmUserRights", [&](QWidget& w) {
      // Finds CLERK by a name search instead of by code.
      choose(w, "DELA", "CLERK");
      c.edit(w);
      clickButton(w, "cmdSave");
      EXPECT_EQ(ui::MessageBox::last(), kUpdated);
      EXPECT_TRUE(w.isHidden());
    });
    show();
    EXPECT_EQ(rightsOf("CLERK"), c.saved);
    const db::Recordset row =
        conn().query("SELECT ChangedBy, DateChanged FROM STATION..tbNurseUserRights WHERE EmployeeID = 'CLERK'");
    // The save also stamps who changed the rights and when.
    EXPECT_EQ(row.at(0, "ChangedBy").toString(), "ADMIN");
    EXPECT_EQ(row.at(0, "DateChanged").toString(), "2026-12-12 09:30:00");
    // HasUserRight with GivenOnly must agree with the stored text: right 3 is held exactly when
    // "|3" was saved.
    EXPECT_EQ(HasUserRight("3", "CLERK", codes::RightOf::GivenOnly), c.saved.contains("|3"));
  }
}

// Choosing a second user must reload the ticks from the store. SUPER's select-all is not carried
// over to CLERK, the select-all box is cleared, and Save writes CLERK only.
TEST_F(UserRightsEditor, ASecondUserStartsFromClearTicks) {
  ui::Modal::onNext("frmUserRights", [](QWidget& w) {
    choose(w, "SUPER", "SUPER");
    child<QCheckBox>(w, "chkSelectAll")->click();
    // 21 lines with item 38 active: the 20 codes of the first test plus 38.
    EXPECT_EQ(ticked(w).size(), 21);
    choose(w, "CLERK", "CLERK");
    EXPECT_EQ(ticked(w), QStringList({"3", "10"}));
    EXPECT_FALSE(child<QCheckBox>(w, "chkSelectAll")->isChecked());
    clickButton(w, "cmdSave");
  });
  show();
  EXPECT_EQ(rightsOf("CLERK"), "|3|10");
  // SUPER's stored text is unchanged, because the ticks made for SUPER were never saved.
  EXPECT_EQ(rightsOf("SUPER"), "|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|28|29|38") << "not saved";
}

TEST_F(UserRightsEditor, TheRightsGoToTheUserShownEvenAfterTheSearchBoxChanged) {
  ui::Modal::onNext("frmUserRights", [](QWidget& w) {
    choose(w, "CLERK", "CLERK");
    tick(w, {"22"});
    typeInto(w, "txtEmployeeID", "XYZ");  // a new search begun but not run
    clickButton(w, "cmdSave");
  });
  show();
  // Save goes to the user who was chosen, not to the search box's current text, so 22 lands on
  // CLERK.
  EXPECT_EQ(rightsOf("CLERK"), "|3|10|22");
  EXPECT_TRUE(conn().query("SELECT 1 FROM STATION..tbNurseUserRights WHERE EmployeeID LIKE 'CLERK%XYZ'").empty());
}

TEST_F(UserRightsEditor, AFailedSaveIsShownAndChangesNothing) {
  ui::Modal::onNext("frmUserRights", [this](QWidget& w) {
    choose(w, "CLERK", "CLERK");
    tick(w, {"22"});
    // Makes the database fail a statement during the save that follows.
    conn().failStatement(1);
    clickButton(w, "cmdSave");
    // A failed save leaves the window open and shows exactly one message, other than kUpdated,
    // ending in the notify text.
    EXPECT_TRUE(w.isVisible()) << "the operator may try again";
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_NE(ui::MessageBox::last(), kUpdated);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    clickButton(w, "cmdClose");
  });
  show();
  // The text is still "|3|10", so the failed save wrote nothing.
  EXPECT_EQ(rightsOf("CLERK"), "|3|10");
}

TEST_F(UserRightsEditor, KeysDownArrowEnterAndNoApostrophe) {
  ui::Modal::onNext("frmUserRights", [](QWidget& w) {
    // The apostrophe is dropped as it is typed, so the box holds "NURSE".
    typeInto(w, "txtEmployeeID", "NUR'SE");
    EXPECT_EQ(child<QLineEdit>(w, "txtEmployeeID")->text(), "NURSE");
    pressEnter(w, "txtEmployeeID");
    auto* box = child<QLineEdit>(w, "txtEmployeeID");
    box->setFocus();
    // Down in the search box moves focus into the grid.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(w.focusWidget(), child<ui::FlexGrid>(w, "grdUsers"));
    // Enter in the grid picks its current row, fills the name box and ticks that user's 16 stored
    // rights.
    pressEnter(w, "grdUsers");
    EXPECT_EQ(child<QLineEdit>(w, "txtEmployee")->text(), "SANTOS, MARIA CRUZ");
    EXPECT_EQ(ticked(w).size(), 16);
    clickButton(w, "cmdClose");
  });
  show();
}

// Every column of the users' grid shows its heading and texts whole.
void expectWholeColumns(QWidget& w) {
  auto* grid = child<ui::FlexGrid>(w, "grdUsers");
  for (int col = 1; col < grid->Cols(); ++col)
    EXPECT_GE(grid->columnWidth(col), grid->neededWidth(col)) << grid->TextMatrix(0, col).toStdString();
  EXPECT_LE(w.width(), 1350);
  EXPECT_LE(w.height(), 700);
}

TEST_F(UserRightsEditor, ByKeysAloneAUserIsFoundTheirRightsTickedAndSaved) {
  ui::Modal::onNext("frmUserRights", [](QWidget& w) {
    EXPECT_EQ(focused(w)->objectName(), "txtEmployeeID");
    typeHere(w, "CLERK");
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(focused(w)->objectName(), "grdUsers");
    // Checked straight after the search, while the grid holds the rows found.
    expectWholeColumns(w);
    EXPECT_EQ(tabWalk(w, child<QWidget>(w, "txtEmployeeID")),
              QStringList({"txtEmployeeID", "cmdSearch", "grdUsers", "cmdClose"}))
        << "Tab leaves the grid; the rights wait for a user";
    pressKey(w, Qt::Key_Down);
    EXPECT_EQ(focused(w)->objectName(), "grdUsers");
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(child<QLineEdit>(w, "txtEmployee")->text(), "DELA CRUZ, JOSE MANALO");
    // Enter on the grid picks CLERK and moves focus to the rights list, so the Space that follows
    // toggles the list's current line.
    ASSERT_EQ(focused(w), list(w)) << "on to the rights";
    EXPECT_EQ(ticked(w), QStringList({"3", "10"}));
    pressKey(w, Qt::Key_Space);  // the first right, "1"
    EXPECT_EQ(ticked(w), QStringList({"1", "3", "10"}));
    pressKey(w, Qt::Key_Tab);
    EXPECT_EQ(focused(w)->objectName(), "cmdSave");
    // Enter on the focused Save button saves and closes the window.
    pressKey(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{kUpdated});
  EXPECT_EQ(rightsOf("CLERK"), "|1|3|10");
}

TEST_F(UserRightsEditor, EscClosesWithoutSavingAndEveryRightShowsWhole) {
  ui::Modal::onNext("frmUserRights", [](QWidget& w) {
    choose(w, "CLERK", "CLERK");
    tick(w, {"1"});
    // Whole, unless the window is already as wide as the screen lets it be
    // (the test screen is narrower than the ward's).
    const QFontMetrics metrics(list(w)->font());
    // The check-box indicator shares the line with the text, so its width is added to the needed
    // width.
    const int indicator = w.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list(w));
    // The window counts as at its largest when it is within 48 pixels of the largest client width.
    // Only then may a description that is too long be skipped.
    const bool atLargest = w.width() >= ui::largestClientSize(&w).width() - 48;
    for (int i = 0; i < list(w)->count(); ++i) {
      const QString line = list(w)->item(i)->text();
      // The description is the text before the first run of three blanks, which leaves out the
      // padding and the code.
      const QString description = line.left(line.indexOf(QStringLiteral("   ")));
      const int needed = metrics.horizontalAdvance(description) + indicator;
      if (atLargest && needed > list(w)->viewport()->width()) continue;
      EXPECT_LE(needed, list(w)->viewport()->width()) << description.toStdString();
    }
    pressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  show();
  // Esc leaves the tick on 1 unsaved and shows no message.
  EXPECT_EQ(rightsOf("CLERK"), "|3|10");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The employee picker.
class UserPicker : public UserRightsEditor {
 protected:
  static void showPicker() { ui::Forms::get<frmUser>().showModal(); }
};

TEST_F(UserPicker, ADoubleClickPicksTheUser) {
  // Stale values are set first to show that opening the picker empties them.
  gPickedEmployeeCode = "OLD";
  gPickedEmployeeName = "OLD";
  ui::Modal::onNext("frmUser", [](QWidget& w) {
    EXPECT_EQ(gPickedEmployeeCode, QString()) << "emptied when the picker opens";
    EXPECT_EQ(w.windowTitle(), "List Of Users");
    // A double-click on SUPER's row closes the picker and stores that user's code and name.
    choose(w, "REY", "SUPER");
    EXPECT_TRUE(w.isHidden());
  });
  showPicker();
  EXPECT_EQ(gPickedEmployeeCode, "SUPER");
  EXPECT_EQ(gPickedEmployeeName, "REYES, ANGELA LIM");
}

TEST_F(UserPicker, EnterInTheListPicksToo) {
  ui::Modal::onNext("frmUser", [](QWidget& w) {
    typeInto(w, "txtEmployeeID", "SANTOS");
    // The first Enter runs the search. The second Enter, in the grid, picks its current row.
    pressEnter(w, "txtEmployeeID");
    pressEnter(w, "grdUsers");
  });
  showPicker();
  EXPECT_EQ(gPickedEmployeeCode, "NURSE");
  EXPECT_EQ(gPickedEmployeeName, "SANTOS, MARIA CRUZ");
}

TEST_F(UserPicker, ByKeysAloneDownTakesTheNurseIntoTheListAndEscClosesIt) {
  ui::Modal::onNext("frmUser", [](QWidget& w) {
    EXPECT_EQ(focused(w)->objectName(), "txtEmployeeID");
    typeHere(w, "R");
    pressKey(w, Qt::Key_Return);
    expectWholeColumns(w);
    EXPECT_EQ(tabWalk(w, child<QWidget>(w, "txtEmployeeID")),
              QStringList({"txtEmployeeID", "cmdSearch", "grdUsers", "cmdClose"}));
    child<QWidget>(w, "txtEmployeeID")->setFocus();
    pressKey(w, Qt::Key_Down);
    EXPECT_EQ(focused(w)->objectName(), "grdUsers");
    pressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  showPicker();
  // Esc from the grid closes the picker without a pick, leaving the code empty.
  EXPECT_EQ(gPickedEmployeeCode, QString());

  ui::Modal::onNext("frmUser", [](QWidget& w) {
    typeHere(w, "R");
    pressKey(w, Qt::Key_Return);
    // After the search, focus is already in the grid, so Down moves to the second row found and
    // Enter picks it.
    pressKey(w, Qt::Key_Down);
    pressKey(w, Qt::Key_Return);
  });
  showPicker();
  EXPECT_EQ(gPickedEmployeeCode, "ADMIN") << "the second row found";
}

TEST_F(UserPicker, ClosingWithoutAChoiceLeavesBothEmpty) {
  // Stale values are emptied even when nothing is picked.
  gPickedEmployeeCode = "OLD";
  gPickedEmployeeName = "OLD";
  ui::Modal::onNext("frmUser", [](QWidget& w) {
    typeInto(w, "txtEmployeeID", "ZZZ");
    clickButton(w, "cmdSearch");
    auto* grid = child<ui::FlexGrid>(w, "grdUsers");
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->Rows(), 1);
    clickButton(w, "cmdClose");
  });
  showPicker();
  EXPECT_EQ(gPickedEmployeeCode, QString());
  EXPECT_EQ(gPickedEmployeeName, QString());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// ask() returns the code and name when a user is picked, and no value when the picker closes
// without one.
TEST_F(UserPicker, AskAnswersThePickedUserOrNothing) {
  ui::Modal::onNext("frmUser", [](QWidget& w) { choose(w, "REY", "SUPER"); });
  const std::optional<frmUser::Employee> picked = frmUser::ask();
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(picked->code, "SUPER");
  EXPECT_EQ(picked->name, "REYES, ANGELA LIM");

  ui::Modal::onNext("frmUser", [](QWidget& w) { clickButton(w, "cmdClose"); });
  EXPECT_FALSE(frmUser::ask().has_value());
}

}  // namespace
