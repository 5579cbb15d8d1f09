#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// the order-details dialog's writes and reads: the admission's transplant and dialysis status, the laboratory STAT
// flag.
void createOrderDetailsTables(db::Connection&) {}

void registerOrderDetailsProcedures(db::ProcedureRegistry&) {}

void seedOrderDetailsDemo(db::Connection&) {}

}  // namespace hospitaldb
