/*
 * Builds a chart's nurse-notes page from two tabs: one to enter a new note, and one that lists
 * past notes and shows a chosen note beside the list. Load_NurseNotes runs on each visit. It
 * rebuilds the list and proposes the server's date, time and shift for a new note, unless the
 * nurse has already typed one. Clicking a row shows that note with its fields locked. Edit
 * re-validates the user and, when that user wrote the note, unlocks it; Update then writes the
 * correction. Save stores a new note in its own transaction. The steps share proposed_ (the last
 * proposal), shown_ (the note clicked) and editing_ (the note under correction).
 */
#include "chart/NurseNotesPage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "chart/frmFinal.h"
#include "chart/modNurseNotes.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "patients/modPatientRecord.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// The three shifts, in the order shiftBox lists them and ProposedShift picks them by hour.
const char* const kShifts[] = {"6AM-2PM", "2PM-10PM", "10PM-6AM"};

// Columns of the list, as Nurse_GetNotes returns them after the fixed column.
enum Column { kDateTimeCol = 1, kShiftCol, kAuthorCol, kUserCol, kTransNumCol, kNoteColumns };
// Column 0 is the grid's fixed strip, and the transaction-number column has no header.
const char* const kHeaders[kNoteColumns] = {"", "Date / Time", "Day Shift", "Entered By", "User ID", ""};
// Widths in twips for LayOutGrid; FillGrid's fitColumns later resizes every column but column 0.
const int kWidthsTwips[kNoteColumns] = {1, 1700, 1000, 2500, 1000, 0};

// Only the Past Notes boxes take these formats; the entry boxes keep their defaults.
const char* const kDateFormat = "MM/dd/yyyy";
const char* const kTimeFormat = "hh:mm:ss AP";

// The prompt for the user re-validation, where `what` is the action ("save" or "Edit").
QString unableToContinue(const char* what) {
  return QStringLiteral("Unable to continue this transaction! ") + QStringLiteral("\r\n") +
         QStringLiteral("Are you sure you want to %1 this Nurses Notes?").arg(QLatin1String(what));
}

QPlainTextEdit* noteBox(QWidget* parent, const QString& name) {
  auto* box = ui::make<QPlainTextEdit>(parent, name);
  box->setTabChangesFocus(true);  // Tab goes on to the next control, as everywhere
  return box;
}

// Editable, so that setShift can show a stored shift that is not one of the three listed.
QComboBox* shiftBox(QWidget* parent, int element) {
  auto* box = ui::makeElement<QComboBox>(parent, QStringLiteral("cboShift"), element);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);  // a typed shift is kept as typed, not added to the list
  for (const char* shift : kShifts) box->addItem(QString::fromLatin1(shift));
  box->setCurrentIndex(0);
  return box;
}

// A label made the buddy of its box, so that it reads as the box's caption.
QLabel* caption(QWidget* parent, std::array<QLabel*, 14>& labels, int element, const char* text, QWidget* buddy) {
  labels[element] = ui::makeElement<QLabel>(parent, QStringLiteral("lblInfo"), element, QString::fromLatin1(text));
  labels[element]->setBuddy(buddy);
  return labels[element];
}

// A listed shift is selected. Any other text is put in the edit field, so the stored shift shows
// unchanged.
void setShift(QComboBox* box, const QString& shift) {
  const int listed = box->findText(shift);
  if (listed >= 0)
    box->setCurrentIndex(listed);
  else
    box->setEditText(shift);
}

}  // namespace

// Both tabs are built first, because the connections below need the buttons and grid they create.
NurseNotesPage::NurseNotesPage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  SSNotebookNotes = ui::make<QTabWidget>(this, QStringLiteral("SSNotebookNotes"));
  SSNotebookNotes->setAccessibleName(QStringLiteral("Nurses NOtes"));
  SSNotebookNotes->addTab(BuildEntryPage(), QStringLiteral("Notes Entry"));
  SSNotebookNotes->addTab(BuildPastNotesPage(), QStringLiteral("Past Notes"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(SSNotebookNotes);

  // Save, Edit and Update share one handler, which dispatches on the element index.
  for (const int i : {kSave, kEdit, kUpdate})
    ui::connectGuarded(cmdSaveNotes[i], &QPushButton::clicked, this, [this, i] { cmdSaveNotes_Click(i); });
  ui::connectGuarded(cmdNotesPrint, &QPushButton::clicked, this, &NurseNotesPage::cmdNotesPrint_Click);
  ui::connectGuarded(mshflexPrevNotes, &ui::FlexGrid::Click, this, &NurseNotesPage::mshflexPrevNotes_Click);
  // Enter on a row shows its note, as a click does.
  ui::connectGuarded(mshflexPrevNotes, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    // Key code 13 is Enter. Zeroing it swallows the key before the grid acts on it.
    if (keyAscii != 13) return;
    keyAscii = 0;
    mshflexPrevNotes_Click();
  });
  // Save disables itself when the box is empty or a save has begun, so any edit makes it available
  // again.
  connect(txtNotesEntry, &QPlainTextEdit::textChanged, this, [this] { cmdSaveNotes[kSave]->setEnabled(true); });
}

