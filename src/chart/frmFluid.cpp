#include "chart/frmFluid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

frmFluid::frmFluid(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmFluid"));
  setCaption(QStringLiteral("Fluid Intake and Output Entry"));
  auto* patient = new QGroupBox(QStringLiteral("Patient Information"), this);
  lblID = ui::make<QLabel>(patient, QStringLiteral("lblID"));
  lblPatient = ui::make<QLabel>(patient, QStringLiteral("lblPatient"));
  auto* fields = new QFormLayout(patient);
  fields->addRow(QStringLiteral("Admission No.:"), lblID);
  fields->addRow(QStringLiteral("Patient Name:"), lblPatient);
  Command1[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kClose, QStringLiteral("Close"));
  setCancelButton(Command1[kClose]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(patient);
  layout->addStretch();
  layout->addLayout(buttons);
  setMinimumWidth(ui::titleBarWidth(*this));
  ui::connectGuarded(Command1[kClose], &QPushButton::clicked, this, [this] { Command1_Click(kClose); });
}

void frmFluid::Command1_Click(int index) {
  if (index == kClose) Unload();
}
