/*
 * Takes an oxygen tank's number and two pressure readings, writes them into the caller's charge
 * row and leaves the consumed pressure in gPSIConsumed. Enter in the tank box runs ValidateTank,
 * which looks up the tank's history and either opens both readings or fills the initial one from
 * the last recorded pressure. Enter in each reading box checks that reading and moves on. Save
 * repeats both checks, requires a tank number, writes the row and sets saved_. Form_Unload reads
 * saved_: without it, any close marks the row as not pressure-read and zeroes gPSIConsumed.
 */
#include "charges/frmPSIReading.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeGlobals.h"
#include "charges/modTankQueries.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/TypedNumber.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/OptionPictures.h"

namespace {

using C = ChargeEntry;

// The site that keeps one history per tank number, whatever its item.
const char* const kOBU = "OBU";

// Every message uses one OK-only box captioned "Notification"; only the icon varies.
void say(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

// After the message the box's text is selected and focused, so the next keystroke replaces the
// refused value.
void refuse(const QString& text, QLineEdit* box) {
  say(text, ui::Icon::Critical);
  box->selectAll();
  box->setFocus();
}

// A reading is a pressure that the consumed pressure, the charge's
// quantity, is taken from, so no reading may pass a quantity's limit. The
// readings' own checks come first and read the number a text starts with;
// what they let through must then be a number as a whole.
const NumberField kInitialReading{QStringLiteral("The initial reading"), std::numeric_limits<double>::lowest(),
                                  kLongMost, false};
// The lower bound is the lowest double, so here only kLongMost limits a reading; the sign and
// order rules are in the Enter and Save handlers, which run before readingFits.
const NumberField kLastReading{QStringLiteral("The last reading"), std::numeric_limits<double>::lowest(), kLongMost,
                               false};

// True when the box holds a reading; else the nurse is told why, naming it.
bool readingFits(QLineEdit* box, const NumberField& field) {
  // ReadTypedNumber's refusal text is shown as given.
  const TypedNumber read = ReadTypedNumber(box->text(), field);
  if (!read.taken()) refuse(read.refusal, box);
  return read.taken();
}

bool atOBU() {
  // The comparison is exact and case-sensitive; any other client name uses the per-item history.
  return gClientName == QLatin1String(kOBU);
}

// Digits, the point, the slash and Backspace, as the grid's number columns.
void numbersOnly(QLineEdit* box, std::function<void()> onEnter) {
  // Enter is cancelled (set to 0) before the box sees it, and the step runs through ui::guarded.
  // Backspace passes; any other key outside '.'..'9' is dropped.
  ui::setKeyPress(box, [onEnter = std::move(onEnter)](int& keyAscii) {
    if (keyAscii == 13) {
      keyAscii = 0;
      ui::guarded(onEnter);
      return;
    }
    if (keyAscii == 8) return;
    if (keyAscii < '.' || keyAscii > '9') keyAscii = 0;
  });
}

}  // namespace

frmPSIReading::frmPSIReading(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPSIReading"));
  setCaption(QStringLiteral("OXYGEN PSI READING"));
  // Key preview sends every key to Form_KeyPress first, which is where the apostrophe is removed
  // from all three boxes.
  setKeyPreview(true);
  lblPSI = ui::make<QLabel>(this, QStringLiteral("lblPSI"), QStringLiteral("OXYGEN PSI READING"));
  QFont title = lblPSI->font();
  title.setBold(true);
  lblPSI->setFont(title);
  lblCode = ui::make<QLabel>(this, QStringLiteral("lblCode"));
  lblDescription = ui::make<QLabel>(this, QStringLiteral("lblDescription"));
  txtTank = ui::make<QLineEdit>(this, QStringLiteral("txtTank"));
  txtInitialReading = ui::make<QLineEdit>(this, QStringLiteral("txtInitialReading"));
  txtLastReading = ui::make<QLineEdit>(this, QStringLiteral("txtLastReading"));
  lblConsumed = ui::make<QLabel>(this, QStringLiteral("lblConsumed"));
  lblConsumed->setFrameShape(QFrame::Panel);
  lblConsumed->setFrameShadow(QFrame::Sunken);
  // Both buttons carry the name lblExit and are told apart by index, kClose 0 and kSave 1;
  // lblExit_Click receives that index.
  lblExit[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), kClose, QStringLiteral("&Close"));
  lblExit[kSave] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), kSave, QStringLiteral("&Save"));
  imgLegend = ui::make<QToolButton>(this, QStringLiteral("imgLegend"));
  imgLegend->setText(QStringLiteral("X"));
  imgLegend->setToolTip(QStringLiteral("Exit"));
  imgLegend->setAutoRaise(true);
  imgLegend->setFocusPolicy(Qt::NoFocus);  // Esc does the same from the keyboard

  auto* heading = new QHBoxLayout;
  heading->addWidget(lblPSI, 1);
  heading->addWidget(imgLegend);
  auto* fields = new QGridLayout;
  const auto label = [this](const char* name, const QString& text, QWidget* buddy) {
    auto* l = ui::make<QLabel>(this, QLatin1String(name), text);
    l->setBuddy(buddy);
    return l;
  };
  fields->addWidget(lblCode, 0, 0);
  fields->addWidget(lblDescription, 0, 1);
  fields->addWidget(label("lblTank", QStringLiteral("&Tank #"), txtTank), 1, 0);
  fields->addWidget(txtTank, 1, 1);
  fields->addWidget(label("lblInitialReading", QStringLiteral("&Initial Reading"), txtInitialReading), 2, 0);
  fields->addWidget(txtInitialReading, 2, 1);
  fields->addWidget(label("lblLastReading", QStringLiteral("&Last Reading"), txtLastReading), 3, 0);
  fields->addWidget(txtLastReading, 3, 1);
  fields->addWidget(label("lblQtyConsumed", QStringLiteral("Qty. Consumed"), lblConsumed), 4, 0);
  fields->addWidget(lblConsumed, 4, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Save is laid out before Close, each with its picture label in front of it.
  for (const int i : {kSave, kClose}) {
    imgOption[size_t(i)] = ui::makeElement<QLabel>(this, QStringLiteral("imgOption"), i);
    buttons->addWidget(imgOption[size_t(i)]);
    buttons->addWidget(lblExit[size_t(i)]);
  }
  optionPictures =
      new ui::OptionPictures(this, {{imgOption[kClose], lblExit[kClose]}, {imgOption[kSave], lblExit[kSave]}});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(heading);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  resize(QSize(420, 0).expandedTo(sizeHint()));

  setTabOrder(txtTank, txtInitialReading);
  setTabOrder(txtInitialReading, txtLastReading);
  setTabOrder(txtLastReading, lblExit[kSave]);
  setTabOrder(lblExit[kSave], lblExit[kClose]);
  // With no button auto-default, Enter is left to the boxes' own handlers. Esc clicks Close, which
  // unloads without saving.
  for (QPushButton* b : lblExit) b->setAutoDefault(false);
  setCancelButton(lblExit[kClose]);

  // Enter runs each box's step: the tank lookup, the initial-reading check, the last-reading
  // check.
  numbersOnly(txtTank, [this] { ValidateTank(); });
  numbersOnly(txtInitialReading, [this] { InitialReadingEntered(); });
  numbersOnly(txtLastReading, [this] { LastReadingEntered(); });
  for (int i = 0; i < int(lblExit.size()); ++i)
    ui::connectGuarded(lblExit[size_t(i)], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
  ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { lblExit_Click(kClose); });
}

