#pragma once

// A window whose reading failed as it opened (Connection::failStatement):
// the nurse was told once, with the IT notice, and the window still opened
// and closes on Esc.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "db/Connection.h"
#include "support/KeyWalk.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

// The modal script that checks it; `ran` tells the test the window opened.
inline ui::ModalScript reportedAndClosedByEsc(bool& ran) {
  return [&ran](QWidget& w) {
    ran = true;
    makeActive(w);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    const QPointer<QWidget> window(&w);  // a window that unloads is gone
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(!window || window->isHidden());
  };
}

// Opens the window (openWindow shows it with the script it is given) with
// its next statement failing, and checks it as above.
inline void expectFailedLoadReported(db::Connection& conn, const std::function<void(ui::ModalScript)>& openWindow) {
  ui::MessageBox::clearShown();
  conn.failStatement(1);
  bool opened = false;
  openWindow(reportedAndClosedByEsc(opened));
  EXPECT_TRUE(opened) << "the window opened";
}
