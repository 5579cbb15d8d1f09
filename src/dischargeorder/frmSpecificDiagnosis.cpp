/*
 * Lets the user pick and edit the final description of one diagnosis row of the case-rate order.
 * The order's tag menu fills txtICD and txtFinal, fills the list through SplitDiagnosis or
 * SetDiagnosis, then shows the dialog modally. On activation, txtFinal is enabled only if it
 * already holds text. A double-click or Enter on a listed row copies that row into txtFinal. OK
 * writes txtFinal into the current row of the order's diagnosis grid, so that row must still be
 * the one the menu was opened on.
 */
#include "dischargeorder/frmSpecificDiagnosis.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "components/KeyPress.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/modCaseRateFeeQueries.h"
#include "hospitaldb/Codes.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

frmSpecificDiagnosis::frmSpecificDiagnosis(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSpecificDiagnosis"));
  setCaption(QStringLiteral("Entry for ICD Description"));
  setKeyPreview(true);
  txtICD = ui::make<QLineEdit>(this, QStringLiteral("txtICD"));
  // Only the list and txtFinal take input, in that tab order.
  txtICD->setReadOnly(true);
  flxDiagnoses = ui::make<ui::FlexGrid>(this, QStringLiteral("flxDiagnoses"));
  txtFinal = ui::make<QLineEdit>(this, QStringLiteral("txtFinal"));
  cmdOk = ui::make<QPushButton>(this, QStringLiteral("cmdOk"), QStringLiteral("OK"));
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

  auto* code = new QLabel(QStringLiteral("ICD CODE : "), this);
  code->setBuddy(txtICD);
  auto* list = new QLabel(QStringLiteral("&LIST OF POSSIBLE DESCRIPTIONS FOR FINAL DIAGNOSIS:"), this);
  list->setBuddy(flxDiagnoses);
  auto* final = new QLabel(QStringLiteral("&FINAL DIAGNOSIS:"), this);
  final->setBuddy(txtFinal);
  auto* layout = new QGridLayout(this);
  layout->addWidget(code, 0, 0);
  layout->addWidget(txtICD, 0, 1);
  layout->addWidget(list, 1, 0, 1, 2);
  layout->addWidget(flxDiagnoses, 2, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Double-click the selected item."), this), 3, 0, 1, 2);
  layout->addWidget(final, 4, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Note: You may edit description using the text box below."), this), 5, 0,
                    1, 2);
  layout->addWidget(txtFinal, 6, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons, 7, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  resize(560, 380);

  setDefaultButton(cmdOk);
  setCancelButton(cmdCancel);
  setTabOrder(flxDiagnoses, txtFinal);
  setTabOrder(txtFinal, cmdOk);
  setTabOrder(cmdOk, cmdCancel);
  ui::connectGuarded(flxDiagnoses, &ui::FlexGrid::DblClick, this, &frmSpecificDiagnosis::flxDiagnoses_DblClick);
  // Enter on a description takes it, as a double-click does.
  connect(flxDiagnoses, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    // keyCode is passed by reference; zeroing it keeps the grid from handling the Enter as well.
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    keyCode = 0;
    ui::guarded([this] { flxDiagnoses_DblClick(); });
  });
  ui::connectGuarded(cmdOk, &QPushButton::clicked, this, &frmSpecificDiagnosis::cmdOk_Click);
  ui::connectGuarded(cmdCancel, &QPushButton::clicked, this, &frmSpecificDiagnosis::cmdCancel_Click);
}

void frmSpecificDiagnosis::ResetList() {
  // Always leaves one blank row under the heading, which the item-adding paths remove after adding
  // theirs.
  flxDiagnoses->Clear();
  flxDiagnoses->setFixedCols(0);
  flxDiagnoses->setCols(1);
  flxDiagnoses->setRows(2);
  flxDiagnoses->setTextMatrix(0, 0, QStringLiteral("Description"));
  flxDiagnoses->horizontalHeader()->setStretchLastSection(true);
}

void frmSpecificDiagnosis::Form_Load() {
  ResetList();
}

void frmSpecificDiagnosis::Form_Activate() {
  // txtFinal stays disabled and grey until it holds text, either from the caller or from a picked
  // description.
  EnableFinal(!txtFinal->text().isEmpty());
  flxDiagnoses->setFocus();
}

void frmSpecificDiagnosis::EnableFinal(bool on) {
  txtFinal->setEnabled(on);
  ui::setBoxColor(*txtFinal, on ? QColor(255, 255, 255) : QColor(192, 192, 192));
}

void frmSpecificDiagnosis::flxDiagnoses_DblClick() {
  const int row = flxDiagnoses->Row();
  // Row 0 is the heading, so a double-click there takes nothing.
  if (row < 1) return;
  txtFinal->setText(flxDiagnoses->TextMatrix(row, 0));
  EnableFinal(true);
  txtFinal->setFocus();
}

void frmSpecificDiagnosis::Form_KeyPress(QWidget* control, int& keyAscii) {
  if (control == txtFinal && !Parameters().DisableAutoUCaseHBPS())
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

void frmSpecificDiagnosis::cmdOk_Click() {
  if (txtFinal->text().trimmed().isEmpty()) {
    ui::MessageBox::show(QStringLiteral("Please provide description of final diagnosis."), ui::Buttons::OKOnly,
                         ui::Icon::Information, QStringLiteral("Notification"));
    return;
  }
  frmHBPSCaseRate& order = ui::Forms::get<frmHBPSCaseRate>();
  ui::FlexGrid& grid = *order.mshflxICD;
  const int row = grid.Row();
  // Column 3 is the order's description column, which shows the procedure on a row with an RVS, so
  // except at BRAQ such a row takes the diagnosis only in column 0. Both writes use the untrimmed
  // text.
  if (grid.TextMatrix(row, 2).isEmpty() || gClientName == QLatin1String(codes::site::kBRAQ))
    grid.setTextMatrix(row, 3, txtFinal->text());
  grid.setTextMatrix(row, 0, txtFinal->text());
  Unload();
}

void frmSpecificDiagnosis::cmdCancel_Click() {
  if (auto* order = ui::Forms::find<frmHBPSCaseRate>()) order->blnCancelled = true;
  Unload();
}

void frmSpecificDiagnosis::SplitDiagnosis(QString& text, QString& code) {
  // Mode 0 keeps a one-part description listed; the returned flag is dropped.
  qint16 mode = 0;
  PickSubDescription(text, code, mode);
}

void frmSpecificDiagnosis::SetDiagnosis(QString& text) {
  // The rows go from [heading, blank] to [heading, blank, text] to [heading, text].
  flxDiagnoses->AddItem(text.trimmed());
  flxDiagnoses->RemoveItem(1);
}

bool PickSubDescription(QString& description, QString& icdCode, qint16& mode) {
  frmSpecificDiagnosis& dialog = ui::Forms::get<frmSpecificDiagnosis>();
  dialog.ResetList();
  const db::Recordset kept = GetICDSubDescriptions(icdCode.trimmed());
  if (!kept.empty()) {
    // Kept descriptions fill the list and return true even if only one is kept.
    dialog.flxDiagnoses->bindRecordset(kept, false);
    dialog.flxDiagnoses->horizontalHeader()->setStretchLastSection(true);
    return true;
  }
  // An empty description has no part at all.
  const QStringList parts =
      description.isEmpty() ? QStringList() : description.split(QLatin1Char(';'), Qt::KeepEmptyParts);
  const bool choice = parts.size() >= 2;
  // Returns before adding anything, so the list holds only ResetList's blank row.
  if (!choice && mode == 34) return false;
  // Without any part the blank row stays: the list is never left empty.
  if (parts.isEmpty()) return false;
  for (const QString& part : parts) dialog.flxDiagnoses->AddItem(part.trimmed());
  dialog.flxDiagnoses->RemoveItem(1);
  return choice;
}
