#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Patient search and registration: the admissions of the hospital, one row
// per admission number. The admitting office and billing write them; the
// ward reads them.
void createPatientTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE PATIENT_DATA.tbPatient (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  AdmissionDate TEXT,
  DischargeDate TEXT,
  BillingDate TEXT,
  RoomID TEXT COLLATE NOCASE,
  AccountNum TEXT COLLATE NOCASE
);
CREATE INDEX PATIENT_DATA.ixPatientHospNum ON tbPatient(HospNum);
)sql"));
}

}  // namespace hospitaldb

namespace hospitaldb {
namespace {

struct ColumnDef {
  const char* name;
  const char* declaration;
};

// Admissions and masters are shared with other departments and other parts
// of the program may have made a table first: each column the patient list
// and the patient-search component read is added when it is missing.
void ensureColumns(db::Connection& conn, const char* database, const char* table,
                   std::initializer_list<ColumnDef> columns) {
  for (const ColumnDef& c : columns)
    addColumnIfMissing(conn, QString::fromLatin1(database), QString::fromLatin1(table), QString::fromLatin1(c.name),
                       QString::fromLatin1(c.declaration));
}

}  // namespace

// What the patient list, the patient checks and the patient-search component
// read: the admission's doctors, history, extension record and cash-basis
// flags, out-patient visits, the masters behind their codes, and the
// discharge notices, room-transfer requests, maintained rooms and department
// clearances that the checks ask about.
void createPatientListTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- Admission extension. The Okey flags are the billing office's
-- permission for a department to charge the account; a cleared flag puts
-- the account on cash basis for that department (OkeyTAVO: the ward).
CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbPatient2 (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbPatientHistory (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbOutPatientHistory (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE
);

-- Out-patient and emergency visits; their numbers end in "B".
CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbOutPatient (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA.ixOutPatientHospNum ON tbOutPatient(HospNum);
CREATE INDEX IF NOT EXISTS PATIENT_DATA.ixPatientRoom ON tbPatient(RoomID);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoRoom (
  RoomID TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoAccomodation (
  AccomodationID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoCompany (
  AccountNum TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoDoctor (
  DoctorID TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoCivilStatus (
  CivilStatusID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoNationality (
  NationalityID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoReligion (
  ReligionID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoHowAdmitted (
  HowAdmittedID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
-- Executive (VIP) packages and the admission packages of the billing office.
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbExecPackageCode (
  PackageID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoADmPackage (
  PackageID TEXT PRIMARY KEY COLLATE NOCASE,
  Package TEXT
);

-- One discharge order per admission. Status: S preliminary, F final,
-- P processing sheet printed by billing, R revoked, Y forwarded.
CREATE TABLE IF NOT EXISTS STATION.TBNURSEDISCHARGENOTICE (
  IDNUM TEXT PRIMARY KEY COLLATE NOCASE
);

-- Room transfers filed as requests for the admitting department
-- (recordstatus P while pending).
CREATE TABLE IF NOT EXISTS STATION.tbRoomTransferRequest (
  RequestID INTEGER PRIMARY KEY,
  IDNUM TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS STATION.ixRoomTransferIdNum ON tbRoomTransferRequest(IDNUM);

-- A room kept for an admission that was moved out of it. RecordStatus A
-- while kept; R, C or D once given up (transfer back, cancelled,
-- discharged).
CREATE TABLE IF NOT EXISTS STATION.tbNurseMaintainedRoom (
  MaintainedID INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS STATION.ixMaintainedRoomIdNum ON tbNurseMaintainedRoom(IDNum);

-- A department's clearance of an admission for discharge (ClearDate set).
CREATE TABLE IF NOT EXISTS BILLING.tbBillDeptClearance (
  IdNum TEXT COLLATE NOCASE,
  DepartmentID TEXT COLLATE NOCASE,
  PRIMARY KEY (IdNum, DepartmentID)
);
)sql"));
  ensureColumns(conn, "PATIENT_DATA", "tbPatient",
                {{"AttendingDr1", "TEXT COLLATE NOCASE"},
                 {"AttendingDr2", "TEXT COLLATE NOCASE"},
                 {"AdmittingDr", "TEXT COLLATE NOCASE"},
                 {"ReferringDr", "TEXT COLLATE NOCASE"},
                 {"HowAdmittedID", "TEXT COLLATE NOCASE"},
                 {"ResultID", "TEXT"},
                 {"DispositionID", "TEXT"},
                 {"DischargedBy", "TEXT COLLATE NOCASE"}});
  ensureColumns(conn, "PATIENT_DATA", "tbMaster",
                {{"BloodType", "TEXT"},
                 {"BirthPlace", "TEXT"},
                 {"NationalityID", "TEXT COLLATE NOCASE"},
                 {"ReligionID", "TEXT COLLATE NOCASE"},
                 {"SpouseName", "TEXT"},
                 {"FatherName", "TEXT"},
                 {"MotherName", "TEXT"},
                 {"HouseStreet", "TEXT"},
                 {"Barangay", "TEXT"},
                 {"Town", "TEXT"},
                 {"Province", "TEXT"},
                 {"AccountNum", "TEXT COLLATE NOCASE"}});
  ensureColumns(conn, "PATIENT_DATA", "tbPatient2",
                {{"transplantID", "TEXT"},
                 {"dialysisID", "TEXT"},
                 {"PackageID", "TEXT COLLATE NOCASE"},
                 {"VIP", "INTEGER"},
                 // Rows that the billing office has not marked allow charges.
                 {"OkeyTAVO", "INTEGER DEFAULT 1"},
                 {"OkeyLab", "INTEGER DEFAULT 1"},
                 {"OkeyXray", "INTEGER DEFAULT 1"},
                 {"OkeyUltra", "INTEGER DEFAULT 1"},
                 {"OkeyPH", "INTEGER DEFAULT 1"},
                 {"OkeyCS", "INTEGER DEFAULT 1"},
                 {"OkeyCT", "INTEGER DEFAULT 1"},
                 {"OkeyPT", "INTEGER DEFAULT 1"},
                 {"OkeyHS", "INTEGER DEFAULT 1"},
                 {"OkeyRTS", "INTEGER DEFAULT 1"},
                 {"OkeyNU", "INTEGER DEFAULT 1"},
                 {"OkeyAU", "INTEGER DEFAULT 1"}});
  for (const char* history : {"tbPatientHistory", "tbOutPatientHistory"})
    ensureColumns(conn, "PATIENT_DATA", history,
                  {{"ADMDiagnosis", "TEXT"},
                   {"ChiefComplaint", "TEXT"},
                   {"FinalDiagnosis", "TEXT"},
                   {"Procedures", "TEXT"},
                   {"AdmittingImpression", "TEXT"},
                   {"Height", "TEXT"},
                   {"Weight", "TEXT"}});
  ensureColumns(conn, "PATIENT_DATA", "tbOutPatient",
                {{"AdmissionDate", "TEXT"},
                 {"DischargeDate", "TEXT"},
                 {"BillingDate", "TEXT"},
                 {"RoomID", "TEXT COLLATE NOCASE"},
                 {"AccountNum", "TEXT COLLATE NOCASE"},
                 {"PackageID", "TEXT COLLATE NOCASE"},
                 {"Doctor1", "TEXT COLLATE NOCASE"},
                 {"Doctor2", "TEXT COLLATE NOCASE"},
                 {"Doctor3", "TEXT COLLATE NOCASE"},
                 {"ResultID", "TEXT"},
                 {"DispositionID", "TEXT"},
                 {"DischargedBy", "TEXT COLLATE NOCASE"}});
  ensureColumns(conn, "BUILD_FILE", "tbCoRoom",
                {{"StationID", "TEXT COLLATE NOCASE"},
                 {"RoomClassID", "TEXT"},
                 {"RoomRate", "REAL"},
                 {"AccomodationID", "TEXT COLLATE NOCASE"}});
  ensureColumns(conn, "BUILD_FILE", "tbCoCompany", {{"Company", "TEXT COLLATE NOCASE"}, {"Class", "TEXT"}});
  ensureColumns(conn, "BUILD_FILE", "tbCoDoctor",
                {{"LastName", "TEXT COLLATE NOCASE"},
                 {"FirstName", "TEXT COLLATE NOCASE"},
                 {"MiddleName", "TEXT COLLATE NOCASE"}});
  ensureColumns(conn, "STATION", "TBNURSEDISCHARGENOTICE", {{"RecordStatus", "TEXT"}});
  ensureColumns(conn, "STATION", "tbRoomTransferRequest",
                {{"RoomID", "TEXT COLLATE NOCASE"},
                 {"TransferDate", "TEXT"},
                 {"UserID", "TEXT COLLATE NOCASE"},
                 {"RoomRate", "REAL"},
                 {"TransferFlag", "TEXT"},
                 {"recordstatus", "TEXT"},
                 {"RequestDate", "TEXT"}});
  ensureColumns(conn, "STATION", "tbNurseMaintainedRoom",
                {{"OldRoomID", "TEXT COLLATE NOCASE"},
                 {"DateMaintained", "TEXT"},
                 {"UserID", "TEXT COLLATE NOCASE"},
                 {"RecordStatus", "TEXT"},
                 {"DateClosed", "TEXT"},
                 {"ClosedBy", "TEXT COLLATE NOCASE"}});
  ensureColumns(conn, "BILLING", "tbBillDeptClearance", {{"ClearDate", "TEXT"}, {"ClearedBy", "TEXT COLLATE NOCASE"}});
}

}  // namespace hospitaldb
