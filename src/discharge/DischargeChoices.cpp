/*
 * Lets the user pick a patient's discharge result and disposition, either as two groups of radio
 * options or, on the ward with the combo layout on, as two editable combo boxes. Choosing
 * Transferred or DAMA/HAMA brings up a picture button and the shared reason frame, whose title is
 * red when the parameters make that reason compulsory and blue otherwise. Result and disposition
 * rules are applied by the click handlers, which the restore methods also replay after ticking a
 * stored code; the restoring_ flag makes the next disposition click keep the loaded reason text
 * and leave the frame closed. The save path reads the chosen codes, validates the reason text and
 * writes both reason rows through SaveReasons. Free helpers check a discharge date, read the
 * new-result setting and confirm a PhilHealth override.
 */
#include "discharge/DischargeChoices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/clssearcher.h"
#include "core/frmTransaction_UserValidation.h"
#include "discharge/modDischargeQueries.h"
#include "ui/Form.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

// Captions in code order: an option's stored code is its index plus one (see codeOf), so "Died" is
// stored as "4" and "DAMA/HAMA" as "5".
const char* const kResultCaptions[] = {"Recovered", "Improved", "Unimproved", "Died", "Diagnosis Only"};
const char* const kDispositionCaptions[] = {"Discharged", "Transferred", "Absconded", "Autopsied", "DAMA/HAMA", "HPR"};

// Title colours of the reason frame, chosen by colourFrame from the parameters.
const QColor kCompulsory(255, 0, 0);
const QColor kOptional(0, 0, 192);

// A named tool button with a standard icon; it is reached with Tab but does not take focus when
// clicked.
QToolButton* picture(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& tip) {
  auto* b = ui::make<QToolButton>(parent, QString::fromLatin1(name));
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(tip);
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

// Index 0 gives "1", index 4 gives "5".
QString codeOf(int index) {
  return QString::number(index + 1);
}

// The inverse of codeOf: " 3 " with count 5 gives 2, while "0", "6" or non-numeric text gives -1,
// which the restore methods ignore.
int indexOf(const QString& code, int count) {
  bool ok = false;
  const int i = code.trimmed().toInt(&ok) - 1;
  return ok && i >= 0 && i < count ? i : -1;
}

}  // namespace

