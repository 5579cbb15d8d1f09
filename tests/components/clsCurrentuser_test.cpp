/*
 * Tests clsCurrentuser::checkusersettings, which asks for an access code in the
 * frmUserSettingsCheck dialog and returns whether the signed-in user may open the user settings.
 * signedIn() logs a user into a fresh hospital database, and answer() types a code and closes the
 * dialog in one of four ways. Each test queues that answer with ui::Modal::onNext before calling
 * the check, because the dialog opens inside it.
 */
#include <QLineEdit>

#include "components/clsCurrentuser.h"
#include "hospitaldb/HospitalDb.h"
#include "support/KeyWalk.h"
#include "support/TestDatabase.h"
#include "support/UiTest.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using UserSettingsCheckTest = UiTest;

// Builds each user on its own fresh database, with PasswordDeptCode set before signIn is called.
std::unique_ptr<clsCurrentuser> signedIn(const QString& userId, const QString& code) {
  auto user = std::make_unique<clsCurrentuser>();
  user->PasswordDeptCode = QStringLiteral("TAVO");
  EXPECT_TRUE(user->signIn(testdb::freshHospital(), userId, code));
  return user;
}

// How the nurse answers the access-code question.
enum class Answer { ClickOK, PressEnter, Cancel, Escape };

// The dialog must be titled User Settings and mask the code field, and it must be hidden
// afterwards whichever way it was answered.
void answer(QWidget& w, const QString& code, Answer how) {
  EXPECT_EQ(w.windowTitle(), "User Settings");
  EXPECT_EQ(child<QLineEdit>(w, "txtAccessCode")->echoMode(), QLineEdit::Password);
  typeInto(w, "txtAccessCode", code);
  switch (how) {
    case Answer::ClickOK:
      clickButton(w, "cmdOK");
      break;
    case Answer::PressEnter:
      pressEnter(w, "txtAccessCode");
      break;
    case Answer::Cancel:
      clickButton(w, "cmdCancel");
      break;
    case Answer::Escape:
      QTest::keyClick(child<QLineEdit>(w, "txtAccessCode"), Qt::Key_Escape);
      break;
  }
  EXPECT_TRUE(w.isHidden());
}

// Only the administrator confirming their own sign-in code passes; Cancel or Escape fails even
// with the right code, and a typed apostrophe is dropped before the comparison.
TEST_F(UserSettingsCheckTest, OnlyTheAdministratorWithTheRightCodePasses) {
  struct Case {
    const char* user;
    const char* signInCode;
    const char* typed;
    Answer how;
    bool expected;
    const char* why;
  } cases[] = {
      {"ADMIN", "admin123", "admin123", Answer::ClickOK, true, "administrator, right code"},
      {"ADMIN", "admin123", "admin123", Answer::PressEnter, true, "Enter confirms"},
      {"ADMIN", "admin123", "admin'123", Answer::ClickOK, true, "a typed apostrophe is discarded"},
      {"ADMIN", "admin123", "admin124", Answer::ClickOK, false, "wrong code"},
      {"ADMIN", "admin123", "", Answer::ClickOK, false, "no code"},
      {"ADMIN", "admin123", "admin123", Answer::Cancel, false, "cancelled"},
      {"ADMIN", "admin123", "admin123", Answer::Escape, false, "Escape"},
      {"NURSE", "nurse123", "nurse123", Answer::ClickOK, false, "right code, not an administrator"},
      {"SUPER", "super123", "admin123", Answer::ClickOK, false, "someone else's code"},
  };
  for (const Case& c : cases) {
    // A new user per case, so nothing from one case's check reaches the next.
    auto user = signedIn(c.user, c.signInCode);
    ui::Modal::onNext("frmUserSettingsCheck", [&](QWidget& w) { answer(w, c.typed, c.how); });
    EXPECT_EQ(user->checkusersettings(), c.expected) << c.why;
  }
}

// A code the scramble cannot carry is refused in the dialog, which stays for
// the code to be typed again; it never reaches the check as "??".
TEST_F(UserSettingsCheckTest, ACodeTheScrambleCannotCarryIsRefusedInTheDialog) {
  auto user = signedIn("ADMIN", "admin123");
  ui::Modal::onNext("frmUserSettingsCheck", [](QWidget& w) {
    auto* code = child<QLineEdit>(w, "txtAccessCode");
    // Codes in non-Latin scripts are refused inside the dialog: a message is shown, the field is
    // emptied and keeps focus, and the window stays open.
    for (const char* typed : {"密码12", "ЖЖ12"}) {
      SCOPED_TRACE(typed);
      typeKeysInto(w, "txtAccessCode", QString::fromUtf8(typed));
      pressEnter(w, "txtAccessCode");
      EXPECT_EQ(ui::MessageBox::last().text,
                "The access code may only hold Latin letters, digits and the keyboard's symbols.");
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(w.focusWidget(), code);
      EXPECT_EQ(code->text(), QString());
    }
    answer(w, "admin123", Answer::ClickOK);
  });
  EXPECT_TRUE(user->checkusersettings());
  // Exactly two messages, one for each refused code and none for the accepted one.
  EXPECT_EQ(ui::MessageBox::shown().size(), 2);
}

TEST_F(UserSettingsCheckTest, AWithdrawnAdministratorFlagCountsAtOnce) {
  auto user = signedIn("ADMIN", "admin123");
  // The administrator flag is cleared after sign-in, so the check must read it afresh rather than
  // keep what sign-in saw.
  user->sqlConnection()->execute("UPDATE BUILD_FILE..tbEmployee SET IsUserAdmin = 0 WHERE EmployeeCode = ?", {"ADMIN"});
  ui::Modal::onNext("frmUserSettingsCheck", [](QWidget& w) { answer(w, "admin123", Answer::ClickOK); });
  EXPECT_FALSE(user->checkusersettings());
}

// A user never signed in fails at once, and the empty shown log proves no dialog was opened.
TEST_F(UserSettingsCheckTest, NobodySignedInIsNeverAskedAndNeverPasses) {
  clsCurrentuser user;
  EXPECT_FALSE(user.checkusersettings());
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

}  // namespace
