#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ui {

// What a test does with a window while it is shown modally: type into its
// controls and click its buttons as a nurse would.
using ModalScript = std::function<void(QWidget& window)>;

// The one way to show a window modally. In real mode it blocks in a local
// event loop until the window is hidden, closed or destroyed. In test mode
// (the shared test main turns it on) the window is shown, the next script
// queued for its objectName runs, and the window is then closed as its close
// button would close it; no test ever waits on a window.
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
  static int pendingScripts();
  static void clear();  // forgets the log, the unscripted list and the queued scripts
};

}  // namespace ui
