#include "chart/frmFluid.h"

#include <QFormLayout>
#include <QLabel>

frmFluid::frmFluid(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmFluid"));
  setCaption(QStringLiteral("Fluid Intake and Output Entry"));
  lblID = ui::make<QLabel>(this, QStringLiteral("lblID"));
  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"));
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Hospital #"), lblID);
  layout->addRow(QStringLiteral("Patient"), lblPatient);
}
