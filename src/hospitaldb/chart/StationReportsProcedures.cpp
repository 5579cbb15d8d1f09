#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The station's reports list: tables.
void createStationReportTables(db::Connection& conn) {
  Q_UNUSED(conn);
}

// The station's reports list: the procedures the windows call.
void registerStationReportsProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// The station's reports list: demo rows.
void seedStationReportsDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
