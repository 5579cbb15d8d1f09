/*
 * Collects a dose drawn from an open container and hands it back as an AdvanceDose. ask fills the
 * single shared dialog with the medicine, loads the last advance entry and shows the dialog
 * modally. Save's dose reaches the caller through answered; Close returns nothing. When a previous
 * entry exists, the unit, posted and current boxes are locked and prefilled from it. Editing
 * posted or current empties the administered box, and emptying_ keeps that programmatic clear from
 * re-running the administered check.
 */
#include "pharmacy/frmMedQuantity.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/modShared.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// Background of the boxes the nurse types into on a first entry.
const QColor kTyped(0xC0, 0xFF, 0xFF);         // &HFFFFC0
// Background of the unit, posted and current boxes while they are read-only because a previous
// entry exists.
const QColor kLockedAmount(0xE0, 0xE0, 0xE0);  // &HE0E0E0

}  // namespace

frmMedQuantity::frmMedQuantity(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmMedQuantity"));
  setCaption(QStringLiteral("Medicine - Advanced Quantity Entry"));
  lblMedicine = ui::make<QLabel>(this, QStringLiteral("lblMedicine"));
  lblPosted = ui::make<QLabel>(this, QStringLiteral("lblPosted"));
  txtUnit = ui::make<QLineEdit>(this, QStringLiteral("txtUnit"));
  txtAmtPosted = ui::make<QLineEdit>(this, QStringLiteral("txtAmtPosted"));
  txtCurrentAmt = ui::make<QLineEdit>(this, QStringLiteral("txtCurrentAmt"));
  txtAmtAdministered = ui::make<QLineEdit>(this, QStringLiteral("txtAmtAdministered"));
  cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

  auto* form = new QFormLayout;
  // The buddy gives each captioned field its Alt key, so Alt+U focuses txtUnit.
  const auto row = [&](const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    form->addRow(label, field);
  };
  row(QStringLiteral("Medicine:"), lblMedicine);
  row(QStringLiteral("Qty. Posted:"), lblPosted);
  row(QStringLiteral("&Unit of Measure:"), txtUnit);
  row(QStringLiteral("&Posted Amount:"), txtAmtPosted);
  row(QStringLiteral("Cu&rrent Amount.:"), txtCurrentAmt);
  row(QStringLiteral("&Amount Administered:"), txtAmtAdministered);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  setDefaultButton(cmdSave);
  setCancelButton(cmdClose);
  setMinimumWidth(420);  // the caption whole in the title bar

  // Enter passes (it saves); every other key of an amount box goes through
  // the decimal filter.
  for (QLineEdit* box : {txtAmtPosted, txtCurrentAmt, txtAmtAdministered})
    ui::setKeyPress(box, [](int& keyAscii) {
      if (keyAscii != 13) FilterDecimalKey(keyAscii);
    });
  for (QLineEdit* box : {txtAmtPosted, txtCurrentAmt})
    connect(box, &QLineEdit::textChanged, this, [this] {
      // Clearing fires textChanged on txtAmtAdministered; with emptying_ set for the duration,
      // txtAmtAdministered_Change returns at once, and the rollback restores false afterwards.
      const QScopedValueRollback guard(emptying_, true);
      txtAmtAdministered->clear();
    });
  ui::connectGuarded(txtAmtAdministered, &QLineEdit::textChanged, this, &frmMedQuantity::txtAmtAdministered_Change);
  ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmMedQuantity::cmdSave_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

// The form is one shared instance, so every input field and both labels are overwritten before
// each showing; LoadLastAdvanceQuantity must run after IdNum and DrugID are set because it queries
// by them.
std::optional<AdvanceDose> frmMedQuantity::ask(const Medicine& medicine) {
  auto& dialog = ui::Forms::get<frmMedQuantity>();
  dialog.IdNum = medicine.idNum;
  dialog.DrugID = medicine.drugId;
  dialog.DrugName = medicine.drugName;
  dialog.QtyPosted = medicine.qtyPosted;
  dialog.Remaining = medicine.remaining;
  dialog.lblMedicine->setText(medicine.drugName);
  dialog.lblPosted->setText(QString::number(medicine.qtyPosted));
  dialog.LoadLastAdvanceQuantity();
  return ui::askModal<AdvanceDose>(dialog, &frmMedQuantity::answered);
}

void frmMedQuantity::Form_Load() {
  // Repeats what ask already wrote, so the labels also match the fields when the form is loaded
  // another way.
  lblMedicine->setText(DrugName);
  lblPosted->setText(QString::number(QtyPosted));
}

void frmMedQuantity::LoadLastAdvanceQuantity() {
  const std::optional<LastAdvance> last = GetLastAdvanceQuantity(IdNum, DrugID);
  for (QLineEdit* box : {txtUnit, txtCurrentAmt, txtAmtPosted}) {
    // With a previous entry, these three boxes are read-only; with none, they are editable and
    // emptied for typing.
    box->setReadOnly(last.has_value());
    ui::setBoxColor(*box, last ? kLockedAmount : kTyped);
  }
  if (!last) {
    txtUnit->clear();
    txtCurrentAmt->clear();
    txtAmtPosted->clear();
  } else {
    txtUnit->setText(last->unit);
    txtAmtPosted->setText(last->postedAmount);
    // What the last entry left in the container; a stored amount that is
    // no number leaves the box empty.
    const std::optional<double> current = PlainDecimal(last->currentAmount);
    const std::optional<double> given = PlainDecimal(last->amountAdministered);
    // Current becomes what the last entry left: last current 10 and last administered 2.5 show
    // 7.5. If either value does not parse, the box stays empty.
    txtCurrentAmt->setText(current && given ? ShortNumber(*current - *given) : QString());
  }
  txtAmtAdministered->clear();
  // Focus ends on txtAmtAdministered when the other boxes are locked, and on txtUnit otherwise.
  txtUnit->setFocus();
  if (last) txtAmtAdministered->setFocus();
}

void frmMedQuantity::txtAmtAdministered_Change() {
  // Returns early on an empty box, whether the nurse erased it or one of the guarded clears
  // emptied it.
  if (emptying_ || txtAmtAdministered->text().isEmpty()) return;
  // Checked on every keystroke with leading numbers: with current 5, typing "6" shows the message
  // and empties the box. Save repeats the check on parsed values.
  if (LeadingNumber(txtCurrentAmt->text()) < LeadingNumber(txtAmtAdministered->text())) {
    ui::MessageBox::information(QStringLiteral("Amount administered must not be greater than current amount."));
    const QScopedValueRollback guard(emptying_, true);
    txtAmtAdministered->clear();
  }
}

// Only boxes that are not read-only get focus back, since a locked box cannot be corrected.
std::optional<double> frmMedQuantity::amount(QLineEdit* box, const QString& caption) {
  const std::optional<double> value = PlainDecimal(box->text());
  if (!value) {
    ui::MessageBox::information(caption + QStringLiteral(" must be a number such as 2 or 0.5."));
    if (!box->isReadOnly()) box->setFocus();
  }
  return value;
}

void frmMedQuantity::cmdSave_Click() {
  const struct {
    QLineEdit* box;
    const char* message;
  } required[] = {{txtUnit, "Please enter unit."},
                  {txtCurrentAmt, "Please enter current amount."},
                  {txtAmtAdministered, "Please enter amount administered."}};
  // The first empty box in this order gets the message; Posted Amount is optional and is not in
  // the list.
  for (const auto& r : required)
    if (r.box->text().trimmed().isEmpty()) {
      ui::MessageBox::information(QString::fromLatin1(r.message));
      if (!r.box->isReadOnly()) r.box->setFocus();
      return;
    }
  // A posted amount is only checked to parse when present; its value is not used in the dose.
  if (!txtAmtPosted->text().trimmed().isEmpty() && !amount(txtAmtPosted, QStringLiteral("Posted Amount"))) return;
  const std::optional<double> current = amount(txtCurrentAmt, QStringLiteral("Current Amount"));
  if (!current) return;
  const std::optional<double> given = amount(txtAmtAdministered, QStringLiteral("Amount Administered"));
  if (!given) return;
  // The dose is a share of what is in the container: an empty one has none.
  if (*current <= 0) {
    ui::MessageBox::information(QStringLiteral("Current Amount must be more than 0."));
    if (!txtCurrentAmt->isReadOnly()) txtCurrentAmt->setFocus();
    return;
  }
  if (*given <= 0) {
    ui::MessageBox::information(QStringLiteral("Amount Administered must be more than 0."));
    txtAmtAdministered->setFocus();
    return;
  }
  if (*given > *current) {
    ui::MessageBox::information(QStringLiteral("Amount administered must not be greater than current amount."));
    txtAmtAdministered->setFocus();
    return;
  }
  AdvanceDose dose;
  // The entry keeps the box texts as typed, not the parsed numbers.
  dose.entry = {IdNum,
                DrugID,
                DrugName,
                txtUnit->text(),
                txtAmtPosted->text(),
                txtCurrentAmt->text(),
                txtAmtAdministered->text()};
  // The dose is the administered share of the container applied to what remains: given 2 of
  // current 10 with Remaining 4 gives 0.8. The value is formatted through ShortNumber and read
  // back, and 0 is used if that fails.
  dose.quantity = PlainDecimal(ShortNumber(*given / *current * Remaining)).value_or(0);
  dose.equivalent = QStringLiteral("= ") + txtAmtAdministered->text() + QLatin1Char(' ') + txtUnit->text();
  // Emitted before Unload so ask receives the dose; closing without this emission makes ask return
  // nothing.
  emit answered(dose);
  Unload();
}