DischargeChoices::DischargeChoices(Window window, QWidget* parent) : QWidget(parent), window_(window) {
  setObjectName(QStringLiteral("DischargeChoices"));
  fraResult = new QGroupBox(QStringLiteral("Result"), this);
  fraResult->setObjectName(QStringLiteral("fraResult"));
  auto* results = new QVBoxLayout(fraResult);
  for (int i = 0; i < kResults; ++i) {
    optResults[i] = ui::makeElement<QRadioButton>(fraResult, QStringLiteral("optResults"), i,
                                                  QString::fromLatin1(kResultCaptions[i]));
    // The rules tick and untick the options themselves: Died may be left
    // with no result ticked at all.
    optResults[i]->setAutoExclusive(false);
    results->addWidget(optResults[i]);
    ui::connectGuarded(optResults[i], &QRadioButton::clicked, this, [this, i] { optResults_Click(i); });
  }
  results->addStretch();

  fraDisposition = new QGroupBox(QStringLiteral("Disposition"), this);
  fraDisposition->setObjectName(QStringLiteral("fraDisposition"));
  auto* dispositions = new QGridLayout(fraDisposition);
  // Both pictures stay hidden until their disposition is chosen.
  pctTransferred = picture(fraDisposition, "pctTransferred", QStyle::SP_FileDialogDetailedView,
                           QStringLiteral("Reason for Transfer"));
  pctHama =
      picture(fraDisposition, "pctHama", QStyle::SP_FileDialogDetailedView, QStringLiteral("Reason for DAMA/HAMA"));
  for (int i = 0; i < kDispositions; ++i) {
    optDisposition[i] = ui::makeElement<QRadioButton>(fraDisposition, QStringLiteral("optDisposition"), i,
                                                      QString::fromLatin1(kDispositionCaptions[i]));
    optDisposition[i]->setAutoExclusive(false);
    dispositions->addWidget(optDisposition[i], i, 0);
    ui::connectGuarded(optDisposition[i], &QRadioButton::clicked, this, [this, i] { optDisposition_Click(i); });
  }
  // Each picture sits in its disposition's own row, beside that option.
  dispositions->addWidget(pctTransferred, kTransferred, 1);
  dispositions->addWidget(pctHama, kHama, 1);
  dispositions->setColumnStretch(0, 1);
  pctTransferred->hide();
  pctHama->hide();

  // The combo layout occupies the same cells as the two option groups; setComboLayout shows only
  // one of the two layouts.
  frmNewDisposition = new QGroupBox(this);
  frmNewDisposition->setObjectName(QStringLiteral("frmNewDisposition"));
  cboResult = ui::make<QComboBox>(frmNewDisposition, QStringLiteral("cboResult"));
  cboDisposition = ui::make<QComboBox>(frmNewDisposition, QStringLiteral("cboDisposition"));
  // Typed text stays in the edit field and is never added to the list; the save maps it to a code
  // through LookupResultID and LookupDispositionID.
  for (QComboBox* c : {cboResult, cboDisposition}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(18);
  }
  pctNewReason =
      picture(frmNewDisposition, "pctNewReason", QStyle::SP_FileDialogDetailedView, QStringLiteral("Reason"));
  pctNewReason->hide();
  auto* combos = new QGridLayout(frmNewDisposition);
  auto* lblResult = new QLabel(QStringLiteral("Result:"), frmNewDisposition);
  auto* lblDisposition = new QLabel(QStringLiteral("Disposition:"), frmNewDisposition);
  lblResult->setBuddy(cboResult);
  lblDisposition->setBuddy(cboDisposition);
  combos->addWidget(lblResult, 0, 0);
  combos->addWidget(cboResult, 0, 1);
  combos->addWidget(lblDisposition, 1, 0);
  combos->addWidget(cboDisposition, 1, 1);
  combos->addWidget(pctNewReason, 1, 2);
  combos->setRowStretch(2, 1);
  frmNewDisposition->hide();
  // A name picked from the list is a click; a typed one is judged by the
  // save.
  ui::connectGuarded(cboDisposition, &QComboBox::activated, this, [this](int) { cboDisposition_Click(); });

  // One reason frame serves both dispositions; layoutReason switches between the transfer and
  // DAMA/HAMA forms of it.
  frReason = new QGroupBox(QStringLiteral("Reason for"), this);
  frReason->setObjectName(QStringLiteral("frReason"));
  auto* lblReason = new QLabel(QStringLiteral("Descriptive reason:"), frReason);
  txtReason = ui::make<QPlainTextEdit>(frReason, QStringLiteral("txtReason"));
  txtReason->setTabChangesFocus(true);
  lblReason->setBuddy(txtReason);
  lblTransferTo = ui::make<QLabel>(frReason, QStringLiteral("lblTransferTo"), QStringLiteral("Transferred to:"));
  txtTransferTo = ui::make<QLineEdit>(frReason, QStringLiteral("txtTransferTo"));
  lblTransferTo->setBuddy(txtTransferTo);
  cmdSearchHosp = picture(frReason, "cmdSearchHosp", QStyle::SP_FileDialogContentsView, QStringLiteral("Hospitals"));
  cmdCloseHama = ui::make<QPushButton>(frReason, QStringLiteral("cmdCloseHama"), QStringLiteral("OK"));
  auto* reason = new QGridLayout(frReason);
  reason->addWidget(lblReason, 0, 0, 1, 3);
  reason->addWidget(txtReason, 1, 0, 1, 3);
  reason->addWidget(lblTransferTo, 2, 0);
  reason->addWidget(txtTransferTo, 2, 1);
  reason->addWidget(cmdSearchHosp, 2, 2);
  reason->addWidget(cmdCloseHama, 3, 2);
  frReason->hide();
  layoutReason(true);
  ui::connectGuarded(pctTransferred, &QToolButton::clicked, this, [this] { pctTransferred_Click(); });
  ui::connectGuarded(pctHama, &QToolButton::clicked, this, [this] { pctHama_Click(); });
  ui::connectGuarded(pctNewReason, &QToolButton::clicked, this, [this] { pctNewReason_Click(); });
  ui::connectGuarded(cmdCloseHama, &QPushButton::clicked, this, [this] { cmdCloseHama_Click(); });
  ui::connectGuarded(cmdSearchHosp, &QToolButton::clicked, this, [this] { cmdSearchHosp_Click(); });
  if (window_ == Window::Ward) {
    // The ward types the receiving hospital in capitals and searches it
    // with Enter.
    ui::setKeyPress(txtTransferTo, [this](int& keyAscii) {
      // Setting keyAscii to 0 swallows Enter, so the search runs instead of the key reaching the
      // field.
      if (keyAscii == 13) {
        keyAscii = 0;
        ui::guarded([this] { cmdSearchHosp_Click(); });
      } else if (keyAscii > 0 && QChar(keyAscii).isLower()) {
        keyAscii = QChar(keyAscii).toUpper().unicode();
      }
    });
  }

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(fraResult, 0, 0);
  layout->addWidget(fraDisposition, 0, 1);
  layout->addWidget(frmNewDisposition, 0, 0, 1, 2);
  layout->addWidget(frReason, 0, 2);
  layout->setColumnStretch(2, 1);
}

