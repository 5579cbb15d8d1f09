/*
 * Loads the ward's nursing settings into two check boxes and saves them back. On load, the boxes
 * are cleared and then set from the stored record when one can be read. Save updates the stored
 * record, or inserts one when the update touches no row, inside one transaction. A successful save
 * then shows or hides the newborn-request menu and toolbar entries to match the New Born Entry
 * box. A failed save is reported and the window closes.
 */
#include "patients/frmSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MainMenu.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "patients/modPatientRecord.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

frmSettings::frmSettings(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSettings"));
  setCaption(QStringLiteral("Program Settings"));

  fraSettings = ui::make<QGroupBox>(this, QStringLiteral("fraSettings"), QStringLiteral("Function System Settings"));
  chkNewBornEntry =
      ui::make<QCheckBox>(fraSettings, QStringLiteral("chkNewBornEntry"), QStringLiteral("New Born Entry"));
  chkBdayServerDateTime = ui::make<QCheckBox>(fraSettings, QStringLiteral("chkBdayServerDateTime"),
                                              QStringLiteral("Birthday (Server Date/Time)"));
  auto* boxes = new QVBoxLayout(fraSettings);
  boxes->addWidget(chkNewBornEntry);
  boxes->addWidget(chkBdayServerDateTime);

  cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdClose);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraSettings);
  layout->addLayout(buttons);
  setDefaultButton(cmdSave);
  setCancelButton(cmdClose);

  ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmSettings::cmdSave_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmSettings::Unload);
}

void frmSettings::Form_Load() {
  // Cleared before the read, so the early return for a missing record also leaves both boxes
  // unticked, not just the error path.
  chkNewBornEntry->setChecked(false);
  chkBdayServerDateTime->setChecked(false);
  // A settings record that cannot be read opens with both boxes unticked.
  try {
    const std::optional<NursingSettings> settings = GetNursingSettings();
    if (!settings) return;
    chkNewBornEntry->setChecked(settings->allowNewBornEntry);
    chkBdayServerDateTime->setChecked(settings->birthdayServerDateTime);
  } catch (const std::exception& e) {
    ui::logErrorLine(e);
  }
}

void frmSettings::SaveSettings() {
  const NursingSettings settings{chkNewBornEntry->isChecked(), chkBdayServerDateTime->isChecked()};
  // The update-or-insert runs as one unit; if either call throws, the commit below is never
  // reached.
  db::Transaction tx(sqlConnection());
  // The ward keeps one settings record; every row is set alike.
  if (UpdateNursingSettings(settings) == 0) InsertNursingSettings(settings);
  // The commit comes only after the row exists, whether it was updated or newly inserted.
  tx.commit();
}

void frmSettings::cmdSave_Click() {
  try {
    SaveSettings();
  } catch (const std::exception& e) {
    // Nothing was stored; the window closes as it does after a save.
    ui::showErrorBox(ui::errorMessage(e), &e, QStringLiteral("Notification."), ui::Icon::Critical);
    Unload();
    return;
  }
  ui::MessageBox::show(QStringLiteral("Program Settings successfully updated."), ui::Buttons::OKOnly,
                       ui::Icon::Information, QStringLiteral("SUCCESSFUL."));
  // Only a save that succeeded gets here, so the menus follow what was stored, not what is merely
  // ticked.
  SetNewBornRequestControlsVisible(chkNewBornEntry->isChecked());
  Unload();
}

// Looks up both entries by name and shows or hides them together, so the menu and the toolbar
// always agree.
void SetNewBornRequestControlsVisible(bool visible) {
  for (const char* name : {"mnuNewBornRequests", "tbrEntry"}) SetMenuVisible(name, visible);
}
