/*
 * Lists an admission's return requests and lets a validated user revoke one that is still pending.
 * Form_Activate lays out the grid and loads the requests once. Refresh reloads through the same
 * pair of calls under a ChosenRow::Reload guard, so the chosen request stays chosen.
 * cmdRevoke_Click checks the chosen line's status in the grid and asks for user validation.
 * RevokeReturnRequest then checks again in the database before the action is written to the
 * station log and the list refreshes. Pending lines show in black and all others in red.
 */
#include "receivables/frmPendingReturnedItems.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "receivables/modReturnQueries.h"
#include "ui/ChosenRow.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// The header holds no control to take an access key, so no caption has
// one.
const char* const kPendingCaptions[] = {"Admission No.", "Hospital No.", "Room No.", "Station",
                                        "Name",          "Doctor",       "Age",      "Sex"};

// Widths in twips for the nine columns; column 0 has width 0 and stays hidden.
const int kPendingWidths[] = {0, 2000, 1000, 700, 3000, 500, 1100, 1000, 1300};

// The list's widths, each widened where its heading or a text needs more.
void setPendingWidths(ui::FlexGrid& grid) {
  for (int col = 0; col < 9; ++col) grid.setColWidth(col, kPendingWidths[col]);
  // The widening starts at column 1, so the hidden column 0 is never widened back into view.
  for (int col = 1; col < 9; ++col)
    if (grid.columnWidth(col) < grid.neededWidth(col)) grid.setColumnWidth(col, grid.neededWidth(col));
}

bool isPending(const QString& status) {
  // The status is compared without case, so both "Pending" and "PENDING" count as pending.
  return status.toUpper() == QLatin1String("PENDING");
}

}  // namespace

frmPendingReturnedItems::frmPendingReturnedItems(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPendingReturnedItems"));
  setCaption(QStringLiteral("Pending Requests for Returned Items"));

  fraPatInfo = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"), QStringLiteral("Patient Information"));
  auto* info = new QGridLayout(fraPatInfo);
  for (int i = 0; i < kHeaderCount; ++i) {
    auto* caption = new QLabel(QLatin1String(kPendingCaptions[i]), fraPatInfo);
    lblPatInfo[size_t(i)] = ui::makeElement<QLabel>(fraPatInfo, QStringLiteral("lblPatInfo"), i);
    lblPatInfo[size_t(i)]->setFrameShape(QFrame::Panel);
    lblPatInfo[size_t(i)]->setFrameShadow(QFrame::Sunken);
    lblPatInfo[size_t(i)]->setMinimumWidth(120);
    info->addWidget(caption, i / 2, (i % 2) * 2);
    info->addWidget(lblPatInfo[size_t(i)], i / 2, (i % 2) * 2 + 1);
  }
  info->setColumnStretch(1, 1);
  info->setColumnStretch(3, 1);

  fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("List of Pending Requests"));
  grdPending = ui::make<ui::FlexGrid>(fraList, QStringLiteral("grdPending"));
  grdPending->setSelectionMode(QAbstractItemView::SingleSelection);
  grdPending->setTabKeyNavigation(false);
  auto* list = new QVBoxLayout(fraList);
  list->addWidget(grdPending);

  cmdRefresh = ui::make<QPushButton>(this, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
  cmdRevoke = ui::make<QPushButton>(this, QStringLiteral("cmdRevoke"), QStringLiteral("&Revoke"));
  cmdClose = MakeCloseButton(this);
  setCancelButton(cmdClose);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdRefresh);
  buttons->addWidget(cmdRevoke);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraPatInfo);
  layout->addWidget(fraList, 1);
  layout->addLayout(buttons);
  resize(std::min(ui::largestClientSize(this).width(), 1000), 560);

  setTabOrder(grdPending, cmdRefresh);
  setTabOrder(cmdRefresh, cmdRevoke);
  setTabOrder(cmdRevoke, cmdClose);

  // Revoke acts on the request chosen; a refresh keeps it chosen, or
  // waits for another to be chosen once it is gone.
  chosen_ = std::make_unique<ui::ChosenRow>(*grdPending, QList<int>{kRequested, kRefNo, kCode, kCreditMemo},
                                            QList<QWidget*>{cmdRevoke});
  // Choosing a row enables Revoke; cmdRevoke_Click still checks the line's status before it acts.
  connect(grdPending, &ui::FlexGrid::RowChosen, cmdRevoke, [this] { cmdRevoke->setEnabled(true); });
  ui::connectGuarded(cmdRefresh, &QPushButton::clicked, this, &frmPendingReturnedItems::cmdRefresh_Click);
  ui::connectGuarded(cmdRevoke, &QPushButton::clicked, this, &frmPendingReturnedItems::cmdRevoke_Click);
  SetPendingGridLayout();
}

