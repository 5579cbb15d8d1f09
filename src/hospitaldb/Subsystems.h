#pragma once

#include "db/Connection.h"

// What each subsystem adds to the embedded hospital database. Every
// subsystem has one file per concern here: <name>_schema.cpp (its schema
// steps), <name>_procedures.cpp and <name>_demo.cpp.
namespace hospitaldb {

// Schema steps, applied once each in the order of kSchemaSteps (Schema.cpp).
void createCoreTables(db::Connection& conn);
void createPatientTables(db::Connection& conn);
void createRevalidationTables(db::Connection& conn);
void createReportTables(db::Connection& conn);
void createNewbornTables(db::Connection& conn);
void createMainWindowTables(db::Connection& conn);
void createPatientListTables(db::Connection& conn);
void createPatientRecordTables(db::Connection& conn);

// Stored procedures.
void registerCoreProcedures(db::ProcedureRegistry& registry);
void registerRevalidationProcedures(db::ProcedureRegistry& registry);
void registerReportProcedures(db::ProcedureRegistry& registry);
void registerNewbornProcedures(db::ProcedureRegistry& registry);
void registerMainWindowProcedures(db::ProcedureRegistry& registry);
void registerPatientProcedures(db::ProcedureRegistry& registry);
void registerPatientRecordProcedures(db::ProcedureRegistry& registry);

// Demo rows, run in order inside one transaction on a new database.
void seedCoreDemo(db::Connection& conn);
void seedRevalidationDemo(db::Connection& conn);
void seedReportDemo(db::Connection& conn);
void seedNewbornDemo(db::Connection& conn);
void seedMainWindowDemo(db::Connection& conn);
void seedPatientDemo(db::Connection& conn);
void seedPatientRecordDemo(db::Connection& conn);

}  // namespace hospitaldb
