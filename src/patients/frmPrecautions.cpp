/*
 * Shows and edits the precautions text of the chart's admission. Form_Load keeps the chart's
 * admission number in idNum_ and puts its precautions into a read-only box. The second button's
 * caption is the window's only state: "Edit" makes the box writable and turns the caption into
 * "Save", and "Save" confirms, re-validates the user and calls WritePrecautions. WritePrecautions
 * updates the row, inserts one when the update touched none and the admission exists, and adds the
 * station-log row before committing.
 */
#include "patients/frmPrecautions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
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

// Indices into cmdBtn, matching the index each button is given by makeElement.
constexpr int kClose = 0;
constexpr int kEditSave = 1;

}  // namespace

frmPrecautions::frmPrecautions(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPrecautions"));
  setCaption(QStringLiteral("Precautions Entry"));

  lblInstruction =
      ui::make<QLabel>(this, QStringLiteral("lblInstruction"),
                       QStringLiteral("Please review the precautions that should be taken for the patient."));
  lblInstruction->setWordWrap(true);
  lblDetails = ui::make<QLabel>(this, QStringLiteral("lblDetails"), QStringLiteral("Precaution details:"));
  txtPrecautions = ui::make<QPlainTextEdit>(this, QStringLiteral("txtPrecautions"));
  txtPrecautions->setReadOnly(true);
  // Tab moves on to the buttons instead of typing a tab into the text.
  txtPrecautions->setTabChangesFocus(true);
  lblDetails->setBuddy(txtPrecautions);

  cmdBtn[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdBtn"), kClose, QStringLiteral("Close"));
  cmdBtn[kEditSave] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdBtn"), kEditSave, QStringLiteral("Edit"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdBtn[kEditSave]);
  buttons->addWidget(cmdBtn[kClose]);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblInstruction);
  layout->addWidget(lblDetails);
  layout->addWidget(txtPrecautions, 1);
  layout->addLayout(buttons);
  resize(460, 300);
  // Esc closes without saving, as "Close" does; Enter outside the text is
  // "Edit" or "Save".
  setCancelButton(cmdBtn[kClose]);
  setDefaultButton(cmdBtn[kEditSave]);
  // Without this, the order of creation would put Close before Edit.
  setTabOrder(cmdBtn[kEditSave], cmdBtn[kClose]);  // as they stand, left to right

  for (int i : {kClose, kEditSave})
    ui::connectGuarded(cmdBtn[i], &QPushButton::clicked, this, [this, i] { cmdBtn_Click(i); });
}

void frmPrecautions::Form_Load() {
  // Kept untrimmed; WritePrecautions reads it as is for the out-patient test and trims it for the
  // writes.
  idNum_ = ChartAdmissionNumber();
  txtPrecautions->setPlainText(GetPrecautions(idNum_));
}

void frmPrecautions::cmdBtn_Click(int index) {
  if (index == kClose) {
    Unload();
  } else if (cmdBtn[kEditSave]->text() == QLatin1String("Edit")) {
    StartEditing();
  } else {
    SavePrecautions();
  }
}

void frmPrecautions::StartEditing() {
  // Nothing returns the box to read-only; the editing state lasts until the window closes.
  txtPrecautions->setReadOnly(false);
  txtPrecautions->setFocus();
  cmdBtn[kEditSave]->setText(QStringLiteral("Save"));
}

void frmPrecautions::SavePrecautions() {
  // Any answer other than Yes returns with the edited text and the editing state kept.
  if (ui::MessageBox::show(QStringLiteral("You are about to save the changes made. Do you want to continue?"),
                           ui::Buttons::YesNo, ui::Icon::Information,
                           QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  ui::Forms::get<frmTransaction_UserValidation>().showModal();
  // An empty validated user ID returns without writing anything.
  if (gValidatedUserID.trimmed().isEmpty()) return;

  // An exception here skips the message and the close, so the window stays open with the edited
  // text.
  WritePrecautions(idNum_.trimmed(), txtPrecautions->toPlainText());
  ui::MessageBox::show(QStringLiteral("Successfully updated precautions for the patient."), ui::Buttons::OKOnly,
                       ui::Icon::Information, QStringLiteral("Notification"));
  Unload();
}

// The text and its station-log row go in together or not at all. An
// admission that has no history row yet gets one, so the text is never
// reported as saved while nothing was stored.
void frmPrecautions::WritePrecautions(const QString& idNum, const QString& text) {
  // The number as the chart holds it (untrimmed) says which history it is.
  const bool outPatient = IsOutPatientNumber(idNum_);
  db::Transaction tx(sqlConnection());
  // Zero rows updated means no history row holds this admission yet.
  if (UpdatePrecautions(outPatient, idNum, text) == 0) {
    // The throw comes before commit, so no log row is committed for text that was never stored.
    if (!AdmissionExists(outPatient, idNum))
      throw db::Error(QStringLiteral("Admission number %1 was not found; the precautions were not saved.").arg(idNum));
    InsertPrecautions(outPatient, idNum, text);
  }
  AppendStationLog(idNum, QStringLiteral("UPDATE PRECAUTIONS: ") + text, gValidatedUserID, gStationID);
  tx.commit();
}
