// The seams outside test mode: a real QMessageBox and a real local event
// loop. A timer plays the nurse.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "support/UiTest.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// Each test turns test mode off in both MessageBox and Modal, so a real QMessageBox and a real
// local event loop run. TearDown turns test mode back on before the base teardown, so that later
// tests start in test mode.
class RealModeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui::MessageBox::setTestMode(false);
    ui::Modal::setTestMode(false);
  }
  void TearDown() override {
    ui::MessageBox::setTestMode(true);
    ui::Modal::setTestMode(true);
    UiTest::TearDown();
  }
};

// Runs `nurse` once the next modal window is up.
void whenShown(std::function<void(QWidget&)> nurse) {
  // A zero timer fires only once an event loop runs. Here that is the local loop of the modal call
  // the test makes right after this, so the active modal widget is the window just shown. If no
  // window is modal, the failure is reported instead of dereferencing null.
  QTimer::singleShot(0, [nurse] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      ADD_FAILURE() << "no modal window is shown";
      return;
    }
    nurse(*w);
  });
}

TEST_F(RealModeTest, AMessageBoxShowsTheExactTextTitleIconButtonsAndDefault) {
  whenShown([](QWidget& w) {
    auto& box = dynamic_cast<QMessageBox&>(w);
    EXPECT_EQ(box.text(), "Discharge Baby Boy Santos?");
    EXPECT_EQ(box.windowTitle(), "Confirmation");
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Default button 2 of YesNoCancel maps to the No button of the real box.
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    box.button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(ui::MessageBox::question("Discharge Baby Boy Santos?", Buttons::YesNoCancel, "Confirmation", 2),
            Answer::Cancel);
  EXPECT_EQ(ui::MessageBox::last().text, "Discharge Baby Boy Santos?");
}

TEST_F(RealModeTest, EscapeOnAnOkOnlyBoxAnswersOk) {
  // Escape closes the box through its only button, so the answer is OK.
  whenShown([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
  EXPECT_EQ(ui::MessageBox::show("Saved.", Buttons::OKOnly, Icon::Information), Answer::OK);
}

TEST_F(RealModeTest, ExecReturnsOnlyOnceTheWindowIsClosedAndNestedWindowsWork) {
  QWidget outer, inner;
  outer.setObjectName("frmOuter");
  inner.setObjectName("frmInner");
  auto* open = new QPushButton(&outer);
  QStringList order;
  QObject::connect(open, &QPushButton::clicked, [&] {
    whenShown([&](QWidget& w) {
      order << "inner up: " + w.objectName();
      w.close();
    });
    ui::Modal::exec(inner);
    order << "inner closed";
  });
  // The outer nurse clicks the button whose handler runs the inner exec nested inside the outer
  // loop. The outer window closes only after that exec returns, which gives the order the list
  // records.
  whenShown([&](QWidget& w) {
    order << "outer up: " + w.objectName();
    open->click();
    w.close();
  });

  ui::Modal::exec(outer);
  order << "outer closed";

  EXPECT_EQ(order, QStringList({"outer up: frmOuter", "inner up: frmInner", "inner closed", "outer closed"}));
  EXPECT_FALSE(outer.isVisible());
  EXPECT_EQ(outer.windowModality(), Qt::NonModal);
}

TEST_F(RealModeTest, ExecReturnsWhenTheWindowIsDestroyed) {
  auto* window = new QWidget;
  window->setObjectName("frmGone");
  // The window is destroyed while shown, and exec must still return. Afterwards no modal widget
  // remains.
  whenShown([](QWidget& w) { delete &w; });
  ui::Modal::exec(*window);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