DischargeChoices::~DischargeChoices() = default;

void DischargeChoices::setComboLayout(bool on) {
  // Only the ward can use the combo layout; the chart always shows the option groups, whatever is
  // asked.
  comboLayout_ = on && window_ == Window::Ward;
  fraResult->setVisible(!comboLayout_);
  fraDisposition->setVisible(!comboLayout_);
  frmNewDisposition->setVisible(comboLayout_);
}

// An empty list keeps that combo's current items; either way, both combos end with nothing
// selected.
void DischargeChoices::fillCombos(const QStringList& results, const QStringList& dispositions) {
  if (!dispositions.isEmpty()) {
    cboDisposition->clear();
    cboDisposition->addItems(dispositions);
  }
  if (!results.isEmpty()) {
    cboResult->clear();
    cboResult->addItems(results);
  }
  cboResult->setCurrentIndex(-1);
  cboDisposition->setCurrentIndex(-1);
}

// Reason texts and the reason frame are left as they are; resetReasons clears those.
void DischargeChoices::clearChoices() {
  for (QRadioButton* o : optResults) o->setChecked(false);
  for (QRadioButton* o : optDisposition) o->setChecked(false);
  cboResult->setCurrentIndex(-1);
  cboResult->setEditText(QString());
  cboDisposition->setCurrentIndex(-1);
  cboDisposition->setEditText(QString());
}

void DischargeChoices::resetReasons() {
  pctTransferred->hide();
  pctHama->hide();
  pctNewReason->hide();
  frReason->hide();
  emptyReasons();
}

QString DischargeChoices::chosenResultCode() const {
  for (int i = 0; i < kResults; ++i)
    if (optResults[i]->isChecked()) return codeOf(i);
  return QString();
}

QString DischargeChoices::chosenDispositionCode() const {
  for (int i = 0; i < kDispositions; ++i)
    if (optDisposition[i]->isChecked()) return codeOf(i);
  return QString();
}

// Ticks the stored result, then replays its click so the Died and Autopsied rules follow as if the
// user had clicked it.
void DischargeChoices::restoreResult(const QString& code) {
  const int i = indexOf(code, kResults);
  if (i < 0) return;
  tickOnly(optResults, kResults, i, true);
  optResults_Click(i);
}

// The replayed click also loads this patient's stored reason and shows the matching picture.
void DischargeChoices::restoreDisposition(const QString& code) {
  const int i = indexOf(code, kDispositions);
  if (i < 0) return;
  tickOnly(optDisposition, kDispositions, i, true);
  optDisposition_Click(i);
}

// With on false, or an index outside [0, count), every option ends unticked.
void DischargeChoices::tickOnly(QRadioButton* const* options, int count, int index, bool on) {
  for (int i = 0; i < count; ++i) options[i]->setChecked(i == index && on);
}

// Because the options are not auto-exclusive, the clicked one is ticked by hand and the rest
// unticked.
void DischargeChoices::optResults_Click(int index) {
  tickOnly(optResults, kResults, index, true);
  // On the chart, Died is kept exactly when Autopsied is the disposition; elsewhere, choosing any
  // result but Died unticks Autopsied.
  if (window_ == Window::Chart) {
    // Died follows Autopsied: it can be chosen only through Autopsied, and
    // another result clicked while Autopsied is chosen goes back to Died.
    const bool autopsied = optDisposition[kAutopsied]->isChecked();
    if (autopsied)
      tickOnly(optResults, kResults, kDied, true);
    else
      optResults[kDied]->setChecked(false);
  } else if (index != kDied) {
    optDisposition[kAutopsied]->setChecked(false);
  }
}

