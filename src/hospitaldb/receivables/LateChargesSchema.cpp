#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The receivable update: an admission or visit with late charges billing
// has still to take up. A receivable save clears the flag.
void addReceivableLateCharges(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN LateCharges INTEGER;
ALTER TABLE PATIENT_DATA.tbOutPatient ADD COLUMN LateCharges INTEGER;
)sql"));
}

// The receivable demo's discharged in-patient and visit wait for late
// charges.
void seedReceivableLateChargesDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET LateCharges = 1 WHERE IdNum = ?"),
               {demo::kReceivablePatient});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET LateCharges = 1 WHERE IdNum = ?"),
               {demo::kReceivableVisit});
}

}  // namespace hospitaldb
