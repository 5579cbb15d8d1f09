#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// A row when the admission (or the out-patient visit, its number ending in
// "B") has lasted at least 24 hours by the server's clock: admitted at or
// before this moment yesterday. Dates are stored as ISO text, so the bound
// moment compares as text.
db::Recordset checkIfStayedOneDay(db::Connection& conn, const db::Params& a) {
  const QString since = conn.clock().now().addSecs(-24 * 60 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  const QString idNum = serverKey(a[0]);
  return conn.query(
      QStringLiteral("SELECT IdNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?1 AND AdmissionDate <= ?2 "
                     "UNION ALL "
                     "SELECT IdNum FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?1 AND AdmissionDate <= ?2"),
      {idNum, since});
}

}  // namespace

void registerDischargeProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..CheckIfStayedOneDay"), {"@IdNum"}, checkIfStayedOneDay);
}

}  // namespace hospitaldb
