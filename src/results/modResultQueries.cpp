#include "results/modResultQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetResultsAutoPrint(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"), {stationId});
}
