/*
 * Runs the missing-information dialog for the chart's admission: two framed boxes for the
 * admitting diagnosis and chief complaints, a diet row with a visible name box, a hidden code box
 * and a search button, and Save and Close buttons. Form_Load needs the global patient-search
 * component. It points the component at the chart's admission when it holds another one, refreshes
 * it and fills the boxes from its history and from the chart's diet. Save writes the history
 * inside a transaction and only then copies the texts into the chart and unloads; Close only
 * unloads.
 */
#include "patients/frmCheckData.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "patients/modPatientRecord.h"
#include "ui/Controls.h"
#include "ui/Guard.h"

namespace {

constexpr int kSave = 0;
constexpr int kClose = 1;

// Gives the frame a horizontal layout holding one new element box, so the box fills the group box.
// It is called once per frame, since a frame takes only one layout.
QLineEdit* boxIn(QGroupBox* frame, const QString& name, int i) {
  auto* box = ui::makeElement<QLineEdit>(frame, name, i);
  auto* layout = new QHBoxLayout(frame);
  layout->addWidget(box);
  return box;
}

}  // namespace

frmCheckData::frmCheckData(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmCheckData"));
  setCaption(QStringLiteral("Please Enter the Missing Information"));
  setKeyPreview(true);

  const QString entryCaptions[2] = {QStringLiteral("Admitting Diagnosis"), QStringLiteral("Chief Complaints")};
  for (int i = 0; i < 2; ++i) {
    fraEntry[i] = ui::makeElement<QGroupBox>(this, QStringLiteral("fraEntry"), i, entryCaptions[i]);
    txtEntry[i] = boxIn(fraEntry[i], QStringLiteral("txtEntry"), i);
  }
  fraDiet = ui::make<QGroupBox>(this, QStringLiteral("fraDiet"), QStringLiteral("Diet Name"));
  txtDiet[0] = ui::makeElement<QLineEdit>(fraDiet, QStringLiteral("txtDiet"), 0);
  txtDiet[1] = ui::makeElement<QLineEdit>(fraDiet, QStringLiteral("txtDiet"), 1);
  // The code box is laid out but hidden. SaveHistory sends its text as the diet value, while the
  // chart receives the visible name box's text.
  txtDiet[1]->hide();
  cmdDiet = ui::make<QToolButton>(fraDiet, QStringLiteral("cmdDiet"));
  cmdDiet->setText(QStringLiteral("..."));
  auto* diet = new QHBoxLayout(fraDiet);
  diet->addWidget(txtDiet[0], 1);
  diet->addWidget(txtDiet[1]);
  diet->addWidget(cmdDiet);

  cmdOption[kSave] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kSave, QStringLiteral("&Save"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("&Close"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOption[kSave]);
  buttons->addWidget(cmdOption[kClose]);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraEntry[0]);
  layout->addWidget(fraEntry[1]);
  layout->addWidget(fraDiet);
  layout->addLayout(buttons);
  resize(460, 260);
  setDefaultButton(cmdOption[kSave]);
  setCancelButton(cmdOption[kClose]);

  // Each button passes its own index, so cmdOption_Click tells Save from Close by comparing it
  // with kSave and kClose.
  for (int i : {kSave, kClose})
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

void frmCheckData::Form_Load() {
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search component is not available."));
  // The window completes the chart's admission; the component follows the
  // chart when it was last pointed at another admission.
  const QString idNum = ChartAdmissionNumber().trimmed();
  clsAdmission& admission = gPatientSearch->Admission();
  // The comparison ignores case and surrounding spaces. ValidateAdmission is asked only on a
  // mismatch, and its failure throws before any box is filled.
  if (admission.IDNumber().trimmed().compare(idNum, Qt::CaseInsensitive) != 0 &&
      !gPatientSearch->ValidateAdmission(idNum))
    throw db::Error(QStringLiteral("No records found."));
  // Refreshed before reading, so the boxes show the admission's history as stored now, even when
  // the component already pointed at it.
  admission.Refresh();
  txtEntry[0]->setText(admission.History().admittingdiagnosis);
  txtEntry[1]->setText(admission.History().ChiefComplaint);
  txtDiet[0]->setText(ChartDiet());
}

void frmCheckData::Form_KeyPress(QWidget*, int& keyAscii) {
  // Key preview routes the keys of every box here, so the apostrophe rule covers the diagnosis,
  // complaint and diet boxes alike.
  ui::swallowApostrophe(keyAscii);
}

void frmCheckData::cmdOption_Click(int index) {
  if (index == kClose) {
    Unload();
    return;
  }
  // The database write comes first. If it throws, the chart's boxes stay unchanged and Unload is
  // not reached, so the window stays open with the typed text.
  SaveHistory();
  SetChartHistory(txtEntry[0]->text(), txtEntry[1]->text());
  SetChartDiet(txtDiet[0]->text());
  Unload();
}

void frmCheckData::SaveHistory() {
  // Commit runs only after UpdatePatientHistory returns; an exception skips it.
  db::Transaction tx(sqlConnection());
  UpdatePatientHistory(ChartAdmissionNumber(), txtDiet[1]->text(), txtEntry[0]->text(), txtEntry[1]->text());
  tx.commit();
}
