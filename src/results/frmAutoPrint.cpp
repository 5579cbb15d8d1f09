#include "results/frmAutoPrint.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/modShared.h"
#include "results/modResultQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

frmAutoPrint::frmAutoPrint(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmAutoPrint"));
  setCaption(QStringLiteral("Verified Results"));
  grdResults = ui::make<ui::FlexGrid>(this, QStringLiteral("grdResults"));
  grdResults->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdResults->setTabKeyNavigation(false);  // Tab leaves the list for Close
  cmdClose = MakeCloseButton(this);
  setCancelButton(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grdResults, 1);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  resize(720, 360);
}

void frmAutoPrint::Form_Load() {
  ui::guarded([this] {
    grdResults->Clear();
    grdResults->setRows(2);
    const db::Recordset rs = GetResultsAutoPrint(gStationID.trimmed());
    grdResults->setEnabled(!rs.empty());
    if (!rs.empty()) grdResults->bindRecordset(rs);
    grdResults->setColWidth(0, 300);
    grdResults->setColWidth(1, 3000);
    grdResults->setColWidth(2, 4000);
    grdResults->setColWidth(3, 2000);
    ui::fitGridToColumns(*grdResults);
  });
}
