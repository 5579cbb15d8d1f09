#include "requests/modRequestQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetLaboratoryRequests(const QString& idNum, const QString& stationId) {
  // No print group, and mode "0": the requests of every group.
  return sqlConnection().call(QStringLiteral("STATION..Get_LaboratoryRequests"),
                              {idNum, stationId, QString(), QStringLiteral("0")});
}
