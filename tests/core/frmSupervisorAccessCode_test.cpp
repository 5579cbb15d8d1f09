/*
 * Tests the frmSupervisorAccessCode dialog, which checks a typed user ID and access code for
 * supervisory right 29. A pass fills gSupervisorID, gValidationRemarks and gValidatedUserName. A
 * refusal, or any way of leaving, empties them, and refusals show a message box. One fixture signs
 * in as NURSE and a subclass signs in as SUPER, which shows that the right is taken from the typed
 * user, not the signed-in one. Tests either drive the shared form through a queued handler, or
 * queue the typing with the support/Revalidate.h helpers and then call show() or ask(), which
 * returns an optional Validation.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/Startup.h"
#include "core/Globals.h"
#include "core/frmSupervisorAccessCode.h"
#include "hospitaldb/AccessCodes.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/Revalidate.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

const ui::ShownMessage kUnauthorized{QStringLiteral("Unauthorized User for this department(TAV-NEONATAL ICU)"),
                                     QStringLiteral("Notification"), ui::Icon::Information};
const ui::ShownMessage kForeign{
    QStringLiteral("The access code may only hold Latin letters, digits and the keyboard's symbols."),
    QStringLiteral("Notification"), ui::Icon::Information};
const ui::ShownMessage kNoSupervisoryRight{QStringLiteral("Sorry, you don't have supervisory rights."),
                                           QStringLiteral("Notification"), ui::Icon::Information};

// Signed in as NURSE, who does not hold the supervisory right 29.
class SupervisorApproval : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
  }
  static void show() { ui::Forms::get<frmSupervisorAccessCode>().showModal(); }
};

// Signed in as SUPER, who holds it.
class SupervisorApprovalAtASupervisorsDesk : public SupervisorApproval {
 protected:
  // These overrides replace the base fixture's sign-in user and code, so AfterSignIn signs in as
  // SUPER.
  QString signInUser() const override { return QStringLiteral("SUPER"); }
  QString signInCode() const override { return QStringLiteral("super123"); }
};

TEST_F(SupervisorApproval, TheTypedSupervisorsOwnRightApproves) {
  ui::Modal::onNext("frmSupervisorAccessCode", [](QWidget& w) {
    EXPECT_EQ(child<QPushButton>(w, "cmdOption_0")->text(), "OK");
    EXPECT_EQ(child<QPushButton>(w, "cmdOption_1")->text(), "Close");
    EXPECT_EQ(child<QLineEdit>(w, "txtAccessCode")->echoMode(), QLineEdit::Password);
    typeInto(w, "txtUserID", " SUPER ");
    pressEnter(w, "txtUserID");
    // Enter in the user ID box moves focus on rather than submitting, so the code can be typed
    // next.
    EXPECT_EQ(w.focusWidget(), child<QLineEdit>(w, "txtAccessCode"));
    typeInto(w, "txtAccessCode", "super123");
    clickButton(w, "cmdOption_0");
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(gSupervisorID, "SUPER");
  // The stored remark includes its trailing blank, so comparisons must keep it.
  EXPECT_EQ(gValidationRemarks, "Allowed ");
  EXPECT_EQ(gValidatedUserName, "REYES, ANGELA LIM");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The signed-in supervisor's right must not lend itself to a nurse who
// lacks it: the approval would be booked to the nurse.
TEST_F(SupervisorApprovalAtASupervisorsDesk, AUserWithoutTheRightIsRefusedWhoeverIsSignedIn) {
  for (const char* user : {"NURSE", "CLERK"}) {
    SCOPED_TRACE(user);
    // Seeded so that the empty values checked below prove a refusal clears them, not that they
    // were already empty.
    gSupervisorID = "EARLIER";
    gValidationRemarks = "Allowed ";
    queueSupervisorApprovalAs(user);
    show();
    EXPECT_EQ(ui::MessageBox::last(), kNoSupervisoryRight);
    EXPECT_EQ(gSupervisorID, QString());
    EXPECT_EQ(gValidationRemarks, QString());
  }
  // After the refusals, the same form still approves a user who holds the right.
  queueSupervisorApprovalAs("SUPER");
  show();
  EXPECT_EQ(gSupervisorID, "SUPER");
}

TEST_F(SupervisorApproval, ARightGrantedLaterCountsAtTheNextApproval) {
  queueSupervisorApprovalAs("CLERK");
  show();
  EXPECT_EQ(gSupervisorID, QString());
  // This adds right 29 to CLERK's rights string. The second approval succeeds, so the rights are
  // read again at each check, and only the first refusal's box is counted.
  conn().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|3|10|29' WHERE EmployeeID = 'CLERK'");
  queueSupervisorApprovalAs("CLERK");
  show();
  EXPECT_EQ(gSupervisorID, "CLERK");
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
}

TEST_F(SupervisorApproval, AWrongCodeIsToldTheDepartment) {
  gValidationRemarks = "left over";
  // A wrong code gives the department message alone, with no second box about the right. All three
  // globals are emptied, including the seeded remark.
  queueSupervisorApproval("SUPER", "super124");
  show();
  EXPECT_EQ(ui::MessageBox::last(), kUnauthorized);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1) << "no second box about the right";
  EXPECT_EQ(gSupervisorID, QString());
  EXPECT_EQ(gValidationRemarks, QString());
  EXPECT_EQ(gValidatedUserName, QString());
}

// A real box answered by Esc or Enter on the box: the key answers the box
// only, the dialog closes after its one attempt, and the next showing takes
// the supervisor's typing by keys alone.
TEST_F(SupervisorApproval, EscOrEnterOnTheRealRefusalReachesOnlyTheBox) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    boxes.pressOnNext(key);
    ui::Modal::onNext("frmSupervisorAccessCode", [](QWidget& w) {
      // The typing goes to the focused control. Return in the ID box must move focus to the code
      // box, and Return there must submit.
      typeHere(w, "SUPER");
      pressKey(w, Qt::Key_Return);
      typeHere(w, "super124");
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden());
    });
    show();
    EXPECT_EQ(boxes.answered(), QStringList{kUnauthorized.text});
    EXPECT_EQ(gSupervisorID, QString());

    ui::Modal::onNext("frmSupervisorAccessCode", [](QWidget& w) {
      // Tab runs through both boxes and then OK and Close. Focus is then put back on txtUserID
      // before typing.
      EXPECT_EQ(tabWalk(w, child<QWidget>(w, "txtUserID")),
                QStringList({"txtUserID", "txtAccessCode", "cmdOption_0", "cmdOption_1"}));
      child<QWidget>(w, "txtUserID")->setFocus();
      typeHere(w, "SUPER");
      pressKey(w, Qt::Key_Return);
      typeHere(w, "super123");
      pressKey(w, Qt::Key_Return);
    });
    show();
    EXPECT_EQ(gSupervisorID, "SUPER");
  }
}

TEST_F(SupervisorApproval, ClosingInAnyWayApprovesNothing) {
  // Each way is tried with a valid user and code already typed: the Close button, Escape in the
  // code box, and closing the window. None of them may approve.
  const std::function<void(QWidget&)> ways[] = {
      [](QWidget& w) { clickButton(w, "cmdOption_1"); },
      [](QWidget& w) { QTest::keyClick(child<QLineEdit>(w, "txtAccessCode"), Qt::Key_Escape); },
      [](QWidget& w) { w.close(); },
  };
  for (const auto& leave : ways) {
    gSupervisorID = "EARLIER";
    gValidationRemarks = "Allowed ";
    ui::Modal::onNext("frmSupervisorAccessCode", [&](QWidget& w) {
      EXPECT_EQ(gSupervisorID, QString()) << "emptied when the dialog opens";
      typeInto(w, "txtUserID", "SUPER");
      typeInto(w, "txtAccessCode", "super123");
      leave(w);
      EXPECT_TRUE(w.isHidden());
    });
    show();
    EXPECT_EQ(gSupervisorID, QString());
    EXPECT_EQ(gValidationRemarks, QString());
  }
  gSupervisorID = "EARLIER";
  // A cancel queued by the helper must empty the seeded ID as well, and it must show no box.
  queueSupervisorCancel();
  show();
  EXPECT_EQ(gSupervisorID, QString());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(SupervisorApproval, ApostrophesCannotBeTyped) {
  ui::Modal::onNext("frmSupervisorAccessCode", [](QWidget& w) {
    // Apostrophes are dropped as typed, so "'super123" becomes super123 and the approval passes.
    typeInto(w, "txtUserID", "SU'PER");
    typeInto(w, "txtAccessCode", "'super123");
    EXPECT_EQ(child<QLineEdit>(w, "txtUserID")->text(), "SUPER");
    pressEnter(w, "txtAccessCode");
  });
  show();
  EXPECT_EQ(gSupervisorID, "SUPER");
}

TEST_F(SupervisorApproval, ACheckThatCannotBeMadeIsShownAndApprovesNothing) {
  ui::Modal::onNext("frmSupervisorAccessCode", [this](QWidget& w) {
    typeInto(w, "txtUserID", "SUPER");
    typeInto(w, "txtAccessCode", "super123");
    // The failure is set up after typing, so it hits the check made on Enter. That check must
    // report one box and approve nobody.
    conn().failStatement(1);
    pressEnter(w, "txtAccessCode");
  });
  show();
  EXPECT_EQ(gSupervisorID, QString());
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
}

// The approval is booked to the supervisor as the user table spells the ID,
// so bypass notes and logs name one person however the ID was typed.
TEST_F(SupervisorApproval, TheApprovalRecordsTheIdAsTheUserTableHoldsIt) {
  // Typed in any case and with blanks, the ID is booked as SUPER both in the returned Validation
  // and in gSupervisorID.
  for (const char* typed : {"super", " Super ", "SUPER"}) {
    SCOPED_TRACE(typed);
    queueSupervisorApproval(typed, "super123");
    const std::optional<Validation> approval = frmSupervisorAccessCode::ask();
    ASSERT_TRUE(approval.has_value());
    EXPECT_EQ(approval->userId, "SUPER");
    EXPECT_EQ(gSupervisorID, "SUPER");
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Before foreign characters were refused, "密码12" and "ЖЖ12" scrambled to
// "??12" and approved the supervisor whose code that is.
TEST_F(SupervisorApproval, ACodeTheScrambleCannotCarryIsRefusedAndTheDialogStays) {
  const hospitaldb::StoredAccessCode stored = hospitaldb::hashAccessCode(ScrambleAccessCode("??12"), 1);
  conn().execute(
      "UPDATE BUILD_FILE..tbEmployee SET AccessSalt = ?, AccessHash = ?, AccessIterations = ? "
      "WHERE EmployeeCode = 'SUPER'",
      {stored.salt, stored.hash, stored.iterations});
  ui::Modal::onNext("frmSupervisorAccessCode", [](QWidget& w) {
    auto* code = child<QLineEdit>(w, "txtAccessCode");
    typeInto(w, "txtUserID", "SUPER");
    for (const char* typed : {"密码12", "ЖЖ12"}) {
      // Each code is tried with both Enter and the OK button, and both ways must refuse it.
      for (bool byButton : {false, true}) {
        SCOPED_TRACE(typed);
        typeKeysInto(w, "txtAccessCode", QString::fromUtf8(typed));
        if (byButton)
          clickButton(w, "cmdOption_0");
        else
          pressEnter(w, "txtAccessCode");
        // Unlike a wrong code, this refusal keeps the dialog open, empties the code box and puts
        // focus back there, and approves nobody.
        EXPECT_EQ(ui::MessageBox::last(), kForeign);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), code);
        EXPECT_EQ(code->text(), QString());
        EXPECT_EQ(gSupervisorID, QString());
      }
    }
    typeInto(w, "txtAccessCode", "??12");
    pressEnter(w, "txtAccessCode");
    EXPECT_TRUE(w.isHidden());
  });
  show();
  EXPECT_EQ(gSupervisorID, "SUPER") << "the code the scramble carries still works";
  EXPECT_EQ(ui::MessageBox::shown().size(), 4);
}

TEST_F(SupervisorApproval, AskAnswersTheApprovingSupervisorOnly) {
  queueSupervisorApprovalAs("SUPER");
  // ask() returns the approving supervisor's ID, name and remark. A user without the right, or a
  // cancel, gives no value.
  const std::optional<Validation> approval = frmSupervisorAccessCode::ask();
  ASSERT_TRUE(approval.has_value());
  EXPECT_EQ(approval->userId, "SUPER");
  EXPECT_EQ(approval->userName, "REYES, ANGELA LIM");
  EXPECT_EQ(approval->remarks, "Allowed ");

  queueSupervisorApprovalAs("CLERK");
  EXPECT_FALSE(frmSupervisorAccessCode::ask().has_value()) << "no supervisory right";
  queueSupervisorCancel();
  EXPECT_FALSE(frmSupervisorAccessCode::ask().has_value());
}

}  // namespace
