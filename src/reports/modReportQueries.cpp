/*
 * Runs the report staging procedures through the connection, each with its arguments in the order
 * that procedure takes them, and builds the drug-list picker's SELECT from a fixed head, a
 * starts-with condition on ItemName and a fixed ordering.
 */
#include "reports/modReportQueries.h"

#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

void StageCensusByStation(db::Connection& conn, const QString& serverDate, const QString& stationId) {
  conn.call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"), {serverDate, stationId});
}

// The station comes first here, whereas the census call puts the date first.
void StageDischargeList(db::Connection& conn, const QString& stationId, const QString& serverDate) {
  conn.call(QStringLiteral("STATION..Nurse_dischargeList"), {stationId, serverDate});
}

void StageInventoryMonitoring(db::Connection& conn, const QString& locationId, const QString& dateFrom,
                              const QString& dateTo) {
  conn.call(QStringLiteral("STATION..InventoryMonitoring"), {locationId, dateFrom, dateTo});
}

void StageRoomOccupancy(db::Connection& conn, const QString& monthDate) {
  conn.call(QStringLiteral("STATION..sp_Save_RoomOccupancy"), {monthDate});
}

void StagePatientData(db::Connection& conn, const QString& idNum) {
  conn.call(QStringLiteral("PATIENT_DATA..sp_Adm_PatientData"), {idNum});
}

QString DrugListStatement() {
  // The fragment sits between the WHERE clause's last AND and ORDER BY, so it must form one
  // complete condition.
  return QStringLiteral("SELECT ItemName, ItemID FROM INVENTORY..tbInvMaster WHERE RevenueID = 'FM' AND ") +
         hospitaldb::sql::startsWith(QStringLiteral("ItemName"), QStringLiteral("##")) +
         QStringLiteral(" ORDER BY ItemName");
}
