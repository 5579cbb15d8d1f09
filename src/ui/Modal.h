#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QWidget;

namespace ui {

// What a test does with a window while it is shown modally: type into its
// controls and click its buttons as a nurse would.
using ModalScript = std::function<void(QWidget& window)>;

// Thrown in test mode by a modal showing no script was queued for: nobody
// would answer the window, and code that asks again until it is answered
// would go round for ever. what() names the window.
class UnscriptedModal : public std::logic_error {
 public:
  explicit UnscriptedModal(const QString& window);
  const QString& window() const { return window_; }

 private:
  QString window_;
};

// The one way to show a window modally. In real mode it blocks in a local
// event loop until the window is hidden, closed or destroyed. In test mode
// (the shared test main turns it on) the window is shown, the next script
// queued for its objectName runs, and the window is then closed as its close
// button would close it; no test ever waits on a window. A window that
// stays up with no script queued is closed, reported (setUnscriptedReporter)
// and UnscriptedModal is thrown.
class Modal {
 public:
  static void exec(QWidget& window);  // returns once the window is hidden, closed or gone

  static void setTestMode(bool on);
  static bool testMode();
  // Queues a script for the next modal showing of the window with this
  // objectName (one queue per name, first queued, first run). Scripts may open
  // further modal windows; their scripts come from the same queues.
  static void onNext(const QString& objectName, ModalScript script);
  static QStringList shownLog();    // objectNames of the windows shown modally, in order
  static QStringList unscripted();  // names shown in test mode with no script queued
  // Told the name of each window shown in test mode with no script, before
  // the throw; the test main fails the running test there.
  static void setUnscriptedReporter(std::function<void(const QString& window)> reporter);
  static int pendingScripts();
  static void clear();  // forgets the log, the unscripted list and the queued scripts
};

}  // namespace ui