// The caller's values are set after the dialog is made: they are shown
// when it first comes up.
void frmPSIReading::Form_Activate() {
  if (opened_) return;
  opened_ = true;
  lblCode->setText(Code + QStringLiteral(" "));
  lblDescription->setText(Description + QStringLiteral(" "));
  lblConsumed->clear();
  for (QLineEdit* box : {txtTank, txtInitialReading, txtLastReading}) box->clear();
  // Both readings stay locked until ValidateTank decides which of them may be typed.
  for (QLineEdit* box : {txtInitialReading, txtLastReading}) box->setReadOnly(true);
  txtTank->setReadOnly(false);
  txtTank->setFocus();
}

// Left without Save, however: the row is not pressure-read.
void frmPSIReading::Form_Unload(bool&) {
  // Only Save sets saved_. Close, the exit picture and Esc arrive here with it false, so the row
  // gets flag "0" with empty readings and tank.
  if (saved_) return;
  writeRow(QStringLiteral("0"), QString(), QString(), QString());
  gPSIConsumed = 0;
}

void frmPSIReading::Form_KeyPress(QWidget*, int& keyAscii) {
  // Because of key preview, an apostrophe is dropped in every box of the window.
  if (keyAscii == '\'') keyAscii = 0;
}

void frmPSIReading::writeRow(const QString& psiFlag, const QString& initial, const QString& last, const QString& tank) {
  // A missing grid or a row below 1 or at or past Rows() writes nothing.
  if (!Grid || SelectedRow < 1 || SelectedRow >= Grid->Rows()) return;
  // A null flag leaves the caller's mark in place (Save passes QString()); Form_Unload passes "0"
  // to clear it.
  if (!psiFlag.isNull()) Grid->setTextMatrix(SelectedRow, C::PSIFlagOrApprover, psiFlag);
  Grid->setTextMatrix(SelectedRow, C::PSIInitialReading, initial);
  Grid->setTextMatrix(SelectedRow, C::PSILastReading, last);
  Grid->setTextMatrix(SelectedRow, C::PSITankNo, tank);
}

