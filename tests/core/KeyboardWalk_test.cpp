#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "core/MainWindowTest.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/Revalidate.h"

namespace {

// The program as a nurse works it with the keyboard alone.
class KeyboardWalk : public MainWindowTest {
 protected:
  // Where a key goes: an open menu, else the focused control of the active
  // window.
  static QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
  }
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr) << "no window to take the key";
    QTest::keyClick(target, key, modifiers);
  }
  static QString openMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? menu->objectName() : QString();
  }

  // The nurse at the sign-in dialog: the user ID, Enter, the code, Enter.
  static void signInByKeys(const QString& user, const QString& code) {
    ui::Modal::onNext(QStringLiteral("frmSignIn"), [=](QWidget& w) {
      EXPECT_EQ(focused(w)->objectName(), "txtUserID");
      typeHere(w, user);
      pressKey(w, Qt::Key_Return);
      typeHere(w, code);
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden());
      if (gCurrentUser && gCurrentUser->Connected()) gCurrentUser->sqlConnection()->clock().set(serverNow());
    });
  }

  void startSignedInByKeys() {
    signInByKeys(QStringLiteral("NURSE"), QStringLiteral("nurse123"));
    window = std::make_unique<mdiOrMenu>(folder);
    ASSERT_TRUE(window->MDIForm_Load());
    window->show();
    ui::Modal::onNext(QStringLiteral("frmSplash"), [](QWidget&) {});
    window->Timer1_Timer();
    makeActive(*window);
  }
};

// "&Exit" shares its access key with "R&eports": the first Alt+E opens
// the reports, the second the "&Exit" menu, whose "Exit Application" Enter
// chooses.
TEST_F(KeyboardWalk, TheNurseSignsInAndLeavesTheProgramByKeysAlone) {
  startSignedInByKeys();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(gCurrentUser->EmployeeCode(), "NURSE");
  EXPECT_EQ(ui::Modal::shownLog(), QStringList({"frmSignIn", "frmSplash"}));

  press(Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(openMenu(), "mnuReports");
  press(Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(openMenu(), "mnuExit");
  press(Qt::Key_Return);
  EXPECT_TRUE(w().isShutDown());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "the menu's Exit Application does not ask";
}

// The refusal that once ended the program: "Program Settings" with a wrong
// code, then Esc (or Enter) on the real "Unauthorized User ..." box and on
// the refusal after it. The keys answer the boxes only; the main window
// runs on and the nurse can type into the dialog the next time.
TEST_F(KeyboardWalk, AWrongCodeForProgramSettingsThenEscOrEnterOnTheRealBoxes) {
  startSignedInByKeys();
  ASSERT_FALSE(HasFatalFailure());
  const QString unauthorized = QStringLiteral("Unauthorized User for this department(TAV-NEONATAL ICU)");
  const QString refused = QStringLiteral("Sorry, you don't have access right for TAVO Program Settings.");
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    RealMessageBoxes boxes;
    boxes.pressOnNext(key, 2);
    QString typed;
    ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
      typeHere(w, "NURSE");
      pressKey(w, Qt::Key_Return);
      typeHere(w, "wrong");
      typed = qobject_cast<QLineEdit*>(focused(w)) ? qobject_cast<QLineEdit*>(focused(w))->text() : QString();
      pressKey(w, Qt::Key_Return);
    });
    action("mnuPSettings")->trigger();
    EXPECT_EQ(typed, "wrong") << "the nurse typed into the dialog";
    EXPECT_EQ(boxes.answered(), QStringList({unauthorized, refused}));
    EXPECT_FALSE(w().isShutDown());
    EXPECT_TRUE(w().isVisible());
  }
  EXPECT_EQ(ui::Modal::shownLog().count("frmTransaction_UserValidation"), 2);
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmSettings").isEmpty());
}

}  // namespace
