#pragma once

#include <QString>
#include <optional>

#include "hospitaldb/charges/ChargeSaveArguments.h"

namespace db {
class Connection;
}

// The charge save's statements and procedure calls, each run with bound
// values inside the caller's transaction; a database error reaches the
// caller. A reprint's restaging likewise.

// Posts a line that is not a stock issue (STATION..Nurse_AppendCharging):
// its ward-log row, its bill row and its line on the slip.
void AppendCharging(db::Connection& conn, const hospitaldb::PostedCharge& charge);

// The admission's stock-card line of the item under the slip that has no
// package yet (INVENTORY..tbInvStockCard), by its SequenceNumber.
std::optional<qint64> FindUntaggedStockCardLine(db::Connection& conn, const QString& idNum, const QString& itemCode,
                                                const QString& slip);
// Writes the package code onto that stock-card line.
void TagStockCardPackage(db::Connection& conn, qint64 sequenceNumber, const QString& packageId);

// A stock line on the slip (STATION..sp_NUR_SaveChargePrint), given as the
// grid holds it.
struct ChargePrintLine {
  QString itemCode, amount, quantity, department, description;
};
void SaveChargePrint(db::Connection& conn, const QString& slip, const ChargePrintLine& line);

// Replaces the slip's print lines with what was posted under it
// (STATION..sp_NUR_ReprintChargeSlip).
void ReprintChargeSlipLines(db::Connection& conn, const QString& slip);

// A package item left out of the slip (STATION..sp_Save_PackageItems_Unused).
void SavePackageItemUnused(db::Connection& conn, const hospitaldb::UnusedPackageItem& item);

// A unit price a supervisor allowed (STATION..sp_Save_Supervisor_Transaction).
void SaveSupervisorTransaction(db::Connection& conn, const hospitaldb::SupervisorTransaction& edit);

// The admission has an oxygen tank open (STATION..tbOpenCloseTank), as the
// save's own connection sees it.
bool HasOpenOxygenTank(db::Connection& conn, const QString& idNum);
