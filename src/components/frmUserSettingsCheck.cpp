/*
 * Builds the access-code prompt and fills the caller's Answer. OK writes confirmed and the typed
 * code only once RefuseUncarriedAccessCode lets the code through; Cancel or Escape puts the Answer
 * back to its defaults. Both then unload the dialog. The code is collected here, never compared.
 */
#include "components/frmUserSettingsCheck.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/AccessCodeBox.h"
#include "hospitaldb/AccessCodes.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"

frmUserSettingsCheck::frmUserSettingsCheck(Answer& answer, QWidget* parent) : ui::Form(parent), answer_(answer) {
  setObjectName(QStringLiteral("frmUserSettingsCheck"));
  setCaption(QStringLiteral("User Settings"));
  setKeyPreview(true);
  // Reset at once, so a dialog closed without OK or Cancel leaves the caller reading an
  // unconfirmed, empty answer.
  answer_ = Answer{};

  txtAccessCode = ui::make<QLineEdit>(this, QStringLiteral("txtAccessCode"));
  txtAccessCode->setEchoMode(QLineEdit::Password);
  cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
  cmdOK->setDefault(true);

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Access Code"), txtAccessCode);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &frmUserSettingsCheck::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmUserSettingsCheck::cmdCancel_Click);
}

void frmUserSettingsCheck::Form_Activate() {
  txtAccessCode->setFocus();
}

// Escape (27) cancels from any control, while Enter (13) submits only from the code field. Zeroing
// keyAscii keeps the handled key from going further.
void frmUserSettingsCheck::Form_KeyPress(QWidget* control, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
  if (keyAscii == 27) {
    keyAscii = 0;
    cmdCancel_Click();
  } else if (keyAscii == 13 && control == txtAccessCode) {
    keyAscii = 0;
    cmdOK_Click();
  }
}

void frmUserSettingsCheck::cmdOK_Click() {
  // A refused code returns before the Answer is touched and without Unload, so the dialog stays
  // open and unconfirmed.
  if (RefuseUncarriedAccessCode(txtAccessCode)) return;
  answer_.confirmed = true;
  answer_.accessCode = txtAccessCode->text();
  Unload();
}

void frmUserSettingsCheck::cmdCancel_Click() {
  // Both fields go back to their defaults together, so the caller sees a refusal.
  answer_ = Answer{};
  Unload();
}
