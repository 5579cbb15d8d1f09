#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// what the other departments' list looks up.
void createOtherDepartmentTables(db::Connection&) {}

void registerOtherDepartmentProcedures(db::ProcedureRegistry&) {}

void seedOtherDepartmentDemo(db::Connection&) {}

}  // namespace hospitaldb
