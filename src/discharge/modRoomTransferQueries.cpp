/*
 * Wraps the ward's discharge-window and room-transfer statements, mostly stored procedure calls on
 * the shared connection with positional arguments. The recordset readers hand their rows back
 * unread; only the open-tank check reads its result itself.
 */
#include "discharge/modRoomTransferQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset CheckDischargeNotice(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), {idNum});
}

db::Recordset ListPendingRequest(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..List_PendingRequest"), {idNum});
}

db::Recordset CheckMaintainedRoom(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), {idNum});
}

void UpdateMaintainedRoom(const QString& idNum, const QString& userId, const QString& status) {
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Update_Maintained_Room"), {idNum, userId, status});
}

void ChangeMaintainedRoom(const QString& idNum, const QString& room, const QString& station, double rate,
                          const QString& userId, const QString& oldRoom) {
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Change_Maintained_Room"),
                       {idNum, room, station, rate, userId, oldRoom});
}

void TransferRoom(const QString& idNum, const QString& room, const QString& transferDate, const QString& userId,
                  double rate, const QString& stationId) {
  // The transfer flag goes sixth as "1", followed by the station id. RequestRoomTransfer sends "0"
  // in the same place and stops there.
  sqlConnection().call(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"),
                       {idNum, room, transferDate, userId, rate, QStringLiteral("1"), stationId});
}

void RequestRoomTransfer(const QString& idNum, const QString& room, const QString& transferDate, const QString& userId,
                         double rate) {
  sqlConnection().call(QStringLiteral("STATION..NurseReq_RmTransfer"),
                       {idNum, room, transferDate, userId, rate, QStringLiteral("0")});
}

bool HasOpenTankForTransfer(const QString& idNum) {
  // The filter on B.Status = 1 drops the outer join's unmatched rows. An admission without an open
  // tank gives no row, and one with open tanks gives a row per open tank.
  const db::Recordset rs =
      sqlConnection().query(QStringLiteral("SELECT A.IdNum, B.Status FROM PATIENT_DATA..tbPatient2 AS A "
                                           "LEFT OUTER JOIN STATION..tbOpenCloseTank AS B ON A.IdNum = B.IDNum "
                                           "WHERE A.IdNum = ? AND B.Status = 1"),
                            {idNum});
  // Status is compared as trimmed text, so a padded "1" still counts. The first match ends the
  // scan, and an empty set gives false.
  for (const db::Row r : rs)
    if (r["Status"].toString().trimmed() == QLatin1String("1")) return true;
  return false;
}

db::Recordset GetDischargeSheet(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet"), {idNum});
}

db::Recordset GetHomeCarePlan(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..NurseHomeCarePlan_Retrieve"), {idNum});
}
