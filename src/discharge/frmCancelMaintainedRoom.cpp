#include "discharge/frmCancelMaintainedRoom.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "ui/Controls.h"

frmCancelMaintainedRoom::frmCancelMaintainedRoom(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmCancelMaintainedRoom"));
  setCaption(QStringLiteral("Cancel Maintained Room"));
  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"));
  lblIdNum = ui::make<QLabel>(this, QStringLiteral("lblIdNum"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Patient:"), lblPatient);
  form->addRow(QStringLiteral("Admission No.:"), lblIdNum);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    try {
      Unload();
    } catch (const std::exception& e) {
      ShowError(e);
    }
  });
}

void frmCancelMaintainedRoom::Form_Load() {
  lblPatient->setText(gPatientName);
  lblIdNum->setText(gPatientSearch ? gPatientSearch->Admission().IdNum() : QString());
}
