#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

void createExamCheckTables(db::Connection& conn) {
  (void)conn;
}

void registerExamCheckProcedures(db::ProcedureRegistry& registry) {
  (void)registry;
}

void seedExamCheckDemo(db::Connection& conn) {
  (void)conn;
}

}  // namespace hospitaldb