void DischargeChoices::optDisposition_Click(int index) {
  tickOnly(optDisposition, kDispositions, index, true);
  // While restoring, the reason text loaded for the patient is kept rather than emptied.
  if (!restoring_) emptyReasons();
  // Autopsied forces Died. The first disposition, Discharged, leaves Died as it is, and every
  // other disposition unticks it.
  if (index == kAutopsied)
    tickOnly(optResults, kResults, kDied, true);
  else if (index != 0)
    optResults[kDied]->setChecked(false);

  const clsParameters& p = Parameters();
  if (index == kHama) {
    colourFrame(p.AskForHAMADetails());
    // The stored reason for idNum_ refills the box, so reopening a chosen disposition shows what
    // was saved.
    txtReason->setPlainText(GetHamaReason(idNum_));
    pctTransferred->hide();
    pctHama->show();
    frReason->setTitle(QStringLiteral("Reason for DAMA/HAMA"));
    layoutReason(false);
  } else if (index == kTransferred) {
    colourFrame(p.AskForReasonTransfer());
    txtReason->setPlainText(GetReasonReferredTo(idNum_));
    txtTransferTo->setText(GetTransferredTo(idNum_));
    pctHama->hide();
    pctTransferred->show();
    frReason->setTitle(QStringLiteral("Reason for Transfer"));
    layoutReason(true);
  }
  if (index == kHama || index == kTransferred) {
    // During a restore only the picture appears; the frame opens when the user clicks it.
    if (!restoring_) frReason->show();
  } else {
    pctTransferred->hide();
    pctHama->hide();
    frReason->hide();
    emptyReasons();
  }
  // Cleared after one click, so only the first replayed click counts as a restore.
  restoring_ = false;
}

void DischargeChoices::cboDisposition_Click() {
  if (restoring_)
    restoring_ = false;
  else
    emptyReasons();
  // An unknown typed name makes the lookup show its message and return empty text, which falls
  // through to hiding the frame.
  showFrameFor(LookupDispositionID(cboDisposition->currentText()));
}

void DischargeChoices::showFrameFor(const QString& code) {
  const clsParameters& p = Parameters();
  // "2" and "5" are the codes of Transferred and DAMA/HAMA under codeOf's numbering.
  if (code == QLatin1String("2")) {
    colourFrame(p.AskForReasonTransfer());
    frReason->setTitle(QStringLiteral("Reason for Transfer"));
  } else if (code == QLatin1String("5")) {
    colourFrame(p.AskForHAMADetails());
    frReason->setTitle(QStringLiteral("Reason for DAMA/HAMA"));
  } else {
    pctNewReason->hide();
    frReason->hide();
    emptyReasons();
    return;
  }
  pctNewReason->show();
  frReason->show();
}

void DischargeChoices::pctTransferred_Click() {
  colourFrame(Parameters().AskForReasonTransfer());
  frReason->show();
}

void DischargeChoices::pctHama_Click() {
  colourFrame(Parameters().AskForHAMADetails());
  frReason->show();
}

// A text that is no disposition name has been told by the lookup; the
// frame then stays as it is.
void DischargeChoices::pctNewReason_Click() {
  // The lookup runs again on each click, so text edited since the choice is judged afresh.
  const QString code = LookupDispositionID(cboDisposition->currentText());
  if (code == QLatin1String("2") || code == QLatin1String("5")) {
    colourFrame(code == QLatin1String("2") ? Parameters().AskForReasonTransfer() : Parameters().AskForHAMADetails());
    frReason->show();
  }
}

void DischargeChoices::cmdCloseHama_Click() {
  // The OK button only hides the frame; the text stays for the save.
  frReason->hide();
}

void DischargeChoices::cmdSearchHosp_Click() {
  // The searcher is built on the first search and then reused for the widget's lifetime.
  if (!searcher_) searcher_ = std::make_unique<clssearcher>();
  // The field changes only when the search reports a pick.
  if (searcher_->SearchHospital(txtTransferTo->text())) txtTransferTo->setText(searcher_->Description());
}

// Returns true when the trimmed reason has at least eight characters: "transfer" passes and
// "refused" fails. On failure it shows the matching message and opens the frame so the text can be
// fixed.
bool DischargeChoices::ValidateReasonText(const QString& what) {
  const QString reason = txtReason->toPlainText().trimmed();
  if (reason.isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please provide ") + what + QStringLiteral("."));
  } else if (reason.size() <= 7) {
    ui::MessageBox::information(QStringLiteral("Length of ") + what + QStringLiteral(" too short."));
  } else {
    return true;
  }
  frReason->show();
  return false;
}

// Empty when the name matches no result, after telling the user.
QString DischargeChoices::LookupResultID(const QString& name) {
  const QString code = FindResultID(name);
  if (code.isEmpty()) ui::MessageBox::critical(QStringLiteral("Invalid selection for RESULT."));
  return code;
}

