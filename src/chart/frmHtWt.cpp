/*
 * Edits an admission's height and weight, opened from the chart through OpenFromChart. That call
 * takes the form's single instance, copies in the chart's values, shows it modally and refreshes
 * the search's admission once it closes. A save validates the user, then stores both values
 * together with a station-log row of old and new values in one transaction. Only after that does
 * it report, copy the values back into the chart's header and close.
 */
#include "chart/frmHtWt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/frmFinal.h"
#include "chart/modHeightWeight.h"
#include "components/clsPatientSearch.h"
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
#include "ui/WindowPlacement.h"

namespace {

// The ASCII code of Esc, which is left out of the decimal filter.
constexpr int kEscape = 27;

}  // namespace

frmHtWt::frmHtWt(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmHtWt"));
  setCaption(QStringLiteral("Height and Weight Entry"));
  setKeyPreview(true);

  struct Box {
    int index;
    const char* caption;
    const char* unit;
  };
  // Height is listed first, so it takes grid row 0, the upper box, whatever numbers kHeight and
  // kWeight hold.
  const Box boxes[] = {{kHeight, "&Height", "cm."}, {kWeight, "&Weight", "kg."}};
  auto* fields = new QGridLayout;
  int row = 0;
  for (const Box& b : boxes) {
    // Both boxes share the element name "txtHeight" and differ only by index.
    QLineEdit* box = ui::makeElement<QLineEdit>(this, QStringLiteral("txtHeight"), b.index);
    box->setMaxLength(6);
    // The width fits "000.000" plus 16 pixels of margin.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 16);
    // Digits, "." and "/" alone; Enter too is dropped and does nothing. Esc
    // is no typed key but the window's Close.
    ui::setKeyPress(box, [](int& keyAscii) {
      if (keyAscii != kEscape) FilterDecimalKey(keyAscii);
    });
    auto* label = new QLabel(QString::fromLatin1(b.caption), this);
    label->setBuddy(box);
    fields->addWidget(label, row, 0);
    fields->addWidget(box, row, 1);
    fields->addWidget(new QLabel(QString::fromLatin1(b.unit), this), row, 2);
    txtHeight[b.index] = box;
    ++row;
  }
  // The empty fourth column takes the spare width, which keeps the boxes and units at the left.
  fields->setColumnStretch(3, 1);

  cmdOption[kSave] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kSave, QStringLiteral("&Save"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("&Close"));
  // Esc triggers Close through the cancel button.
  setCancelButton(cmdOption[kClose]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[kSave]);
  buttons->addWidget(cmdOption[kClose]);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addStretch();
  layout->addLayout(buttons);
  setMinimumWidth(ui::titleBarWidth(*this));
  setTabOrder(txtHeight[kHeight], txtHeight[kWeight]);
  setTabOrder(txtHeight[kWeight], cmdOption[kSave]);
  setTabOrder(cmdOption[kSave], cmdOption[kClose]);

  for (const int i : {kSave, kClose})
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

void frmHtWt::OpenFromChart(frmFinal& chart) {
  frmHtWt& window = ui::Forms::get<frmHtWt>();
  window.TakeFromChart(chart);
  window.showModal();
  // The admission is re-read whether the dialog saved or not, and only when a patient search
  // exists.
  if (gPatientSearch) gPatientSearch->Admission().Refresh();
}

void frmHtWt::TakeFromChart(frmFinal& chart) {
  chart_ = &chart;
  // The ID is kept as the chart shows it; the station log later gets it trimmed.
  idNum_ = chart.txtId->text();
  txtHeight[kHeight]->setText(chart.txtHt->text());
  txtHeight[kWeight]->setText(chart.txtWt->text());
  // The opening values are kept for the log's old-to-new remarks.
  oldHeight_ = txtHeight[kHeight]->text();
  oldWeight_ = txtHeight[kWeight]->text();
}

// The apostrophe is never typed here, as in the chart.
void frmHtWt::Form_KeyPress(QWidget* control, int& keyAscii) {
  Q_UNUSED(control);
  ui::swallowApostrophe(keyAscii);
}

void frmHtWt::cmdOption_Click(int index) {
  if (index == kSave)
    SaveHeightWeight();
  else
    Unload();
}

// A refused re-validation writes nothing and says nothing. A failed
// statement unwinds to the error box with nothing stored: the window stays
// open with the typed values and the chart keeps its header.
void frmHtWt::SaveHeightWeight() {
  ui::Forms::get<frmTransaction_UserValidation>().showModal();
  // An empty validated user ID after the modal dialog counts as a refusal.
  if (gValidatedUserID.isEmpty()) return;
  // Each text is read once, so the database, the log and the chart header all get the same values.
  const QString height = txtHeight[kHeight]->text();
  const QString weight = txtHeight[kWeight]->text();
  {
    db::Transaction tx(sqlConnection());
    SavePatientHeightWeight(idNum_, height, weight);
    AppendStationLog(idNum_.trimmed(), HeightWeightLogRemarks(oldHeight_, oldWeight_, height, weight), gValidatedUserID,
                     gStationID);
    tx.commit();
  }
  ui::MessageBox::show(QStringLiteral("Height and Weight was succesfully updated."), ui::Buttons::OKOnly,
                       ui::Icon::Information, QStringLiteral("Notification"));
  // A QPointer is null when the chart has been destroyed; in that case only the save happens.
  if (chart_) {
    chart_->txtHt->setText(height);
    chart_->txtWt->setText(weight);
  }
  // The window closes only after a successful save. Any error leaves it open.
  Unload();
}
