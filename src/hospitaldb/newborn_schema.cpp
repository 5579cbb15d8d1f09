#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

struct ColumnDef {
  const char* name;
  const char* declaration;
};

// Masters and admissions belong to other departments and other parts of the
// program may have made them first: each column the ward reads is added
// when it is missing, so the order in which the steps land never matters.
void ensureColumns(db::Connection& conn, const char* database, const char* table,
                   std::initializer_list<ColumnDef> columns) {
  for (const ColumnDef& c : columns)
    addColumnIfMissing(conn, QString::fromLatin1(database), QString::fromLatin1(table), QString::fromLatin1(c.name),
                       QString::fromLatin1(c.declaration));
}

}  // namespace

// Newborn registration: the admission requests the ward sends for babies
// born in the hospital, and what the entry window reads of the doctors,
// the companies and the mothers' admissions.
void createNewbornTables(db::Connection& conn) {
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

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoDoctor (
  DoctorID TEXT PRIMARY KEY COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoCompany (
  AccountNum TEXT PRIMARY KEY COLLATE NOCASE
);
)sql"));
  ensureColumns(conn, "BUILD_FILE", "tbCoDoctor",
                {{"LastName", "TEXT COLLATE NOCASE"},
                 {"FirstName", "TEXT COLLATE NOCASE"},
                 {"MiddleName", "TEXT COLLATE NOCASE"},
                 {"Specialization", "TEXT"},
                 {"Status", "TEXT"}});
  ensureColumns(conn, "BUILD_FILE", "tbCoCompany",
                {{"Company", "TEXT COLLATE NOCASE"}, {"Class", "TEXT"}, {"Status", "TEXT"}});
  // The mother's plan, account and attending doctor come from her admission.
  ensureColumns(conn, "PATIENT_DATA", "tbPatient", {{"HospPlan", "TEXT"}, {"AttendingDr1", "TEXT COLLATE NOCASE"}});
}

}  // namespace hospitaldb
