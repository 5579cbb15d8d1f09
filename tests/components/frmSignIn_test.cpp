/*
 * Tests drive the sign-in dialog through a scripted modal. Each test builds a clsCurrentuser aimed
 * at a folder inside a temporary directory and registers a script for the next "frmSignIn" window.
 * It then calls ShowMain, so the script types, presses keys and checks the dialog while it is
 * open, and the component is checked once ShowMain returns. ui::MessageBox::shown() lets a test
 * read back every notice in order. The folder holds no database until a sign-in or
 * hospitaldb::openFolder makes it, so tests that change stored rows open it themselves before
 * showing the dialog.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSysInfo>
#include <QTemporaryDir>

#include "components/clsCurrentuser.h"
#include "components/frmSignIn.h"
#include "core/Globals.h"
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/HospitalDb.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/UiTest.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// The two notices the dialog may show, compared whole (text, title and icon) against
// ui::MessageBox::last() and shown(): kForeign when the code holds characters outside the allowed
// set, kInvalid for every refused user and code pair.
const ui::ShownMessage kForeign{
    QStringLiteral("The access code may only hold Latin letters, digits and the keyboard's symbols."),
    QStringLiteral("Notification"), ui::Icon::Information};
const ui::ShownMessage kInvalid{QStringLiteral("Invalid User ID or Access Code."), QStringLiteral("Notification"),
                                ui::Icon::Information};

// The sign-in dialog on a database folder of its own, made on first use.
class SignInDialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A temporary directory that could not be made stops the test before folder is built from it.
    ASSERT_TRUE(tmp.isValid());
    // The path does not exist yet: TheFirstSignIn asserts this and expects sign-in to create it.
    folder = tmp.filePath(QStringLiteral("hospital"));
  }

  // Shows the dialog of a new component with the script in place of the nurse.
  std::unique_ptr<clsCurrentuser> showSignIn(ui::ModalScript script) {
    auto user = std::make_unique<clsCurrentuser>();
    // The department a user must belong to is set before ShowMain; AUserWithoutTheWardsDepartment
    // deletes CLERK's row for this code and expects CLERK to be refused.
    user->PasswordDeptCode = QStringLiteral("TAVO");
    user->setDatabaseFolder(folder);
    // The script must be registered before ShowMain, which shows the dialog and returns only after
    // it closes; the script runs while the dialog is up.
    ui::Modal::onNext(QStringLiteral("frmSignIn"), std::move(script));
    // By the time this returns the dialog is gone, so the returned component already reflects how
    // the dialog ended.
    user->ShowMain();
    return user;
  }

  // Types the user and code and clicks OK.
  static void attempt(QWidget& w, const QString& userId, const QString& code) {
    // Both boxes are emptied first, so a second attempt does not append to the text of the first.
    child<QLineEdit>(w, "txtUserID")->clear();
    child<QLineEdit>(w, "txtAccessCode")->clear();
    typeInto(w, "txtUserID", userId);
    typeInto(w, "txtAccessCode", code);
    clickButton(w, "cmdOK");
  }

  // Reads the single cell of a COUNT(*); table is given in the "SCHEMA..table" form the other
  // statements use.
  static int count(db::Connection& c, const QString& table) {
    return static_cast<int>(c.query(QStringLiteral("SELECT COUNT(*) FROM ") + table).at(0, 0).toInt());
  }

  // The temporary directory, and with it every database made in it, is removed when the fixture is
  // destroyed.
  QTemporaryDir tmp;
  QString folder;
};

TEST_F(SignInDialogTest, TheRightCodeSignsTheUserInAndTakesTheNamesFromTheDatabase) {
  // typedUser may differ from employeeCode in case and surrounding blanks; employeeCode is what
  // the component must report afterward.
  struct Case {
    QString typedUser;
    QString code;
    QString employeeCode;
    QString employeeName;
    QString initial;
  } cases[] = {
      {"NURSE", "nurse123", "NURSE", "SANTOS, MARIA CRUZ", "MCS"},
      {"nurse", "nurse123", "NURSE", "SANTOS, MARIA CRUZ", "MCS"},  // the code as the database spells it
      {"  ADMIN ", " admin123", "ADMIN", "VILLANUEVA, ROSARIO BAUTISTA", "RBV"},
      {"CLERK", "clerk123", "CLERK", "DELA CRUZ, JOSE MANALO", "JMD"},
  };
  // Every case makes a new component on the same folder, so the first case creates the database
  // and the later ones open it again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typedUser.toStdString());
    auto user = showSignIn([&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Sign In");
      EXPECT_EQ(child<QLineEdit>(w, "txtDatabase")->text(), folder);
      EXPECT_EQ(child<QLineEdit>(w, "txtAccessCode")->echoMode(), QLineEdit::Password);
      attempt(w, c.typedUser, c.code);
      // Checked inside the script, because after ShowMain returns the dialog can no longer be
      // inspected.
      EXPECT_TRUE(w.isHidden()) << "the dialog closes once signed in";
    });
    ASSERT_TRUE(user->Connected());
    ASSERT_NE(user->sqlConnection(), nullptr);
    EXPECT_EQ(user->EmployeeCode(), c.employeeCode);
    EXPECT_EQ(user->UserID(), c.employeeCode);
    EXPECT_EQ(user->EmployeeName(), c.employeeName);
    EXPECT_EQ(user->Initial(), c.initial);
    // The component reports "STATION" as its database and the machine's host name as its server,
    // whatever folder was chosen.
    EXPECT_EQ(user->Database(), "STATION");
    EXPECT_EQ(user->ServerName(), QSysInfo::machineHostName());
    EXPECT_EQ(user->sqlConnection()->folder(), QDir(folder).absolutePath());
  }
  // Four successful sign-ins in a row must not show a single box.
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(SignInDialogTest, EnterMovesFromTheUserIdToTheCodeAndConfirmsThere) {
  auto user = showSignIn([](QWidget& w) {
    typeInto(w, "txtUserID", "NURSE");
    // Enter in the user ID box only moves focus; the dialog stays open until Enter in the code
    // box.
    pressEnter(w, "txtUserID");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.focusWidget(), child<QLineEdit>(w, "txtAccessCode"));
    typeInto(w, "txtAccessCode", "nurse123");
    pressEnter(w, "txtAccessCode");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_TRUE(user->Connected());
}

// By keys alone: Tab walks the boxes and buttons in reading order, and
// Enter on a button the nurse tabbed to is that button's.
TEST_F(SignInDialogTest, TabWalksTheDialogAndEnterOnAButtonPressesIt) {
  // Enter acts on whichever button holds focus: on OK it signs in, on Cancel it closes the dialog
  // with the component still unconnected.
  const struct {
    const char* button;
    bool connected;
  } cases[] = {{"cmdOK", true}, {"cmdCancel", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    auto user = showSignIn([&](QWidget& w) {
      // tabWalk returns the object names that Tab visits from txtUserID, so the expected list is
      // the full tab order of the dialog.
      EXPECT_EQ(tabWalk(w, child<QWidget>(w, "txtUserID")),
                QStringList({"txtUserID", "txtAccessCode", "txtDatabase", "cmdOK", "cmdCancel"}));
      typeInto(w, "txtUserID", "NURSE");
      typeInto(w, "txtAccessCode", "nurse123");
      // TabFocusReason makes the focus look as if Tab had reached the button before Return is
      // sent.
      child<QWidget>(w, c.button)->setFocus(Qt::TabFocusReason);
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden());
    });
    EXPECT_EQ(user->Connected(), c.connected);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(SignInDialogTest, AWrongCodeIsToldAndTheSecondAttemptMaySucceed) {
  auto user = showSignIn([](QWidget& w) {
    attempt(w, "NURSE", "nurse124");
    // The refusal is a notice box; the dialog itself stays up.
    EXPECT_EQ(ui::MessageBox::last(), kInvalid);
    EXPECT_TRUE(w.isVisible()) << "the nurse may try again";
    // After a refusal the code box is emptied while the user ID is kept, so only the code is
    // retyped.
    EXPECT_EQ(child<QLineEdit>(w, "txtAccessCode")->text(), QString()) << "the wrong code is not kept";
    EXPECT_EQ(child<QLineEdit>(w, "txtUserID")->text(), "NURSE");
    typeInto(w, "txtAccessCode", "nurse123");
    clickButton(w, "cmdOK");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_TRUE(user->Connected());
  EXPECT_EQ(user->EmployeeCode(), "NURSE");
  // Only the one refusal was shown; the successful second attempt adds no box.
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
}

// A real box, answered by a key pressed on it: neither Esc nor Enter on the
// refusal may reach the dialog under it (Esc there means Cancel).
TEST_F(SignInDialogTest, EscOrEnterOnTheRealRefusalLeavesTheDialogForTheNextAttempt) {
  // Key_Return and Key_Enter are separate keys in Qt (the main key and the keypad key), so both
  // are tried along with Escape, each with fresh boxes.
  for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    auto user = showSignIn([&](QWidget& w) {
      // A QPointer turns null if the dialog is deleted, so the ASSERT below catches the dialog
      // being destroyed while its own refusal was open.
      QPointer<QWidget> dialog(&w);
      boxes.pressOnNext(key);
      attempt(w, "NURSE", "nurse124");
      ASSERT_TRUE(dialog) << "the dialog went away under its own message box";
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(boxes.answered(), QStringList{kInvalid.text});
      typeInto(w, "txtAccessCode", "nurse123");
      // Return in the code box signs in, proving the dialog still works after the refusal was
      // answered.
      QTest::keyClick(child<QWidget>(w, "txtAccessCode"), Qt::Key_Return);
    });
    EXPECT_TRUE(user->Connected());
  }
}

TEST_F(SignInDialogTest, ThreeRefusedAttemptsCloseTheDialogUnconnected) {
  auto user = showSignIn([](QWidget& w) {
    // Three kinds of refusal in turn: a wrong code, an unknown user, then both boxes blank; each
    // counts as one attempt.
    attempt(w, "NURSE", "wrong");
    attempt(w, "NOBODY", "nurse123");
    EXPECT_TRUE(w.isVisible()) << "two refusals leave a third attempt";
    // A blank user and code is refused like any other pair and makes the third counted attempt,
    // which closes the dialog.
    attempt(w, "", "");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_FALSE(user->Connected());
  EXPECT_EQ(user->sqlConnection(), nullptr);
  EXPECT_EQ(user->EmployeeCode(), QString());
  // Each of the three refusals showed the same notice, in order.
  EXPECT_EQ(ui::MessageBox::shown(), (QList<ui::ShownMessage>{kInvalid, kInvalid, kInvalid}));
}

TEST_F(SignInDialogTest, LeavingTheDialogLeavesTheComponentUnconnected) {
  // Each way pairs a label, used in the failure message, with a script. The third script returns
  // with the dialog still shown, yet ShowMain still returns, and the valid code that was typed
  // must not have signed anyone in.
  const std::pair<const char*, ui::ModalScript> ways[] = {
      {"Cancel",
       [](QWidget& w) {
         typeInto(w, "txtUserID", "NURSE");
         typeInto(w, "txtAccessCode", "nurse123");
         clickButton(w, "cmdCancel");
         EXPECT_TRUE(w.isHidden());
       }},
      {"Escape",
       [](QWidget& w) {
         typeInto(w, "txtUserID", "NURSE");
         typeInto(w, "txtAccessCode", "nurse123");
         QTest::keyClick(child<QLineEdit>(w, "txtAccessCode"), Qt::Key_Escape);
         EXPECT_TRUE(w.isHidden());
       }},
      {"close button",
       [](QWidget& w) {
         typeInto(w, "txtUserID", "NURSE");
         typeInto(w, "txtAccessCode", "nurse123");
       }},
  };
  // Every way gets a new component on the same folder.
  for (const auto& [how, script] : ways) {
    auto user = showSignIn(script);
    EXPECT_FALSE(user->Connected()) << how;
    EXPECT_EQ(user->sqlConnection(), nullptr) << how;
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(SignInDialogTest, AUserWithoutTheWardsDepartmentIsRefused) {
  {
    // The block ends c's lifetime before the dialog opens the same folder.
    auto c = hospitaldb::openFolder(folder);
    c->execute(QStringLiteral("DELETE FROM BUILD_FILE..tbEmployeeDepartment WHERE EmployeeCode = ? AND DeptCode = ?"),
               {"CLERK", "TAVO"});
  }
  auto user = showSignIn([](QWidget& w) {
    attempt(w, "CLERK", "clerk123");
    EXPECT_TRUE(w.isVisible());
    // One refusal leaves the dialog open, and another user may then sign in.
    attempt(w, "NURSE", "nurse123");
  });
  EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>{kInvalid});
  EXPECT_TRUE(user->Connected());
  // The component carries only the user who signed in, not the one refused first.
  EXPECT_EQ(user->EmployeeCode(), "NURSE") << "the refused user left nothing behind";
}

// Before foreign characters were refused, "密码12" and "ЖЖ12" scrambled to
// "??12" and signed in the user whose code that is. A refusal is a slip of
// the keyboard, not a counted attempt: three of them leave the dialog open.
TEST_F(SignInDialogTest, ACodeTheScrambleCannotCarryIsRefusedAndNotCounted) {
  {
    auto c = hospitaldb::openFolder(folder);
    const hospitaldb::StoredAccessCode stored = hospitaldb::hashAccessCode(ScrambleAccessCode("??12"), 1);
    c->execute(QStringLiteral("UPDATE BUILD_FILE..tbEmployee SET AccessSalt = ?, AccessHash = ?, "
                              "AccessIterations = ? WHERE EmployeeCode = 'NURSE'"),
               {stored.salt, stored.hash, stored.iterations});
  }
  auto user = showSignIn([](QWidget& w) {
    auto* code = child<QLineEdit>(w, "txtAccessCode");
    // The first code is typed twice, making three tries; had they been counted, the third would
    // have closed the dialog.
    for (const char* typed : {"密码12", "ЖЖ12", "密码12"}) {
      SCOPED_TRACE(typed);
      child<QLineEdit>(w, "txtUserID")->clear();
      typeInto(w, "txtUserID", "nurse");
      typeKeysInto(w, "txtAccessCode", QString::fromUtf8(typed));
      // The box holds exactly the typed text, so the refusal comes from the check on OK and not
      // from the box dropping characters.
      ASSERT_EQ(code->text(), QString::fromUtf8(typed));
      clickButton(w, "cmdOK");
      EXPECT_EQ(ui::MessageBox::last(), kForeign);
      EXPECT_TRUE(w.isVisible());
      // After the refusal, focus is back in the emptied code box, ready for the nurse to retype.
      EXPECT_EQ(w.focusWidget(), code);
      EXPECT_EQ(code->text(), QString());
    }
    attempt(w, "nurse", "??12");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_TRUE(user->Connected()) << "the code the scramble carries still works";
  EXPECT_EQ(user->EmployeeCode(), "NURSE");
  // Three boxes, all kForeign; the final sign-in adds none.
  EXPECT_EQ(ui::MessageBox::shown().size(), 3);
}

TEST_F(SignInDialogTest, TypedApostrophesAreDiscarded) {
  // this is captured to compare the database box with the fixture's folder.
  auto user = showSignIn([this](QWidget& w) {
    typeInto(w, "txtUserID", "NUR'SE");
    typeInto(w, "txtAccessCode", "'nurse'123'");
    EXPECT_EQ(child<QLineEdit>(w, "txtUserID")->text(), "NURSE");
    EXPECT_EQ(child<QLineEdit>(w, "txtAccessCode")->text(), "nurse123");
    // An apostrophe typed into the database box is dropped too, leaving the folder text unchanged.
    typeInto(w, "txtDatabase", "'");
    EXPECT_EQ(child<QLineEdit>(w, "txtDatabase")->text(), folder);
    clickButton(w, "cmdOK");
  });
  EXPECT_TRUE(user->Connected());
}

TEST_F(SignInDialogTest, TheFirstSignInMakesTheDatabaseAndLaterOnesReuseIt) {
  // The folder is created by the first sign-in, together with both database files.
  ASSERT_FALSE(QDir(folder).exists());
  auto first = showSignIn([](QWidget& w) { attempt(w, "NURSE", "nurse123"); });
  ASSERT_TRUE(first->Connected());
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath("nursery.db")));
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath("STATION.db")));
  db::Connection& c = *first->sqlConnection();
  // The schema version written into the main database is read back through user_version.
  EXPECT_EQ(c.query(QStringLiteral("PRAGMA main.user_version")).at(0, 0).toInt(), hospitaldb::schemaVersion());
  EXPECT_EQ(count(c, "PATIENT_DATA..tbHospitalInfo"), 1);
  EXPECT_EQ(count(c, "BUILD_FILE..tbEmployee"), 4);
  // A row written through the first component's connection must still be there after the second
  // one opens the folder.
  c.execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES (?, ?)"), {"X1", "kept"});
  // Destroying the first component closes its connection before the second sign-in opens the same
  // files.
  first.reset();

  // A different user signs in to the database the first sign-in made.
  auto second = showSignIn([](QWidget& w) { attempt(w, "SUPER", "super123"); });
  ASSERT_TRUE(second->Connected());
  db::Connection& again = *second->sqlConnection();
  EXPECT_EQ(count(again, "PATIENT_DATA..tbHospitalInfo"), 1) << "the demo hospital is not seeded twice";
  EXPECT_EQ(count(again, "BUILD_FILE..tbEmployee"), 4);
  EXPECT_EQ(again.query(QStringLiteral("SELECT Remarks FROM STATION..tbStationLogs WHERE Idnum = ?"), {"X1"})
                .firstValue("Remarks")
                .toString(),
            "kept");
}

TEST_F(SignInDialogTest, ADatabaseThatCannotBeOpenedIsToldAndTheDialogStaysOpen) {
  // broken holds a nursery.db made of 4096 'x' bytes, a file the SQLite engine rejects as not a
  // database.
  const QString broken = tmp.filePath(QStringLiteral("broken"));
  ASSERT_TRUE(QDir().mkpath(broken));
  QFile junk(QDir(broken).filePath(QStringLiteral("nursery.db")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  // A path below a plain file, so no folder can be created there.
  const QString underAFile = QDir(broken).filePath(QStringLiteral("nursery.db/inside"));

  frmSignIn* dialog = nullptr;
  auto user = showSignIn([&](QWidget& w) {
    dialog = qobject_cast<frmSignIn*>(&w);
    // The three bad folders run in the same order as the messages checked below: a junk file, a
    // path under a file, and only blanks.
    for (const QString& bad : {broken, underAFile, QString("   ")}) {
      child<QLineEdit>(w, "txtDatabase")->setText(bad);
      attempt(w, "NURSE", "nurse123");
      EXPECT_TRUE(w.isVisible()) << bad.toStdString();
    }
    // failedAttempts counts only refused codes, so three database failures still leave three
    // attempts.
    EXPECT_EQ(dialog->failedAttempts(), 0) << "an unopened database is not a wrong code";
    child<QLineEdit>(w, "txtDatabase")->setText(folder);
    attempt(w, "NURSE", "nurse123");
    EXPECT_TRUE(w.isHidden());
  });
  const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
  // One box per bad folder, and none for the final sign-in.
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0].text, "file is not a database") << "the engine's own message";
  EXPECT_EQ(shown[0].icon, ui::Icon::Critical);
  EXPECT_EQ(shown[0].title, "Notification");
  EXPECT_TRUE(shown[1].text.startsWith("Cannot create the database folder")) << shown[1].text.toStdString();
  EXPECT_EQ(shown[2].text, "Please enter the database folder.");
  EXPECT_TRUE(user->Connected());
  // The component keeps the folder the nurse last typed and signed in with.
  EXPECT_EQ(user->databaseFolder(), folder);
}

}  // namespace
