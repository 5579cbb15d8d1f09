#include "charges/frmClaimBillSLip.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "charges/modChargeQueries.h"
#include "core/Globals.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

namespace {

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
  lblExit[0] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), 0, QStringLiteral("Close"));
  setCancelButton(lblExit[0]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mshflexClaimBillSlip, 1);
  layout->addWidget(lblNote);
  layout->addWidget(lblExit[0], 0, Qt::AlignRight);
  resize(420, 320);
  ui::connectGuarded(lblExit[0], &QPushButton::clicked, this, [this] { lblExit_Click(0); });
}

void frmClaimBillSLip::Form_Load() {
  ui::guarded([this] { LoadClaimSlips(); });
}

void frmClaimBillSLip::LoadClaimSlips() {
  mshflexClaimBillSlip->Clear();
  mshflexClaimBillSlip->setRows(2);
  mshflexClaimBillSlip->setCols(5);
  const db::Recordset rs = GetPatientClaimSlips(gStationID.trimmed());
  if (rs.empty()) {
    mshflexClaimBillSlip->setEnabled(false);
  } else {
    mshflexClaimBillSlip->bindRecordset(rs);
    mshflexClaimBillSlip->setEnabled(true);
  }
  for (int col = 0; col < int(std::size(kColumnWidths)) && col < mshflexClaimBillSlip->Cols(); ++col)
    mshflexClaimBillSlip->setColWidth(col, kColumnWidths[col]);
  ui::fitGridToColumns(*mshflexClaimBillSlip);
}

void frmClaimBillSLip::lblExit_Click(int index) {
  if (index == 0) Unload();
}
