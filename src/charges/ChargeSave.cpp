/*
 * Writes one charge slip from the entry grid's rows. PostChargeSlip draws the slip number and
 * sends each row by its LocationID: a row with a location goes to the stock card through gDrug,
 * any other row to the charging log. For every row it then saves the oxygen reading and the
 * supervisor's price edit where they apply. After the rows it saves the package items left unused
 * and, when the slip shows packages whole, prints the slip's lines again. Rows are QStringLists
 * indexed by ChargeEntry's columns, and nothing here opens a transaction.
 */
#include "charges/ChargeSave.h"

#include <stdexcept>

#include "charges/ChargeEntryGrid.h"
#include "charges/modChargeSaveQueries.h"
#include "charges/modPricingLookups.h"
#include "charges/modTankQueries.h"
#include "components/clsDrug.h"
#include "core/Format.h"
#include "core/Globals.h"

namespace {

using C = ChargeEntry;

const QString kOxygenRevenue = QStringLiteral("OX");

// The package-items grid as the picker fills it.
enum UnusedItemColumn {
  // The unused-items rows start their columns at 1.
  kUnusedCode = 1,
  kUnusedRevenue,
  kUnusedDescription,
  kUnusedQty,
  kUnusedUnitPrice,
  kUnusedLocation,
  kUnusedPackage
};

// A row shorter than the column reads empty: a row of 7 cells gives empty for DosageID (18), so
// that row is neither a stock row nor a package row.
QString cellOf(const QStringList& row, int col) {
  return col < row.size() ? row.at(col) : QString();
}

// A medicine or supply: issued on the stock card, tagged with its package,
// and printed on the slip unless the slip shows packages whole.
void PostStockRow(db::Connection& conn, const ChargeSlipBatch& b, const QString& slip, const QStringList& row) {
  if (!gDrug) throw std::logic_error("The drug object is not available.");
  const auto at = [&](int col) { return cellOf(row, col); };
  const QString revenue =
      GetLocationInventoryType(at(C::LocationID)) == QLatin1String("C") ? QStringLiteral("CS") : QStringLiteral("PH");
  StockCardLine line;
  line.HospNum = b.hospNum;
  line.IdNum = b.idNum;
  line.ItemCode = at(C::ItemCode);
  line.TransDate = b.savedAt;
  line.RefNum = slip;
  line.Quantity = LeadingNumber(at(C::Quantity));
  line.Amount = LeadingNumber(at(C::Amount));
  line.UserID = b.userId;
  line.DosageID = at(C::DosageID);
  line.LocationID = at(C::LocationID);
  line.RoomID = b.room;
  line.RevenueID = revenue;
  line.StockCardRevenueID = revenue;
  line.PatientType = b.patientType;
  gDrug->Drug.AppendStockCard(line);
  const QString package = at(C::PackageCode).trimmed();
  // The line just appended is tagged with its package when it can be found, by admission, item and
  // slip.
  if (!package.isEmpty())
    if (const std::optional<qint64> sequence = FindUntaggedStockCardLine(conn, b.idNum, line.ItemCode, slip))
      TagStockCardPackage(conn, *sequence, package);
  // Package lines are left off here under onlyShowPackageCSlip; ReprintChargeSlipLines at the end
  // of the save prints them.
  if (package.isEmpty() || !b.onlyShowPackageCSlip)
    SaveChargePrint(conn, slip,
                    {at(C::ItemCode), at(C::Amount), at(C::Quantity), at(C::DeptCode), at(C::ItemDescription)});
}

// A service, fee, oxygen or meal: posted to the ward log and the bill (its
// slip line comes with it). The tank item opens a tank, once none is open.
int PostOtherRow(db::Connection& conn, const ChargeSlipBatch& b, const QString& slip, const QStringList& row) {
  const auto at = [&](int col) { return cellOf(row, col); };
  hospitaldb::PostedCharge charge;
  charge.hospNum = b.hospNum;
  charge.idNum = b.idNum;
  charge.itemId = at(C::ItemCode);
  charge.amount = at(C::Amount);
  charge.quantity = at(C::Quantity);
  charge.transDate = FormatDateTime(b.savedAt);
  charge.revenueId = at(C::DeptCode);
  charge.chargeType = QStringLiteral("X");
  charge.userId = b.userId;
  charge.description = at(C::ItemDescription);
  charge.patientType = b.patientType;
  charge.debitCredit = QStringLiteral("D");
  charge.roomId = b.room;
  charge.stationId = b.department;
  charge.supervisorId = QStringLiteral(" ");
  charge.refNum = slip;
  charge.arCode = at(C::ARCode).trimmed();
  charge.remarks = QString();
  charge.packageId = at(C::PackageCode).trimmed();
  AppendCharging(conn, charge);
  // A tank row is an OX row whose item equals tankItemCode while openCloseTank is set; other
  // oxygen rows are only posted.
  const bool tankRow =
      at(C::DeptCode).trimmed() == kOxygenRevenue && b.openCloseTank && b.tankItemCode == at(C::ItemCode).trimmed();
  if (!tankRow) return 0;
  // The throw comes after this row's charge has been appended, and it stops the rest of the slip;
  // the caller's transaction decides what is kept.
  if (HasOpenOxygenTank(conn, b.idNum)) throw TankStillOpen{};
  TankOpening tank;
  tank.stationId = b.stationId;
  tank.hospNum = b.hospNum;
  tank.idNum = b.idNum;
  tank.itemCode = at(C::ItemCode);
  tank.slip = slip;
  tank.quantity = at(C::Quantity);
  tank.unitPrice = at(C::UnitPrice);
  tank.userId = b.userId;
  tank.openedAt = b.savedAt;
  tank.noInitialCharge = b.pipeNoInitialCharge;
  OpenTank(conn, tank);
  return 1;
}

// Oxygen read by tank pressure, tank item or not.
void SaveRowMonitoring(db::Connection& conn, const ChargeSlipBatch& b, const QString& slip, const QStringList& row) {
  const auto at = [&](int col) { return cellOf(row, col); };
  // On an oxygen row a leading number above zero in PSIFlagOrApprover marks a pressure reading; on
  // any other department nothing is saved here.
  if (at(C::DeptCode).trimmed() != kOxygenRevenue || LeadingNumber(at(C::PSIFlagOrApprover).trimmed()) <= 0) return;
  OxygenReading reading;
  reading.idNum = b.idNum;
  reading.slip = slip;
  reading.itemCode = at(C::ItemCode);
  reading.initialReading = LeadingNumber(at(C::PSIInitialReading));
  reading.lastReading = LeadingNumber(at(C::PSILastReading));
  reading.quantity = at(C::Quantity);
  reading.amount = at(C::Amount);
  reading.tankNo = at(C::PSITankNo);
  reading.userId = b.userId;
  reading.stationId = b.stationId;
  SaveOxygenMonitoring(conn, reading);
}

// Only a price a supervisor allowed is logged, with that supervisor: an
// oxygen row keeps its pressure flag in the same column.
void LogPriceEdit(db::Connection& conn, const ChargeSlipBatch& b, const QString& slip, const QStringList& row) {
  const auto at = [&](int col) { return cellOf(row, col); };
  const QString approver = at(C::PSIFlagOrApprover).trimmed();
  // Off oxygen, the same column holds the approving supervisor's id. The row is logged only when
  // amounts may be edited and an approver is present, with the lowest unit price as the old value
  // and the typed price as the new one.
  if (!b.allowEditAmount || approver.isEmpty() || at(C::DeptCode).trimmed() == kOxygenRevenue) return;
  hospitaldb::SupervisorTransaction edit;
  edit.idNum = b.idNum;
  edit.revenueId = at(C::DeptCode);
  edit.itemId = at(C::ItemCode);
  edit.supervisorId = approver;
  edit.refNum = slip;
  edit.transaction = QStringLiteral("Editing of Unit Price");
  edit.oldValue = ShortNumber(LeadingNumber(at(C::MinUnitPrice)));
  edit.newValue = ShortNumber(LeadingNumber(at(C::UnitPrice)));
  edit.userId = b.userId;
  SaveSupervisorTransaction(conn, edit);
}

void SaveUnusedItems(db::Connection& conn, const ChargeSlipBatch& b, const QString& slip) {
  for (const QStringList& row : b.unusedItems) {
    const auto at = [&](int col) { return cellOf(row, col).trimmed(); };
    // Rows of the items grid with no item code are passed over; every cell is trimmed.
    if (at(kUnusedCode).isEmpty()) continue;
    hospitaldb::UnusedPackageItem item;
    item.idNum = b.idNum.trimmed();
    item.packageId = at(kUnusedPackage);
    item.itemId = at(kUnusedCode);
    item.revenueId = at(kUnusedRevenue);
    item.quantity = at(kUnusedQty);
    item.unitPrice = at(kUnusedUnitPrice);
    item.locationId = at(kUnusedLocation);
    item.userId = b.userId;
    item.refNum = slip;
    SavePackageItemUnused(conn, item);
  }
}

}  // namespace

PostedSlip PostChargeSlip(db::Connection& conn, const ChargeSlipBatch& batch) {
  PostedSlip posted;
  // The number is drawn before any row is written, and each write carries it.
  posted.slip = DrawSlipNumber(conn, batch.numberForm).trimmed();
  for (const QStringList& row : batch.rows) {
    // A trimmed empty location sends the row to the charging log.
    if (!cellOf(row, C::LocationID).trimmed().isEmpty())
      PostStockRow(conn, batch, posted.slip, row);
    else
      posted.tanksOpened += PostOtherRow(conn, batch, posted.slip, row);
    // The oxygen reading and the price log run for every row, whichever way it was posted.
    SaveRowMonitoring(conn, batch, posted.slip, row);
    LogPriceEdit(conn, batch, posted.slip, row);
  }
  SaveUnusedItems(conn, batch, posted.slip);
  // Runs after all rows, so the package lines left off the slip are printed once the whole slip is
  // written.
  if (batch.onlyShowPackageCSlip) ReprintChargeSlipLines(conn, posted.slip);
  return posted;
}
