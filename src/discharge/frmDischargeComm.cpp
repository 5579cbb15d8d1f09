#include "discharge/frmDischargeComm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Globals.h"
#include "db/Value.h"
#include "discharge/modDischargeQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

namespace {

// Grid columns: 0 fixed, then the procedure's columns by position.
constexpr int kColumnWidths[] = {0, 0, 0, 2800, 2000, 2000, 0, 0, 0, 2000};
constexpr int kDateColumns[] = {4, 5, 6, 9};

}  // namespace

frmDischargeComm::frmDischargeComm(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmDischargeComm"));
  setCaption(QStringLiteral("List of Patients for Discharge"));
  mshFlexDcrList = ui::make<ui::FlexGrid>(this, QStringLiteral("mshFlexDcrList"));
  mshFlexDcrList->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshFlexDcrList->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
  lblExit[0] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), 0, QStringLiteral("Close"));
  lblExit[1] = ui::makeElement<QPushButton>(this, QStringLiteral("lblExit"), 1, QStringLiteral("Discharge"));
  lblExit[1]->setEnabled(false);  // a patient must be chosen first
  setDefaultButton(lblExit[1]);
  setCancelButton(lblExit[0]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(lblExit[1]);
  buttons->addWidget(lblExit[0]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mshFlexDcrList, 1);
  layout->addLayout(buttons);
  resize(640, 360);
  setTabOrder(mshFlexDcrList, lblExit[1]);
  setTabOrder(lblExit[1], lblExit[0]);
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(lblExit[i], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
}

void frmDischargeComm::Form_Load() {
  ui::guarded([this] { LoadDischargeList(); });
}

void frmDischargeComm::LoadDischargeList() {
  mshFlexDcrList->Clear();
  mshFlexDcrList->setRows(2);
  mshFlexDcrList->setCols(10);
  const db::Recordset rs = GetPatientsForDischarge(gStationID.trimmed());
  if (rs.empty()) {
    mshFlexDcrList->setEnabled(false);
  } else {
    mshFlexDcrList->bindRecordset(rs);
    for (int row = 1; row < mshFlexDcrList->Rows(); ++row)
      for (int col : kDateColumns)
        if (col < mshFlexDcrList->Cols())
          mshFlexDcrList->setTextMatrix(row, col,
                                        FormatDateTime(db::parseDateTime(mshFlexDcrList->TextMatrix(row, col))));
    mshFlexDcrList->setEnabled(true);
  }
  for (int col = 0; col < int(std::size(kColumnWidths)) && col < mshFlexDcrList->Cols(); ++col)
    mshFlexDcrList->setColWidth(col, kColumnWidths[col]);
  ui::fitGridToColumns(*mshFlexDcrList);
}

void frmDischargeComm::lblExit_Click(int index) {
  if (index == 0) Unload();
}
