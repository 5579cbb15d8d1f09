#include "ui/Modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QQueue>
#include <QWidget>
#include <QtDebug>

namespace ui {
namespace {

struct State {
  bool testMode = false;
  QHash<QString, QQueue<ModalScript>> scripts;
  QStringList log;
  QStringList unscripted;
  std::function<void(const QString&)> unscriptedReporter;
};

State& state() {
  static State s;
  return s;
}

// Ends the local loop when the window is hidden; close() hides a window whose
// close event was accepted. A spontaneous hide (minimising) does not count.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous()) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

bool gone(const QPointer<QWidget>& w) {
  return w.isNull() || w->isHidden();
}

void runRealLoop(QWidget& window) {
  QPointer<QWidget> guard(&window);
  QEventLoop loop;
  HideWatcher watcher(window, loop);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.show();
  if (!gone(guard)) loop.exec(QEventLoop::DialogExec);
  if (guard) guard->removeEventFilter(&watcher);
}

ModalScript takeScript(const QString& name) {
  auto it = state().scripts.find(name);
  if (it == state().scripts.end() || it->isEmpty()) return {};
  ModalScript script = it->dequeue();
  if (it->isEmpty()) state().scripts.erase(it);
  return script;
}

void closeAsCloseButton(const QPointer<QWidget>& w) {
  if (gone(w)) return;
  w->close();
  if (gone(w)) return;
  // The window refused to close (its unload was cancelled). A nurse would be
  // left looking at it; a test must go on, so it is hidden and said so.
  qWarning() << "Modal: window" << w->objectName() << "refused to close; hidden by the test seam";
  w->hide();
}

// False when the window stayed up with no script queued for it: it is
// closed, and nobody would have answered it.
bool runScripted(QWidget& window) {
  QPointer<QWidget> guard(&window);
  const QString name = window.objectName();
  window.show();
  if (gone(guard)) return true;  // it closed itself as it opened
  // Taken off the queue before it runs, so nested windows take their own.
  ModalScript script = takeScript(name);
  if (!script) {
    closeAsCloseButton(guard);
    return false;
  }
  try {
    script(window);
  } catch (...) {
    closeAsCloseButton(guard);  // a failed script leaves no window behind
    throw;
  }
  closeAsCloseButton(guard);
  return true;
}

}  // namespace

UnscriptedModal::UnscriptedModal(const QString& window)
    : std::logic_error(
          QStringLiteral("The window %1 was shown modally with no script queued for it").arg(window).toStdString()),
      window_(window) {}

void Modal::exec(QWidget& window) {
  QPointer<QWidget> guard(&window);
  const QString name = window.objectName();
  state().log.append(name);
  if (window.isVisible()) window.hide();  // modality is taken only when shown
  if (!window.isWindow()) window.setWindowFlag(Qt::Window, true);
  const Qt::WindowModality before = window.windowModality();
  window.setWindowModality(Qt::ApplicationModal);
  bool answered = true;
  if (state().testMode)
    answered = runScripted(window);
  else
    runRealLoop(window);
  if (guard) guard->setWindowModality(before);
  if (!answered) {
    state().unscripted.append(name);
    if (state().unscriptedReporter) state().unscriptedReporter(name);
    throw UnscriptedModal(name);
  }
}

void Modal::setTestMode(bool on) {
  state().testMode = on;
}
bool Modal::testMode() {
  return state().testMode;
}

void Modal::onNext(const QString& objectName, ModalScript script) {
  state().scripts[objectName].enqueue(std::move(script));
}

QStringList Modal::shownLog() {
  return state().log;
}
QStringList Modal::unscripted() {
  return state().unscripted;
}

void Modal::setUnscriptedReporter(std::function<void(const QString&)> reporter) {
  state().unscriptedReporter = std::move(reporter);
}

int Modal::pendingScripts() {
  int n = 0;
  for (const auto& queue : std::as_const(state().scripts)) n += int(queue.size());
  return n;
}

void Modal::clear() {
  state().log.clear();
  state().unscripted.clear();
  state().scripts.clear();
}

}  // namespace ui
