/*
 * Creates the admissions table, then brings the tables the patient list and patient checks query
 * up to the columns those procedures read. createPatientTables makes tbPatient with a plain CREATE
 * TABLE, so it runs once. createPatientListTables calls the shared ensure helpers, creates each
 * missing table with IF NOT EXISTS and only its key columns, and then supplies the remaining
 * columns through addColumnsIfMissing. That second function indexes and widens tbPatient, so
 * createPatientTables must have run before it.
 */
#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/SharedTables.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Patient search and registration: the admissions of the hospital, one row
// per admission number. The admitting office and billing write them; the
// ward reads them.
void createPatientTables(db::Connection& conn) {
  // tbPatient starts with its key, hospital number, the three dates, room and account. Its doctor,
  // how-admitted, result, disposition and discharged-by columns are added later by
  // createPatientListTables. ixPatientHospNum serves lookups of a patient's admissions by hospital
  // number.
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

// What the patient list, the patient checks and the patient-search component
// read: the admission's doctors, history, extension record and cash-basis
// flags, out-patient visits, the masters behind their codes, and the
// discharge notices, room-transfer requests, maintained rooms and department
// clearances that the checks ask about.
void createPatientListTables(db::Connection& conn) {
  // The patient list also reads PATIENT_DATA..tbPatient2, tbMaster and BUILD_FILE..tbCoRoom, none
  // of which the script below creates. The script leaves the tables behind these helper calls to
  // them.
  ensurePatient2Table(conn);
  ensureHistoryTables(conn);
  ensureRoomTable(conn);
  ensureCompanyTable(conn);
  ensureDoctorTable(conn);
  ensureAdmPackageTable(conn);
  ensureDischargeOrderTable(conn);
  // Each table is declared here with only its key columns. When a table already exists, the CREATE
  // is skipped entirely, and the addColumnsIfMissing calls below then give existing and new tables
  // the same columns. ixPatientRoom indexes tbPatient(RoomID), a column from createPatientTables'
  // layout, so that table must already exist.
  conn.executeScript(QStringLiteral(R"sql(
-- Out-patient and emergency visits; their numbers end in "B".
CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbOutPatient (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA.ixOutPatientHospNum ON tbOutPatient(HospNum);
CREATE INDEX IF NOT EXISTS PATIENT_DATA.ixPatientRoom ON tbPatient(RoomID);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoAccomodation (
  AccomodationID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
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
-- Executive (VIP) packages; the admission packages of the billing office
-- are in BUILD_FILE..tbCoADmPackage (SharedTables.h).
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbExecPackageCode (
  PackageID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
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
  // The doctor, admitting and referring codes and HowAdmittedID are declared NOCASE like the
  // master keys they name, so comparing codes ignores letter case.
  addColumnsIfMissing(conn, "PATIENT_DATA", "tbPatient",
                      {{"AttendingDr1", "TEXT COLLATE NOCASE"},
                       {"AttendingDr2", "TEXT COLLATE NOCASE"},
                       {"AdmittingDr", "TEXT COLLATE NOCASE"},
                       {"ReferringDr", "TEXT COLLATE NOCASE"},
                       {"HowAdmittedID", "TEXT COLLATE NOCASE"},
                       {"ResultID", "TEXT"},
                       {"DispositionID", "TEXT"},
                       {"DischargedBy", "TEXT COLLATE NOCASE"}});
  // NationalityID and ReligionID hold codes from the tbCoNationality and tbCoReligion masters
  // created above. AccountNum is NOCASE like tbPatient.AccountNum.
  addColumnsIfMissing(conn, "PATIENT_DATA", "tbMaster",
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
  // The patient list selects AdmissionDate, DischargeDate, BillingDate and RoomID from
  // tbOutPatient in the same UNION as tbPatient. These columns must therefore exist before
  // STATION..sp_Get_NUR_PatientList runs, or its statement cannot be prepared.
  addColumnsIfMissing(conn, "PATIENT_DATA", "tbOutPatient",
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
  // RoomRate is REAL. recordstatus keeps the lower-case spelling of the other definition of this
  // table.
  addColumnsIfMissing(conn, "STATION", "tbRoomTransferRequest",
                      {{"RoomID", "TEXT COLLATE NOCASE"},
                       {"TransferDate", "TEXT"},
                       {"UserID", "TEXT COLLATE NOCASE"},
                       {"RoomRate", "REAL"},
                       {"TransferFlag", "TEXT"},
                       {"recordstatus", "TEXT"},
                       {"RequestDate", "TEXT"}});
  // checkMaintainedRoom reads OldRoomID and treats RecordStatus 'A', trimmed and in either case,
  // as a room still kept, taking the highest MaintainedID first.
  addColumnsIfMissing(conn, "STATION", "tbNurseMaintainedRoom",
                      {{"OldRoomID", "TEXT COLLATE NOCASE"},
                       {"DateMaintained", "TEXT"},
                       {"UserID", "TEXT COLLATE NOCASE"},
                       {"RecordStatus", "TEXT"},
                       {"DateClosed", "TEXT"},
                       {"ClosedBy", "TEXT COLLATE NOCASE"}});
  // checkClearedDepartment returns ClearDate and ClearedBy for one admission and department.
  // ClearDate stays empty until that department clears it.
  addColumnsIfMissing(conn, "BILLING", "tbBillDeptClearance",
                      {{"ClearDate", "TEXT"}, {"ClearedBy", "TEXT COLLATE NOCASE"}});
}

}  // namespace hospitaldb
