#include "requests/frmReprintLabForm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/modShared.h"
#include "requests/modRequestQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

frmReprintLabForm::frmReprintLabForm(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReprintLabForm"));
  setCaption(QStringLiteral("List of Requested Laboratory Exams - "));
  mshRequests = ui::make<ui::FlexGrid>(this, QStringLiteral("mshRequests"));
  mshRequests->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshRequests->setTabKeyNavigation(false);  // Tab leaves the list for Close
  cmdClose = MakeCloseButton(this);
  setCancelButton(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mshRequests, 1);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  resize(720, 360);
}

void frmReprintLabForm::setPxName(const QString& name) {
  setCaption(QStringLiteral("List of Requested Laboratory Exams - ") + name);
  setMinimumWidth(qMin(ui::titleBarWidth(*this), ui::largestClientSize(this).width()));
}

void frmReprintLabForm::setSetIDNum(const QString& idNum) {
  idNum_ = idNum;
  ui::guarded([this] { LoadRequests(); });
}

void frmReprintLabForm::LoadRequests() {
  mshRequests->Clear();
  mshRequests->setRows(2);
  const db::Recordset rs = GetLaboratoryRequests(idNum_, gStationID);
  mshRequests->setEnabled(!rs.empty());
  if (!rs.empty()) mshRequests->bindRecordset(rs);
  ui::fitGridToColumns(*mshRequests);
}
