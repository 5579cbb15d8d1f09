/*
 * Lists this station's OR schedule requests in pages of kPageRows, read by request number.
 * LoadRequests reads the total count and the first page. When that page is full, it lets scrolling
 * call ListMoreRequests for the next page, starting after the last request number listed. Revoked
 * rows show in red and confirmed rows in blue. A counter shows the current row out of the total.
 * Revoke stays disabled until a row is clicked or picked with Space or Enter. A successful revoke
 * reloads the whole list from the first page.
 */
#include "chart/frmScheduleRequestStatus.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/modORSchedule.h"
#include "components/clsCurrentuser.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/ScrollFill.h"
#include "ui/WindowPlacement.h"

namespace {

// Requests read at a time: a few screens of the list.
constexpr int kPageRows = 100;
// ASCII codes of Enter and Space, the keys that pick a row.
constexpr int kEnter = 13;
constexpr int kSpace = 32;
// Column widths in twips, column 0 on.
constexpr int kWidths[] = {1, 2500, 2500, 2500, 2500, 1800, 1000, 1000, 1000, 500};
const QColor kRevokedColor(255, 0, 0);
const QColor kConfirmedColor(0, 0, 192);

}  // namespace

frmScheduleRequestStatus::frmScheduleRequestStatus(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmScheduleRequestStatus"));
  setCaption(QStringLiteral("List of OR Schedule Requests"));

  mshflexPending = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexPending"));
  mshflexPending->setTabKeyNavigation(false);  // Tab leaves the list; the arrows move in it
  fraPendingRequest = ui::make<QGroupBox>(this, QStringLiteral("fraPendingRequest"));
  lbl1 = ui::make<QLabel>(fraPendingRequest, QStringLiteral("lbl1"), QStringLiteral("Rec. No."));
  lblRecNum = ui::make<QLabel>(fraPendingRequest, QStringLiteral("lblRecNum"));
  lblInstructions = ui::make<QLabel>(fraPendingRequest, QStringLiteral("lblInstructions"),
                                     QStringLiteral("Click on the item to select request."));
  // The label is wide enough for counts of four digits, such as "1234  out of  5678".
  lblRecNum->setMinimumWidth(lblRecNum->fontMetrics().horizontalAdvance(QStringLiteral("0000  out of  0000")) + 4);
  // The counter frame stays hidden until a load finds at least one request.
  fraPendingRequest->hide();
  cmdPending[kRevoke] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdPending"), kRevoke, QStringLiteral("&Revoke"));
  cmdPending[kClose] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdPending"), kClose, QStringLiteral("&Close"));

  auto* counter = new QHBoxLayout(fraPendingRequest);
  counter->addWidget(lbl1);
  counter->addWidget(lblRecNum);
  counter->addSpacing(12);
  counter->addWidget(lblInstructions, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(fraPendingRequest, 1);
  buttons->addWidget(cmdPending[kRevoke]);
  buttons->addWidget(cmdPending[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mshflexPending, 1);
  layout->addLayout(buttons);
  setTabOrder(mshflexPending, cmdPending[kRevoke]);
  setTabOrder(cmdPending[kRevoke], cmdPending[kClose]);
  setCancelButton(cmdPending[kClose]);
  resize(1100, 420);

  ui::connectGuarded(mshflexPending, &ui::FlexGrid::Click, this, &frmScheduleRequestStatus::mshflexPending_Click);
  ui::connectGuarded(mshflexPending, &ui::FlexGrid::EnterCell, this,
                     &frmScheduleRequestStatus::mshflexPending_EnterCell);
  // Space or Enter on the list picks its row as a click does.
  connect(mshflexPending, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    if (keyAscii != kSpace && keyAscii != kEnter) return;
    // Zeroing the key swallows it so the grid does not act on it as well.
    keyAscii = 0;
    ui::guarded([this] { mshflexPending_Click(); });
  });
  for (const int i : {kRevoke, kClose})
    ui::connectGuarded(cmdPending[i], &QPushButton::clicked, this, [this, i] { cmdPending_Click(i); });
}

void frmScheduleRequestStatus::Form_Load() {
  LoadRequests();
}

void frmScheduleRequestStatus::LoadRequests() {
  ui::FlexGrid& grid = *mshflexPending;
  grid.Clear();
  grid.setCols(10);
  grid.setRows(2);
  for (int c = 0; c < int(std::size(kWidths)); ++c) grid.setColWidth(c, kWidths[c]);
  // The total is counted separately from the page, so the counter can show every request before
  // all of them are listed.
  requests_ = CountORScheduleRequests(gStationID);
  const db::Recordset rs = ListORScheduleRequests(gStationID, std::nullopt, kPageRows);
  if (rs.RecordCount() > 0) {
    grid.bindRecordset(rs);
    // Row 0 is the header, so formatting of the schedule date starts at row 1.
    for (int r = 1; r < grid.Rows(); ++r)
      grid.setTextMatrix(r, kScheduleDate, FormatStoredDateTime(grid.TextMatrix(r, kScheduleDate)));
    // The widths are applied again once the recordset is bound, so fitColumns starts from them.
    for (int c = 0; c < int(std::size(kWidths)); ++c) grid.setColWidth(c, kWidths[c]);
    grid.fitColumns();
    ui::fitGridToColumns(grid);
    fraPendingRequest->show();
  }
  // Text in row 1, column 1 means at least one request is listed. An empty list is cut back to a
  // blank row and the grid is disabled.
  const bool listed = !grid.TextMatrix(1, 1).isEmpty();
  if (listed || grid.Rows() > 2) {
    grid.setEnabled(true);
  } else {
    grid.setRows(2);
    grid.setEnabled(false);
  }
  if (listed && grid.Rows() > 1) {
    // Shows "1  out of  N" for the first row and colors the loaded rows.
    mshflexPending_EnterCell();
    ColorRequestStatus(1);
  }
  // Revoke waits for a row to be picked, even after a reload.
  cmdPending[kRevoke]->setEnabled(false);
  // A full page may not be the last one. For example, with 230 requests, scrolling loads 100 more
  // and then 30; that short page returns false, and no more pages are asked for.
  if (rs.RecordCount() == kPageRows) ui::fillAsScrolled(grid, [this] { return ListMoreRequests(); });
}

bool frmScheduleRequestStatus::ListMoreRequests() {
  ui::FlexGrid& grid = *mshflexPending;
  // With the header in row 0, Rows() is the index of the first new row.
  const int first = grid.Rows();
  const db::Recordset rs =
      ListORScheduleRequests(gStationID, grid.TextMatrix(first - 1, kRequestNum).toLongLong(), kPageRows);
  grid.setRows(first + rs.RecordCount());
  for (int r = 0; r < rs.RecordCount(); ++r)
    for (int f = 0; f < rs.FieldCount(); ++f)
      grid.setTextMatrix(
          first + r, f + 1,
          f + 1 == kScheduleDate ? FormatStoredDateTime(rs.at(r, f).toString()) : rs.at(r, f).toString());
  // Only the new rows are colored; the earlier ones already are.
  ColorRequestStatus(first);
  grid.fitColumns();
  mshflexPending_EnterCell();
  return rs.RecordCount() == kPageRows;
}

void frmScheduleRequestStatus::ColorRequestStatus(int firstRow) {
  ui::FlexGrid& grid = *mshflexPending;
  for (int r = firstRow; r < grid.Rows(); ++r) {
    // The status is compared in upper case, so any spelling of REVOKED or CONFIRMED gets its color
    // across every column. Other statuses keep the grid's default color.
    const QString status = grid.TextMatrix(r, kStatus).toUpper();
    const QColor* color = status == QLatin1String("REVOKED")     ? &kRevokedColor
                          : status == QLatin1String("CONFIRMED") ? &kConfirmedColor
                                                                 : nullptr;
    if (!color) continue;
    for (int c = 0; c < grid.Cols(); ++c) grid.setCellForeColor(r, c, *color);
  }
}

void frmScheduleRequestStatus::mshflexPending_Click() {
  cmdPending[kRevoke]->setEnabled(true);
}

void frmScheduleRequestStatus::mshflexPending_EnterCell() {
  // Rows() - 1 leaves out the header. The larger of that and the stored count is shown, so rows
  // listed past a count read earlier still add up. For example, row 5 of 230 reads "5  out of
  // 230".
  lblRecNum->setText(QString::number(mshflexPending->Row()) + QStringLiteral("  out of  ") +
                     QString::number(qMax(requests_, mshflexPending->Rows() - 1)));
}

void frmScheduleRequestStatus::cmdPending_Click(int index) {
  if (index == kRevoke) Revoke();
  if (index == kClose) Unload();
}

// Only the exact words the department writes stop a revoke; the request is
// the department's, so no re-validation is asked.
void frmScheduleRequestStatus::Revoke() {
  ui::FlexGrid& grid = *mshflexPending;
  const int row = grid.Row();
  // The row revoked is the grid's current row, the one the counter shows.
  const QString status = grid.TextMatrix(row, kStatus).trimmed();
  if (status == QLatin1String("Revoked") || status == QLatin1String("Confirmed")) {
    ui::MessageBox::exclamation(status == QLatin1String("Revoked")
                                    ? QStringLiteral("Can't revoke this request! It is already been REVOKED.")
                                    : QStringLiteral("Can't revoke this request! It is already been CONFIRMED."));
    return;
  }
  if (ui::MessageBox::question(QStringLiteral("Are you sure to revoke  this request?"), ui::Buttons::YesNo,
                               QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  // Revoked under the current user's employee code and keyed by the row's ID, hospital number and
  // request number.
  RevokeORScheduleRequest(grid.TextMatrix(row, kIdNum), grid.TextMatrix(row, kHospNum), gCurrentUser->EmployeeCode(),
                          grid.TextMatrix(row, kRequestNum));
  ui::MessageBox::exclamation(QStringLiteral("OR Schedule request successfully revoked."));
  // The reload shows the new status and disables Revoke until another row is picked.
  LoadRequests();
}
