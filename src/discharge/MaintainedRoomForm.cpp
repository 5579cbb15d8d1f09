#include "discharge/MaintainedRoomForm.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "ui/Controls.h"
#include "ui/WindowPlacement.h"

MaintainedRoomForm::MaintainedRoomForm(const QString& objectName, const QString& caption, QWidget* parent)
    : ui::Form(parent) {
  setObjectName(objectName);
  setCaption(caption);
  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"));
  lblIdNum = ui::make<QLabel>(this, QStringLiteral("lblIdNum"));
  cmdClose = MakeCloseButton(this);
  // Nothing to do here yet but read: Enter and Esc both close.
  cmdClose->setDefault(true);
  setCancelButton(cmdClose);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Patient:"), lblPatient);
  form->addRow(QStringLiteral("Admission No.:"), lblIdNum);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  setMinimumWidth(ui::titleBarWidth(*this));
}

void MaintainedRoomForm::Form_Load() {
  lblPatient->setText(gPatientName);
  lblIdNum->setText(gPatientSearch ? gPatientSearch->Admission().IdNum() : QString());
}
