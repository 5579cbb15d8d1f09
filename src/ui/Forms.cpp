/*
 * Keeps one process-wide State: the loaded windows in load order (the main window first once
 * registered), the windows kept between openings, the main window and the MDI area. load lists a
 * window and then runs its Form_Load, and drops and deletes it if that throws. keep moves an
 * unloading window from the list into the kept ones, and reopen takes one back, runs Form::reopen
 * and then load. UnloadAllForms and reset walk the list from the last loaded window backwards.
 */
#include "ui/Forms.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QtDebug>
#include <exception>
#include <optional>
#include <utility>

#include "ui/ErrorBox.h"

namespace ui {
namespace {

// isDefault tells the instance of get() from those of create(); entries whose window was deleted
// stay until prune drops them.
struct Entry {
  QPointer<QWidget> window;
  std::optional<std::type_index> type;  // unset for the main window
  bool isDefault = false;               // its class's default instance
};

struct Kept {
  QPointer<Form> form;
  std::type_index type;
  bool isDefault;
};

struct State {
  QList<Entry> entries;
  // Windows unloaded but kept for their next opening, by class.
  QList<Kept> kept;
  QPointer<QWidget> main;
  QPointer<QMdiArea> mdiArea;
};

State& state() {
  static State s;
  return s;
}

void prune() {
  state().entries.removeIf([](const Entry& e) { return e.window.isNull(); });
}

}  // namespace

// The entry is appended before Form_Load, so a window opened from inside Form_Load is listed after
// this one.
void Forms::load(Form* form, const std::type_index& type, bool isDefault) {
  if (form->objectName().isEmpty()) form->setObjectName(QString::fromLatin1(form->metaObject()->className()));
  state().entries.append({form, type, isDefault});
  // The size and resized flag are recorded on the first load only, so a kept window reopened later
  // still holds what its constructor gave it.
  if (!form->loadedBefore_) {
    form->loadedBefore_ = true;
    form->madeSize_ = form->size();
    form->madeResized_ = form->testAttribute(Qt::WA_Resized);
  }
  try {
    form->Form_Load();
  } catch (...) {
    forget(form);
    delete form;
    throw;
  }
}

Form* Forms::findDefault(const std::type_index& type) {
  for (const Entry& e : std::as_const(state().entries))
    if (e.window && e.isDefault && e.type == type) return static_cast<Form*>(e.window.data());
  return nullptr;
}

void Forms::forget(QWidget* window) {
  state().entries.removeIf([window](const Entry& e) { return e.window == window; });
}

bool Forms::keep(Form* form) {
  for (const Entry& e : std::as_const(state().entries)) {
    if (e.window != form) continue;
    // The main window's entry has no type and is never kept; a default instance is kept by
    // keptWhenUnloaded_, a created one by keptWhenCreated_.
    if (!e.type || !(e.isDefault ? form->keptWhenUnloaded_ : form->keptWhenCreated_)) return false;
    state().kept.append({form, *e.type, e.isDefault});
    forget(form);
    return true;
  }
  return false;
}

Form* Forms::reopen(const std::type_index& type, bool isDefault) {
  auto& kept = state().kept;
  kept.removeIf([](const Kept& k) { return k.form.isNull(); });
  for (qsizetype i = 0; i < kept.size(); ++i) {
    if (kept[i].type != type || kept[i].isDefault != isDefault) continue;
    Form* form = kept[i].form;
    // The window leaves the kept list before reopen runs, so a throwing reopen deletes a window no
    // longer listed.
    kept.removeAt(i);
    try {
      form->reopen();
    } catch (...) {
      delete form;
      throw;
    }
    load(form, type, isDefault);  // drops the window when its load fails, as for a new one
    return form;
  }
  return nullptr;
}

void Forms::deleteKept() {
  // The list is emptied first, and the deletions then run on the copy.
  const auto kept = std::exchange(state().kept, {});
  for (const Kept& k : kept) delete k.form.data();
}

QList<QWidget*> Forms::loaded() {
  prune();
  QList<QWidget*> windows;
  for (const Entry& e : std::as_const(state().entries)) windows.append(e.window);
  return windows;
}

void Forms::registerMain(QWidget* mainWindow) {
  forget(mainWindow);
  state().entries.prepend({mainWindow, std::nullopt});
  state().main = mainWindow;
}

void Forms::unload(QWidget* window) {
  if (!window) return;
  if (auto* form = qobject_cast<Form*>(window)) {
    form->Unload();
  } else {
    forget(window);
    window->close();
  }
}

void Forms::UnloadAllForms() {
  const QList<QWidget*> windows = loaded();
  QList<QPointer<QWidget>> guarded(windows.begin(), windows.end());
  // The walk stops above index 0, the main window when registerMain ran; QPointer skips windows
  // deleted meanwhile.
  for (qsizetype i = guarded.size() - 1; i >= 1; --i) {
    if (!guarded[i]) continue;  // already unloaded by another window's Form_Unload
    const QString name = guarded[i]->objectName();
    try {
      unload(guarded[i]);
    } catch (const std::exception& e) {
      logErrorLine(name + QStringLiteral(": ") + errorMessage(e), &e);
    } catch (...) {
      logErrorLine(name + QStringLiteral(": Unknown error"));
    }
  }
  deleteKept();
}

void Forms::setMdiArea(QMdiArea* area) {
  state().mdiArea = area;
}
QMdiArea* Forms::mdiArea() {
  return state().mdiArea;
}

void Forms::reset() {
  const QList<QWidget*> windows = loaded();
  QList<QPointer<QWidget>> guarded(windows.begin(), windows.end());
  for (qsizetype i = guarded.size() - 1; i >= 0; --i) {
    QPointer<QWidget> w = guarded[i];
    if (!w || w == state().main) continue;
    try {
      unload(w);
    } catch (...) {
    }
    // A window whose Form_Unload cancelled or threw is unloaded anyway.
    if (auto* form = qobject_cast<Form*>(w.data()); form && !form->isUnloaded()) form->finishUnload();
  }
  state().entries.clear();
  deleteKept();
  state().main = nullptr;
  state().mdiArea = nullptr;
  // Runs the pending deleteLater calls, so the windows are gone once reset returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ui
