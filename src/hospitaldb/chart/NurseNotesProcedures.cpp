#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The nurses' notes: the ward procedures the chart's tab calls.
void registerNurseNotesProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// Demo nurses' notes for the demo patients.
void seedNurseNotesDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
