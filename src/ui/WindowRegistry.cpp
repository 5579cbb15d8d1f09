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

void WindowRegistry::clear() {
  windows().clear();
}

}  // namespace ui
