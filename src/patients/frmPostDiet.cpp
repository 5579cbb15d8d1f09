/*
 * Posts a new diet order for the admission whose chart is open. Form_Load shows the chart's diet,
 * loads the current diet code and remarks into the hidden code box and the remarks box, and keeps
 * those remarks in oldRemarks_. PickDiet, reached from Enter in the new-diet box, the search
 * button or a Save with no code yet, fills the diet name, hidden code and remarks from the code
 * search's diet record. SaveDiet then re-validates the user, writes the diet row and a station-log
 * row under one db::Transaction, and only after the commit updates the chart's diet text and
 * closes.
 */
#include "patients/frmPostDiet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "patients/modPatientRecord.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// Indices into Command1; they must match the index each button is given by makeElement, since
// Command1_Click dispatches on it.
constexpr int kSave = 0;
constexpr int kClose = 1;

// Throws db::Error when gCodeSearch is null rather than dereferencing it; PickDiet's callers run
// it inside guarded code.
clsCodeSearch& codeSearch() {
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  return *gCodeSearch;
}

// A checked box gives "Y" and an unchecked one gives an empty string, so an unticked extra meal is
// written as empty text.
QString flagOf(const QCheckBox* box) {
  return box->isChecked() ? QStringLiteral("Y") : QString();
}

}  // namespace

