#pragma once

// Whether a window shows its texts whole on the ward's screens: every
// visible label, button and frame title as wide as its text needs, and the
// window no larger than 1350x700 (a 1366x768 screen less its taskbar and
// the window's frame).
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

inline void expectTextsWhole(QWidget& window) {
  EXPECT_LE(window.width(), 1350) << window.objectName().toStdString();
  EXPECT_LE(window.height(), 700) << window.objectName().toStdString();
  const auto shown = [&window](const QWidget* w) { return w->isVisibleTo(&window) && w->width() > 0; };
  for (const QLabel* l : window.findChildren<QLabel*>()) {
    if (!shown(l) || l->wordWrap() || l->text().isEmpty()) continue;
    EXPECT_GE(l->width(), l->sizeHint().width())
        << "label " << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" is cut";
  }
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (!shown(b) || b->text().isEmpty()) continue;
    EXPECT_GE(b->width(), b->sizeHint().width())
        << "button " << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\" is cut";
  }
  for (const QGroupBox* g : window.findChildren<QGroupBox*>()) {
    if (!shown(g) || g->title().isEmpty()) continue;
    EXPECT_GE(g->width(), g->minimumSizeHint().width())
        << "frame " << g->objectName().toStdString() << " \"" << g->title().toStdString() << "\" is cut";
  }
}
