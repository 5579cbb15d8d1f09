/*
 * Runs the charge save's statements on the connection the caller passes, so they all fall in the
 * caller's transaction. Three procedure calls build their arguments with
 * hospitaldb::argumentValues from a field list; the rest bind their values directly.
 * FindUntaggedStockCardLine and TagStockCardPackage work as a pair: the first finds a stock-card
 * line with no package, the second writes the package onto it by SequenceNumber.
 */
#include "charges/modChargeSaveQueries.h"

#include "db/Connection.h"

void AppendCharging(db::Connection& conn, const hospitaldb::PostedCharge& charge) {
  conn.call(QStringLiteral("STATION..Nurse_AppendCharging"),
            hospitaldb::argumentValues(hospitaldb::kPostedChargeArguments, charge));
}

std::optional<qint64> FindUntaggedStockCardLine(db::Connection& conn, const QString& idNum, const QString& itemCode,
                                                const QString& slip) {
  // COALESCE treats a NULL and an empty PackageID alike. Ordering by SequenceNumber descending
  // with LIMIT 1 picks the newest untagged line, so when an item appears several times under one
  // slip, repeated find-and-tag calls tag its lines newest first. Each tagged line drops out of
  // the next search.
  const db::Recordset rs =
      conn.query(QStringLiteral("SELECT SequenceNumber FROM INVENTORY..tbInvStockCard WHERE RefNum = ? AND IDNum = ? "
                                "AND ItemId = ? AND COALESCE(PackageID, '') = '' ORDER BY SequenceNumber DESC LIMIT 1"),
                 {slip.trimmed(), idNum.trimmed(), itemCode.trimmed()});
  if (rs.empty()) return std::nullopt;
  return rs.at(0, 0).toInt();
}

void TagStockCardPackage(db::Connection& conn, qint64 sequenceNumber, const QString& packageId) {
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET PackageID = ? WHERE SequenceNumber = ?"),
               {packageId.trimmed(), sequenceNumber});
}

void SaveChargePrint(db::Connection& conn, const QString& slip, const ChargePrintLine& line) {
  // The procedure takes the slip last, after code, amount, quantity, department and description.
  conn.call(QStringLiteral("STATION..sp_NUR_SaveChargePrint"),
            {line.itemCode, line.amount, line.quantity, line.department, line.description, slip});
}

void ReprintChargeSlipLines(db::Connection& conn, const QString& slip) {
  conn.call(QStringLiteral("STATION..sp_NUR_ReprintChargeSlip"), {slip.trimmed()});
}

void SavePackageItemUnused(db::Connection& conn, const hospitaldb::UnusedPackageItem& item) {
  conn.call(QStringLiteral("STATION..sp_Save_PackageItems_Unused"),
            hospitaldb::argumentValues(hospitaldb::kUnusedPackageItemArguments, item));
}

void SaveSupervisorTransaction(db::Connection& conn, const hospitaldb::SupervisorTransaction& edit) {
  conn.call(QStringLiteral("STATION..sp_Save_Supervisor_Transaction"),
            hospitaldb::argumentValues(hospitaldb::kSupervisorTransactionArguments, edit));
}

bool HasOpenOxygenTank(db::Connection& conn, const QString& idNum) {
  // Only the existence of a row with Status 1 is tested; the selected value is not read.
  return !conn.query(QStringLiteral("SELECT 1 AS Found FROM STATION..tbOpenCloseTank WHERE IDNum = ? AND Status = 1 "
                                    "LIMIT 1"),
                     {idNum})
              .empty();
}
