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

void runScripted(QWidget& window) {
  QPointer<QWidget> guard(&window);
  const QString name = window.objectName();
  window.show();
  if (gone(guard)) return;
  // Taken off the queue before it runs, so nested windows take their own.
  if (ModalScript script = takeScript(name)) {
    try {
      script(window);
    } catch (...) {
      closeAsCloseButton(guard);  // a failed script leaves no window behind
      throw;
    }
  } else {
    state().unscripted.append(name);
  }
  closeAsCloseButton(guard);
}

}  // namespace

void Modal::exec(QWidget& window) {
  QPointer<QWidget> guard(&window);
  state().log.append(window.objectName());
  if (window.isVisible()) window.hide();  // modality is taken only when shown
  if (!window.isWindow()) window.setWindowFlag(Qt::Window, true);
  const Qt::WindowModality before = window.windowModality();
  window.setWindowModality(Qt::ApplicationModal);
  if (state().testMode)
    runScripted(window);
  else
    runRealLoop(window);
  if (guard) guard->setWindowModality(before);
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
