#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "ui/Forms.h"

namespace ui {

// How the program shows a window: modally over the main window, or as a
// child window inside the main window's MDI area.
enum class Shown { Modal, Child };

// A window known by its objectName, with the way the program opens it.
struct RegisteredWindow {
  QString name;
  Shown shown = Shown::Modal;
  // Opens the window as its opener in the program does: loads it, hands it
  // what that opener hands it, and shows it. For a modal window it returns
  // once the window is closed.
  std::function<void()> open;
};

// Every window of the program by name, so that any one can be opened without
// its menu: a test opens each in turn, a tool photographs them all.
class WindowRegistry {
 public:
  static void add(RegisteredWindow window);  // replaces a window of the same name
  static QStringList names();                // in the order added
  static const RegisteredWindow* find(const QString& name);
  // Opens the named window; false when no window has that name.
  static bool open(const QString& name);
  static void clear();
};

// Registers window T, loaded by Forms::get<T>() and shown as `shown` says.
// `prepare` gives the window what its opener gives it before showing it
// (the patient, a caption, a mode).
template <class T>
void registerWindow(const QString& name, Shown shown = Shown::Modal, std::function<void(T&)> prepare = {}) {
  WindowRegistry::add({name, shown, [shown, prepare = std::move(prepare)] {
                         T& window = Forms::get<T>();
                         if (prepare) prepare(window);
                         if (shown == Shown::Child)
                           window.showChild();
                         else
                           window.showModal();
                       }});
}

// Registers a window that its own component creates and shows; `open` does
// what the program does to open it.
inline void registerWindow(const QString& name, Shown shown, std::function<void()> open) {
  WindowRegistry::add({name, shown, std::move(open)});
}

}  // namespace ui
