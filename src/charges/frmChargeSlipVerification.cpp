/*
 * Builds the Charge Slip Sequence Number window and stores, as the counter, the first number at or
 * after the typed one whose charge-slip reference is not yet used. Each activation loads the
 * stored counter into the box and shows the session station. Three actions all lead to
 * VerifyChargeSlip: a key other than those the box accepts, a station chosen by search, and Save.
 * That method parses the box through kCounterField, steps the number upward while its reference is
 * used, and writes the free number in one transaction. refuseNumber reports every refusal and
 * returns false, so Save leaves the window open.
 */
#include "charges/frmChargeSlipVerification.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "charges/modSlipNumbers.h"
#include "components/clsCodeSearch.h"
#include "components/clsCurrentuser.h"
#include "core/SessionGlobals.h"
#include "core/TypedNumber.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/OptionPictures.h"
#include "ui/WindowPlacement.h"

frmChargeSlipVerification::frmChargeSlipVerification(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmChargeSlipVerification"));
  setCaption(QStringLiteral("Charge Slip Sequence Number"));
  // Key preview routes each key typed in any child control through Form_KeyPress before the
  // control sees it.
  setKeyPreview(true);  // the apostrophe, in every box

  // imgLegend serves as a close button in the header row; its click unloads the form.
  imgLegend = ui::make<QToolButton>(this, QStringLiteral("imgLegend"));
  imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  imgLegend->setFocusPolicy(Qt::NoFocus);  // Close is the keyboard's way out
  lblInfo[0] = ui::makeElement<QLabel>(this, QStringLiteral("lblInfo"), 0, QStringLiteral("Charge Slip #"));
  lblInfo[1] = ui::makeElement<QLabel>(this, QStringLiteral("lblInfo"), 1, QStringLiteral("Nurse Station"));
  txtChargeSlip = ui::make<QLineEdit>(this, QStringLiteral("txtChargeSlip"));
  lblInfo[0]->setBuddy(txtChargeSlip);
  // Element 0 shows the station code in a narrow panel and element 1 the station name in a wide
  // one, as Form_Activate and imgSearch_Click fill them.
  for (int i = 0; i < 2; ++i) {
    lblStation[size_t(i)] = ui::makeElement<QLabel>(this, QStringLiteral("lblStation"), i);
    lblStation[size_t(i)]->setFrameShape(QFrame::StyledPanel);
    lblStation[size_t(i)]->setMinimumWidth(i == 0 ? 60 : 220);
  }
  imgSearch = ui::make<QToolButton>(this, QStringLiteral("imgSearch"));
  imgSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  imgSearch->setToolTip(QStringLiteral("Search station"));

  auto* fields = new QGridLayout;
  fields->addWidget(lblInfo[0], 0, 0);
  fields->addWidget(txtChargeSlip, 0, 1, 1, 2);
  fields->addWidget(lblInfo[1], 1, 0);
  fields->addWidget(lblStation[0], 1, 1);
  fields->addWidget(lblStation[1], 1, 2);
  fields->addWidget(imgSearch, 1, 3);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // Save (1) is added before Close (0), so Save sits left of Close after the stretch, each button
  // preceded by its picture label.
  for (int i : {1, 0}) {
    imgOption[size_t(i)] = ui::makeElement<QLabel>(this, QStringLiteral("imgOption"), i);
    lblExit[size_t(i)] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), i,
                                                      i == 0 ? QStringLiteral("Close") : QStringLiteral("Save"));
    buttons->addWidget(imgOption[size_t(i)]);
    buttons->addWidget(lblExit[size_t(i)]);
  }
  // Each picture label is paired with the button it decorates, in index order.
  optionPictures = new ui::OptionPictures(this, {{imgOption[0], lblExit[0]}, {imgOption[1], lblExit[1]}});
  setCancelButton(lblExit[0]);

  auto* header = new QHBoxLayout;
  header->addStretch();
  header->addWidget(imgLegend);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  // Keyboard order is box, search, Save, Close; the header close button takes no focus.
  setTabOrder(txtChargeSlip, imgSearch);
  setTabOrder(imgSearch, lblExit[1]);
  setTabOrder(lblExit[1], lblExit[0]);
  // The minimum width keeps the full caption visible in the title bar.
  setMinimumWidth(ui::titleBarWidth(*this));

  ui::connectGuarded(imgSearch, &QToolButton::clicked, this, [this] { imgSearch_Click(); });
  ui::connectGuarded(imgLegend, &QToolButton::clicked, this, [this] { Unload(); });
  // The index is captured by value so each button passes its own index to lblExit_Click.
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(lblExit[size_t(i)], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
}

