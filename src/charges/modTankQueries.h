#pragma once

#include <QDateTime>
#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The oxygen tanks' statements: the tank records of an admission, a
// tank's pressure history, the opening of a tank and the monitoring row of
// a pressure-read charge. Values are bound as given; a database error
// reaches the caller.

// One row when the admission has an open tank (STATION..tbOpenCloseTank).
db::Recordset GetOpenTankRow(const QString& idNum);
// One row when the admission's tank of that slip is open.
db::Recordset GetOpenTankOfSlipRow(const QString& slip, const QString& idNum);
// One row when the admission has a tank record of that slip, open or not.
db::Recordset GetTankRecordRow(const QString& slip, const QString& idNum);
// Every slip of the admission with a tank record: "RefNum", and "OpenTank"
// 1 while one of the slip's tanks is open (what GetOpenTankOfSlipRow
// finds), else 0.
db::Recordset GetTankRecordsOfAdmission(const QString& idNum);

// The latest reading of a tank of the oxygen item (INVENTORY..tbCSROxygen:
// ItemID, TankNum, InitialR, LastR, TransDate); no row for a new tank.
db::Recordset GetTankHistoryRow(const QString& itemCode, const QString& tankNo);
// The latest reading of the tank number whatever its item, with the item's
// name (ITEMNAME, "" when the item is not an other revenue).
db::Recordset GetTankHistoryAnyItemRow(const QString& tankNo);

// A tank opened by a charge save: the posted row as the grid holds it.
struct TankOpening {
  QString stationId, hospNum, idNum, itemCode;
  QString slip;
  QString quantity, unitPrice;  // kept as the grid's texts
  QString userId;
  QDateTime openedAt;
  bool noInitialCharge = false;  // piped oxygen: the tank's first charge is not billed
};

// Opens the tank (STATION..sp_OpenCloseTank), gives the record it made the
// slip, quantity and unit price and, for piped oxygen, sets the first
// charge's amount in the log book and the daily bill to 0. Run inside the
// caller's transaction; only the record this call made is completed, so
// a tank another workstation opened meanwhile keeps its own slip. Answers
// the record's TankID.
qint64 OpenTank(db::Connection& conn, const TankOpening& tank);

// The monitoring row of a pressure-read oxygen charge.
struct OxygenReading {
  QString idNum, slip, itemCode;
  double initialReading = 0, lastReading = 0;
  QString quantity, amount, tankNo;
  QString userId, stationId;
};
void SaveOxygenMonitoring(db::Connection& conn, const OxygenReading& reading);