void frmPSIReading::openReadings(QLineEdit* focus) {
  // The boxes are enabled as well as unlocked, since ValidateTank may have disabled them for a
  // consumed tank or a tank in use.
  for (QLineEdit* box : {txtInitialReading, txtLastReading}) {
    box->setEnabled(true);
    box->setReadOnly(false);
  }
  focus->setFocus();
}

void frmPSIReading::ValidateTank() {
  // Every lookup starts from empty readings, so values from a previous tank never remain.
  txtInitialReading->clear();
  txtLastReading->clear();
  lblConsumed->clear();
  const QString tank = txtTank->text().trimmed();
  if (tank.isEmpty()) {
    say(QStringLiteral("Please enter Tank #."), ui::Icon::Information);
    return;
  }
  // At kOBU the history is found by tank number across all items; elsewhere it is found by this
  // item's code together with the tank.
  const db::Recordset history = atOBU() ? GetTankHistoryAnyItemRow(tank) : GetTankHistoryRow(Code.trimmed(), tank);
  // No history means a new tank, so both readings are typed.
  if (history.empty()) {
    openReadings(txtInitialReading);
    return;
  }
  const double initialR = history.firstValue(QStringLiteral("InitialR")).toDouble();
  const double lastR = history.firstValue(QStringLiteral("LastR")).toDouble();
  // A last reading at or below 0 means the tank was emptied. Elsewhere the tank is treated as new.
  // At kOBU the number cannot be reused: the box is cleared and both readings are disabled.
  if (lastR <= 0) {
    if (!atOBU()) {
      openReadings(txtInitialReading);
      return;
    }
    say(QStringLiteral("This Tank # is already consumed. Please enter a new Tank #."), ui::Icon::Information);
    txtTank->clear();
    txtInitialReading->setEnabled(false);
    txtLastReading->setEnabled(false);
    return;
  }
  // A recorded initial reading below the recorded last reading cannot be continued from.
  if (initialR - lastR < 0) {
    // An inconsistent record: both readings are typed again.
    openReadings(txtInitialReading);
    return;
  }
  // At kOBU the tank's recorded item must be this charge's item; otherwise the lookup stops after
  // the warning and no reading is filled in.
  if (atOBU() && history.firstValue(QStringLiteral("ItemID")).toString().trimmed() != Code.trimmed()) {
    say(QStringLiteral("This tank number is for ") + history.firstValue(QStringLiteral("ITEMNAME")).toString() +
            QStringLiteral(". Please make sure the right tank is entered and the corresponding measurement is "
                           "correct."),
        ui::Icon::Information);
    return;
  }
  // A tank in use continues from its last recorded pressure.
  txtInitialReading->setText(ShortNumber(lastR));
  txtInitialReading->setReadOnly(true);
  txtInitialReading->setEnabled(false);
  // The tank number is replaced with the one on record.
  txtTank->setText(history.firstValue(QStringLiteral("TankNum")).toString());
  txtLastReading->setEnabled(true);
  txtLastReading->setReadOnly(false);
  txtLastReading->setFocus();
}

