/*
 * Thin wrappers that each run one fixed statement or stored procedure on the shared connection
 * from sqlConnection() and return its recordset, or nothing for the two writers. Parameters go as
 * bound values through the connection's query, call or execute and are never spliced into the
 * text. Nothing here catches, so a connection or database error reaches the caller as thrown.
 */
#include "core/modCoreQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/StationPolls.h"

db::Recordset GetChargeSlipCounter() {
  return sqlConnection().query(QStringLiteral("Select * from STATION..tbNURChargeSlip"));
}

db::Recordset GetDischargeNoticeCount() {
  return sqlConnection().call(QStringLiteral("STATION..spTAVO_LoadDischargeNoticeCount"));
}

bool AnyOpenDischargeNotice() {
  return hospitaldb::anyOpenDischargeNotice(sqlConnection());
}

db::Recordset GetPatientLabExams(const QString& hospNum) {
  return sqlConnection().call(QStringLiteral("STATION..Lab_view_patientexams"), {hospNum});
}

db::Recordset GetInventoryLocations() {
  // The isnull wrappers make a NULL location id drop out through the <> '' test, and they give
  // LocationName as empty text rather than NULL when the left join finds no inventory location.
  return sqlConnection().query(
      QStringLiteral("SELECT isnull(R.locationid,'') AS LocationID, ISNULL(L.LOCATION,'') AS LocationName "
                     "FROM BUILD_FILE..tbCoRevenueCode R "
                     "LEFT OUTER JOIN INVENTORY..tbInvLocation L ON R.LocationID = L.LocationID "
                     "WHERE isnull(R.locationid,'') <> '' and R.Recordstatus = 'A' and R.NURActive = 'Y'"));
}

db::Recordset GetOfferedUserRights() {
  return sqlConnection().query(
      QStringLiteral("Select Description,ItemID From  STATION..tbNurseUserSettings Where Status = 'A'"));
}

db::Recordset GetEmployeeRights(const QString& employeeId) {
  return sqlConnection().query(
      QStringLiteral("SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employeeId});
}

void SaveUserRights(const QString& employeeId, const QString& rights, const QString& changedBy) {
  sqlConnection().call(QStringLiteral("STATION..spNurse_SaveUserRights"), {employeeId, rights, changedBy});
}

void AppendStationLog(const QString& idNum, const QString& remarks, const QString& userId, const QString& stationId) {
  using hospitaldb::serverKey;
  // GETDATE() is evaluated by the server, so the logged date is the server's clock, not the
  // workstation's.
  sqlConnection().execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, "
                                         "Hostname, StationID) VALUES (?, GETDATE(), ?, ?, HOST_NAME(), ?)"),
                          {serverKey(idNum), remarks, serverKey(userId), serverKey(stationId)});
}
