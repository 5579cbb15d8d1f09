/*
 * Lists the station's pending bill claim slips and prints one on a double click or Enter.
 * Form_Load fills the grid once from GetPatientClaimSlips for the trimmed session station and
 * sizes the columns. The print handler re-validates the user and takes the row's id from column 1.
 * It then marks the slip printed under the validated user's id and opens and shows the report, all
 * inside one transaction that is committed only after the report has been shown.
 */
#include "charges/frmClaimBillSLip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "charges/modChargeQueries.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/OptionPictures.h"
#include "ui/WindowPlacement.h"

namespace {

// Column 0 is hidden; column 1 holds the id that printing reads.
constexpr int kColumnWidths[] = {0, 800, 800, 2800, 800};

}  // namespace

frmClaimBillSLip::frmClaimBillSLip(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmClaimBillSLip"));
  setCaption(QStringLiteral("Bill Claim Slip"));
  mshflexClaimBillSlip = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexClaimBillSlip"));
  mshflexClaimBillSlip->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexClaimBillSlip->setTabKeyNavigation(false);  // Tab leaves the list for Close
  lblNote = ui::make<QLabel>(this, QStringLiteral("lblNote"),
                             QStringLiteral("Note :  Double-click the item to print the bill claim slip."));
  imgOption[0] = ui::makeElement<QLabel>(this, QStringLiteral("imgOption"), 0);
  lblExit[0] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), 0, QStringLiteral("Close"));
  optionPictures = new ui::OptionPictures(this, {{imgOption[0], lblExit[0]}});
  setCancelButton(lblExit[0]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(imgOption[0]);
  buttons->addWidget(lblExit[0]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mshflexClaimBillSlip, 1);
  layout->addWidget(lblNote);
  layout->addLayout(buttons);
  resize(420, 320);
  ui::connectGuarded(lblExit[0], &QPushButton::clicked, this, [this] { lblExit_Click(0); });
  ui::connectGuarded(mshflexClaimBillSlip, &ui::FlexGrid::DblClick, this,
                     &frmClaimBillSLip::mshflexClaimBillSlip_DblClick);
  // KeyDown is connected directly, so only Return or keypad Enter is acted on, zeroed and run
  // guarded; every other key reaches the grid unchanged.
  connect(mshflexClaimBillSlip, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    keyCode = 0;  // the row the keyboard is on prints, as a double click does
    ui::guarded([this] { mshflexClaimBillSlip_DblClick(); });
  });
}

void frmClaimBillSLip::Form_Load() {
  ui::guarded([this] { LoadClaimSlips(); });
}

// Loaded once: a slip printed stays listed until the window opens again.
void frmClaimBillSLip::LoadClaimSlips() {
  mshflexClaimBillSlip->Clear();
  // With no slips, a header row and one blank row remain and the grid is disabled, so the
  // double-click handler ignores it.
  mshflexClaimBillSlip->setRows(2);
  mshflexClaimBillSlip->setCols(5);
  const db::Recordset rs = GetPatientClaimSlips(gStationID.trimmed());
  if (rs.empty()) {
    mshflexClaimBillSlip->setEnabled(false);
  } else {
    mshflexClaimBillSlip->bindRecordset(rs);
    mshflexClaimBillSlip->setEnabled(true);
  }
  // Widths are applied only to columns the bound recordset actually produced, so a narrower result
  // is never indexed past its end.
  for (int col = 0; col < int(std::size(kColumnWidths)) && col < mshflexClaimBillSlip->Cols(); ++col)
    mshflexClaimBillSlip->setColWidth(col, kColumnWidths[col]);
  ui::fitGridToColumns(*mshflexClaimBillSlip);
}

void frmClaimBillSLip::mshflexClaimBillSlip_DblClick() {
  const int row = mshflexClaimBillSlip->Row();
  // The header row, rows out of range and a disabled empty grid print nothing.
  if (!mshflexClaimBillSlip->isEnabled() || row < 1 || row >= mshflexClaimBillSlip->Rows()) return;
  const QString idNum = mshflexClaimBillSlip->TextMatrix(row, 1).trimmed();
  if (idNum.isEmpty()) return;
  // When askUntilAccepted returns false, nothing is marked or printed.
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Invalid User Login! \r\nAre you sure you want to print this bill claim slip?"),
          ui::Icon::Question))
    return;
  // The mark stands only once the slip has been filled for printing: a
  // slip that cannot be printed stays pending and in the poll.
  db::Connection& conn = sqlConnection();
  db::Transaction tx(conn);
  // The mark carries gValidatedUserID, read after the validation above.
  MarkClaimSlipPrinted(conn, idNum, gValidatedUserID.trimmed());
  // The report receives the row's id as its only parameter.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\Bill_Claim_Slip.rpt"), {idNum});
  ShowReport(false, QStringLiteral("Print Bill Claim Slip"), false, false);
  tx.commit();
}

void frmClaimBillSLip::lblExit_Click(int index) {
  // Index 0 is the only button, Close.
  if (index == 0) Unload();
}