QWidget* NurseNotesPage::BuildEntryPage() {
  auto* page = new QWidget;
  dtpNotes[0] = ui::makeElement<QDateEdit>(page, QStringLiteral("dtpNotes"), 0);
  dtpNotes[1] = ui::makeElement<QTimeEdit>(page, QStringLiteral("dtpNotes"), 1);
  cboShift[0] = shiftBox(page, 0);
  txtNotesEntry = noteBox(page, QStringLiteral("txtNotesEntry"));
  cmdSaveNotes[kSave] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdSaveNotes"), kSave, QStringLiteral("Save"));

  auto* fields = new QHBoxLayout;
  fields->addWidget(caption(page, lblInfo, 4, "Date :", dtpNotes[0]));
  fields->addWidget(dtpNotes[0]);
  fields->addSpacing(12);
  fields->addWidget(caption(page, lblInfo, 5, "Time :", dtpNotes[1]));
  fields->addWidget(dtpNotes[1]);
  fields->addSpacing(12);
  fields->addWidget(caption(page, lblInfo, 6, "Shift :", cboShift[0]));
  fields->addWidget(cboShift[0]);
  fields->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSaveNotes[kSave]);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(fields);
  layout->addWidget(caption(page, lblInfo, 7, "Notes....", txtNotesEntry));
  layout->addWidget(txtNotesEntry, 1);
  layout->addLayout(buttons);

  // Tab moves date, time, shift, text, then Save, whatever the layout order.
  QWidget* order[] = {dtpNotes[0], dtpNotes[1], cboShift[0], txtNotesEntry, cmdSaveNotes[kSave]};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  return page;
}

QWidget* NurseNotesPage::BuildPastNotesPage() {
  auto* page = new QWidget;
  mshflexPrevNotes = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexPrevNotes"));
  dtpNotes[2] = ui::makeElement<QDateEdit>(page, QStringLiteral("dtpNotes"), 2);
  dtpNotes[3] = ui::makeElement<QTimeEdit>(page, QStringLiteral("dtpNotes"), 3);
  cboShift[1] = shiftBox(page, 1);
  txtPrevNotes = noteBox(page, QStringLiteral("txtPrevNotes"));
  lblInfo[13] = ui::makeElement<QLabel>(page, QStringLiteral("lblInfo"), 13);
  cmdSaveNotes[kEdit] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdSaveNotes"), kEdit, QStringLiteral("Edit"));
  cmdSaveNotes[kUpdate] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdSaveNotes"), kUpdate, QStringLiteral("Update"));
  cmdNotesPrint = ui::make<QPushButton>(page, QStringLiteral("cmdNotesPrint"), QStringLiteral("Print"));
  for (QDateTimeEdit* box : dtpNotes) box->setLocale(QLocale::c());  // "AM" and "PM" on every workstation
  // Only the date boxes (0 and 2) get the calendar popup; 1 and 3 are time boxes.
  for (const int i : {0, 2}) {
    dtpNotes[i]->setDisplayFormat(QLatin1String(kDateFormat));
    dtpNotes[i]->setCalendarPopup(true);
  }
  for (const int i : {1, 3}) dtpNotes[i]->setDisplayFormat(QLatin1String(kTimeFormat));
  // The list has its headers and one blank row before the first load.
  LayOutGrid();

  auto* fields = new QGridLayout;
  fields->addWidget(caption(page, lblInfo, 11, "Date :", dtpNotes[2]), 0, 0);
  fields->addWidget(dtpNotes[2], 0, 1);
  fields->addWidget(caption(page, lblInfo, 10, "Time :", dtpNotes[3]), 0, 2);
  fields->addWidget(dtpNotes[3], 0, 3);
  fields->addWidget(caption(page, lblInfo, 9, "Shift :", cboShift[1]), 0, 4);
  fields->addWidget(cboShift[1], 0, 5);
  fields->setColumnStretch(6, 1);
  auto* author = new QHBoxLayout;
  lblInfo[12] = ui::makeElement<QLabel>(page, QStringLiteral("lblInfo"), 12, QStringLiteral("Entered By:"));
  author->addWidget(lblInfo[12]);
  author->addWidget(lblInfo[13], 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {cmdSaveNotes[kEdit], cmdSaveNotes[kUpdate], cmdNotesPrint}) buttons->addWidget(b);
  auto* note = new QVBoxLayout;
  note->addLayout(fields);
  note->addWidget(caption(page, lblInfo, 8, "Notes:", txtPrevNotes));
  note->addWidget(txtPrevNotes, 1);
  note->addLayout(author);
  note->addLayout(buttons);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(mshflexPrevNotes, 1);
  layout->addLayout(note, 1);

  QWidget* order[] = {mshflexPrevNotes, dtpNotes[2],         dtpNotes[3],           cboShift[1],
                      txtPrevNotes,     cmdSaveNotes[kEdit], cmdSaveNotes[kUpdate], cmdNotesPrint};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // Nothing is shown, so nothing can be corrected or printed yet.
  for (QPushButton* b : {cmdSaveNotes[kEdit], cmdSaveNotes[kUpdate], cmdNotesPrint}) b->setEnabled(false);
  // The shown note's fields stay disabled until Edit unlocks them.
  LockShownNote(true);
  return page;
}

