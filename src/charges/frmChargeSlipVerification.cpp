#include "charges/frmChargeSlipVerification.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/modShared.h"
#include "db/Connection.h"
#include "ui/Controls.h"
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
  try {
    const db::Recordset rs = sqlConnection().query(QStringLiteral("SELECT Chargeslip FROM STATION..tbNURChargeSlip"));
    lblChargeSlip->setText(rs.firstValue(QStringLiteral("Chargeslip")).toString().trimmed());
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
