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

// The admission's requests of one standing, oldest first, through the
// index on the admission: "1" revoked (the revocation in the process
// columns, its reason as the remarks), "2" waiting, "3" processed by the
// department. The eleven columns the chart's lists show, then the number.
QString requestsSql(const QString& kind) {
  const bool revoked = kind == QLatin1String("1");
  const char* const status = revoked ? "= 'R'" : kind == QLatin1String("2") ? "= ''" : "= 'X'";
  return QStringLiteral(
             "SELECT Description AS \"ITEM DESCRIPTION\", Quantity AS \"QTY\", RevenueID AS \"DEPT\", "
             "RequestDate AS \"Request Date/Time\", ItemID AS \"Code\", UserID AS \"REQUESTED BY\", "
             "%1 AS \"PROCESS DATE/TIME\", %2 AS \"PROCESSED BY\", ResultDate AS \"RESULT DATE/TIME\", "
             "ResultBy AS \"RESULT BY\", %3 AS \"Remarks\", RequestNum AS \"RequestNum\" "
             "FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? "
             "AND UPPER(TRIM(IFNULL(RecordStatus, ''))) %4 ORDER BY RequestDate, RequestNum")
      .arg(QLatin1String(revoked ? "RevokeDate" : "ProcessDate"), QLatin1String(revoked ? "RevokeBy" : "ProcessBy"),
           QLatin1String(revoked ? "IFNULL(RevokeReason, Remarks)" : "Remarks"), QLatin1String(status));
}

}  // namespace

db::Recordset clsRequest::GetRequests(db::Connection& conn, const QString& idNum, const QString& kind) {
  const QString k = kind.trimmed();
  if (k == QLatin1String("4")) return conn.query(QString::fromLatin1(kVitalSignsSql), {hospitaldb::serverKey(idNum)});
  if (k == QLatin1String("1") || k == QLatin1String("2") || k == QLatin1String("3"))
    return conn.query(requestsSql(k), {hospitaldb::serverKey(idNum)});
  throw db::Error(QStringLiteral("The request browser has no list of kind ") + kind + QStringLiteral("."));
}
