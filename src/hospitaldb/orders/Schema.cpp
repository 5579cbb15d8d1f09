#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The orders: the exam catalogs and their prices, the checks against the
// requests already sent, the laboratory specimens and profiles, and what
// the department request gate reads.
void createOrderTables(db::Connection& conn) {
  createCatalogTables(conn);
  createExamCheckTables(conn);
  createGateTables(conn);
}

void registerOrderProcedures(db::ProcedureRegistry& registry) {
  registerCatalogProcedures(registry);
  registerExamCheckProcedures(registry);
  registerGateProcedures(registry);
}

void seedOrderDemo(db::Connection& conn) {
  seedCatalogDemo(conn);
  seedExamCheckDemo(conn);
  seedGateDemo(conn);
}

}  // namespace hospitaldb
