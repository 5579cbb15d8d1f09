#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The operating-room schedule: tables.
void createScheduleTables(db::Connection& conn) {
  Q_UNUSED(conn);
}

// The operating-room schedule: the procedures the windows call.
void registerScheduleProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// The operating-room schedule: demo rows.
void seedScheduleDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
