#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Height and weight, and the fluid sheets: tables.
void createFluidTables(db::Connection& conn) {
  Q_UNUSED(conn);
}

// Height and weight, and the fluid sheets: the procedures the windows call.
void registerHeightWeightFluidProcedures(db::ProcedureRegistry& registry) {
  Q_UNUSED(registry);
}

// Height and weight, and the fluid sheets: demo rows.
void seedFluidDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
