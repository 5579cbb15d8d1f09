/*
 * Lets the user set the final procedure description of one RVS row of the case-rate order. The
 * order's tag menu fills the code, the original RVS description and the current description, then
 * shows the dialog modally. OK writes the entered text into the order grid's current row and
 * closes; Cancel sets the order's blnCancelled flag and closes.
 */
#include "dischargeorder/frmSpecificProcedure.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "components/KeyPress.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "hospitaldb/Codes.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

frmSpecificProcedure::frmSpecificProcedure(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSpecificProcedure"));
  setCaption(QStringLiteral("Entry for ICD Description"));
  setKeyPreview(true);
  txtRVS = ui::make<QLineEdit>(this, QStringLiteral("txtRVS"));
  // The code and original description are read-only references; only txtProcedure is edited, and
  // the tab order starts there.
  txtRVS->setReadOnly(true);
  txtOriginalProcedure = ui::make<QLineEdit>(this, QStringLiteral("txtOriginalProcedure"));
  txtOriginalProcedure->setReadOnly(true);
  txtProcedure = ui::make<QLineEdit>(this, QStringLiteral("txtProcedure"));
  cmdOk = ui::make<QPushButton>(this, QStringLiteral("cmdOk"), QStringLiteral("OK"));
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

  const auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };
  auto* layout = new QGridLayout(this);
  layout->addWidget(label(QStringLiteral("RVS CODE : "), txtRVS), 0, 0);
  layout->addWidget(txtRVS, 0, 1);
  layout->addWidget(label(QStringLiteral("ORIGINAL RVS DESCRIPTION:"), txtOriginalProcedure), 1, 0, 1, 2);
  layout->addWidget(txtOriginalProcedure, 2, 0, 1, 2);
  layout->addWidget(label(QStringLiteral("&FINAL RVS DESCRIPTION:"), txtProcedure), 3, 0, 1, 2);
  layout->addWidget(txtProcedure, 4, 0, 1, 2);
  layout->addWidget(
      new QLabel(QStringLiteral("NOTE: Please use description above as your reference for the Final RVS Description."),
                 this),
      5, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons, 6, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  resize(560, 220);

  setDefaultButton(cmdOk);
  setCancelButton(cmdCancel);
  setTabOrder(txtProcedure, cmdOk);
  setTabOrder(cmdOk, cmdCancel);
  ui::connectGuarded(cmdOk, &QPushButton::clicked, this, &frmSpecificProcedure::cmdOk_Click);
  ui::connectGuarded(cmdCancel, &QPushButton::clicked, this, &frmSpecificProcedure::cmdCancel_Click);
}

void frmSpecificProcedure::Form_KeyPress(QWidget* control, int& keyAscii) {
  // Only txtProcedure is uppercased, and only while DisableAutoUCaseHBPS is off.
  if (control == txtProcedure && !Parameters().DisableAutoUCaseHBPS())
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

void frmSpecificProcedure::cmdOk_Click() {
  // A blank or all-space entry keeps the dialog open; otherwise the text is written untrimmed.
  if (txtProcedure->text().trimmed().isEmpty()) {
    ui::MessageBox::show(QStringLiteral("Please enter the Final RVS Description."), ui::Buttons::OKOnly,
                         ui::Icon::Information, QStringLiteral("Notification"));
    return;
  }
  // Writes to the order grid's current row, which the tag menu left on the row it opened for;
  // column 3 is the description column the edit started from.
  ui::FlexGrid& grid = *ui::Forms::get<frmHBPSCaseRate>().mshflxICD;
  // BRAQ keeps its final procedure description in the units column.
  const int column = gClientName == QLatin1String(codes::site::kBRAQ) ? 4 : 3;
  grid.setTextMatrix(grid.Row(), column, txtProcedure->text());
  Unload();
}

void frmSpecificProcedure::cmdCancel_Click() {
  // With no order form loaded, Cancel only closes the dialog.
  if (auto* order = ui::Forms::find<frmHBPSCaseRate>()) order->blnCancelled = true;
  Unload();
}
