// The charge window's lower half: the admission's posted charges, the
// revocation of one posted line, Close Tank, and the colours of the
// entry grid's package rows.
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <cmath>
#include <vector>

#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeRevoke.h"
#include "charges/frmCharge.h"
#include "charges/modChargeSaveQueries.h"
#include "charges/modPostedChargeQueries.h"
#include "charges/modPricingLookups.h"
#include "charges/modTankQueries.h"
#include "components/clsDrug.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/KeyText.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/orders/RequestArguments.h"
#include "orders/modOrderQueries.h"
#include "ui/ChosenRow.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/NoRedraw.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace {

const QString kTankDept = QStringLiteral("OX");
// Tank lines the oxygen billing posts itself: no colour, no Close Tank.
const QString kAutoPosted = QStringLiteral("AUTO");
const QString kRevokeWard = QStringLiteral("TAV");
const QString kRevocationKind = QStringLiteral("2");
const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kNoPreselected = 2;

const QString kPostedListFormat =
    QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #");

// The colours of the legend and of the rows, as the old grid's BGR numbers
// read: red 255, light green &H80FF80, light red &HC0C0FF.
const QColor kReversingText(255, 0, 0);
const QColor kOpenTank(0x80, 0xFF, 0x80);
const QColor kClosedTank(255, 0, 0);
const QColor kPackageRow(0xFF, 0xC0, 0xC0);

void tell(const QString& text, ui::Icon icon, const QString& title = QStringLiteral("Notification")) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, title);
}

bool askYesNo(const QString& text, ui::Icon icon, int defaultButton = 1) {
  return ui::MessageBox::show(text, ui::Buttons::YesNo, icon, QStringLiteral("Confirmation"), defaultButton) ==
         ui::Answer::Yes;
}

bool atSite(const char* site) {
  return gClientName == QLatin1String(site);
}

// The old grid's widths: whole twips, a half rounded to the even twip.
int halfToEven(double twips) {
  return int(std::nearbyint(twips));
}

const QString kZeroTotal = QStringLiteral("Can't revoke this charge. The Total Amount is already zero.");

}  // namespace

void frmCharge::ConnectPostedList() {
  postedRow_ = std::make_unique<ui::ChosenRow>(*MSHFlexList, PostedLineKey(),
                                               QList<QWidget*>{cmdOption[0], cmdOption[1], cmdCloseTank});
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::RowChosen, this, &frmCharge::MSHFlexList_Click);
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::DblClick, this, &frmCharge::MSHFlexList_DblClick);
  // Enter on a line revokes it, as the note under the list says.
  ActOnEnter(MSHFlexList, [this] { MSHFlexList_DblClick(); });
  ui::connectGuarded(cmdOption[0], &QPushButton::clicked, this, [this] { ReprintPostedSlip(postedRow_->row()); });
  ui::connectGuarded(cmdOption[1], &QPushButton::clicked, this, &frmCharge::MSHFlexList_DblClick);
  ui::connectGuarded(cmdCloseTank, &QPushButton::clicked, this, &frmCharge::cmdCloseTank_Click);
}

QString frmCharge::posted(int col) const {
  const int row = postedRow_->row();
  return row >= 1 && col < MSHFlexList->Cols() ? MSHFlexList->TextMatrix(row, col) : QString();
}

// Column 3 is column 1 × 7.5; the amount shows only where the hospital
// shows amounts.
void frmCharge::SetPostedListLayout() {
  const int width = MSHFlexList->width() * ui::kTwipsPerPixel;
  const int dept = width / 15;
  const int widths[] = {
      1, dept, width / 13, halfToEven(dept * 7.5), width / 20, gIsShowAmount ? dept * 2 + 60 : 0, dept * 2 + 160, 2000};
  for (int col = 0; col < int(std::size(widths)) && col < MSHFlexList->Cols(); ++col)
    MSHFlexList->setColWidth(col, widths[col]);
}

