#include "ui/Modal.h"

#include <gtest/gtest-spi.h>
#include <QLineEdit>
#include <QPushButton>

#include "support/UiTest.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

using ui::Modal;

namespace {

// A name-entry dialog whose Next button asks for a confirmation in a second
// modal window; OK there copies the name into the first.
class frmConfirm : public ui::Form {
 public:
  frmConfirm() {
    setObjectName("frmConfirm");
    cmdOK = ui::make<QPushButton>(this, "cmdOK", "OK");
    connect(cmdOK, &QPushButton::clicked, this, [this] {
      confirmed = true;
      Unload();
    });
  }
  QPushButton* cmdOK;
  bool confirmed = false;
};

class frmName : public ui::Form {
 public:
  frmName() {
    setObjectName("frmName");
    txtName = ui::make<QLineEdit>(this, "txtName");
    cmdNext = ui::make<QPushButton>(this, "cmdNext", "Next");
    connect(cmdNext, &QPushButton::clicked, this, [this] {
      auto& confirm = ui::Forms::get<frmConfirm>();
      confirm.showModal();
      confirmedName = txtName->text();
    });
  }
  QLineEdit* txtName;
  QPushButton* cmdNext;
  QString confirmedName;
};

class ModalTest : public UiTest {};

TEST_F(ModalTest, AScriptDrivesTheWindowAndANestedModalWindowTakesItsOwnScript) {
  bool innerWasModal = false;
  QString nameSeenByInner;
  Modal::onNext("frmName", [](QWidget& w) {
    typeInto(w, "txtName", "Baby Boy Santos");
    clickButton(w, "cmdNext");
    EXPECT_EQ(static_cast<frmName&>(w).confirmedName, "Baby Boy Santos");
    EXPECT_TRUE(w.isVisible());  // the outer window is still open after the inner one closed
  });
  Modal::onNext("frmConfirm", [&](QWidget& w) {
    innerWasModal = w.isVisible() && w.isModal();
    nameSeenByInner = ui::Forms::get<frmName>().txtName->text();
    clickButton(w, "cmdOK");
  });

  frmName& form = ui::Forms::get<frmName>();
  QPointer<frmName> guard(&form);
  form.showModal();

  EXPECT_EQ(Modal::shownLog(), QStringList({"frmName", "frmConfirm"}));
  EXPECT_TRUE(Modal::unscripted().isEmpty());
  EXPECT_EQ(Modal::pendingScripts(), 0);
  EXPECT_TRUE(innerWasModal);
  EXPECT_EQ(nameSeenByInner, "Baby Boy Santos");
  // Closed after its script as its close button would: unloaded.
  EXPECT_EQ(ui::Forms::find<frmName>(), nullptr);
  ASSERT_TRUE(guard);  // deleted later, not at once
  EXPECT_FALSE(guard->isVisible());
}

// A window no script answers fails the test at once and by name, also where
// the code asks again until the window is answered (as the re-validation
// does, its "are you sure?" answered Yes by default): that loop used to go
// round until the run's time limit.
TEST_F(ModalTest, AWindowShownWithNoScriptFailsTheTestAtOnceNamingIt) {
  QWidget window;
  window.setObjectName("frmUnexpected");
  int showings = 0;
  const auto askUntilAnswered = [&] {
    while (showings < 50) {  // a bound, so that a seam letting it go unanswered fails here
      ++showings;
      Modal::exec(window);
      if (ui::MessageBox::question("Are you sure?") != ui::Answer::Yes) return;
    }
  };
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(askUntilAnswered(), ui::UnscriptedModal), "frmUnexpected");

  EXPECT_EQ(showings, 1);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(Modal::unscripted(), QStringList{"frmUnexpected"});
  EXPECT_EQ(Modal::shownLog(), QStringList{"frmUnexpected"});
  Modal::clear();  // expected here; UiTest would fail the test otherwise
}

TEST_F(ModalTest, ScriptsForOneWindowAreUsedInTheOrderQueued) {
  QStringList runs;
  Modal::onNext("frmName", [&](QWidget&) { runs << "first"; });
  Modal::onNext("frmName", [&](QWidget&) { runs << "second"; });
  EXPECT_EQ(Modal::pendingScripts(), 2);

  ui::Forms::get<frmName>().showModal();
  ui::Forms::get<frmName>().showModal();  // a fresh window: the first was unloaded on close
  EXPECT_EQ(runs, QStringList({"first", "second"}));
}

TEST_F(ModalTest, TheWindowIsModalOnlyWhileShownModally) {
  QWidget window;
  window.setObjectName("frmPlain");
  Modal::onNext("frmPlain", [](QWidget& w) {
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
  });
  Modal::exec(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

TEST_F(ModalTest, AScriptThatHidesTheWindowEndsTheShowing) {
  QWidget window;
  window.setObjectName("frmPlain");
  Modal::onNext("frmPlain", [](QWidget& w) { w.hide(); });
  Modal::exec(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(Modal::unscripted().isEmpty());
}

}  // namespace
