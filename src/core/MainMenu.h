#pragma once

#include <QString>

class QAction;
class QMenu;

// The main window's commands as the subsystems switch them: the patient
// list enables the patient commands for the row chosen, the settings show
// or hide the newborn-request entry. The shell hands itself over while it
// exists; without one (a window opened alone) nothing happens.
class MainMenu {
 public:
  virtual ~MainMenu() = default;
  // The menu command or toolbar button by its name, or null.
  virtual QAction* Command(const QString& name) const = 0;
  // Hides the progress shown while the patient list loads.
  virtual void HideProgress() = 0;
  // Shows the next charge-slip counter (a save has drawn one).
  virtual void ShowNextChargeSlip(const QString& counter) { (void)counter; }
};

void setMainMenu(MainMenu* menu);
MainMenu* TheMainMenu();

void SetMenuEnabled(const char* name, bool on);
void SetMenuVisible(const char* name, bool on);
// The submenu behind a command, or null.
QMenu* MenuOf(const char* name);
