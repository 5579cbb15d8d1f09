/*
 * Shows a meal row's additional amount and remarks in a modal dialog and hands back what the nurse
 * confirms. ask() fills the shared dialog instance's Procedure, Remarks and Amount, then askModal
 * waits for the accepted signal. Form_Activate copies those values into the boxes once, and OK
 * emits accepted with the typed values before unloading the window.
 */
#include "charges/frmMeals.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

frmMeals::frmMeals(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmMeals"));
  setCaption(QStringLiteral("Additional Amount (Doctors' Meals)"));
  auto* heading =
      ui::make<QLabel>(this, QStringLiteral("lblHeading"), QStringLiteral("Additional Amount (Doctors' Meals)"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  lblProcedure = ui::make<QLabel>(this, QStringLiteral("lblProcedure"), QStringLiteral("Procedure:"));
  txtAmount = ui::make<QLineEdit>(this, QStringLiteral("txtAmount"));
  txtRemarks = ui::make<QLineEdit>(this, QStringLiteral("txtRemarks"));
  chkClear = ui::make<QCheckBox>(this, QStringLiteral("chkClear"), QStringLiteral("C&lear"));
  cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
  auto* fields = new QFormLayout;
  auto* amountLabel = ui::make<QLabel>(this, QStringLiteral("lblAmount"), QStringLiteral("&Amount:"));
  amountLabel->setBuddy(txtAmount);
  auto* remarksLabel = ui::make<QLabel>(this, QStringLiteral("lblRemarks"), QStringLiteral("&Remarks:"));
  remarksLabel->setBuddy(txtRemarks);
  fields->addRow(amountLabel, txtAmount);
  fields->addRow(remarksLabel, txtRemarks);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkClear);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(lblProcedure);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  // The window is at least 420 pixels wide; its height comes from the layout's size hint.
  resize(QSize(420, 0).expandedTo(sizeHint()));
  setTabOrder(txtAmount, txtRemarks);
  setTabOrder(txtRemarks, chkClear);
  setTabOrder(chkClear, cmdOK);
  setDefaultButton(cmdOK);

  // Backspace (8) and Enter (13) pass. Any other key outside '.'..'9' is cancelled by setting it
  // to 0, so only digits, the point and the slash reach the box. For example, '-' (45) lies below
  // '.' (46) and is dropped.
  ui::setKeyPress(txtAmount, [](int& keyAscii) {
    if (keyAscii == 8 || keyAscii == 13) return;
    if (keyAscii < '.' || keyAscii > '9') keyAscii = 0;
  });
  ui::connectGuarded(chkClear, &QCheckBox::clicked, this, &frmMeals::chkClear_Click);
  ui::connectGuarded(cmdOK, &QPushButton::clicked, this, &frmMeals::cmdOK_Click);
}

std::optional<MealEntry> frmMeals::ask(const QString& procedure, const QString& remarks, double amount) {
  frmMeals& dialog = ui::Forms::get<frmMeals>();
  dialog.Procedure = procedure;
  dialog.Remarks = remarks;
  dialog.Amount = amount;
  return ui::askModal<MealEntry>(dialog, &frmMeals::accepted);
}

void frmMeals::Form_Activate() {
  // Activation can happen again when the window regains focus; opened_ makes the fill happen once,
  // so what the nurse typed is not overwritten with the caller's values.
  if (opened_) return;
  opened_ = true;
  lblProcedure->setText(QStringLiteral("Procedure: ") + Procedure);
  txtAmount->setText(ShortNumber(Amount));
  txtRemarks->setText(Remarks);
  txtAmount->setFocus();
  // end(false) moves the cursor past the amount without selecting it, so typing adds to the shown
  // value.
  txtAmount->end(false);
}

void frmMeals::chkClear_Click() {
  // The box works as a one-shot button: it is unticked at once, so every click that ticks it
  // empties both fields.
  if (!chkClear->isChecked()) return;
  chkClear->setChecked(false);
  txtAmount->setText(QStringLiteral("0"));
  txtRemarks->clear();
}

void frmMeals::cmdOK_Click() {
  const QString amount = txtAmount->text().trimmed();
  // A blank amount gives 0; otherwise LeadingNumber reads the number. The signal goes out before
  // Unload so askModal has the entry before the dialog closes.
  emit accepted(MealEntry{amount.isEmpty() ? 0 : LeadingNumber(amount), txtRemarks->text()});
  Unload();
}
