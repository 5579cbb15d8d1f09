#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// the rate letter, the room classification, the health-plan rates and the quantity limits of the X-ray and ultrasound
// catalogs.
void createPricingTables(db::Connection&) {}

void registerPricingProcedures(db::ProcedureRegistry&) {}

void seedPricingDemo(db::Connection&) {}

}  // namespace hospitaldb