QString DischargeChoices::LookupDispositionID(const QString& name) {
  const QString code = FindDispositionID(name);
  if (code.isEmpty()) ui::MessageBox::critical(QStringLiteral("Invalid selection for DISPOSITION."));
  return code;
}

// Both rows are written on every save, and the one that does not apply is blanked. For example,
// code "5" clears the referred-to text and hospital and stores the DAMA/HAMA reason.
void DischargeChoices::SaveReasons(const QString& dispositionCode) {
  const QString reason = txtReason->toPlainText().trimmed();
  const auto saveReferredTo = [this](const QString& text, const QString& hospital) {
    // The hospital ID comes from the typed hospital name; an empty name is saved with whatever ID
    // the lookup gives for it.
    SaveReferredToRow(idNum_, text.trimmed(), hospital, GetHospitalID(hospital).trimmed());
  };
  if (dispositionCode == QLatin1String("5")) {
    saveReferredTo(QString(), QString());
    SaveHamaReasonRow(idNum_, reason);
  } else if (dispositionCode == QLatin1String("2")) {
    SaveHamaReasonRow(idNum_, QString());
    saveReferredTo(reason, txtTransferTo->text());
  } else {
    saveReferredTo(QString(), QString());
    SaveHamaReasonRow(idNum_, QString());
  }
}

void DischargeChoices::colourFrame(bool compulsory) {
  QPalette palette = frReason->palette();
  // WindowText sets the colour of the group box title.
  palette.setColor(QPalette::WindowText, compulsory ? kCompulsory : kOptional);
  frReason->setPalette(palette);
  // The boxes inside keep the window's colours.
  for (QWidget* w : {static_cast<QWidget*>(txtReason), static_cast<QWidget*>(txtTransferTo),
                     static_cast<QWidget*>(lblTransferTo), static_cast<QWidget*>(cmdCloseHama)})
    w->setPalette(palette.resolve(QPalette()));
}

void DischargeChoices::layoutReason(bool transfer) {
  lblTransferTo->setVisible(transfer);
  txtTransferTo->setVisible(transfer);
  cmdSearchHosp->setVisible(transfer);
  // The transfer form shows the receiving-hospital row and uses its own reason height, in twips
  // converted to pixels.
  txtReason->setFixedHeight(ui::twipsToPixels(transfer ? kTransferReasonTwips : kHamaReasonTwips));
}

void DischargeChoices::emptyReasons() {
  txtReason->clear();
  txtTransferTo->clear();
}

// True only when admission <= value <= server time, with all three cut to whole seconds, so a
// value a few milliseconds past the server time still passes; an invalid value is false.
bool IsValidDischargeDate(const QDateTime& value, const QDateTime& admission) {
  // Each is written to the second and read back, as the old form compared
  // the three texts as dates.
  const auto toSecond = [](const QDateTime& t) {
    return ParseVb(FormatVb(t, u"mm/dd/yyyy hh:mm:ss AM/PM"), u"mm/dd/yyyy hh:mm:ss AM/PM");
  };
  const QDateTime v = toSecond(value);
  return v.isValid() && toSecond(admission) <= v && v <= toSecond(gServerTime);
}

bool IsShowNewResultAllowed() {
  try {
    // Any std::exception while reading the setting gives false.
    return ReadShowNewResult();
  } catch (const std::exception&) {
    return false;  // the option layout, as without the setting
  }
}

bool AskPhilHealthOverride(const QString& idNum) {
  // The override counts as allowed only when the user validation dialog returns a user.
  const bool allowed = frmTransaction_UserValidation::ask().has_value();
  // The attempt is logged before the answer is used, so refused validations are recorded too.
  LogPhilHealthOverride(idNum, allowed, gValidatedUserID, gStationID);
  if (!allowed) return false;
  const QString warning =
      QStringLiteral("Using this feature will allow you to discharge PhilHealth or non-PhilHealth patients. ") +
      QStringLiteral("\r\n") +
      QStringLiteral(
          "PhilHealth requires that patients be confined for at least 24 hours in order to avail PhilHealth "
          "benefits.") +
      QStringLiteral("\r\n\r\n") +
      QStringLiteral("Please verify first from the patient if he/she has PhilHealth benefits before discharging.") +
      QStringLiteral("\r\n\r\n") +
      QStringLiteral("To proceed, click Yes. You will have to provide again your login information for verification.");
  // True only when the user answers Yes to the warning.
  return ui::MessageBox::show(warning, ui::Buttons::YesNo, ui::Icon::Exclamation, QStringLiteral("Important Message"),
                              2) == ui::Answer::Yes;
}