// ---- the list --------------------------------------------------------------------

// The tab loads on every visit. What the nurse typed and has not saved
// stays through a visit to another tab: a new note with its date, time and
// shift, and a correction with the note it corrects.
void NurseNotesPage::Load_NurseNotes() {
  // The server's clock, read into gServerTime, sets both the date range and the proposed note.
  GetServerDateTime();
  const QDate today = gServerTime.date();
  // A new note is dated within the stay: from the day of admission to today.
  const QDate admitted = ParseVb(chart_.txtDateAdmitted->text().left(10), u"mm/dd/yyyy").date();
  // Checked before setDateRange, which can move the date box. A date moved by the new range is
  // then not taken as one the nurse typed.
  const bool typed = NewNoteTyped();
  if (admitted.isValid())
    dtpNotes[0]->setDateRange(qMin(admitted, today), today);
  else
    dtpNotes[0]->setDateRange(QDate(1752, 9, 14), today);
  if (!typed) ProposeNewNote();
  // Outside a correction, Edit and Update are off and the shown note is locked. A correction in
  // progress stays open through the visit.
  if (!editing_) {
    cmdSaveNotes[kEdit]->setEnabled(false);
    cmdSaveNotes[kUpdate]->setEnabled(false);
    LockShownNote(true);
  }
  LayOutGrid();
  FillGrid();
  txtNotesEntry->setFocus();
}

// proposed_ records what was offered, so that NewNoteTyped can tell an untouched proposal from the
// nurse's changes.
void NurseNotesPage::ProposeNewNote() {
  dtpNotes[0]->setDate(gServerTime.date());
  dtpNotes[1]->setTime(gServerTime.time());
  setShift(cboShift[0], ProposedShift(gServerTime.time().hour()));
  proposed_ = {dtpNotes[0]->date(), dtpNotes[1]->time(), cboShift[0]->currentText()};
}

// True when the box holds text, or when the date, time or shift differs from the last proposal.
// Before any proposal (proposed_.date invalid), only text counts.
bool NurseNotesPage::NewNoteTyped() const {
  if (!txtNotesEntry->toPlainText().isEmpty()) return true;
  return proposed_.date.isValid() && (dtpNotes[0]->date() != proposed_.date || dtpNotes[1]->time() != proposed_.time ||
                                      cboShift[0]->currentText() != proposed_.shift);
}

// Hours 6-14 give "6AM-2PM" and 15-22 give "2PM-10PM". Any other hour, such as 23 or 5, gives
// "10PM-6AM".
QString NurseNotesPage::ProposedShift(int hour) {
  if (hour >= 6 && hour <= 14) return QString::fromLatin1(kShifts[0]);
  if (hour >= 15 && hour <= 22) return QString::fromLatin1(kShifts[1]);
  return QString::fromLatin1(kShifts[2]);
}