void frmCharge::ListPostedCharges() {
  const ui::ChosenRow::Reload keep(*postedRow_);
  try {
    const ui::NoRedraw noRedraw(MSHFlexList);
    MSHFlexList->Clear();
    MSHFlexList->setRows(2);
    MSHFlexList->setFormatString(kPostedListFormat);
    MSHFlexList->setCols(8);
    SetPostedListLayout();
    const db::Recordset rs = ListAllNURCharges(txtPno->text(), txtId->text(), gStationID);
    if (rs.empty()) {
      MSHFlexList->setEnabled(false);
      txtMessage->show();
      MSHFlexList->setRows(2);
    } else {
      MSHFlexList->bindRecordset(rs);
      // Bound, the list keeps its own headings and widths.
      const QStringList headings = kPostedListFormat.split(QLatin1Char('|'));
      for (int col = 1; col < int(headings.size()); ++col)
        MSHFlexList->setTextMatrix(0, col, headings[col].mid(1).trimmed());
      MSHFlexList->setTextMatrix(0, kPostedDate, QString());
      // Posted dates as the ward's lists show them.
      for (int r = 0; r < rs.RecordCount(); ++r)
        MSHFlexList->setTextMatrix(r + 1, kPostedDate, FormatStoredDateTime(rs.row(r)[QStringLiteral("TransDate")]));
      SetPostedListLayout();
      txtMessage->hide();
      MSHFlexList->setEnabled(true);
    }
  } catch (const std::exception& e) {
    ShowError(e);
    return;
  }
  // The list is wider than the window: the window widens as far as it may,
  // a text wider than its column widens the column, and the rest scrolls;
  // the buttons and legend beside the list keep their room.
  auto* listLayout = static_cast<QGridLayout*>(fraList->layout());
  const int side = listLayout->itemAtPosition(0, 1)->sizeHint().width() + qMax(0, listLayout->horizontalSpacing());
  ui::fitGridBeside(*MSHFlexList, side);
  ColourNegativeRows();
  if (gisallowopenclosetank && txtMessage->isHidden()) ColourTankRows();
}

void frmCharge::ColourNegativeRows() {
  for (int row = 0; row < MSHFlexList->Rows(); ++row) {
    if (!MSHFlexList->TextMatrix(row, kPostedQuantity).startsWith(QLatin1Char('-'))) continue;
    for (int col = 0; col < MSHFlexList->Cols(); ++col) MSHFlexList->setCellForeColor(row, col, kReversingText);
  }
}

// The admission's tank records are read once for the whole list: a query
// per tank line cost two round trips each on the server. A line whose slip
// has no record stays uncoloured; a failed read colours none, told only to
// the log, as the check of one line was.
void frmCharge::ColourTankRows() {
  const QString tankItem = Parameters().OXTankItemCode();
  std::vector<int> tankRows;
  for (int row = 1; row < MSHFlexList->Rows(); ++row) {
    const auto at = [&](int col) { return MSHFlexList->TextMatrix(row, col).trimmed(); };
    if (at(kPostedDept) != kTankDept || tankItem != at(kPostedItem) || at(kPostedUser) == kAutoPosted ||
        LeadingNumber(MSHFlexList->TextMatrix(row, kPostedQuantity)) <= 0)
      continue;
    tankRows.push_back(row);
  }
  if (tankRows.empty()) return;
  db::Recordset tanks;
  try {
    tanks = GetTankRecordsOfAdmission(txtId->text());
  } catch (const db::Error& e) {
    ui::logErrorLine(e);
    return;
  }
  for (const int row : tankRows) {
    const QString slip = MSHFlexList->TextMatrix(row, kPostedSlip);
    // Slips compare as keys, as the database compares them.
    int found = -1;
    for (int t = 0; t < tanks.RecordCount() && found < 0; ++t)
      if (db::compareKeys(tanks.at(t, 0).toString(), slip) == 0) found = t;
    if (found < 0) continue;
    const QColor colour = tanks.at(found, 1).toInt() == 1 ? kOpenTank : kClosedTank;
    for (int col = 0; col < MSHFlexList->Cols(); ++col) MSHFlexList->setCellBackColor(row, col, colour);
  }
}

// Close Tank on a tank line the nurse posted (column 8 as it stands);
// Reprint where slips are printed; Revoke always.
void frmCharge::MSHFlexList_Click() {
  const bool tankLine = posted(kPostedDept).trimmed() == kTankDept && gisallowopenclosetank &&
                        Parameters().OXTankItemCode() == posted(kPostedItem).trimmed() &&
                        posted(kPostedUser) != kAutoPosted;
  cmdCloseTank->setEnabled(tankLine);
  cmdOption[0]->setEnabled(gIsPrintChargeSlip);
  cmdOption[1]->setEnabled(true);
  cmdOption[1]->setVisible(true);
}

// The window's own admission, whatever patient the search component holds.
bool frmCharge::PostedAccountClosed() {
  if (!AccountBillingDate(txtId->text()).isValid()) return false;
  tell(QStringLiteral("The patient's account has already been closed. ") + kLineBreak + kLineBreak +
           QStringLiteral("If you have transactions to make, please notify the Billing staff") +
           QStringLiteral(" immediately for further instructions."),
       ui::Icon::Exclamation);
  return true;
}