void frmPSIReading::InitialReadingEntered() {
  // The checks run in order: above 0, not below a last reading already typed, then readingFits.
  // The first failure stops the step, and passing them all moves focus on.
  const double initial = LeadingNumber(txtInitialReading->text());
  if (initial <= 0) {
    say(QStringLiteral("INVALID Initial Reading! It should be > 0"), ui::Icon::Critical);
    txtInitialReading->setFocus();
    return;
  }
  // An equal last reading passes here; the last-reading check then requires it to be strictly
  // lower.
  if (LeadingNumber(txtLastReading->text()) > initial) {
    refuse(QStringLiteral("INVALID Initial Reading! It should be > Last Reading"), txtInitialReading);
    return;
  }
  if (!readingFits(txtInitialReading, kInitialReading)) return;
  ui::focusNext(txtInitialReading);
}

void frmPSIReading::LastReadingEntered() {
  const double last = LeadingNumber(txtLastReading->text());
  const double initial = LeadingNumber(txtInitialReading->text());
  // A last reading of 0 (an emptied tank) is allowed, but it must be strictly below the initial
  // one. With an initial reading of 2000, a last reading of 2000 is refused and 0 gives 2000
  // consumed.
  if (last < 0) {
    say(QStringLiteral("INVALID Last Reading! It should be >= 0"), ui::Icon::Critical);
    txtLastReading->setFocus();
    return;
  }
  if (last >= initial) {
    refuse(QStringLiteral("INVALID Last Reading! It should be < Initial Reading"), txtLastReading);
    return;
  }
  if (!readingFits(txtLastReading, kLastReading)) return;
  // The consumed figure is shown only after every check passes.
  lblConsumed->setText(ShortNumber(initial - last));
  ui::focusNext(txtLastReading);
}

// Save's form of InitialReadingEntered: the same rules, but the result is returned, and the box is
// selected on a sign failure too.
bool frmPSIReading::ValidateInitialReading() {
  const double initial = LeadingNumber(txtInitialReading->text());
  if (initial <= 0) {
    refuse(QStringLiteral("INVALID Initial Reading! It should be greater than zero(0)"), txtInitialReading);
    return false;
  }
  if (LeadingNumber(txtLastReading->text()) > initial) {
    refuse(QStringLiteral("INVALID Initial Reading! It should be greater than the Last Reading"), txtInitialReading);
    return false;
  }
  return readingFits(txtInitialReading, kInitialReading);
}

bool frmPSIReading::ValidateLastReading() {
  const QString text = txtLastReading->text().trimmed();
  const double last = LeadingNumber(text);
  const double initial = LeadingNumber(txtInitialReading->text());
  // A blank last box is refused here, so Save never writes an empty last reading.
  if (text.isEmpty() || last < 0) {
    refuse(QStringLiteral("INVALID Last Reading! It should be zero or equal to zero(0)."), txtLastReading);
    return false;
  }
  if (last >= initial) {
    refuse(QStringLiteral("INVALID Last Reading! It should be less than the Initial Reading"), txtLastReading);
    return false;
  }
  if (!readingFits(txtLastReading, kLastReading)) return false;
  lblConsumed->setText(ShortNumber(initial - last));
  return true;
}

void frmPSIReading::lblExit_Click(int index) {
  if (index == kClose) {
    Unload();
    return;
  }
  // Both readings are checked again because they may have been edited without Enter. If the
  // initial check fails, the last is not checked, so only one message shows.
  if (!ValidateInitialReading() || !ValidateLastReading()) return;
  // The monitoring row names its tank: a reading without one cannot be
  // saved with the charge.
  if (txtTank->text().trimmed().isEmpty()) {
    say(QStringLiteral("Please enter Tank #."), ui::Icon::Information);
    txtTank->setFocus();
    return;
  }
  // The readings go into the row as typed, not as the numbers read from them.
  writeRow(QString(), txtInitialReading->text(), txtLastReading->text(), txtTank->text());
  const double consumed = LeadingNumber(txtInitialReading->text()) - LeadingNumber(txtLastReading->text());
  // For example, readings 1000.5 and 998 consume 2.5, stored as 2.
  gPSIConsumed = static_cast<qint64>(std::nearbyint(consumed));  // a half to the even number
  // saved_ is set before Unload so Form_Unload leaves the row just written.
  saved_ = true;
  Unload();
}
