#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The admission's doctors: tables.
void createDoctorRecordTables(db::Connection& conn) {
  Q_UNUSED(conn);
}

// The admission's doctors: the procedures the windows call.
void registerDoctorsProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// The admission's doctors: demo rows.
void seedDoctorsDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
