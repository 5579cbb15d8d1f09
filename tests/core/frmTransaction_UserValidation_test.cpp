/*
 * Tests the frmTransaction_UserValidation dialog, which confirms a user ID and access code before
 * a save. Mode 0 asks for these alone. Mode 1, cancellation, adds the fraRemarks reason box, cmdOK
 * and the Command1 picker of standard remarks. Results go to gValidatedUserID, gValidatedUserName
 * and gValidationRemarks, and ask(mode) returns them as an optional Validation. show(mode) sets
 * the mode on the shared form before each showing. addEmployee stores extra users in the form the
 * check compares against, tied to given departments.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/Startup.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "hospitaldb/AccessCodes.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/Revalidate.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

const ui::ShownMessage kUnauthorized{QStringLiteral("Unauthorized User for this department(TAV-NEONATAL ICU)"),
                                     QStringLiteral("Notification"), ui::Icon::Information};
const ui::ShownMessage kForeign{
    QStringLiteral("The access code may only hold Latin letters, digits and the keyboard's symbols."),
    QStringLiteral("Notification"), ui::Icon::Information};
const ui::ShownMessage kNoReason{QStringLiteral("Please enter reason of cancellation."), QStringLiteral("Notification"),
                                 ui::Icon::Critical};

// The ward after sign-in: station TAV "NEONATAL ICU", the demo settings
// (a reason is required for cancellations).
class Revalidation : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
    // The blank-reason tests depend on this demo setting being on after sign-in, so the test stops
    // here if it is off.
    ASSERT_TRUE(gIsAllowEntryOfReasonForCancellation);
  }

  static void show(int postOrCancel) {
    auto& dlg = ui::Forms::get<frmTransaction_UserValidation>();
    dlg.setPostOrCancel(postOrCancel);
    dlg.showModal();
  }

  // An employee who may work only in the given departments.
  void addEmployee(const QString& code, const QString& accessCode, const QStringList& departments) {
    // The code is stored scrambled and then hashed with an iteration count of 1, the form the
    // check compares a typed code against.
    const hospitaldb::StoredAccessCode stored = hospitaldb::hashAccessCode(ScrambleAccessCode(accessCode), 1);
    conn().execute(
        "INSERT INTO BUILD_FILE..tbEmployee (EmployeeCode, LastName, FirstName, MiddleName, AccessSalt, "
        "AccessHash, AccessIterations) VALUES (?, 'GARCIA', 'LUZ', NULL, ?, ?, ?)",
        {code, stored.salt, stored.hash, stored.iterations});
    // One department row per entry. An empty list leaves the employee with no department.
    for (const QString& d : departments)
      conn().execute("INSERT INTO BUILD_FILE..tbEmployeeDepartment (EmployeeCode, DeptCode) VALUES (?, ?)", {code, d});
  }
};

// In each case, the typed ID is saved as the user table spells it. The blanks around the code in
// the second case are accepted, and apostrophes are dropped as typed.
TEST_F(Revalidation, TheRightCodeBooksTheTypedUserAndLeavesEarlierRemarksAlone) {
  struct Case {
    QString typed;
    QString code;
    QString id;
    QString name;
  } cases[] = {
      {"NURSE", "nurse123", "NURSE", "SANTOS, MARIA CRUZ"},
      // The ID a save records is the user table's, whatever case was typed.
      {"  super ", " super123 ", "SUPER", "REYES, ANGELA LIM"},
      {" nurse ", "nurse123", "NURSE", "SANTOS, MARIA CRUZ"},
      {"CLE'RK", "clerk'123", "CLERK", "DELA CRUZ, JOSE MANALO"},  // apostrophes cannot be typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    gValidationRemarks = "left by an earlier dialog";
    gValidatedUserID = "OLD";
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      EXPECT_TRUE(gValidatedUserID.isEmpty()) << "emptied when the dialog opens";
      EXPECT_FALSE(child<QWidget>(w, "fraRemarks")->isVisibleTo(&w)) << "no reason in normal mode";
      EXPECT_FALSE(child<QPushButton>(w, "cmdOK")->isVisibleTo(&w));
      EXPECT_EQ(w.height(), 2505 / 15);
      EXPECT_EQ(child<QLineEdit>(w, "txtAccessCode")->echoMode(), QLineEdit::Password);
      typeInto(w, "txtUserID", c.typed);
      pressEnter(w, "txtUserID");
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(w.focusWidget(), child<QLineEdit>(w, "txtAccessCode")) << "Enter moves on as Tab";
      typeInto(w, "txtAccessCode", c.code);
      pressEnter(w, "txtAccessCode");
      EXPECT_TRUE(w.isHidden());
    });
    show(0);
    EXPECT_EQ(gValidatedUserID, c.id);
    EXPECT_EQ(gValidatedUserName, c.name);
    // Normal mode leaves gValidationRemarks exactly as an earlier dialog left it.
    EXPECT_EQ(gValidationRemarks, "left by an earlier dialog");
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Revalidation, ARefusedUserIsToldTheDepartmentAndGetsNoId) {
  // ORNURSE may work only in OR. RETIRED is in TAVO but marked inactive below, so both must be
  // refused at this station.
  addEmployee("ORNURSE", "or123", {"OR"});
  addEmployee("RETIRED", "old123", {"TAVO"});
  conn().execute("UPDATE BUILD_FILE..tbEmployee SET Active = 0 WHERE EmployeeCode = 'RETIRED'");
  struct Case {
    const char* what;
    QString user;
    QString code;
  } cases[] = {
      {"wrong code", "NURSE", "nurse124"},    {"empty code", "NURSE", ""},
      {"unknown user", "NOBODY", "nurse123"}, {"other department", "ORNURSE", "or123"},
      {"inactive user", "RETIRED", "old123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::MessageBox::clearShown();
    // Seeded so that an emptied name proves the refusal cleared it.
    gValidatedUserName = "SOMEONE";
    for (int mode : {0, 1}) {
      queueRevalidation(c.user, c.code, "reason given");
      show(mode);
      EXPECT_EQ(ui::MessageBox::last(), kUnauthorized);
      EXPECT_EQ(gValidatedUserID, QString());
      EXPECT_EQ(gValidatedUserName, QString());
    }
    EXPECT_EQ(ui::MessageBox::shown().size(), 2);
  }
}

// "??12" is a code the scramble carries; before the check refused foreign
// characters, "密码12" and "ЖЖ12" were scrambled to it and let its owner in.
TEST_F(Revalidation, ACodeTheScrambleCannotCarryIsRefusedAndTheDialogStays) {
  addEmployee("QMARK", "??12", {"TAVO"});
  addEmployee("PENA", "Peña-1", {"TAVO"});
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ui::MessageBox::clearShown();
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      auto* code = child<QLineEdit>(w, "txtAccessCode");
      typeInto(w, "txtUserID", "QMARK");
      for (const char* typed : {"密码12", "ЖЖ12", "??1€"}) {
        SCOPED_TRACE(typed);
        typeKeysInto(w, "txtAccessCode", QString::fromUtf8(typed));
        // The box holds the foreign characters as typed, so any refusal comes from the check on
        // Enter, not from key filtering.
        ASSERT_EQ(code->text(), QString::fromUtf8(typed));
        pressEnter(w, "txtAccessCode");
        EXPECT_EQ(ui::MessageBox::last(), kForeign);
        EXPECT_TRUE(w.isVisible()) << "a slip of the keyboard is not an attempt";
        EXPECT_EQ(w.focusWidget(), code);
        EXPECT_EQ(code->text(), QString());
        EXPECT_EQ(gValidatedUserID, QString());
      }
      typeInto(w, "txtAccessCode", "??12");
      // In mode 1 a reason is given, so that the final submit does not stop at the missing reason.
      if (mode == 1) child<QPlainTextEdit>(w, "txtRemarks")->setPlainText("Wrong item");
      pressEnter(w, "txtAccessCode");
      EXPECT_TRUE(w.isHidden());
    });
    show(mode);
    EXPECT_EQ(gValidatedUserID, "QMARK") << "the code the scramble carries still works";
    // One box for each of the three refused codes; the accepted code adds none.
    EXPECT_EQ(ui::MessageBox::shown().size(), 3);
  }
  ui::Modal::onNext("frmTransaction_UserValidation", [](QWidget& w) {
    typeInto(w, "txtUserID", "pena");
    typeKeysInto(w, "txtAccessCode", "Peña-1");
    pressEnter(w, "txtAccessCode");
  });
  show(0);
  EXPECT_EQ(gValidatedUserID, "PENA") << "Latin-1 letters travel as before";
}

// Each client name is tried with a TAV-only and a TAVO-only employee, and exactly one of them is
// accepted. Only exactly "JV" or "KUNZ" makes the department TAV; empty, lower case or a trailing
// blank give TAVO.
TEST_F(Revalidation, TheDepartmentIsTavOnlyAtTheTwoSitesSpelledExactly) {
  addEmployee("TAVONLY", "tav123", {"TAV"});
  addEmployee("TAVOONLY", "tavo123", {"TAVO"});
  struct Case {
    QString client;
    bool tavAccepted;
  } cases[] = {{"", false}, {"JV", true}, {"KUNZ", true}, {"jv", false}, {"JV ", false}, {"ZUV", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.client.toStdString());
    gClientName = c.client;
    queueRevalidation("TAVONLY", "tav123");
    show(0);
    EXPECT_EQ(gValidatedUserID, c.tavAccepted ? "TAVONLY" : "");
    queueRevalidation("TAVOONLY", "tavo123");
    show(0);
    EXPECT_EQ(gValidatedUserID, c.tavAccepted ? "" : "TAVOONLY");
  }
}

TEST_F(Revalidation, ABlankReasonIsRefusedAndTheDialogWaitsForOne) {
  // Empty, spaces only and line breaks only all count as no reason.
  for (const QString& blank : {QString(), QString("   "), QString("\n  \n")}) {
    SCOPED_TRACE(blank.toStdString());
    ui::MessageBox::clearShown();
    gValidationRemarks = "earlier";
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      EXPECT_TRUE(child<QWidget>(w, "fraRemarks")->isVisibleTo(&w));
      EXPECT_EQ(child<QWidget>(w, "fraRemarks")->property("title").toString(), "Reason of Cancellation/Return");
      EXPECT_EQ(w.height(), 4155 / 15);
      typeInto(w, "txtUserID", "NURSE");
      typeInto(w, "txtAccessCode", "nurse123");
      child<QPlainTextEdit>(w, "txtRemarks")->setPlainText(blank);
      clickButton(w, "cmdOK");
      EXPECT_EQ(ui::MessageBox::last(), kNoReason);
      EXPECT_TRUE(w.isVisible()) << "the dialog stays open for the reason";
      EXPECT_EQ(w.focusWidget(), child<QPlainTextEdit>(w, "txtRemarks"));
      // The user check passed before the reason was refused, so the ID is already set while the
      // remarks are emptied. The reason typed next completes the save.
      EXPECT_EQ(gValidatedUserID, "NURSE");
      EXPECT_EQ(gValidationRemarks, QString());
      QTest::keyClicks(child<QPlainTextEdit>(w, "txtRemarks"), "Ordered twice");
      clickButton(w, "cmdOK");
      EXPECT_TRUE(w.isHidden());
    });
    show(1);
    EXPECT_EQ(gValidatedUserID, "NURSE");
    EXPECT_EQ(gValidationRemarks, "Ordered twice");
    EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  }
}

// Real boxes answered by a key on the box: Esc or Enter there answers the
// box only. After a wrong code the dialog closes as it always does (one
// attempt per showing) and the next showing takes typing again; after a
// missing reason it stays open for the reason.
TEST_F(Revalidation, EscOrEnterOnTheRealBoxesReachOnlyTheBox) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    boxes.pressOnNext(key);
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      typeHere(w, "NURSE");
      pressKey(w, Qt::Key_Return);
      typeHere(w, "nurse124");
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden()) << "one attempt per showing";
    });
    show(0);
    EXPECT_EQ(boxes.answered(), QStringList{kUnauthorized.text});
    EXPECT_EQ(gValidatedUserID, QString());

    // The second round answers the missing-reason box with the same key, and that box must leave
    // the dialog open.
    boxes.pressOnNext(key);
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      typeHere(w, "NURSE");
      pressKey(w, Qt::Key_Return);
      typeHere(w, "nurse123");
      pressKey(w, Qt::Key_Return);  // no reason yet
      ASSERT_TRUE(w.isVisible()) << "the dialog waits for the reason";
      // After the missing-reason box, focus moves to the reason box, so the typing below lands
      // there.
      EXPECT_EQ(focused(w)->objectName(), "txtRemarks");
      typeHere(w, "Ordered twice");
      clickButton(w, "cmdOK");
      EXPECT_TRUE(w.isHidden());
    });
    show(1);
    EXPECT_EQ(boxes.answered(), QStringList({kUnauthorized.text, kNoReason.text}));
    EXPECT_EQ(gValidatedUserID, "NURSE");
    EXPECT_EQ(gValidationRemarks, "Ordered twice");
  }
}

TEST_F(Revalidation, TabGoesRoundTheControlsOfEachMode) {
  // Mode 0 cycles between the two boxes only. Mode 1 adds the reason box, the remark picker and
  // OK.
  const std::pair<int, QStringList> modes[] = {
      {0, {"txtUserID", "txtAccessCode"}},
      {1, {"txtUserID", "txtAccessCode", "txtRemarks", "Command1", "cmdOK"}},
  };
  for (const auto& [mode, walk] : modes) {
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      // Every showing starts with focus in txtUserID, whatever the mode.
      EXPECT_EQ(focused(w)->objectName(), "txtUserID");
      EXPECT_EQ(tabWalk(w, child<QWidget>(w, "txtUserID")), walk) << "mode " << mode;
    });
    show(mode);
  }
}

// However the nurse leaves the dialog without completing it, no caller may
// go on with the typed user.
TEST_F(Revalidation, LeavingWithoutConfirmingLeavesNoValidatedUser) {
  const std::function<void(QWidget&)> ways[] = {
      [](QWidget& w) { QTest::keyClick(child<QLineEdit>(w, "txtAccessCode"), Qt::Key_Escape); },
      [](QWidget& w) { w.close(); },
  };
  for (const auto& leave : ways) {
    for (int mode : {0, 1}) {
      gValidatedUserID = "OLD";
      ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
        typeInto(w, "txtUserID", "NURSE");
        typeInto(w, "txtAccessCode", "nurse123");
        if (mode == 1) {
          // In mode 1 the check has already set the ID before the nurse leaves. Leaving must still
          // empty it.
          clickButton(w, "cmdOK");  // passes the check, the reason is missing
          ASSERT_EQ(gValidatedUserID, "NURSE");
        }
        leave(w);
        EXPECT_TRUE(w.isHidden());
      });
      show(mode);
      EXPECT_EQ(gValidatedUserID, QString()) << "mode " << mode;
    }
  }
  // A cancel queued by the helper must also leave no user.
  queueRevalidationCancel();
  show(0);
  EXPECT_EQ(gValidatedUserID, QString());
}

TEST_F(Revalidation, WithTheSettingOffABlankReasonIsAccepted) {
  // With the setting off, mode 1 accepts a blank reason and still replaces the earlier remark with
  // an empty one.
  gIsAllowEntryOfReasonForCancellation = false;
  gValidationRemarks = "earlier";
  queueRevalidationAs("NURSE");
  show(1);
  EXPECT_EQ(gValidatedUserID, "NURSE");
  EXPECT_EQ(gValidationRemarks, QString());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Outer blanks and a trailing break are trimmed. Each inner break becomes two blanks, so two
// breaks become four, and apostrophes are dropped as typed.
TEST_F(Revalidation, AReasonOnSeveralLinesIsStoredOnOneLine) {
  struct Case {
    QString typed;
    QString stored;
  } cases[] = {
      {"Wrong exam", "Wrong exam"},
      {"  Wrong exam\nordered twice  ", "Wrong exam  ordered twice"},  // a line break is CR LF: two blanks
      {"Baby's mother\n\nrefused", "Babys mother    refused"},         // the apostrophe cannot be typed
      {"Discharged\n", "Discharged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    queueRevalidationAs("NURSE", c.typed);
    show(1);
    EXPECT_EQ(gValidatedUserID, "NURSE");
    EXPECT_EQ(gValidationRemarks, c.stored);
  }
}

// Picked rows are 1 WRONG ITEM ISSUED, 2 PATIENT DISCHARGED and 3 DOCTOR'S ORDER CANCELLED. A
// remark is added after ", " only when the reason has text. Blanks alone take it with no comma,
// and a reason that already holds it with the same letter case stays as it is.
TEST_F(Revalidation, AStandardRemarkJoinsTheReasonOnce) {
  struct Case {
    QString reason;
    int pickRow;  // 0: the picker is closed without a choice
    QString after;
  } cases[] = {
      {"", 1, "WRONG ITEM ISSUED"},
      {"   ", 1, "   WRONG ITEM ISSUED"},
      {"Baby transferred", 2, "Baby transferred, PATIENT DISCHARGED"},
      {"PATIENT DISCHARGED today", 2, "PATIENT DISCHARGED today"},
      {"patient discharged", 2, "patient discharged, PATIENT DISCHARGED"},  // letter case counts
      {"Two", 3, "Two, DOCTOR'S ORDER CANCELLED"},
      {"Nothing picked", 0, "Nothing picked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason.toStdString());
    ui::Modal::onNext("frmCMRemarks", [&](QWidget& w) {
      if (c.pickRow == 0) return;  // the window is closed as its close button would
      auto* grid = child<ui::FlexGrid>(w, "mshFlexCMRemarks");
      grid->setRow(c.pickRow);
      pressEnter(w, "mshFlexCMRemarks");
    });
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      child<QPlainTextEdit>(w, "txtRemarks")->setPlainText(c.reason);
      EXPECT_EQ(child<QWidget>(w, "Command1")->toolTip(), "Search CM Remarks");
      clickButton(w, "Command1");
      EXPECT_EQ(child<QPlainTextEdit>(w, "txtRemarks")->toPlainText(), c.after);
      EXPECT_TRUE(w.isVisible());
    });
    show(1);
    EXPECT_EQ(gValidatedUserID, QString()) << "never confirmed";
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The picked remark keeps its apostrophe in the saved reason, even though an apostrophe cannot be
// typed.
TEST_F(Revalidation, ThePickedRemarkIsSavedAsTheReason) {
  ui::Modal::onNext("frmCMRemarks", [](QWidget& w) {
    child<ui::FlexGrid>(w, "mshFlexCMRemarks")->setRow(3);
    pressEnter(w, "mshFlexCMRemarks");
  });
  ui::Modal::onNext("frmTransaction_UserValidation", [](QWidget& w) {
    typeInto(w, "txtUserID", "NURSE");
    typeInto(w, "txtAccessCode", "nurse123");
    clickButton(w, "Command1");
    clickButton(w, "cmdOK");
  });
  show(1);
  EXPECT_EQ(gValidatedUserID, "NURSE");
  EXPECT_EQ(gValidationRemarks, "DOCTOR'S ORDER CANCELLED");
}

TEST_F(Revalidation, EveryShowingStartsInNormalModeUnlessTheCallerSaysSo) {
  // A mode 1 showing saves the reason "Cancelled". The later direct showModal then runs in mode 0,
  // because the mode was reset, and leaves that reason alone.
  queueRevalidationAs("NURSE", "Cancelled");
  show(1);
  auto& dlg = ui::Forms::get<frmTransaction_UserValidation>();
  EXPECT_EQ(dlg.PostOrCancel(), 0);
  ui::Modal::onNext("frmTransaction_UserValidation", [](QWidget& w) {
    EXPECT_FALSE(child<QWidget>(w, "fraRemarks")->isVisibleTo(&w));
    typeInto(w, "txtUserID", "NURSE");
    typeInto(w, "txtAccessCode", "nurse123");
    pressEnter(w, "txtAccessCode");
  });
  dlg.showModal();
  EXPECT_EQ(gValidatedUserID, "NURSE");
  EXPECT_EQ(gValidationRemarks, "Cancelled") << "normal mode does not touch the reason";
}

TEST_F(Revalidation, ACheckThatCannotBeMadeIsShownAndValidatesNobody) {
  // The failure is set up after typing, so the check on Enter fails. It must close the dialog,
  // report one box and leave no user.
  ui::Modal::onNext("frmTransaction_UserValidation", [this](QWidget& w) {
    typeInto(w, "txtUserID", "NURSE");
    typeInto(w, "txtAccessCode", "nurse123");
    conn().failStatement(1);
    pressEnter(w, "txtAccessCode");
    EXPECT_TRUE(w.isHidden());
  });
  show(0);
  EXPECT_EQ(gValidatedUserID, QString());
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
}

// The caller gets the confirmed user back, the reason with it in
// cancellation mode; a refusal or a dialog left gives nothing.
TEST_F(Revalidation, AskAnswersTheConfirmedUserAndNothingOtherwise) {
  // In the normal-mode case the expected remark is empty even though the global held "earlier", so
  // the answer's remark does not come from the earlier global.
  struct Case {
    const char* what;
    int mode;
    std::function<void()> queue;
    std::optional<Validation> answer;
  };
  const Case cases[] = {
      {"normal mode", 0, [] { queueRevalidationAs("NURSE"); }, Validation{"NURSE", "SANTOS, MARIA CRUZ", ""}},
      {"cancellation", 1, [] { queueRevalidationAs("SUPER", "Ordered twice"); },
       Validation{"SUPER", "REYES, ANGELA LIM", "Ordered twice"}},
      {"wrong code", 0, [] { queueRevalidation("NURSE", "nurse124"); }, std::nullopt},
      {"Esc", 1, [] { queueRevalidationCancel(); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gValidationRemarks = "earlier";
    c.queue();
    const std::optional<Validation> answer = frmTransaction_UserValidation::ask(c.mode);
    ASSERT_EQ(answer.has_value(), c.answer.has_value());
    if (answer) {
      EXPECT_EQ(answer->userId, c.answer->userId);
      EXPECT_EQ(answer->userName, c.answer->userName);
      EXPECT_EQ(answer->remarks, c.answer->remarks);
    }
    EXPECT_EQ(gValidatedUserID, answer ? answer->userId : QString()) << "the shared answer agrees";
  }
}

}  // namespace
