/*
 * Shows the server's module-6 remarks in a grid and hands one back to the caller. The constructor
 * builds and wires the window, and Form_Load fills the grid through LoadCMRemarks. A double click,
 * or Enter on the grid routed through Form_KeyDown, calls PickCurrentRemark, which copies the
 * row's column-2 text into selectedRemarks_ and unloads. Escape and the exit button unload without
 * touching selectedRemarks_. A disabled grid is the mark of an empty list, and PickCurrentRemark
 * relies on that flag.
 */
#include "receivables/frmCMRemarks.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "receivables/modReceivableQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

namespace {

// The ward's module number in the hospital's list of standard remarks.
constexpr int kWardRemarksModule = 6;
// Column 2 holds the remark text handed back; column 0 is hidden with width 0 and column 1 is
// narrow.
constexpr int kRemarkColumn = 2;

}  // namespace

frmCMRemarks::frmCMRemarks(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmCMRemarks"));
  setCaption(QStringLiteral("List of CM Remarks"));
  setKeyPreview(true);

  lblDoctor = ui::make<QLabel>(this, QStringLiteral("lblDoctor"));
  QFont title = lblDoctor->font();
  title.setBold(true);
  title.setPointSize(title.pointSize() + 2);
  lblDoctor->setFont(title);
  imgLegend = ui::make<QToolButton>(this, QStringLiteral("imgLegend"));
  imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  imgLegend->setAutoRaise(true);
  imgLegend->setToolTip(QStringLiteral("Exit"));
  mshFlexCMRemarks = ui::make<ui::FlexGrid>(this, QStringLiteral("mshFlexCMRemarks"));
  mshFlexCMRemarks->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshFlexCMRemarks->setTabKeyNavigation(false);  // Tab leaves the list for the legend
  fraMessage = ui::make<QGroupBox>(this, QStringLiteral("fraMessage"), QStringLiteral("Important Message"));
  lblMsg = ui::make<QLabel>(fraMessage, QStringLiteral("lblMsg"),
                            QStringLiteral("Double-click the list to select the CM Remark(s) or use the arrow keys "
                                           "Up/Down to choose then press Enter Key."));
  lblMsg->setWordWrap(true);

  auto* heading = new QHBoxLayout;
  heading->addWidget(lblDoctor, 1);
  heading->addWidget(imgLegend);
  auto* message = new QVBoxLayout(fraMessage);
  message->addWidget(lblMsg);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(heading);
  layout->addWidget(mshFlexCMRemarks, 1);
  layout->addWidget(fraMessage);
  resize(3600 / ui::kTwipsPerPixel + 40, 360);
  // The list first: the arrow keys and Enter pick from it as soon as it opens.
  setTabOrder(mshFlexCMRemarks, imgLegend);
  mshFlexCMRemarks->setFocus();

  ui::connectGuarded(mshFlexCMRemarks, &ui::FlexGrid::DblClick, this, &frmCMRemarks::PickCurrentRemark);
  ui::connectGuarded(imgLegend, &QToolButton::clicked, this, &frmCMRemarks::imgLegend_Click);
}

// A list that cannot be read is reported and leaves the picker open, to be
// closed without a choice.
void frmCMRemarks::Form_Load() {
  ui::guarded([this] { LoadCMRemarks(); });
}

void frmCMRemarks::LoadCMRemarks() {
  mshFlexCMRemarks->Clear();
  // Three columns and two rows are set before binding, so an empty result still leaves one blank
  // line under the heading.
  mshFlexCMRemarks->setCols(3);
  mshFlexCMRemarks->setRows(2);
  const db::Recordset rs = GetCMRemarks(kWardRemarksModule);
  if (rs.empty()) {
    // Disabling the grid is the empty-list mark that PickCurrentRemark checks before reading any
    // row.
    mshFlexCMRemarks->setEnabled(false);
  } else {
    mshFlexCMRemarks->bindRecordset(rs);
    mshFlexCMRemarks->setEnabled(true);
  }
  // Widths are in twips and set after binding, so they hold whether or not a recordset was bound;
  // column 0 stays hidden.
  mshFlexCMRemarks->setColWidth(0, 0);
  mshFlexCMRemarks->setColWidth(1, 800);
  mshFlexCMRemarks->setColWidth(2, 2500);
  ui::fitGridToColumns(*mshFlexCMRemarks);
  lblDoctor->setText(QStringLiteral("List of CM Remarks"));
}

void frmCMRemarks::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  if (keyCode == Qt::Key_Escape) {
    // Setting keyCode to 0 consumes the key so it goes no further than this handler.
    keyCode = 0;
    ui::guarded([this] { imgLegend_Click(); });
  } else if (control == mshFlexCMRemarks && (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)) {
    keyCode = 0;
    ui::guarded([this] { PickCurrentRemark(); });
  }
}

void frmCMRemarks::PickCurrentRemark() {
  // An empty list has only its blank line; there is nothing to pick.
  if (!mshFlexCMRemarks->isEnabled()) return;
  const int row = mshFlexCMRemarks->Row();
  // A heading row, or a grid with fewer than three columns, gives nothing to pick and leaves the
  // picker open.
  if (row < mshFlexCMRemarks->FixedRows() || mshFlexCMRemarks->Cols() <= kRemarkColumn) return;
  selectedRemarks_ = mshFlexCMRemarks->TextMatrix(row, kRemarkColumn);
  // The remark is stored before unloading, so the caller can read it as soon as the modal window
  // closes.
  Unload();
}

void frmCMRemarks::imgLegend_Click() {
  Unload();
}
