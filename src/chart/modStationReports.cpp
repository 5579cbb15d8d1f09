#include "chart/modStationReports.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetStationReportList() {
  // The picture column needs a name on both engines; the list blanks its
  // heading.
  return sqlConnection().query(
      QStringLiteral("SELECT ReportType, '' AS Picture, ReportName AS \"Report Name\" "
                     "FROM STATION..tbNurse_ReportList WHERE RecordStatus = 1 ORDER BY ReportName"));
}