void frmPendingReturnedItems::setHeader(int i, const QString& v) {
  // header_ keeps each value alongside the text of its label.
  header_[size_t(i)] = v;
  lblPatInfo[size_t(i)]->setText(v);
}

void frmPendingReturnedItems::Form_Activate() {
  // loaded_ stops any later activation from reloading the list over the user's choice.
  if (loaded_) return;
  loaded_ = true;
  SetPendingGridLayout();
  ui::guarded([this] { LoadPendingItems(); });
  grdPending->setFocus();
}

void frmPendingReturnedItems::SetPendingGridLayout() {
  grdPending->Clear();
  grdPending->setFormatString(
      QStringLiteral("  |<Date/Time Requested|<Ref. No. |<Code |<Description |<Qty |Net Amount|Status|Credit Memo"));
  grdPending->setRows(2);
  grdPending->setCols(9);
  setPendingWidths(*grdPending);
}

void frmPendingReturnedItems::LoadPendingItems() {
  const db::Recordset rs = LoadPendingReturnedItems(sqlConnection(), IdNum());
  // An empty result leaves the blank line and the default widths from SetPendingGridLayout.
  if (!rs.empty()) {
    grdPending->bindRecordset(rs);
    setPendingWidths(*grdPending);
  }
  for (int row = 1; row < grdPending->Rows(); ++row) {
    // The status cell's text picks the colour of the whole line; the hidden column 0 is skipped.
    const QColor colour = isPending(grdPending->TextMatrix(row, kStatus)) ? QColor(Qt::black) : QColor(Qt::red);
    for (int col = 1; col < grdPending->Cols(); ++col) grdPending->setCellForeColor(row, col, colour);
  }
}

void frmPendingReturnedItems::cmdRefresh_Click() {
  // keep lives through both the layout and the load, so chosen_ can restore the choice afterwards.
  const ui::ChosenRow::Reload keep(*chosen_);
  SetPendingGridLayout();
  LoadPendingItems();
}

void frmPendingReturnedItems::cmdRevoke_Click() {
  const int row = chosen_->row();
  // A row below 1 means nothing is chosen; a blank reference marks the blank line of an empty
  // list.
  if (row < 1 || grdPending->TextMatrix(row, kRefNo).trimmed().isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please select item to revoke."));
    return;
  }
  const QString noLonger = QStringLiteral("Sorry, you can't revoke this item. It's no longer pending.");
  // The grid's status is checked first, so a request already shown as done never brings up the
  // validation prompt.
  if (!isPending(grdPending->TextMatrix(row, kStatus))) {
    ui::MessageBox::information(noLonger);
    return;
  }
  const std::optional<Validation> user = frmTransaction_UserValidation::ask(1);
  // An empty result from the validation ends the revoke with nothing changed.
  if (!user) return;
  const QString slip = grdPending->TextMatrix(row, kRefNo);
  const QString code = grdPending->TextMatrix(row, kCode);
  const QString memo = grdPending->TextMatrix(row, kCreditMemo);
  // Only a request still pending in the database is revoked: the pharmacy
  // may have taken it up since the list was read.
  if (!RevokeReturnRequest(sqlConnection(), IdNum(), slip, code, memo)) {
    ui::MessageBox::information(noLonger);
    // The refresh shows the request's current status after the database has refused it.
    cmdRefresh_Click();
    return;
  }
  // The log line joins slip, code, memo and the validator's remarks with colons, under the
  // validating user's ID.
  WriteStationLog(IdNum(),
                  QStringLiteral("REVOKED POST RETURN REQUEST:") + slip + QLatin1Char(':') + code + QLatin1Char(':') +
                      memo + QLatin1Char(':') + user->remarks,
                  user->userId, gStationID);
  // The description is read from the grid before the refresh below rebuilds it.
  ui::MessageBox::information(QStringLiteral("You have successfully revoked ") +
                              grdPending->TextMatrix(row, kDescription) + QLatin1Char('.'));
  cmdRefresh_Click();
}
