#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The sending of the orders: what the save writes for the departments,
// what the request-status lists and the cancellation read and write, and
// the laboratory request form's staging rows.
void createRequestSaveTables(db::Connection& conn) {
  createSaveTables(conn);
  createRequestStatusTables(conn);
  createLabFormTables(conn);
}

void registerRequestSaveProcedures(db::ProcedureRegistry& registry) {
  registerSaveProcedures(registry);
  registerRequestStatusProcedures(registry);
  registerLabFormProcedures(registry);
}

void seedRequestSaveDemo(db::Connection& conn) {
  seedSaveDemo(conn);
  seedRequestStatusDemo(conn);
  seedLabFormDemo(conn);
}

}  // namespace hospitaldb
