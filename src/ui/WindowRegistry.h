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
  // Loads the window without showing it (creates it on first use), for an
  // opener of an earlier part of the program that sets its members by name
  // before it shows it; empty for a window its own component shows.
  std::function<QWidget*()> load;
  // The window when it is loaded, else nullptr; never creates it.
  std::function<QWidget*()> loaded;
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
  // An earlier part of the program opens a later one's window by name: it
  // loads it (nullptr when no window of that name can be loaded), sets its
  // members (Qt properties and named child controls), then shows it as it
  // is registered (modally: returns once it is closed). show loads it first
  // when it is not loaded; false when no window of that name can be.
  static QWidget* load(const QString& name);
  static bool show(const QString& name);
  // The named window when it is loaded, without creating it.
  static QWidget* loaded(const QString& name);
  static void clear();
};

// Registers window T, loaded by Forms::get<T>() and shown as `shown` says.
// `prepare` gives the window what its opener gives it before showing it
// (the patient, a caption, a mode).
template <class T>
void registerWindow(const QString& name, Shown shown = Shown::Modal, std::function<void(T&)> prepare = {}) {
  WindowRegistry::add({name, shown,
                       [shown, prepare = std::move(prepare)] {
                         T& window = Forms::get<T>();
                         if (prepare) prepare(window);
                         if (shown == Shown::Child)
                           window.showChild();
                         else
                           window.showModal();
                       },
                       [] { return static_cast<QWidget*>(&Forms::get<T>()); },
                       [] { return static_cast<QWidget*>(Forms::find<T>()); }});
}

// Registers window T with an opener of its own (`open` does what the
// program does to open it from its menu); others may still load and show
// it by name.
template <class T>
void registerWindowOpenedBy(const QString& name, Shown shown, std::function<void()> open) {
  WindowRegistry::add({name, shown, std::move(open), [] { return static_cast<QWidget*>(&Forms::get<T>()); },
                       [] { return static_cast<QWidget*>(Forms::find<T>()); }});
}

// Registers a window that its own component creates and shows; `open` does
// what the program does to open it.
inline void registerWindow(const QString& name, Shown shown, std::function<void()> open) {
  WindowRegistry::add({name, shown, std::move(open), {}, {}});
}

}  // namespace ui
