/*
 * Holds the process-wide state behind the helper-component factory and its test seams: the classes
 * whose creation fails, the classes that refuse connections, an optional end-of-program hook and
 * the ordered lifecycle notes. All of it lives in one function-local static, created on first use
 * and shared by every caller; reset replaces it whole.
 */
#include "components/HelperObjects.h"

#include <QSet>
#include <cstdio>
#include <cstdlib>

#include "ui/MessageBox.h"

namespace helperobjects {
namespace {

struct State {
  QSet<QString> failing;
  QSet<QString> refusing;
  std::function<void()> endProgram;
  QStringList notes;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

QString classId(const QString& className) {
  return QStringLiteral("QORVANComponents.") + className;
}

bool canCreate(const QString& id) {
  return !state().failing.contains(id);
}

void failed(const QString& id) {
  ui::MessageBox::show(QStringLiteral("Cannot create object ") + id + QStringLiteral(". Register this DLL."),
                       ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
  if (state().endProgram) {
    state().endProgram();
    // Throwing after the hook returns keeps the [[noreturn]] promise.
    throw ProgramEnded();
  }
  // Nothing half-started may go on; the database keeps its journal, so an
  // abrupt end loses nothing that was committed.
  std::fflush(nullptr);
  // _Exit runs no destructors or atexit handlers, so the C streams are flushed just before it.
  std::_Exit(EXIT_FAILURE);
}

bool acceptsConnection(const QString& className, const QString& connectionString) {
  // An empty connection string is refused for every class; refusal otherwise goes by class name.
  return !connectionString.isEmpty() && !state().refusing.contains(className);
}

void note(const QString& event) {
  state().notes.append(event);
}

QStringList notes() {
  return state().notes;
}

void failCreation(const QString& id) {
  state().failing.insert(id);
}

void refuseConnection(const QString& className) {
  state().refusing.insert(className);
}

void setEndProgramHook(std::function<void()> hook) {
  state().endProgram = std::move(hook);
}

void reset() {
  state() = State();
}

}  // namespace helperobjects
