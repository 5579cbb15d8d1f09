#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chart/ChartGlobals.h"
#include "components/clsCodeSearch.h"
#include "core/Globals.h"
#include "orders/OrderGlobals.h"
#include "requests/frmMessage.h"
#include "requests/frmRequestingDoctor.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using ui::Icon;

QLineEdit* codeBox(QWidget& w) {
  return child<QLineEdit>(w, "txtRequestingDoctor_1");
}
QLineEdit* nameBox(QWidget& w) {
  return child<QLineEdit>(w, "txtRequestingDoctor_0");
}

// The dialog the save shows after the re-validation, over the doctors of
// the demo hospital's master file.
class RequestingDoctor : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->SearchMode = true;
    gCodeSearch->Connection = &conn();
    gCodeSearch->Initialize_Classes();
  }
  // Opens the dialog for a patient whose first attending doctor is
  // `attending`, runs the script while it shows; the dialog is closed after
  // it as its opener would find it.
  void show(const QString& attending, const std::function<void(frmRequestingDoctor&)>& script) {
    gAttendingDoctor1 = attending;
    ui::Modal::onNext(QStringLiteral("frmRequestingDoctor"),
                      [script](QWidget& w) { script(static_cast<frmRequestingDoctor&>(w)); });
    ui::Forms::get<frmRequestingDoctor>().showModal();
  }
  static void expectBox(const char* text, Icon icon) {
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(ui::MessageBox::last().text, QLatin1String(text));
    EXPECT_EQ(ui::MessageBox::last().icon, icon);
    EXPECT_EQ(ui::MessageBox::last().title, QLatin1String("Notification"));
  }
};

