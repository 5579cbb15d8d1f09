#include "receivables/modReceivableQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetCMRemarks(int moduleId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {moduleId});
}
