#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

void createGateTables(db::Connection& conn) {
  (void)conn;
}

void registerGateProcedures(db::ProcedureRegistry& registry) {
  (void)registry;
}

void seedGateDemo(db::Connection& conn) {
  (void)conn;
}

}  // namespace hospitaldb
