/*
 * Keeps the window-test fixture's bookkeeping around ui::MessageBox and ui::Modal and defines the
 * input helpers. Each helper finds its control through child(), so a missing control throws
 * MissingControl before any key or click is sent.
 */
#include "support/UiTest.h"

#include <iostream>

#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

void UiTest::SetUp() {
  ui::MessageBox::clearShown();
  ui::Modal::clear();
}

void UiTest::TearDown() {
  EXPECT_TRUE(ui::Modal::unscripted().isEmpty())
      << "windows shown modally with no script: " << ui::Modal::unscripted().join(", ").toStdString();
  EXPECT_EQ(ui::Modal::pendingScripts(), 0) << "a scripted window was never shown";
  EXPECT_EQ(ui::MessageBox::pendingAnswers(), 0) << "a queued answer was never asked for";
  // The shown boxes are printed only on failure, and they must be read here, before clearShown
  // below empties the list.
  if (HasFailure())
    for (const ui::ShownMessage& m : ui::MessageBox::shown())
      std::cout << "  box shown: " << ::testing::PrintToString(m) << '\n';
  ui::Forms::reset();
  ui::MessageBox::clearShown();
  ui::Modal::clear();
}

void typeInto(QWidget& window, const char* name, const QString& text) {
  QTest::keyClicks(child<QWidget>(window, name), text);
}

void pressEnter(QWidget& window, const char* name) {
  QTest::keyClick(child<QWidget>(window, name), Qt::Key_Return);
}

void clickButton(QWidget& window, const char* name) {
  auto* button = child<QAbstractButton>(window, name);
  // isVisibleTo is relative to the window, so a button inside a window that is not on screen still
  // counts as clickable.
  if (!button->isVisibleTo(&window) || !button->isEnabled()) {
    ADD_FAILURE() << name << " cannot be clicked (hidden or disabled)";
    return;
  }
  button->click();
}
