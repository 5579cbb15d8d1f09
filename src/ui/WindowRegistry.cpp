/*
 * Keeps one process-wide list of registered windows, searched by name in order; open, load, show
 * and loaded each find an entry and call its stored callbacks.
 */
#include "ui/WindowRegistry.h"

#include <QList>

namespace ui {
namespace {

QList<RegisteredWindow>& windows() {
  static QList<RegisteredWindow> list;
  return list;
}

}  // namespace

void WindowRegistry::add(RegisteredWindow window) {
  // A duplicate name replaces the entry in place, so it keeps its first position in names().
  for (RegisteredWindow& w : windows()) {
    if (w.name == window.name) {
      w = std::move(window);
      return;
    }
  }
  windows().append(std::move(window));
}

QStringList WindowRegistry::names() {
  QStringList list;
  for (const RegisteredWindow& w : std::as_const(windows())) list.append(w.name);
  return list;
}

const RegisteredWindow* WindowRegistry::find(const QString& name) {
  for (const RegisteredWindow& w : std::as_const(windows()))
    if (w.name == name) return &w;
  return nullptr;
}

bool WindowRegistry::open(const QString& name) {
  const RegisteredWindow* w = find(name);
  if (!w || !w->open) return false;
  // A copy: the opener may register windows itself.
  const std::function<void()> open = w->open;
  open();
  return true;
}

QWidget* WindowRegistry::load(const QString& name) {
  const RegisteredWindow* w = find(name);
  if (!w || !w->load) return nullptr;
  // Copied before the call, as in open, since loading may register windows and reallocate the
  // list.
  const std::function<QWidget*()> load = w->load;
  return load();
}

bool WindowRegistry::show(const QString& name) {
  const RegisteredWindow* w = find(name);
  if (!w) return false;
  // Read before load, whose call may invalidate the pointer to this entry.
  const Shown shown = w->shown;
  auto* form = qobject_cast<Form*>(load(name));
  if (!form) return false;
  if (shown == Shown::Child)
    form->showChild();
  else
    form->showModal();
  return true;
}

QWidget* WindowRegistry::loaded(const QString& name) {
  const RegisteredWindow* w = find(name);
  return w && w->loaded ? w->loaded() : nullptr;
}

// Empties the list, so any pointer that find returned now dangles.
void WindowRegistry::clear() {
  windows().clear();
}

}  // namespace ui
