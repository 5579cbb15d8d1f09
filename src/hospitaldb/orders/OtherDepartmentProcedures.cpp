#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What the other departments' list looks up is there already: the
// admission's flags, its MRI and women's-centre flags and billing's holds
// on the other departments.
void createOtherDepartmentTables(db::Connection&) {}

void registerOtherDepartmentProcedures(db::ProcedureRegistry&) {}

// The senior citizen held on cash basis is held for CT too, and billing
// left her heart-station flag empty, which the list reads as cash basis;
// the hospital lets a supervisor sign a STAT request through.
void seedOtherDepartmentDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCT = 0, OkeyHS = NULL WHERE IdNum = ?"),
               {demo::kCashBasisPatient});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowByPassClinicalDepartmentCashBasis = 1"));
}

}  // namespace hospitaldb