frmPostDiet::frmPostDiet(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPostDiet"));
  setCaption(QStringLiteral("Post New Diet"));
  setKeyPreview(true);

  txtOldDiet = ui::make<QLineEdit>(this, QStringLiteral("txtOldDiet"));
  txtOldDiet->setReadOnly(true);
  // NoFocus keeps Tab from stopping on the read-only old diet.
  txtOldDiet->setFocusPolicy(Qt::NoFocus);
  txtNewDiet = ui::make<QLineEdit>(this, QStringLiteral("txtNewDiet"));
  cmdSearchDiet = ui::make<QToolButton>(this, QStringLiteral("cmdSearchDiet"));
  cmdSearchDiet->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdSearchDiet->setToolTip(QStringLiteral("Search diet"));
  txtDietCode = ui::make<QLineEdit>(this, QStringLiteral("txtDietCode"));
  // Hidden but kept in the layout; SaveDiet treats its empty text as "no diet picked yet".
  txtDietCode->hide();
  txtRemarks = ui::make<QLineEdit>(this, QStringLiteral("txtRemarks"));
  chkExtraMeal = ui::make<QCheckBox>(this, QStringLiteral("chkExtraMeal"), QStringLiteral("Extra Meal"));
  chkCouncel = ui::make<QCheckBox>(this, QStringLiteral("chkCouncel"), QStringLiteral("for Counceling"));
  Command1[kSave] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kSave, QStringLiteral("&Save"));
  Command1[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kClose, QStringLiteral("&Close"));

  auto* newDiet = new QHBoxLayout;
  newDiet->addWidget(txtNewDiet, 1);
  newDiet->addWidget(cmdSearchDiet);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Old Diet"), txtOldDiet);
  fields->addRow(QStringLiteral("New Diet"), newDiet);
  fields->addRow(QStringLiteral("Remarks"), txtRemarks);
  auto* flags = new QHBoxLayout;
  flags->addWidget(chkExtraMeal);
  flags->addWidget(chkCouncel);
  flags->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1[kSave]);
  buttons->addWidget(Command1[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(flags);
  layout->addWidget(txtDietCode);
  layout->addStretch(1);
  layout->addLayout(buttons);
  resize(480, 200);

  ui::connectGuarded(cmdSearchDiet, &QToolButton::clicked, this, &frmPostDiet::cmdSearchDiet_Click);
  // Enter in the new diet searches (Form_KeyDown); elsewhere it saves, and
  // Esc closes.
  setDefaultButton(Command1[kSave]);
  setCancelButton(Command1[kClose]);
  for (int i : {kSave, kClose})
    ui::connectGuarded(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
}

void frmPostDiet::Form_Load() {
  // Only hides the box: flagOf still reads it, and a hidden box that is never ticked gives an
  // empty flag.
  chkExtraMeal->setVisible(!Parameters().HideExtraMeal());
  txtOldDiet->setText(ChartDiet());
  // With no current-diet row for the trimmed admission number, both boxes are emptied, so the
  // first Save opens the search instead of posting.
  if (!LoadCurrentDiet(ChartAdmissionNumber().trimmed())) {
    txtDietCode->clear();
    txtRemarks->clear();
  }
  // Taken after loading and before any edit, so the log row's OLDREMARKS shows what was on file
  // when the window opened.
  oldRemarks_ = txtRemarks->text();
}

bool frmPostDiet::LoadCurrentDiet(const QString& idNum) {
  const std::optional<CurrentDiet> diet = GetCurrentDiet(idNum);
  if (!diet) return false;
  txtDietCode->setText(diet->dietId);
  txtRemarks->setText(diet->remarks);
  return true;
}

void frmPostDiet::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  if (control == txtNewDiet && (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)) {
    // Zeroing the key keeps the default button (Save) from also firing on this Enter.
    keyCode = 0;  // the search's, not the window's Save
    ui::guarded([&] { PickDiet(txtNewDiet->text()); });
  }
}

void frmPostDiet::Form_KeyPress(QWidget* control, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
  // 13 (Enter) and 0 (a key already swallowed) pass through unchanged; any other key is
  // uppercased, using a temporary KeyPress when gKeyPress is null.
  if (control == txtNewDiet && keyAscii != 13 && keyAscii != 0)
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

void frmPostDiet::PickDiet(const QString& searchText) {
  clsCodeSearch& search = codeSearch();
  // When the search returns false the three boxes keep their text; when it succeeds, the remarks
  // typed so far are replaced by the diet record's remarks.
  if (!search.SearchListing(searchText, clsCodeSearch::kDiets)) return;
  txtNewDiet->setText(search.DietRecord().Diet);
  txtDietCode->setText(search.DietRecord().ResultCode);
  txtRemarks->setText(search.DietRecord().Remarks);
}

void frmPostDiet::cmdSearchDiet_Click() {
  PickDiet(QString());
}

void frmPostDiet::Command1_Click(int index) {
  if (index == kClose)
    Unload();
  else
    SaveDiet();
}

void frmPostDiet::SaveDiet() {
  // Nothing to post yet: the nurse picks a diet first.
  if (txtDietCode->text().isEmpty()) {
    // The search is opened and this Save does nothing else.
    PickDiet(QString());
    return;
  }
  // The flags are read before the validation dialog runs.
  const QString extraMeal = flagOf(chkExtraMeal);
  const QString counselling = flagOf(chkCouncel);

  ui::Forms::get<frmTransaction_UserValidation>().showModal();
  // An empty validated user ID ends the save before anything is written.
  if (gValidatedUserID.trimmed().isEmpty()) return;

  // Called before gServerTime is read for the order date.
  GetServerDateTime();
  const QString idNum = ChartAdmissionNumber();
  // Gives "OLDDIET:<old> OLDREMARKS:<remarks on load> NEWDIET:<new> NEWREMARKS:<remarks now>",
  // with apostrophes turned into backticks.
  const QString logText =
      BacktickApostrophes(QStringLiteral("OLDDIET:") + txtOldDiet->text() + QLatin1Char(' ') +
                          QStringLiteral("OLDREMARKS:") + oldRemarks_ + QLatin1Char(' ') + QStringLiteral("NEWDIET:") +
                          txtNewDiet->text() + QLatin1Char(' ') + QStringLiteral("NEWREMARKS:") + txtRemarks->text());
  {
    // Both rows are written before commit; an exception from either insert skips the commit, the
    // chart update, the message and the close.
    db::Transaction tx(sqlConnection());
    AppendDiet({.idNum = idNum,
                .hospNum = ChartHospitalNumber(),
                .dietId = txtDietCode->text(),
                .orderDate = FormatDateTime(gServerTime),
                .remarks = BacktickApostrophes(txtRemarks->text()),
                .orderedBy = gValidatedUserName,
                .extraMeal = extraMeal,
                .counseling = counselling});
    // The log row gets the trimmed admission number, while the diet row gets it as the chart
    // returned it.
    AppendStationLog(idNum.trimmed(), logText, gValidatedUserID, gStationID);
    tx.commit();
  }
  // Reached only after a successful commit, so the chart never shows a diet that was not stored.
  SetChartDiet(txtNewDiet->text());
  ui::MessageBox::show(QStringLiteral("Successfully updated patient's diet."), ui::Buttons::OKOnly,
                       ui::Icon::Information, QStringLiteral("Notification"));
  Unload();
}
