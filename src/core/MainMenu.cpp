/*
 * Keeps one installed MainMenu and lets callers switch its commands by name. Every helper does
 * nothing, or answers null, while no menu is installed.
 */
#include "core/MainMenu.h"

#include <QAction>
#include <QMenu>

namespace {

MainMenu*& installed() {
  static MainMenu* menu = nullptr;
  return menu;
}

// Gives null both when no shell is installed and when the shell knows no command of that name.
// Either way SetMenuEnabled and SetMenuVisible do nothing.
QAction* command(const char* name) {
  MainMenu* menu = installed();
  return menu ? menu->Command(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

void setMainMenu(MainMenu* menu) {
  installed() = menu;
}

MainMenu* TheMainMenu() {
  return installed();
}

void SetMenuEnabled(const char* name, bool on) {
  if (QAction* a = command(name)) a->setEnabled(on);
}

void SetMenuVisible(const char* name, bool on) {
  if (QAction* a = command(name)) a->setVisible(on);
}

QMenu* MenuOf(const char* name) {
  QAction* a = command(name);
  return a ? a->menu() : nullptr;
}
