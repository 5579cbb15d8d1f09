#include "components/clsRequest.h"

#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

namespace {

// The admission's vital-signs readings, newest first, through the index on
// the admission and the time taken. The encoder is the employee the
// reading's NInitial names, or that user ID when no employee has it.
const char* const kVitalSignsSql =
    "SELECT V.TRANSDATE AS \"Date / Time\", V.BP AS \"BLOOD PRESSURE\", V.TEMPERATURE AS \"Temperature\", "
    "V.RESPRATE AS \"RESPIRATORY RATE\", V.PULSERATE AS \"Pulse RATE\", V.O2Sat AS \"Oxygen Saturation\", "
    "IFNULL(TRIM(E.LastName) || ', ' || TRIM(E.FirstName), V.NInitial) AS \"Encoder\", V.ProcItemID AS \"ItemID\", "
    "V.Protocol AS \"Protocol\", V.Remarks AS \"Remarks\", V.Remarks2 AS \"Remarks2\", "
    "V.ScheduleTime AS \"ScheduleTime\", V.TransNum AS \"TransNum\" "
    "FROM STATION..tbNurseVitalSigns V LEFT JOIN BUILD_FILE..tbEmployee E ON E.EmployeeCode = V.NInitial "
    "WHERE V.IDNum = ? ORDER BY V.TRANSDATE DESC, V.TransNum DESC";

}  // namespace

db::Recordset clsRequest::GetRequests(db::Connection& conn, const QString& idNum, const QString& kind) {
  if (kind.trimmed() == QLatin1String("4"))
    return conn.query(QString::fromLatin1(kVitalSignsSql), {hospitaldb::serverKey(idNum)});
  throw db::Error(QStringLiteral("The request browser has no list of kind ") + kind + QStringLiteral("."));
}
