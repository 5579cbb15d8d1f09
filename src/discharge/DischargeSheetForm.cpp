#include "discharge/DischargeSheetForm.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Value.h"
#include "discharge/modDischargeQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

namespace {

// Columns 4 to 6 of the list are date-times; 7 and 8 are not shown.
constexpr int kColumnWidths[] = {0, 1000, 0, 2800, 2000, 2000, 2000, 0, 0};

}  // namespace

DischargeSheetForm::DischargeSheetForm(const QString& objectName, QWidget* parent) : ui::Form(parent) {
  setObjectName(objectName);
  setCaption(QStringLiteral("Discharge Instructions and Medications Sheet"));
  tabDcr = ui::make<QTabWidget>(this, QStringLiteral("tabDcr"));
  mshFlexDcrList = ui::make<ui::FlexGrid>(nullptr, QStringLiteral("mshFlexDcrList"));
  mshFlexDcrList->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshFlexDcrList->setTabKeyNavigation(false);  // Tab leaves the list for Close
  tabDcr->addTab(mshFlexDcrList, QStringLiteral("List of Patients"));
  cmdClose = MakeCloseButton(this);
  setCancelButton(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabDcr, 1);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  resize(720, 400);
}

void DischargeSheetForm::Form_Load() {
  ui::guarded([this] {
    if (!gOpenDischargeSheetForPatient) LoadInstructionList();
  });
}

void DischargeSheetForm::LoadInstructionList() {
  mshFlexDcrList->Clear();
  mshFlexDcrList->setRows(2);
  mshFlexDcrList->setCols(9);
  const db::Recordset rs = GetPatientsForDischargeSheet(gStationID.trimmed());
  if (rs.empty()) {
    mshFlexDcrList->setEnabled(false);
  } else {
    mshFlexDcrList->bindRecordset(rs);
    for (int row = 1; row < mshFlexDcrList->Rows(); ++row)
      for (int col = 4; col <= 6 && col < mshFlexDcrList->Cols(); ++col)
        mshFlexDcrList->setTextMatrix(row, col,
                                      FormatDateTime(db::parseDateTime(mshFlexDcrList->TextMatrix(row, col))));
    mshFlexDcrList->setEnabled(true);
  }
  for (int col = 0; col < int(std::size(kColumnWidths)) && col < mshFlexDcrList->Cols(); ++col)
    mshFlexDcrList->setColWidth(col, kColumnWidths[col]);
  ui::fitGridToColumns(*mshFlexDcrList);
}