// A known attending doctor arrives looked up: the nurse only presses OK.
TEST_F(RequestingDoctor, KnownAttendingDoctorArrivesFilledAndOkReturnsHim) {
  gRequestingDoctorCode = QStringLiteral("OLD");
  gRequestingDoctorName = QStringLiteral("OLD, DOCTOR");
  show(QStringLiteral("D002"), [](frmRequestingDoctor& w) {
    EXPECT_EQ(codeBox(w)->text(), QLatin1String("D002"));
    EXPECT_EQ(nameBox(w)->text(), QLatin1String("LIM, GRACE"));
    EXPECT_FALSE(nameBox(w)->isEnabled());
    EXPECT_TRUE(gRequestingDoctorCode.isEmpty()) << "emptied as the dialog opens";
    EXPECT_TRUE(gRequestingDoctorName.isEmpty());
    clickButton(w, "cmdOption");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(gRequestingDoctorCode, QLatin1String("D002"));
  EXPECT_EQ(gRequestingDoctorName, QLatin1String("LIM, GRACE"));
}

// The dialog opens in the code box with the attending doctor's code
// selected, so a code typed at once replaces it; OK answers the doctor the
// boxes show.
TEST_F(RequestingDoctor, ACodeTypedAtOnceIsTakenAndAnswered) {
  gAttendingDoctor1 = QStringLiteral("D002");
  ui::Modal::onNext(QStringLiteral("frmRequestingDoctor"), [](QWidget& w) {
    EXPECT_EQ(focused(w), codeBox(w));
    typeHere(w, QStringLiteral("d003"));
    pressKey(w, Qt::Key_Return);
    EXPECT_EQ(codeBox(w)->text(), QLatin1String("D003"));
    EXPECT_EQ(nameBox(w)->text(), QLatin1String("SANTOS, MIGUEL"));
    clickButton(w, "cmdOption");
  });
  const auto doctor = frmRequestingDoctor::ask();
  EXPECT_EQ(doctor.code, QLatin1String("D003"));
  EXPECT_EQ(doctor.name, QLatin1String("SANTOS, MIGUEL"));
  EXPECT_EQ(gRequestingDoctorCode, QLatin1String("D003")) << "left for the other windows' saves";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// By the keyboard: Enter on a code the master file has (the attending
// doctor's as the dialog opens, or one typed) or on the name typed for
// code "0" moves on to OK, and the next Enter answers that doctor.
TEST_F(RequestingDoctor, EnterOnAValidLastFieldMovesOnToOk) {
  const struct {
    const char* attending;
    const char* code;  // typed over the attending doctor's; none: kept
    const char* name;  // typed for code "0"
    const char* answeredCode;
    const char* answeredName;
  } cases[] = {{"D002", nullptr, nullptr, "D002", "LIM, GRACE"},
               {"D002", "d003", nullptr, "D003", "SANTOS, MIGUEL"},
               {"", "0", "dr. cruz", "0", "DR. CRUZ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answeredCode);
    gAttendingDoctor1 = QLatin1String(c.attending);
    ui::Modal::onNext(QStringLiteral("frmRequestingDoctor"), [&](QWidget& w) {
      ASSERT_EQ(focused(w), codeBox(w));
      if (c.code) typeHere(w, QLatin1String(c.code));
      pressKey(w, Qt::Key_Return);
      if (c.name) {
        ASSERT_EQ(focused(w), nameBox(w));
        typeHere(w, QLatin1String(c.name));
        pressKey(w, Qt::Key_Return);
      }
      ASSERT_EQ(focused(w)->objectName(), "cmdOption");
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden());
    });
    const auto doctor = frmRequestingDoctor::ask();
    EXPECT_EQ(doctor.code, QLatin1String(c.answeredCode));
    EXPECT_EQ(doctor.name, QLatin1String(c.answeredName));
  }
}

// OK wants a code and a name; without them the dialog stays and says so.
TEST_F(RequestingDoctor, OkWithoutCodeOrNameIsRefused) {
  show(QString(), [](frmRequestingDoctor& w) {
    EXPECT_TRUE(codeBox(w)->text().isEmpty());
    EXPECT_TRUE(nameBox(w)->text().isEmpty());
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "no attending doctor: nothing is looked up";
    clickButton(w, "cmdOption");
    expectBox("Please provide requesting doctor.", Icon::Information);
    EXPECT_TRUE(w.isVisible());
  });
  EXPECT_TRUE(gRequestingDoctorCode.isEmpty());
  EXPECT_TRUE(gRequestingDoctorName.isEmpty());
}

// An attending doctor's code the master file does not have is told at
// once; the name box stays empty and shut until a valid code or "0".
TEST_F(RequestingDoctor, UnknownAttendingDoctorIsToldAtOpening) {
  show(QStringLiteral("D999"), [](frmRequestingDoctor& w) {
    expectBox("Doctor code not exist.", Icon::Information);
    EXPECT_EQ(codeBox(w)->text(), QLatin1String("D999"));
    EXPECT_TRUE(nameBox(w)->text().isEmpty());
    EXPECT_FALSE(nameBox(w)->isEnabled());
  });
}

// Code "0" stands for a doctor not in the master file, named by hand.
TEST_F(RequestingDoctor, CodeZeroTakesATypedName) {
  show(QString(), [](frmRequestingDoctor& w) {
    QLineEdit* code = codeBox(w);
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("0"));
    QTest::keyClick(code, Qt::Key_Return);
    expectBox("Please Enter the Name of the requesting Doctor.", Icon::Exclamation);
    ASSERT_TRUE(nameBox(w)->isEnabled());
    QTest::keyClicks(nameBox(w), QStringLiteral("dr. o'hara"));
    EXPECT_EQ(nameBox(w)->text(), QLatin1String("DR. OHARA")) << "capitals, no apostrophe";
    clickButton(w, "cmdOption");
  });
  EXPECT_EQ(gRequestingDoctorCode, QLatin1String("0"));
  EXPECT_EQ(gRequestingDoctorName, QLatin1String("DR. OHARA"));
}

// A typed code is looked up trimmed, and the box then holds the master
// file's code; the search button says a missing code in its own words.
TEST_F(RequestingDoctor, TypedCodeIsLookedUpTrimmedAndSearchButtonToldMissing) {
  show(QString(), [](frmRequestingDoctor& w) {
    QLineEdit* code = codeBox(w);
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("  d003 "));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(code->text(), QLatin1String("D003"));
    EXPECT_EQ(nameBox(w)->text(), QLatin1String("SANTOS, MIGUEL"));
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

    code->setText(QStringLiteral("D998"));
    clickButton(w, "cmdReqDoc");
    expectBox("Doctor code does not exist.", Icon::Information);
    EXPECT_EQ(nameBox(w)->text(), QLatin1String("SANTOS, MIGUEL")) << "the boxes stay as they were";
  });
}

// OK is the only way out: no close box, and Esc leaves the dialog open.
TEST_F(RequestingDoctor, HasNoCloseBoxAndEscDoesNotClose) {
  show(QStringLiteral("D002"), [](frmRequestingDoctor& w) {
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(codeBox(w), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isUnloaded());
  });
  EXPECT_TRUE(gRequestingDoctorCode.isEmpty());
}

// The unsent-orders message answers for its own showing only: YES, NO, and
// the close box as NO even after an earlier YES.
TEST_F(RequestingDoctor, MessageWindowAnswersEachShowingAnew) {
  const auto answer = [](const char* button) {
    ui::Modal::onNext(QStringLiteral("frmMessage"), [button](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), QLatin1String("IMPORTANT MESSAGE"));
      EXPECT_EQ(child<QLabel>(w, "lblMessage")->text().size(), 195);
      if (button) clickButton(w, button);
    });
    ui::Forms::get<frmMessage>().showModal();
    return gMessageAnswerYes;
  };
  EXPECT_TRUE(answer("cmdOption_0"));
  EXPECT_FALSE(answer(nullptr)) << "the close box after a YES";
  gMessageAnswerYes = true;
  EXPECT_FALSE(answer("cmdOption_1"));
  EXPECT_TRUE(ui::Forms::get<frmMessage>().windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace
