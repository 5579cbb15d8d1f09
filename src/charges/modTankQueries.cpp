/*
 * Reads of tank records and oxygen history run on the shared connection. OpenTank and
 * SaveOxygenMonitoring write through the caller's connection, so they join its transaction.
 * OpenTank's steps depend on their order: the procedure makes the record and yields its TankID,
 * and the UPDATE then completes only that record. The optional zeroing then touches the log-book
 * and daily-bill lines of the same slip and item.
 */
#include "charges/modTankQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetOpenTankRow(const QString& idNum) {
  return sqlConnection().query(
      QStringLiteral("SELECT 1 AS Found FROM STATION..tbOpenCloseTank WHERE IDNum = ? AND Status = 1 LIMIT 1"),
      {idNum});
}

db::Recordset GetOpenTankOfSlipRow(const QString& slip, const QString& idNum) {
  // Takes the slip first but binds the admission first, in the order of the placeholders.
  return sqlConnection().query(QStringLiteral("SELECT 1 AS Found FROM STATION..tbOpenCloseTank "
                                              "WHERE IDNum = ? AND RefNum = ? AND Status = 1 LIMIT 1"),
                               {idNum, slip});
}

db::Recordset GetTankRecordRow(const QString& slip, const QString& idNum) {
  return sqlConnection().query(
      QStringLiteral("SELECT 1 AS Found FROM STATION..tbOpenCloseTank WHERE IDNum = ? AND RefNum = ? LIMIT 1"),
      {idNum, slip});
}

db::Recordset GetTankRecordsOfAdmission(const QString& idNum) {
  // MAX over the per-row flag gives 1 when any record of the slip is open, so a slip with one
  // closed and one open record reports 1. Records with a NULL slip are left out.
  return sqlConnection().query(
      QStringLiteral("SELECT RefNum, MAX(CASE WHEN Status = 1 THEN 1 ELSE 0 END) AS OpenTank "
                     "FROM STATION..tbOpenCloseTank WHERE IDNum = ? AND RefNum IS NOT NULL GROUP BY RefNum"),
      {idNum});
}

db::Recordset GetTankHistoryRow(const QString& itemCode, const QString& tankNo) {
  // Ordering by ItemID changes nothing under the fixed ItemID; TransDate DESC with LIMIT 1 keeps
  // the latest reading.
  return sqlConnection().query(QStringLiteral("SELECT ItemID, TankNum, InitialR, LastR, TransDate "
                                              "FROM INVENTORY..tbCSROxygen WHERE ItemID = ? AND TankNum = ? "
                                              "ORDER BY ItemID, TransDate DESC LIMIT 1"),
                               {itemCode, tankNo});
}

db::Recordset GetTankHistoryAnyItemRow(const QString& tankNo) {
  return sqlConnection().query(
      QStringLiteral("SELECT CSR.ItemID, CSR.TankNum, CSR.InitialR, CSR.LastR, CSR.TransDate, "
                     "IFNULL(OT.OtherRevenue, '') AS ITEMNAME FROM INVENTORY..tbCSROxygen CSR "
                     "LEFT OUTER JOIN BUILD_FILE..TBCOOTHERREVENUE OT ON OT.OtherRevenueID = CSR.ItemID "
                     "WHERE CSR.TankNum = ? ORDER BY CSR.TransDate DESC LIMIT 1"),
      {tankNo});
}

qint64 OpenTank(db::Connection& conn, const TankOpening& tank) {
  // The last argument is passed as the text "0"; the user is trimmed, and the other values are
  // bound as given.
  const qint64 tankId = conn.call(QStringLiteral("STATION..sp_OpenCloseTank"),
                                  {tank.stationId, tank.hospNum, tank.idNum, tank.itemCode, tank.openedAt,
                                   tank.userId.trimmed(), QStringLiteral("0")})
                            .firstValue(QStringLiteral("TankID"))
                            .toInt();
  conn.execute(QStringLiteral("UPDATE STATION..tbOpenCloseTank SET RefNum = ?, Quantity = ?, Amount = ? "
                              "WHERE TankID = ? AND IDNum = ? AND Status = 1"),
               {tank.slip, tank.quantity, tank.unitPrice, tankId, tank.idNum});
  if (tank.noInitialCharge) {
    conn.execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET Amount = 0 "
                                "WHERE IDNum = ? AND ReferenceNum = ? AND ItemID = ?"),
                 {tank.idNum, tank.slip, tank.itemCode});
    conn.execute(QStringLiteral("UPDATE BILLING..tbBillDailyBill SET Amount = 0 "
                                "WHERE IdNum = ? AND RefNum = ? AND ItemID = ?"),
                 {tank.idNum, tank.slip, tank.itemCode});
  }
  return tankId;
}

void SaveOxygenMonitoring(db::Connection& conn, const OxygenReading& r) {
  // Ten positional arguments. The admission, item, quantity, amount and tank number are trimmed,
  // while the slip, user and station go as given.
  conn.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
            {r.idNum.trimmed(), r.slip, r.itemCode.trimmed(), r.initialReading, r.lastReading, r.quantity.trimmed(),
             r.amount.trimmed(), r.tankNo.trimmed(), r.userId, r.stationId});
}