// Every activation reads the counter afresh: the window keeps nothing
// between openings.
void frmChargeSlipVerification::Form_Activate() {
  ui::guarded([this] {
    // Reloading first replaces whatever was typed in an earlier opening.
    loadCounter();
    for (QLabel* l : lblStation) l->clear();
    lblStation[0]->setText(gStationID);
    lblStation[1]->setText(gStationName);
    // Search is enabled only for a user whose station is ALL in any letter case; with no current
    // user it stays disabled, so the session station is the only one shown.
    imgSearch->setEnabled(gCurrentUser &&
                          gCurrentUser->Station().compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0);
    txtChargeSlip->setFocus();
  });
}

void frmChargeSlipVerification::loadCounter() {
  // The stored counter replaces the box's text completely.
  const QString counter = ChargeSlipCounter();
  txtChargeSlip->clear();
  txtChargeSlip->setText(counter);
}

// Digits, the full stop, the slash and Backspace are typed; any other key
// (Enter too) is dropped and verifies the number.
void frmChargeSlipVerification::Form_KeyPress(QWidget* control, int& keyAscii) {
  // The apostrophe is dropped in every control, before the test for the number box below.
  if (keyAscii == '\'') {
    keyAscii = 0;
    return;
  }
  // Tab moves on and Esc closes, as in every box.
  if (control != txtChargeSlip || keyAscii == 0 || keyAscii == '\t' || keyAscii == 27) return;
  const bool typed = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '/' || keyAscii == 8;
  if (typed) return;
  // Zeroing the key keeps it out of the box; for example, Enter (13) or a letter is swallowed and
  // starts verification instead.
  keyAscii = 0;
  ui::guarded([this] { VerifyChargeSlip(); });
}

// The station shown changes nothing but the display: one counter serves
// every station.
void frmChargeSlipVerification::imgSearch_Click() {
  // With no search component, or a search that returns false, the station labels and the box stay
  // as they were.
  if (!gCodeSearch || !gCodeSearch->SearchListing(QString(), clsCodeSearch::kStations)) return;
  for (QLabel* l : lblStation) l->clear();
  lblStation[0]->setText(gCodeSearch->StationRecord().ResultCode);
  lblStation[1]->setText(gCodeSearch->StationRecord().Station);
  // The box is reloaded before verifying, so a station change verifies the stored counter, not
  // what was typed.
  loadCounter();
  VerifyChargeSlip();
}

void frmChargeSlipVerification::lblExit_Click(int index) {
  if (index == 1 && !VerifyChargeSlip()) return;  // the nurse puts the number right
  // Close (index 0) unloads without verifying anything.
  Unload();
}

namespace {

// The counter column holds a whole number of 32 bits; the slip numbers it
// makes are never negative.
const NumberField kCounterField{QStringLiteral("The charge slip number")};

}  // namespace

// Always returns false, so callers can return its result directly; selecting the text lets the
// next keys replace the refused number.
bool frmChargeSlipVerification::refuseNumber(const QString& refusal) {
  ui::MessageBox::information(refusal, QStringLiteral("Notification"));
  txtChargeSlip->setFocus();
  txtChargeSlip->selectAll();
  return false;
}

bool frmChargeSlipVerification::VerifyChargeSlip() {
  // The trimmed text is what gets parsed and also what goes into the reference, so surrounding
  // spaces never reach the lookup.
  QString n = txtChargeSlip->text().trimmed();
  // A box that kCounterField refuses is reported before any transaction is opened.
  TypedNumber counter = ReadTypedNumber(n, kCounterField);
  if (!counter.taken()) return refuseNumber(counter.refusal);
  db::Connection& conn = sqlConnection();
  // The walk past used numbers and the setting are one change, made only
  // once the free number is found.
  db::Transaction tx(conn);
  // Example: box 105, with the references for 105 and 106 used and 107 free; the loop runs twice,
  // leaving n and counter at 107, and 107 is stored.
  while (IsRefNumUsed(conn, QStringLiteral("C") + n + QChar(0x00D1))) {
    // The next number comes from counter.value widened to qint64, so the addition cannot wrap;
    // re-reading it through kCounterField refuses it once it leaves the field's range, without a
    // commit.
    n = QString::number(qint64(counter.value) + 1);
    counter = ReadTypedNumber(n, kCounterField);
    if (!counter.taken()) return refuseNumber(counter.refusal);
    // The box follows each step, so after a refusal it shows how far the walk got.
    txtChargeSlip->setText(n);
  }
  // A false result means no counter row was set; throwing leaves the transaction uncommitted.
  if (!SetChargeSlipCounter(conn, qint64(counter.value)))
    throw db::Error(
        QStringLiteral("The charge-slip counter (STATION..tbNURChargeSlip) has no row: the number was "
                       "not set."));
  // The commit comes before the message, so the number is stored by the time the nurse reads it.
  tx.commit();
  ui::MessageBox::information(QStringLiteral("Available Charge Slip Number : ") + n, QStringLiteral("Notification"));
  return true;
}
