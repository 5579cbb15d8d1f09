#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The vital signs: the ward procedures the chart's tab calls.
void registerVitalSignsProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// Demo vital signs for the demo patients.
void seedVitalSignsDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
