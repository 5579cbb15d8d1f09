#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The admission profile: the ward procedures the chart's tab calls.
void registerProfileProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// Demo admission profile for the demo patients.
void seedProfileDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
