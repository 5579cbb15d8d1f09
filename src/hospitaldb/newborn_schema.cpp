#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/SharedTables.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Newborn registration: the admission requests the ward sends for babies
// born in the hospital, and what the entry window reads of the doctors,
// the companies and the mothers' admissions.
void createNewbornTables(db::Connection& conn) {
  ensureDoctorTable(conn);
  ensureCompanyTable(conn);
  conn.executeScript(QStringLiteral(R"sql(
-- One row per newborn admission request. Status: P pending, R revoked by
-- the ward, Y admitted by the admitting department.
CREATE TABLE IF NOT EXISTS STATION.tbNewBornRegistration (
  IDNum TEXT PRIMARY KEY COLLATE NOCASE,
  AdmissionType TEXT COLLATE NOCASE,
  LastName TEXT COLLATE NOCASE,
  FirstName TEXT COLLATE NOCASE,
  MiddleName TEXT COLLATE NOCASE,
  Gender TEXT,
  Weight REAL,
  WeightUnit TEXT,
  AdmissionDateTime TEXT,
  AttendingDr TEXT COLLATE NOCASE,
  AdmittingDr TEXT COLLATE NOCASE,
  ProvisionalDiagnosis TEXT,
  NameOfMother TEXT COLLATE NOCASE,
  NameOfFather TEXT,
  EnteredBy TEXT,
  RegistrationType TEXT,
  Height TEXT,
  Length TEXT,
  HeadCircumference TEXT,
  MotherIDNum TEXT COLLATE NOCASE,
  ChestCircumference TEXT,
  AbdominalCircumference TEXT,
  HospPlan TEXT,
  AccountNum TEXT COLLATE NOCASE,
  RoomID TEXT COLLATE NOCASE,
  Status TEXT,
  DateEntered TEXT
);
CREATE INDEX IF NOT EXISTS STATION.ixNewBornAdmissionDate ON tbNewBornRegistration(AdmissionDateTime);

)sql"));
  // The mother's plan, account and attending doctor come from her admission.
  addColumnsIfMissing(conn, "PATIENT_DATA", "tbPatient",
                      {{"HospPlan", "TEXT"}, {"AttendingDr1", "TEXT COLLATE NOCASE"}});
}

}  // namespace hospitaldb
