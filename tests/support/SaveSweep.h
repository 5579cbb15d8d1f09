#pragma once

// Fault sweeps of a save as the nurse makes it, through the window's own
// controls. Reaching the point of saving (opening the window, its pickers,
// its re-validation before the window opens) reads the database too; those
// statements are not the save's, so each run holds its failure back until
// the test arms it, right before the click that saves. From there on every
// statement counts: the re-validation the save asks for, its checks, its
// writes and its log rows.
//
//   const SaveSweep sweep = sweepSave(conn(), prepare,
//       [&](const ArmFault& arm) { ...reach the save...; arm(); clickButton(w, "cmdSave"); },
//       [&](int n) { ...what the window showed after statement n failed... },
//       [&] { return ui::MessageBox::last().text == "Saved."; });
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "db/Connection.h"
#include "support/FaultSweep.h"
#include "support/Revalidate.h"
#include "support/UiTest.h"
#include "ui/MessageBox.h"

using ArmFault = std::function<void()>;

struct SaveSweep {
  FaultSweepResult result;
  // The run (its failing statement) that came only after the window had
  // told the nurse the save was made and the database had changed, or 0.
  // Such a run ends the sweep as a complete one: what failed after the
  // report (a list filled again, the chart reading back) is no longer the
  // save, and the test checks that the stored save is whole, as after a
  // complete run.
  int failedAfterReport = 0;
};

// `reported` tells whether the run's boxes include the window's success
// message; for a window that tells nothing on success, pass nothing.
inline SaveSweep sweepSave(db::Connection& c, const std::function<void()>& prepare,
                           const std::function<void(const ArmFault& arm)>& save,
                           const std::function<void(int n)>& afterFailure, const std::function<bool()>& reported = {}) {
  constexpr int kNever = std::numeric_limits<int>::max();
  SaveSweep sweep;
  int n = 0;
  QStringList before;
  sweep.result = sweepFaults(
      c,
      [&] {
        ++n;
        prepare();
        if (reported) before = snapshotDatabase(c);
      },
      [&] {
        c.failStatement(0);
        bool armed = false;
        save([&] {
          c.failStatement(n);
          armed = true;
        });
        if (!armed) {
          ADD_FAILURE() << "run " << n << " never reached the click that saves";
          c.failStatement(kNever);  // ends the sweep
        } else if (!c.failurePending() && reported && reported() && snapshotDatabase(c) != before) {
          // Reported and stored: what failed came after the save. (Reported
          // with nothing stored stays a failed run, and the test's checks
          // of a failed run catch the success message.)
          sweep.failedAfterReport = n;
          c.failStatement(kNever);  // ends the sweep as a complete run
        }
      },
      afterFailure);
  return sweep;
}

// Every failure the sweep found, one a line, for the test's message.
inline std::string sweepFailures(const SaveSweep& sweep) {
  return sweep.result.failures.join(QLatin1Char('\n')).toStdString();
}

// True when some box shown since the run began has this text.
inline bool boxShown(const QString& text) {
  for (const ui::ShownMessage& m : ui::MessageBox::shown())
    if (m.text == text) return true;
  return false;
}

// The error box every window shows for a failed statement: the engine's
// message, then "Please notify your IT department.".
inline ui::ShownMessage injectedFailureBox() {
  return {QStringLiteral("Injected failure: the connection was lost.\r\n\r\nPlease notify your IT department."),
          QStringLiteral("Notification"), ui::Icon::Information, ui::Buttons::OKOnly, 1};
}

// The common shape: the save is a click on the window's button; after each
// failure the window shows exactly the error box and stays open, and
// `kept()` checks what it still holds of what was typed.
inline SaveSweep sweepSaveButton(db::Connection& c, QWidget& w, const char* button, const std::function<void()>& kept,
                                 const std::function<bool()>& reported = {}) {
  return sweepSave(
      c, [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        arm();
        clickButton(w, button);
      },
      [&](int n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(ui::MessageBox::shown().size(), 1);
        EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
        EXPECT_TRUE(w.isVisible());
        kept();
      },
      reported);
}

// The start of a save that re-validates the user: the user's answer queued
// once, and for a run whose failure hits the re-validation's own check, the
// error box answered and "try again?" answered No; then the fault armed.
inline void armBehindRevalidation(const ArmFault& arm, const QString& demoUser = QStringLiteral("NURSE")) {
  if (ui::Modal::pendingScripts() == 0) queueRevalidationAs(demoUser);
  ui::MessageBox::setNextAnswer(ui::Answer::OK);
  ui::MessageBox::setNextAnswer(ui::Answer::No);
  arm();
}

// A save the nurse confirms (Yes) and re-validates before the click on the
// window's button; after each failure the error box was among those shown
// and the window stays open, and `kept()` checks what it still holds.
inline SaveSweep sweepConfirmedSave(db::Connection& c, QWidget& w, const char* button,
                                    const std::function<void()>& kept, const std::function<bool()>& reported = {}) {
  return sweepSave(
      c, [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        ui::MessageBox::setNextAnswer(ui::Answer::Yes);
        armBehindRevalidation(arm);
        clickButton(w, button);
      },
      [&](int n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(boxShown(injectedFailureBox().text));
        EXPECT_TRUE(w.isVisible());
        kept();
      },
      reported);
}
