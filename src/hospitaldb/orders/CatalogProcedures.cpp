#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

void createCatalogTables(db::Connection& conn) {
  (void)conn;
}

void registerCatalogProcedures(db::ProcedureRegistry& registry) {
  (void)registry;
}

void seedCatalogDemo(db::Connection& conn) {
  (void)conn;
}

}  // namespace hospitaldb
