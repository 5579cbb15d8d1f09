#pragma once

// The fixture base of every test that shows windows, and the helpers that
// drive them as a nurse would: find a control by its objectName, type into
// it, press Enter, click a button.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "support/QtPrinters.h"

// SetUp forgets every message, answer and modal script. A window shown
// modally without a script fails the test where it is shown (the test main
// reports it and ui::Modal throws). TearDown fails the test when a queued
// answer or script was never used (the question or window the test expected
// did not come), prints the boxes shown when the test failed, and unloads
// every window (ui::Forms::reset()).
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Thrown when a control is missing: gtest reports it and ends the test.
struct MissingControl : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The control named `name` inside `window`; fails the test when there is none.
template <class T>
T* child(QWidget& window, const char* name) {
  T* w = window.findChild<T*>(QString::fromLatin1(name));
  if (!w) {
    ADD_FAILURE() << window.objectName().toStdString() << " has no control " << name << " of that kind";
    throw MissingControl(name);
  }
  return w;
}

// Types the text into the named control key by key (key preview sees it).
void typeInto(QWidget& window, const char* name, const QString& text);
// Presses Enter in the named control.
void pressEnter(QWidget& window, const char* name);
// Clicks the named button; fails the test when a nurse could not click it
// (hidden or disabled).
void clickButton(QWidget& window, const char* name);
