/*
 * A modal picker for the station's home care plan texts. ask clears the previous pick, runs
 * SearchInterpretations on the given text, shows the window, and then returns whatever Pick stored
 * in picked_. SearchInterpretations fills the grid from SearchHomeCarePlanTexts. Pick copies the
 * current row's columns into a HomeCarePlanText and unloads; Cancel unloads with nothing stored.
 */
#include "discharge/frmSearchHCP.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "discharge/modDischargeSheetQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

namespace {

// Grid columns start at 1, and column 0 holds no plan field. kConsideration is 8, so a pick needs
// at least nine columns.
enum PlanTextColumn { kCode = 1, kDescription, kStatus, kActivity, kDiet, kTreatment, kObserve, kConsideration };

}  // namespace

frmSearchHCP::frmSearchHCP(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSearchHCP"));
  setCaption(QStringLiteral("Search Home Care Plan"));
  txtSearchStr = ui::make<QLineEdit>(this, QStringLiteral("txtSearchStr"));
  txtSearchStr->setReadOnly(true);  // a new search needs the window opened again from the sheet
  auto* frame = new QGroupBox(QStringLiteral("Records List"), this);
  grdDispWindow = ui::make<ui::FlexGrid>(frame, QStringLiteral("grdDispWindow"));
  grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With tab navigation off, Tab leaves the grid instead of moving between cells.
  grdDispWindow->setTabKeyNavigation(false);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(new QLabel(QStringLiteral("Double-Click on Table to Select, Cancel to abort"), frame));
  frameLayout->addWidget(grdDispWindow, 1);
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
  setCancelButton(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtSearchStr);
  layout->addWidget(frame, 1);
  layout->addWidget(cmdCancel, 0, Qt::AlignRight);
  resize(640, 400);
  ui::connectGuarded(grdDispWindow, &ui::FlexGrid::DblClick, this, [this] { Pick(); });
  // Enter on a row picks it, so the list works without a mouse.
  ui::connectGuarded(grdDispWindow, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    keyCode = 0;
    Pick();
  });
  ui::connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { Unload(); });
}

std::optional<HomeCarePlanText> frmSearchHCP::ask(const QString& searchText) {
  frmSearchHCP& w = ui::Forms::get<frmSearchHCP>();
  // picked_ is cleared first, so a cancel returns nothing even when it still held an earlier pick.
  w.picked_.reset();
  w.SearchInterpretations(searchText);
  w.showModal();
  return w.picked_;
}

void frmSearchHCP::SearchInterpretations(const QString& searchText) {
  txtSearchStr->setText(searchText);
  ui::FlexGrid& grid = *grdDispWindow;
  grid.Clear();
  // The header-only layout has four columns, fewer than Pick needs, so with no results nothing can
  // be picked.
  grid.setCols(4);
  grid.setRows(2);
  grid.setTextMatrix(0, kCode, QStringLiteral("Code"));
  grid.setTextMatrix(0, kDescription, QStringLiteral("Description"));
  grid.setTextMatrix(0, kStatus, QStringLiteral("Status"));
  const db::Recordset rs = SearchHomeCarePlanTexts(gStationID.trimmed(), searchText);
  if (rs.empty()) {
    // A disabled grid also makes Pick refuse, whatever cell is current.
    grid.setEnabled(false);
  } else {
    grid.bindRecordset(rs);
    grid.setEnabled(true);
    grid.setCurrentCell(1, kDescription);
  }
  // Code and every plan-text column after Status get width 0, which leaves only column 0,
  // Description and Status visible. Bounding the loop by both 9 and Cols keeps it inside the array
  // and inside the grid.
  const int widths[] = {80, 0, 5200, 3000, 0, 0, 0, 0, 0};
  for (int col = 0; col < grid.Cols() && col < 9; ++col) grid.setColWidth(col, widths[col]);
  grid.setFocus();
}

void frmSearchHCP::Pick() {
  ui::FlexGrid& grid = *grdDispWindow;
  const int row = grid.Row();
  // Rejects a disabled grid, the header row, rows past the end and a grid without the
  // Consideration column. Status is never copied into the pick.
  if (!grid.isEnabled() || row < 1 || row >= grid.Rows() || grid.Cols() <= kConsideration) return;
  const auto cell = [&](int col) { return grid.TextMatrix(row, col); };
  picked_ = HomeCarePlanText{cell(kCode),      cell(kDescription), cell(kActivity),     cell(kDiet),
                             cell(kTreatment), cell(kObserve),     cell(kConsideration)};
  Unload();
}
