/*
 * Switches ui::MessageBox to real boxes for the object's lifetime. Each expected box is answered
 * from a 5 ms repeating timer that polls for the active modal QMessageBox and clicks the key on
 * its focused widget.
 */
#include "support/RealBoxes.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/MessageBox.h"

RealMessageBoxes::RealMessageBoxes() {
  ui::MessageBox::setTestMode(false);
}

RealMessageBoxes::~RealMessageBoxes() {
  ui::MessageBox::setTestMode(true);
  EXPECT_EQ(remaining_, 0) << "a message box the test meant to answer never came";
}

void RealMessageBoxes::pressOnNext(int key, int count) {
  key_ = key;
  remaining_ = count;
  arm();
}

void RealMessageBoxes::arm() {
  auto tries = std::make_shared<int>(0);
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [this, timer, tries] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      // 1000 tries at 5 ms is about five seconds. After that the timer goes, and remaining_ stays
      // above zero, so the destructor reports it too.
      if (++*tries > 1000) {
        timer->deleteLater();
        ADD_FAILURE() << "no message box came up";
      }
      return;
    }
    timer->deleteLater();
    timer->stop();
    answered_ << box->text();
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    --remaining_;
    QTest::keyClick(target, Qt::Key(key_));  // the box is hidden now, its loop ends later
    // The next box gets a fresh timer and a fresh try count, armed only after this one was
    // answered.
    if (remaining_ > 0) arm();
  });
  timer->start();
}