void NurseNotesPage::LayOutGrid() {
  // A header row and one blank row. The click handler treats a blank first row as an empty list.
  mshflexPrevNotes->setRows(2);
  mshflexPrevNotes->setCols(kNoteColumns);
  mshflexPrevNotes->Clear();
  for (int c = 0; c < kNoteColumns; ++c) {
    mshflexPrevNotes->setTextMatrix(0, c, QLatin1String(kHeaders[c]));
    mshflexPrevNotes->setColWidth(c, kWidthsTwips[c]);
  }
}

void NurseNotesPage::FillGrid() {
  // The notes of this chart's admission, by txtId.
  const db::Recordset rs = GetNurseNotes(chart_.txtId->text());
  // With no notes, the grid stays disabled with its blank row.
  mshflexPrevNotes->setEnabled(!rs.empty());
  if (!rs.empty()) {
    mshflexPrevNotes->setRows(rs.RecordCount() + 1);
    for (int r = 0; r < rs.RecordCount(); ++r) {
      // Recordset column 0 is the stored date-time. It is formatted, not shown raw.
      mshflexPrevNotes->setTextMatrix(r + 1, kDateTimeCol, FormatStoredDateTime(rs.at(r, 0)));
      for (int c = kShiftCol; c < kNoteColumns; ++c)
        mshflexPrevNotes->setTextMatrix(r + 1, c, rs.at(r, c - kDateTimeCol).toString());
    }
  }
  // Every text whole; the fixed column stays the narrow strip it was drawn.
  mshflexPrevNotes->fitColumns();
  mshflexPrevNotes->setColWidth(0, kWidthsTwips[0]);
}

// ---- showing a note ----------------------------------------------------------------

void NurseNotesPage::mshflexPrevNotes_Click() {
  // Update goes off on every click, even on an empty list, because a click ends any correction.
  cmdSaveNotes[kUpdate]->setEnabled(false);
  // The blank row of an empty list has no note to show.
  if (mshflexPrevNotes->Rows() == 2 && mshflexPrevNotes->TextMatrix(1, kDateTimeCol).isEmpty()) return;
  const int row = mshflexPrevNotes->Row();
  // The transaction number and author come from the clicked row's text.
  const ListedNote listed{mshflexPrevNotes->TextMatrix(row, kTransNumCol).trimmed().toLongLong(),
                          mshflexPrevNotes->TextMatrix(row, kAuthorCol).trimmed()};
  // The trailing space keeps the author's name clear of the label's edge.
  lblInfo[13]->setText(listed.author + QLatin1Char(' '));
  cmdSaveNotes[kEdit]->setEnabled(true);
  // Another note shown ends a correction begun on the one before.
  LockShownNote(true);
  editing_.reset();
  shown_ = listed;
  // Print is allowed only for a note still on file. When it is gone, the fields keep what they
  // showed before.
  const std::optional<NurseNote> note = GetNurseNote(listed.transNum);
  cmdNotesPrint->setEnabled(note.has_value());
  if (!note) return;
  const QDateTime at = note->transDate.toDateTime();
  dtpNotes[2]->setDate(at.date());
  dtpNotes[3]->setTime(at.time());
  setShift(cboShift[1], note->shift);
  txtPrevNotes->setPlainText(note->notes);
}

// The date, time and shift are disabled, and the text made read-only, together.
void NurseNotesPage::LockShownNote(bool locked) {
  for (QWidget* field :
       {static_cast<QWidget*>(dtpNotes[2]), static_cast<QWidget*>(dtpNotes[3]), static_cast<QWidget*>(cboShift[1])})
    field->setEnabled(!locked);
  // The shown text stays readable and scrollable, but cannot be changed.
  txtPrevNotes->setReadOnly(locked);
}

// ---- the buttons -------------------------------------------------------------------

void NurseNotesPage::cmdSaveNotes_Click(int index) {
  switch (index) {
    case kSave:
      SaveNewNote();
      break;
    case kEdit:
      StartCorrection();
      break;
    case kUpdate:
      StoreCorrection();
      break;
    default:
      break;
  }
}

QString NurseNotesPage::DateTimeText(int dateBox, int timeBox) const {
  // The chosen date box and time box joined into one month/day/year, 12-hour text for storage.
  return FormatVb(QDateTime(dtpNotes[dateBox]->date(), dtpNotes[timeBox]->time()), u"mm/dd/yyyy hh:mm:ss AM/PM");
}