// The revocation of the list's current line. Every refusal writes
// nothing. The writes (stock return, note and package tag, or the
// reversal and the tank closed) run in one transaction that first checks
// again what is left of the line under the ward's write lock, so of two
// workstations revoking one line, the second is refused; a failure rolls
// everything back, is told, and the window stays.
void frmCharge::MSHFlexList_DblClick() {
  const int row = postedRow_->row();
  if (!MSHFlexList->isEnabled() || row < 1 || row >= MSHFlexList->Rows()) return;
  const PostedLine line = ReadPostedLine([this](int col) { return posted(col); });
  const QString& dept = line.dept;
  const QString& item = line.item;
  const QString& description = line.description;
  const QString& amount = line.amount;
  const QString& slip = line.slip;
  const QString& location = line.location;
  const QString& package = line.package;
  const bool toxab = atSite(codes::site::kTOXAB);
  const QScopedValueRollback hold(holdPostedList_, true);

  if (PostedAccountClosed()) return;
  if (Parameters().NoPackageItemExclude() && !package.isEmpty()) {
    tell(QStringLiteral("Sorry, you are not allowed to revoke package items."), ui::Icon::Information);
    return;
  }
  if (toxab && LeadingNumber(amount) == 0 && !package.isEmpty()) {
    tell(QStringLiteral("Sorry, this package is already revoked."), ui::Icon::Information);
    return;
  }
  cmdOption[0]->setEnabled(false);
  cmdOption[1]->setEnabled(true);

  const RevokeAccount account{txtPno->text(),  txtId->text(), QStringLiteral("I"), txtRoom->text(),
                              txtRoom->text(), kRevokeWard,   kRevocationKind};
  const RevokeTexts texts{QStringLiteral("Are you sure you want to revoke ") + description + QStringLiteral("?"),
                          QStringLiteral("Selected charges will not be revoked! ") + kLineBreak +
                              QStringLiteral("Are you sure you want to revoke this charge?"),
                          QStringLiteral("Selected charge(s) will not be cancelled! ") + kLineBreak +
                              QStringLiteral("Are you sure you want to revoke ") + description + QStringLiteral("?"),
                          QStringLiteral("Sorry, you don't have access right to revoke charges."), kZeroTotal};
  RevokeHooks hooks;
  hooks.userAllowed = [&](const QString&) {
    if (!toxab || package.isEmpty() || HasUserRight(QStringLiteral("38"))) return true;
    tell(QStringLiteral("Sorry, you are not allowed to revoke packages."), ui::Icon::Information);
    return false;
  };
  // A tank's line revoked closes its tank with it.
  hooks.afterReversal = [&](db::Connection& conn, const QString& userId) {
    if (location.trimmed().isEmpty() && dept.trimmed() == kTankDept && gisallowopenclosetank &&
        Parameters().OXTankItemCode() == item.trimmed())
      CloseTankOfRevokedLine(conn, txtId->text(), slip, userId);
  };
  if (RevokePostedLine(line, account, texts, hooks) != RevokeOutcome::Refused) ListPostedCharges();
}

// The piped oxygen is computed and the tank closed together: a failure
// leaves the tank open and nothing computed, and a tank another
// workstation closed meanwhile is neither computed again nor closed twice.
void frmCharge::cmdCloseTank_Click() {
  if (posted(kPostedDept).trimmed() != kTankDept || posted(kPostedItem).trimmed() != Parameters().OXTankItemCode()) {
    tell(QStringLiteral("Please select oxygen tank to close."), ui::Icon::Information);
    return;
  }
  const QString slip = posted(kPostedSlip);
  const QString idNum = txtId->text();
  const QScopedValueRollback hold(holdPostedList_, true);
  if (IsTankClosed(slip, idNum, false)) return;
  if (!askYesNo(QStringLiteral("Are you sure you want to close this tank?"), ui::Icon::Information, kNoPreselected))
    return;
  const std::optional<Validation> nurse = frmTransaction_UserValidation::ask();
  if (!nurse) return;

  db::Connection& conn = sqlConnection();
  db::Transaction tx(conn);
  GetServerDateTime();
  ComputePipeOxygen(conn, idNum);
  if (!CloseTank(conn, idNum, slip, nurse->userId, gServerTime)) {
    tx.rollback();
    tell(QStringLiteral("Sorry, this tank is already closed."), ui::Icon::Critical, QStringLiteral("Warning"));
    ListPostedCharges();
    return;
  }
  tx.commit();
  tell(QStringLiteral("Tank successfully closed."), ui::Icon::Information);
  cmdCloseTank->setEnabled(false);
  ListPostedCharges();
}

void frmCharge::ColourPackageRows() {
  for (int row = 1; row < mshflexEntry->Rows(); ++row) {
    if (mshflexEntry->TextMatrix(row, ChargeEntry::PackageCode).isEmpty()) continue;
    for (int col = 1; col < mshflexEntry->Cols(); ++col) mshflexEntry->setCellBackColor(row, col, kPackageRow);
  }
  if (Parameters().HidePackageItemPrice()) HidePackagePrices();
}

void frmCharge::HidePackagePrices() {
  for (int row = 1; row < mshflexEntry->Rows(); ++row) {
    if (mshflexEntry->TextMatrix(row, ChargeEntry::PackageCode).isEmpty()) continue;
    for (const int col : {int(ChargeEntry::UnitPrice), int(ChargeEntry::Amount)})
      mshflexEntry->setCellForeColor(row, col, kPackageRow);
  }
}
