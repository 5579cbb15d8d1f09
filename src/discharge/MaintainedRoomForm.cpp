/*
 * Builds the frame that the maintained-room windows share and fills it on load. The constructor
 * lays out a four-row header, the subclass's own `body` grid and the action/Exit button pair, and
 * routes both buttons through one guarded handler that passes the button's index. `Form_Load`
 * fills the header from the current patient, then reads the room by `AdmissionNumber()` and hands
 * it to the subclass's `ShowMaintainedRoom`. `lblIdNum` must therefore be filled before the read.
 */
#include "discharge/MaintainedRoomForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "discharge/modRoomTransferQueries.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

MaintainedRoomForm::MaintainedRoomForm(const QString& objectName, const QString& caption, const QString& action,
                                       QWidget* parent)
    : ui::Form(parent) {
  setObjectName(objectName);
  setCaption(caption);
  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"));
  lblAdmDate = ui::make<QLabel>(this, QStringLiteral("lblAdmDate"));
  lblHospNum = ui::make<QLabel>(this, QStringLiteral("lblHospNum"));
  lblIdNum = ui::make<QLabel>(this, QStringLiteral("lblIdNum"));
  auto* header = new QGridLayout;
  // Each pair is a caption and its value label; the loop puts the caption in column 0 and the
  // value in column 1, one row per pair in this order.
  const std::pair<const char*, QLabel*> rows[] = {
      {"PATIENT NAME", lblPatient}, {"ADM DATE", lblAdmDate}, {"HOSP. #", lblHospNum}, {"ADM. #", lblIdNum}};
  int row = 0;
  for (const auto& [title, value] : rows) {
    header->addWidget(new QLabel(QString::fromLatin1(title), this), row, 0);
    header->addWidget(value, row++, 1);
  }
  // Only the value column stretches, so the captions keep their natural width.
  header->setColumnStretch(1, 1);
  body = new QGridLayout;
  cmdOption[0] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 0, action);
  cmdOption[1] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 1, QStringLiteral("&Exit"));
  // Exit, index 1, is registered as the form's cancel button.
  setCancelButton(cmdOption[1]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[0]);
  buttons->addWidget(cmdOption[1]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(body);
  layout->addLayout(buttons);
  // The window is kept at least as wide as `ui::titleBarWidth` reports for it.
  setMinimumWidth(ui::titleBarWidth(*this));
  // `i` is captured by value, so each button hands its own index (0 action, 1 Exit) to
  // `cmdOption_Click`.
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

void MaintainedRoomForm::Form_Load() {
  lblPatient->setText(gPatientName);
  // Without `gPatientSearch`, only the name is set; the other labels keep whatever they already
  // hold, and `AdmissionNumber` reads that.
  if (gPatientSearch) {
    const clsAdmission& admission = gPatientSearch->Admission();
    lblAdmDate->setText(FormatVb(admission.AdmissionDate(), u"mm/dd/yyyy hh:mm:ss AM/PM"));
    lblHospNum->setText(admission.HospitalNumber());
    lblIdNum->setText(admission.IDNumber());
  }
  // A failed read is told; the window still opens on its header.
  ui::guarded([this] { ShowMaintainedRoom(CheckMaintainedRoom(AdmissionNumber())); });
}

QString MaintainedRoomForm::AdmissionNumber() const {
  return lblIdNum->text().trimmed();
}