// The new note and nothing else, in one transaction: a failure leaves
// nothing stored and the typed text in its box for another try.
void NurseNotesPage::SaveNewNote() {
  // Empty text is refused, and Save stays off until the text changes.
  if (txtNotesEntry->toPlainText().isEmpty()) {
    ui::MessageBox::show(QStringLiteral("No data to save?"), ui::Buttons::OKOnly, ui::Icon::Information);
    cmdSaveNotes[kSave]->setEnabled(false);
    return;
  }
  // When the nurse declines the re-validation, nothing is saved and the typed note stays.
  if (!frmTransaction_UserValidation::askUntilAccepted(unableToContinue("save"), ui::Icon::Information)) return;
  // A fresh server time, so that the proposal after the save uses the time of saving.
  GetServerDateTime();
  // Off while saving, so a second click cannot store the note twice. The catch turns it back on
  // before the error goes on to the caller.
  cmdSaveNotes[kSave]->setEnabled(false);
  try {
    db::Transaction tx(sqlConnection());
    // The author recorded is the re-validated user, not the user logged in, together with this
    // station.
    SaveNurseNote({chart_.txtId->text(), DateTimeText(0, 1), BacktickApostrophes(txtNotesEntry->toPlainText()),
                   cboShift[0]->currentText(), gValidatedUserID, gStationID});
    tx.commit();
  } catch (...) {
    cmdSaveNotes[kSave]->setEnabled(true);
    throw;
  }
  // Cleared before reloading, so that Load_NurseNotes finds no typed note and keeps the fresh
  // proposal.
  txtNotesEntry->clear();
  ProposeNewNote();
  Load_NurseNotes();
}

void NurseNotesPage::RefuseCorrection(const ListedNote& note) {
  ui::MessageBox::show(QStringLiteral("You are not allowed to edit this notes entered by: ") + note.author,
                       ui::Buttons::OKOnly, ui::Icon::Critical);
  // Edit goes off until another note is clicked.
  cmdSaveNotes[kEdit]->setEnabled(false);
}

// Only the author, as the re-validation accepts the user, may correct a
// note; the note accepted here is the one Update writes.
void NurseNotesPage::StartCorrection() {
  if (!shown_) return;
  // A copy, so the author check and editing_ concern the note shown when Edit was clicked.
  const ListedNote note = *shown_;
  if (!frmTransaction_UserValidation::askUntilAccepted(unableToContinue("Edit"), ui::Icon::Information)) return;
  // The note's author must match the user just accepted.
  if (!IsNurseNoteAuthor(note.transNum, gValidatedUserID)) {
    RefuseCorrection(note);
    return;
  }
  editing_ = note;
  LockShownNote(false);
  cmdSaveNotes[kUpdate]->setEnabled(true);
  txtPrevNotes->setFocus();
}

// The correction is not asked for again: the user accepted at Edit must
// still be the author. A failed write keeps the correction open with what
// was typed, for another try.
void NurseNotesPage::StoreCorrection() {
  // Update does nothing unless a correction was begun by Edit.
  if (!editing_) return;
  const ListedNote note = *editing_;
  // Checked again, because a later validation (for example one made for a save) may have replaced
  // gValidatedUserID since Edit.
  if (!IsNurseNoteAuthor(note.transNum, gValidatedUserID)) {
    RefuseCorrection(note);
    return;
  }
  {
    db::Transaction tx(sqlConnection());
    // The correction writes the Past Notes date, time, shift and text to the note's transaction
    // number.
    UpdateNurseNote({note.transNum, cboShift[1]->currentText(), DateTimeText(2, 3),
                     BacktickApostrophes(txtPrevNotes->toPlainText())});
    tx.commit();
  }
  // The correction ends, the fields lock, and Edit waits for the next click.
  editing_.reset();
  cmdSaveNotes[kEdit]->setEnabled(false);
  cmdSaveNotes[kUpdate]->setEnabled(false);
  LockShownNote(true);
  ui::MessageBox::show(QStringLiteral("Nurses Notes Successfully Updated."), ui::Buttons::OKOnly,
                       ui::Icon::Information);
  Load_NurseNotes();
}

void NurseNotesPage::cmdNotesPrint_Click() {
  // Printing needs a note clicked in this visit or an earlier one.
  if (!shown_) return;
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\NursesNotes.rpt"),
             {chart_.txtId->text().trimmed(), shown_->transNum, gAddress1});
  ShowReport(false, QStringLiteral("Nurses Notes"), false, false);
}
