#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What the order-details dialog reads and writes besides the catalogs: the
// laboratory's STAT flag of an exam ("Y": always STAT, "N": never; none:
// STAT on Saturdays and after five), and the admission's transplant and
// dialysis status, kept in its extension record where the chart's banner
// reads it.
void createOrderDetailsTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE BUILD_FILE.tbCoLabExam ADD COLUMN Stat TEXT;
)sql"));
}

namespace {

// The admission's transplant ("0", "1") and dialysis ("0" to "2") status.
// The ward passes kind "I" for every admission, out-patient visits too,
// and their status is read from the same extension record; one the
// admission does not have yet is made, so the status is never dropped.
db::Recordset updateOtherInfo(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  const int updated = conn.execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = ?, dialysisID = ? WHERE IdNum = ?"),
      {a[1], a[2], idNum});
  if (updated == 0)
    conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient2 (IdNum, transplantID, dialysisID) "
                                "SELECT CAST(?1 AS TEXT), CAST(?2 AS TEXT), CAST(?3 AS TEXT) WHERE EXISTS (SELECT 1 "
                                "FROM PATIENT_DATA..tbPatient WHERE IdNum = ?1) "
                                "OR EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?1)"),
                 {idNum, a[1], a[2]});
  return {};
}

}  // namespace

void registerOrderDetailsProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
               {"@IdNum", "@TransplantID", "@DialysisID", "@Type"}, updateOtherInfo);
}

// The arterial blood gas is always STAT, the direct bilirubin never; every
// other exam has no flag.
void seedOrderDetailsDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET Stat = 'Y' WHERE LabExamID = ?"),
               {demo::kStatLabExam});
  conn.execute(QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET Stat = 'N' WHERE LabExamID = ?"),
               {demo::kRoutineLabExam});
}

}  // namespace hospitaldb
