/*
 * Request-window reads: two laboratory request lists from one procedure, told apart by print group
 * and mode; the exams posted under a reference; and the cash restriction of an other-revenue item.
 */
#include "requests/modRequestQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetLaboratoryRequests(const QString& idNum, const QString& stationId) {
  // No print group, and mode "0": the requests of every group.
  return sqlConnection().call(QStringLiteral("STATION..Get_LaboratoryRequests"),
                              {idNum, stationId, QString(), QStringLiteral("0")});
}

db::Recordset GetLaboratoryRequestGroup(const QString& idNum, const QString& stationId, const QString& printGroup) {
  // Mode "1" with a print group narrows the same procedure to that one group.
  return sqlConnection().call(QStringLiteral("STATION..Get_LaboratoryRequests"),
                              {idNum, stationId, printGroup, QStringLiteral("1")});
}

db::Recordset GetLaboratoryExamPosted(const QString& idNum, const QString& stationId, const QString& referenceNo) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"),
                              {idNum, stationId, referenceNo, QStringLiteral("1")});
}

bool IsOtherRevenueRestricted(const QString& itemCode) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral(
          "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..TBCOOTHERREVENUE WHERE OtherRevenueID = ?"),
      {itemCode.trimmed()});
  // ISNULL makes an unset flag 0, so only a stored nonzero Unrestricted lifts the restriction; no
  // row gives false.
  return !rs.empty() && rs.firstValue(QStringLiteral("Value")).toDouble() == 0;
}
