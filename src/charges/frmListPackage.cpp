#include "charges/frmListPackage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "charges/modChargeQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

namespace {

// The ward's admission packages.
constexpr int kPackageKind = 5;

}  // namespace

frmListPackage::frmListPackage(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmListPackage"));
  setCaption(QStringLiteral("LIST OF PACKAGES"));
  mshflexPackage = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexPackage"));
  mshflexPackage->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexPackage->setTabKeyNavigation(false);  // Tab goes on to the items
  mshflexPackageItems = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexPackageItems"));
  mshflexPackageItems->setTabKeyNavigation(false);
  cmdOption[0] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 0, QStringLiteral("Close"));
  cmdOption[1] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 1, QStringLiteral("Accept "));
  cmdOption[1]->setEnabled(false);
  setDefaultButton(cmdOption[1]);
  setCancelButton(cmdOption[0]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[1]);
  buttons->addWidget(cmdOption[0]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mshflexPackage, 1);
  layout->addWidget(mshflexPackageItems, 1);
  layout->addLayout(buttons);
  resize(640, 480);
  setTabOrder(mshflexPackage, mshflexPackageItems);
  setTabOrder(mshflexPackageItems, cmdOption[1]);
  setTabOrder(cmdOption[1], cmdOption[0]);
  ui::connectGuarded(mshflexPackage, &ui::FlexGrid::RowColChange, this, &frmListPackage::LoadPackageItems);
  // Enter shows the items of the package the keyboard is on, as a click does.
  ui::connectGuarded(mshflexPackage, &ui::FlexGrid::Click, this, &frmListPackage::LoadPackageItems);
  ui::connectGuarded(mshflexPackage, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    LoadPackageItems();
  });
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

void frmListPackage::Form_Load() {
  ui::guarded([this] { LoadPackages(); });
}

void frmListPackage::LoadPackages() {
  mshflexPackage->Clear();
  mshflexPackage->setRows(2);
  mshflexPackage->setCols(4);
  const db::Recordset rs = GetAdmissionPackages(kPackageKind);
  mshflexPackage->setEnabled(!rs.empty());
  if (!rs.empty()) mshflexPackage->bindRecordset(rs);
  mshflexPackage->setColWidth(1, 1000);
  mshflexPackage->setColWidth(2, 4000);
  mshflexPackage->setColWidth(3, 1400);
  ui::fitGridToColumns(*mshflexPackage);
}

void frmListPackage::LoadPackageItems() {
  mshflexPackageItems->Clear();
  mshflexPackageItems->setRows(2);
  const int row = mshflexPackage->Row();
  if (!mshflexPackage->isEnabled() || row < 1 || row >= mshflexPackage->Rows()) return;
  const db::Recordset rs = GetAdmissionPackageItems(mshflexPackage->TextMatrix(row, 1).trimmed(), kPackageKind);
  mshflexPackageItems->setEnabled(!rs.empty());
  cmdOption[1]->setEnabled(!rs.empty());
  if (!rs.empty()) mshflexPackageItems->bindRecordset(rs);
  mshflexPackageItems->setColWidth(1, 0);  // the package's own code
  ui::fitGridToColumns(*mshflexPackageItems);
}

void frmListPackage::cmdOption_Click(int index) {
  // Copying the accepted items into SourceGrid is the charge entry's.
  if (index == 0 || index == 1) Unload();
}
