#include "patients/frmSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/modShared.h"
#include "db/Connection.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

int bitOf(const QCheckBox* box) {
  return box->isChecked() ? 1 : 0;
}

}  // namespace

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

  connect(cmdSave, &QPushButton::clicked, this, &frmSettings::cmdSave_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmSettings::cmdClose_Click);
}

void frmSettings::Form_Load() {
  chkNewBornEntry->setChecked(false);
  chkBdayServerDateTime->setChecked(false);
  // A settings record that cannot be read opens with both boxes unticked.
  try {
    const db::Recordset rs = sqlConnection().query(QStringLiteral("Select * from Station..tbNursing_settings"));
    if (rs.empty()) return;
    chkNewBornEntry->setChecked(rs.first()["isAllowNewBornEntry"].toBool());
    chkBdayServerDateTime->setChecked(rs.first()["isBdayServerDateTime"].toBool());
  } catch (const std::exception&) {
  }
}

void frmSettings::SaveSettings() {
  db::Connection& conn = sqlConnection();
  db::Transaction tx(conn);
  // The ward keeps one settings record; every row is set alike.
  const int changed = conn.execute(
      QStringLiteral("UPDATE STATION..TBNURSING_SETTINGS SET isAllowNewBornEntry = ?, isBdayServerDateTime = ?"),
      {bitOf(chkNewBornEntry), bitOf(chkBdayServerDateTime)});
  if (changed == 0)
    conn.execute(
        QStringLiteral(
            "INSERT INTO STATION..TBNURSING_SETTINGS (isAllowNewBornEntry, isBdayServerDateTime) VALUES (?, ?)"),
        {bitOf(chkNewBornEntry), bitOf(chkBdayServerDateTime)});
  tx.commit();
}

void frmSettings::cmdSave_Click() {
  try {
    try {
      SaveSettings();
    } catch (const std::exception& e) {
      // Nothing was stored; the window closes as it does after a save.
      const auto* dbError = dynamic_cast<const db::Error*>(&e);
      ui::MessageBox::show(dbError ? dbError->message() : QString::fromUtf8(e.what()), ui::Buttons::OKOnly,
                           ui::Icon::Critical, QStringLiteral("Notification."));
      Unload();
      return;
    }
    ui::MessageBox::show(QStringLiteral("Program Settings successfully updated."), ui::Buttons::OKOnly,
                         ui::Icon::Information, QStringLiteral("SUCCESSFUL."));
    SetNewBornRequestControlsVisible(chkNewBornEntry->isChecked());
    Unload();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmSettings::cmdClose_Click() {
  try {
    Unload();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void SetNewBornRequestControlsVisible(bool visible) {
  const QList<QWidget*> windows = ui::Forms::loaded();
  if (windows.isEmpty() || qobject_cast<ui::Form*>(windows.first())) return;  // no main window
  QWidget* main = windows.first();
  for (const char* name : {"mnuNewBornRequests", "tbrEntry"})
    if (auto* item = main->findChild<QAction*>(QLatin1String(name))) item->setVisible(visible);
}
