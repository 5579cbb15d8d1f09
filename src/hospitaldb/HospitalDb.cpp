#include "hospitaldb/HospitalDb.h"

#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

using Step = void (*)(db::Connection&);

// Append new steps at the end; a database records how many it has applied.
const Step kSchemaSteps[] = {
    createCoreTables,    createPatientTables,    createRevalidationTables, createReportTables,
    createNewbornTables, createMainWindowTables, createPatientListTables,  createPatientRecordTables,
};

using Registrar = void (*)(db::ProcedureRegistry&);
const Registrar kProcedures[] = {
    registerCoreProcedures,          registerRevalidationProcedures, registerReportProcedures,
    registerNewbornProcedures,       registerMainWindowProcedures,   registerPatientProcedures,
    registerPatientRecordProcedures,
};

const Step kDemo[] = {
    seedCoreDemo,       seedRevalidationDemo, seedReportDemo,        seedNewbornDemo,
    seedMainWindowDemo, seedPatientDemo,      seedPatientRecordDemo,
};

}  // namespace

int schemaVersion() {
  return static_cast<int>(std::size(kSchemaSteps));
}

void prepare(db::Connection& conn) {
  const int applied = static_cast<int>(conn.query(QStringLiteral("PRAGMA main.user_version")).at(0, 0).toInt());
  if (applied > schemaVersion())
    throw db::Error(QStringLiteral("The database was made by a newer version of the program."));
  for (int step = applied; step < schemaVersion(); ++step) {
    db::Transaction tx(conn);
    kSchemaSteps[step](conn);
    // The version is a constant of ours, not a value from outside.
    conn.executeScript(QStringLiteral("PRAGMA main.user_version = %1").arg(step + 1));
    tx.commit();
  }
  for (Registrar r : kProcedures) r(conn.procedures());
}

void seedDemo(db::Connection& conn) {
  if (!conn.query(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbHospitalInfo LIMIT 1")).empty()) return;
  db::Transaction tx(conn);
  for (Step s : kDemo) s(conn);
  tx.commit();
}

std::unique_ptr<db::Connection> openFolder(const QString& folder) {
  auto conn = db::Connection::open(folder);
  prepare(*conn);
  seedDemo(*conn);
  return conn;
}

std::unique_ptr<db::Connection> openInMemory(bool withDemo) {
  auto conn = db::Connection::openInMemory();
  prepare(*conn);
  if (withDemo) seedDemo(*conn);
  return conn;
}

}  // namespace hospitaldb
