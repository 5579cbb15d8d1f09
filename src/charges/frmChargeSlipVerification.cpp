#include "charges/frmChargeSlipVerification.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "charges/modChargeQueries.h"
#include "core/modShared.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

frmChargeSlipVerification::frmChargeSlipVerification(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmChargeSlipVerification"));
  setCaption(QStringLiteral("Charge Slip Setting"));
  lblChargeSlip = ui::make<QLabel>(this, QStringLiteral("lblChargeSlip"));
  QFont big = lblChargeSlip->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  lblChargeSlip->setFont(big);
  cmdClose = MakeCloseButton(this);
  // Only a number to read: Enter and Esc both close it.
  cmdClose->setDefault(true);
  setCancelButton(cmdClose);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Next Charge Slip #"), lblChargeSlip);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  setMinimumWidth(ui::titleBarWidth(*this));
}

void frmChargeSlipVerification::Form_Load() {
  ui::guarded([this] { lblChargeSlip->setText(GetNextChargeSlip().trimmed()); });
}
