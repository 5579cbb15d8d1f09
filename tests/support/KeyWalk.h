#pragma once

// The keyboard as a nurse uses it on a window: where Tab goes, and keys
// sent to whatever control has the focus rather than to a named one.
#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "support/UiTest.h"

// Makes the window the active one, as it is for a nurse looking at it:
// only then does it give its first control the focus, and do window keys
// go by the focused control.
inline void makeActive(QWidget& window) {
  QWidget* top = window.window();
  if (QApplication::activeWindow() == top) return;
  top->activateWindow();
  if (!QTest::qWaitForWindowActive(top, 2000))
    ADD_FAILURE() << "window " << top->objectName().toStdString() << " never became active";
}

// The control of the (active) window that has the focus; the window itself
// when none has.
inline QWidget* focused(QWidget& window) {
  makeActive(window);
  QWidget* f = window.focusWidget();
  return f ? f : &window;
}

// Presses the key on the focused control.
inline void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(focused(window), key, modifiers);
}

// Types the text into the focused control.
inline void typeHere(QWidget& window, const QString& text) {
  QTest::keyClicks(focused(window), text);
}

// The objectNames of the controls Tab visits, starting on `start` and
// pressing Tab until the focus comes back to it (at most `limit` presses),
// `start` first. A window where Tab gets stuck shows one name again and
// again; one where it never comes back gives `limit` names.
inline QStringList tabWalk(QWidget& window, QWidget* start, int limit = 30) {
  makeActive(window);
  start->setFocus(Qt::TabFocusReason);
  QStringList visited{focused(window)->objectName()};
  for (int i = 0; i < limit; ++i) {
    pressKey(window, Qt::Key_Tab);
    if (focused(window) == start) break;
    visited << focused(window)->objectName();
  }
  return visited;
}

// The control with the focus inside `window`: the date or time picker
// itself, not its inner text box.
inline QWidget* focusedControl(QWidget& window) {
  QWidget* focus = window.focusWidget();
  if (focus && qobject_cast<QAbstractSpinBox*>(focus->parentWidget())) focus = focus->parentWidget();
  return focus;
}

inline QString focusName(QWidget& window) {
  QWidget* focus = focusedControl(window);
  return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Presses a key on the control that has the focus; what the key left for
// the event loop runs before the next key, as it does between keystrokes.
inline void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A dialog the window opened has closed: the window manager gives the
  // window the keyboard back.
  if (!window.isActiveWindow()) makeActive(window);
  QWidget* focus = window.focusWidget();
  if (!focus) {
    ADD_FAILURE() << window.objectName().toStdString() << " has no control with the focus";
    return;
  }
  QTest::keyClick(focus, key, modifiers);
  QCoreApplication::processEvents();
}

// Types text on the control that has the focus, one key per character, as a
// keyboard of any alphabet sends it: the key code is the character's capital
// and the text the character itself.
inline void typeKeys(QWidget& window, const QString& text) {
  if (!window.isActiveWindow()) makeActive(window);
  for (const QChar c : text) {
    QWidget* focus = window.focusWidget();
    if (!focus) {
      ADD_FAILURE() << window.objectName().toStdString() << " has no control with the focus";
      return;
    }
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
}

// typeKeys into the named control, for text QTest::keyClicks cannot type
// (characters outside Latin-1).
inline void typeKeysInto(QWidget& window, const char* name, const QString& text) {
  QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
  if (!control) {
    ADD_FAILURE() << "no control " << name;
    return;
  }
  control->setFocus();
  typeKeys(window, text);
}

// Presses Tab until the named control has the focus (at most `limit`
// times); fails when it never does.
inline void tabTo(QWidget& window, const QString& name, int limit = 40) {
  for (int i = 0; i < limit && focusName(window) != name; ++i) press(window, Qt::Key_Tab);
  EXPECT_EQ(focusName(window), name) << "Tab never reached " << name.toStdString();
}

// The controls Tab visits from the focused one until it comes back, each
// named once in a row (a date picker takes one Tab per part of the date).
inline QStringList tabRound(QWidget& window, int limit = 80) {
  const QString start = focusName(window);
  QStringList visited{start};
  for (int i = 0; i < limit; ++i) {
    press(window, Qt::Key_Tab);
    const QString now = focusName(window);
    if (now == start) break;
    if (visited.last() != now) visited << now;
  }
  return visited;
}
