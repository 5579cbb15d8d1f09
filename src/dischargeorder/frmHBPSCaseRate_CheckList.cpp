// The billing checklist: the admission's items as the station lists them,
// each pending (red cross), done (green tick) or neither (empty box).
// Clicks change only the grid and the remarks; the final send stores the
// done items. Items 1 to 5 travel in the remarks while they are pending.
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableWidgetItem>

#include "core/Format.h"
#include "core/Globals.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/modCaseRateSaveQueries.h"
#include "ui/FlexGrid.h"
#include "ui/NoRedraw.h"
#include "ui/Twips.h"

namespace {

// The checklist grid's columns: 1 the picture over the first result
// column, 2 the description, 3 the item number, 4 the state.
constexpr int kCheckPictureCol = 1;
constexpr int kCheckDescriptionCol = 2;
constexpr int kCheckItemCol = 3;
constexpr int kCheckStateCol = 4;

// The pictures, numbered as the picture list numbers them.
constexpr int kEmptyBox = 1;
constexpr int kTickedBox = 2;
constexpr int kCrossedBox = 3;

QPixmap checkPicture(int picture) {
  QPixmap pixmap(20, 18);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(3, 2, 13, 13);
  if (picture == kTickedBox) {
    p.setPen(QPen(QColor(0, 160, 0), 2));
    p.drawPolyline(QPolygon({QPoint(5, 8), QPoint(8, 12), QPoint(14, 4)}));
  } else if (picture == kCrossedBox) {
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.drawLine(6, 5, 13, 12);
    p.drawLine(13, 5, 6, 12);
  }
  return pixmap;
}

// An item number or state as the grid holds it: the number its text
// starts with.
int checkListNumber(const QString& text) {
  return int(AmountNumber(text));
}

bool travelsInRemarks(int item) {
  return item >= 1 && item <= 5;
}

}  // namespace

void frmHBPSCaseRate::LoadBillingCheckList() {
  if (!gIsAllowBillingCheckListEntry) {
    mshFlexCheckList->setEnabled(false);
    return;
  }
  fraCheckList->setEnabled(true);
  mshFlexCheckList->setEnabled(true);
  ui::FlexGrid& grid = *mshFlexCheckList;
  const ui::NoRedraw noRedraw(&grid);
  grid.Clear();
  grid.setCols(10);
  grid.setRows(2);
  // The list's columns follow the grid's fixed column; their names are the
  // headings.
  grid.bindRecordset(GetBillingCheckList(IdNum().trimmed()));
  const int widths[] = {0, 300, 3400, 0, 0};
  for (int c = 0; c < 5 && c < grid.Cols(); ++c) grid.setColWidth(c, widths[c]);
  grid.fitColumns();
  for (int r = 1; r < grid.Rows(); ++r) {
    grid.setRowHeight(r, ui::twipsToPixels(280));
    const QString state = grid.TextMatrix(r, kCheckStateCol).trimmed();
    if (state == QLatin1String("0")) {
      SetCheckListPicture(r, kEmptyBox);
    } else if (state == QLatin1String("1")) {
      SetCheckListPicture(r, kCrossedBox);
      // Only the first pending item 4 or 5 fills empty remarks.
      const int item = checkListNumber(grid.TextMatrix(r, kCheckItemCol));
      if ((item == 4 || item == 5) && txtRemarks->toPlainText().trimmed().isEmpty())
        txtRemarks->setPlainText(grid.TextMatrix(r, kCheckDescriptionCol).trimmed());
    } else {
      SetCheckListPicture(r, kTickedBox);
    }
  }
}

// A click ticks a pending item and marks any other pending, never back to
// neither; items 1 to 5 leave the remarks when ticked and join them when
// marked pending (even when already there).
void frmHBPSCaseRate::mshFlexCheckList_Click() {
  ui::FlexGrid& grid = *mshFlexCheckList;
  const int r = grid.Row();
  if (r < grid.FixedRows() || r >= grid.Rows() || grid.Cols() <= kCheckStateCol) return;
  const ui::NoRedraw noRedraw(&grid);
  grid.setCol(kCheckPictureCol);
  const int item = checkListNumber(grid.TextMatrix(r, kCheckItemCol));
  const QString description = grid.TextMatrix(r, kCheckDescriptionCol).trimmed();
  QString remarks = txtRemarks->toPlainText();
  if (grid.TextMatrix(r, kCheckStateCol).trimmed() == QLatin1String("1")) {
    SetCheckListPicture(r, kTickedBox);
    grid.setTextMatrix(r, kCheckStateCol, QStringLiteral("2"));
    if (travelsInRemarks(item)) {
      if (!description.isEmpty()) remarks.remove(description, Qt::CaseSensitive);
      txtRemarks->setPlainText(remarks.trimmed());
    }
  } else {
    SetCheckListPicture(r, kCrossedBox);
    grid.setTextMatrix(r, kCheckStateCol, QStringLiteral("1"));
    if (travelsInRemarks(item))
      txtRemarks->setPlainText((remarks.isEmpty() ? description : remarks + QLatin1Char(' ') + description).trimmed());
  }
}

// The picture covers the cell; its number stays on the cell
// (Qt::UserRole) for whoever reads the grid.
void frmHBPSCaseRate::SetCheckListPicture(int row, int picture) {
  QTableWidgetItem* cell = mshFlexCheckList->item(row, kCheckPictureCol);
  if (!cell) return;
  cell->setData(Qt::DecorationRole, checkPicture(picture));
  cell->setData(Qt::UserRole, picture);
}

// Inside the final send's transaction: the admission's stored items are
// replaced by the done ones, in grid order, under the re-validated user.
// Only a checklist the setting let the window load is stored.
void frmHBPSCaseRate::SaveBillingCheckList(const QString& userId) {
  const ui::FlexGrid& grid = *mshFlexCheckList;
  const QString idNum = IdNum().trimmed();
  DeleteBillingCheckList(idNum);
  if (grid.Cols() <= kCheckStateCol) return;
  for (int r = 1; r < grid.Rows(); ++r) {
    if (checkListNumber(grid.TextMatrix(r, kCheckStateCol)) == 2)
      SaveBillingCheckListItem(idNum, checkListNumber(grid.TextMatrix(r, kCheckItemCol)), userId.trimmed());
  }
}
