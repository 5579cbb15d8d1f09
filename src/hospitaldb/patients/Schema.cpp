/*
 * Creates the patient subsystem's tables on one connection, spread over five attached schemas,
 * through two scripts. createPatientTables lays out the newborn requests, diet orders, out-patient
 * visits, both history tables, the code masters, room transfers, kept rooms, clearances and the
 * three radiology result tables. addNewbornNumbering then adds the admission counter and a unique
 * index over tbNewBornRegistration, so it needs that table and must run second. None of the CREATE
 * statements here uses IF NOT EXISTS, and SQLite rejects creating a table or index that already
 * exists, so each script runs once, on a database that has none of them yet.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Patient search and registration: the newborn admission requests and diet
// orders the ward keeps, and what the patient list, the patient checks, the
// patient-search component and the small patient-record windows read of
// the other departments' tables (out-patient visits, histories, doctors,
// companies, the masters behind the search's codes, room transfers, kept
// rooms, department clearances, radiology results).
void createPatientTables(db::Connection& conn) {
  // Each name carries its schema, so STATION, PATIENT_DATA, BUILD_FILE, BILLING and RADIOLOGY must
  // be attached to the connection before this runs. An index's table name stays unqualified
  // because SQLite looks for that table in the index's own schema. COLLATE NOCASE on a key makes
  // equality and uniqueness ignore letter case, so 'ab1' and 'AB1' are the same key and the second
  // insert of them fails. The INTEGER PRIMARY KEY columns (DietOrderID, RequestID, MaintainedID)
  // alias the rowid, and SQLite numbers them when they are inserted as NULL. tbBillDeptClearance
  // holds at most one row per admission and department pair.
  conn.executeScript(QStringLiteral(R"sql(
-- One row per newborn admission request. Status: P pending, R revoked by
-- the ward, Y admitted by the admitting department.
CREATE TABLE STATION.tbNewBornRegistration (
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
CREATE INDEX STATION.ixNewBornAdmissionDate ON tbNewBornRegistration(AdmissionDateTime);

-- One row per diet order the ward posts; the admission's current diet is
-- kept in PATIENT_DATA..tbPatient2 beside it.
CREATE TABLE STATION.tbNurseDietOrder (
  DietOrderID INTEGER PRIMARY KEY,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  DietID TEXT COLLATE NOCASE,
  OrderDate TEXT,
  Remarks TEXT,
  OrderedBy TEXT,
  ExtraMeal TEXT,
  Counseling TEXT
);
CREATE INDEX STATION.ixNurseDietOrderIdNum ON tbNurseDietOrder(IdNum);

-- Out-patient and emergency visits; their numbers end in "B".
CREATE TABLE PATIENT_DATA.tbOutPatient (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  AdmissionDate TEXT,
  DischargeDate TEXT,
  BillingDate TEXT,
  RoomID TEXT COLLATE NOCASE,
  AccountNum TEXT COLLATE NOCASE,
  PackageID TEXT COLLATE NOCASE,
  Doctor1 TEXT COLLATE NOCASE,
  Doctor2 TEXT COLLATE NOCASE,
  Doctor3 TEXT COLLATE NOCASE,
  ResultID TEXT,
  DispositionID TEXT,
  DischargedBy TEXT COLLATE NOCASE
);
CREATE INDEX PATIENT_DATA.ixOutPatientHospNum ON tbOutPatient(HospNum);

-- The history of an admission and of a visit, in the same layout.
CREATE TABLE PATIENT_DATA.tbPatientHistory (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  ADMDiagnosis TEXT,
  ChiefComplaint TEXT,
  FinalDiagnosis TEXT,
  Procedures TEXT,
  AdmittingImpression TEXT,
  Height TEXT,
  Weight TEXT,
  Precautions TEXT
);

CREATE TABLE PATIENT_DATA.tbOutPatientHistory (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  ADMDiagnosis TEXT,
  ChiefComplaint TEXT,
  FinalDiagnosis TEXT,
  Procedures TEXT,
  AdmittingImpression TEXT,
  Height TEXT,
  Weight TEXT,
  Precautions TEXT
);

CREATE TABLE BUILD_FILE.tbCoDoctor (
  DoctorID TEXT PRIMARY KEY COLLATE NOCASE,
  LastName TEXT COLLATE NOCASE,
  FirstName TEXT COLLATE NOCASE,
  MiddleName TEXT COLLATE NOCASE,
  Specialization TEXT,
  Status TEXT
);

CREATE TABLE BUILD_FILE.tbCoCompany (
  AccountNum TEXT PRIMARY KEY COLLATE NOCASE,
  Company TEXT COLLATE NOCASE,
  Class TEXT,
  Status TEXT
);

CREATE TABLE BUILD_FILE.tbCoAccomodation (
  AccomodationID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE BUILD_FILE.tbCoCivilStatus (
  CivilStatusID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE BUILD_FILE.tbCoNationality (
  NationalityID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE BUILD_FILE.tbCoReligion (
  ReligionID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE BUILD_FILE.tbCoHowAdmitted (
  HowAdmittedID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
-- Executive (VIP) packages; the admission packages of the billing office
-- are in BUILD_FILE..tbCoADmPackage.
CREATE TABLE BUILD_FILE.tbExecPackageCode (
  PackageID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);

-- Room transfers filed as requests for the admitting department
-- (recordstatus P while pending).
CREATE TABLE STATION.tbRoomTransferRequest (
  RequestID INTEGER PRIMARY KEY,
  IDNUM TEXT COLLATE NOCASE,
  RoomID TEXT COLLATE NOCASE,
  TransferDate TEXT,
  UserID TEXT COLLATE NOCASE,
  RoomRate REAL,
  TransferFlag TEXT,
  recordstatus TEXT,
  RequestDate TEXT
);
CREATE INDEX STATION.ixRoomTransferIdNum ON tbRoomTransferRequest(IDNUM);

-- A room kept for an admission that was moved out of it. RecordStatus A
-- while kept; R, C or D once given up (transfer back, cancelled,
-- discharged).
CREATE TABLE STATION.tbNurseMaintainedRoom (
  MaintainedID INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE,
  OldRoomID TEXT COLLATE NOCASE,
  DateMaintained TEXT,
  UserID TEXT COLLATE NOCASE,
  RecordStatus TEXT,
  DateClosed TEXT,
  ClosedBy TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixMaintainedRoomIdNum ON tbNurseMaintainedRoom(IDNum);

-- A department's clearance of an admission for discharge (ClearDate set).
CREATE TABLE BILLING.tbBillDeptClearance (
  IdNum TEXT COLLATE NOCASE,
  DepartmentID TEXT COLLATE NOCASE,
  ClearDate TEXT,
  ClearedBy TEXT COLLATE NOCASE,
  PRIMARY KEY (IdNum, DepartmentID)
);

-- The three radiology result tables share one layout: one row per read
-- examination, with the reading doctor's code and the interpretation.
CREATE TABLE RADIOLOGY.tbXRResult (
  RequestNum TEXT PRIMARY KEY COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  TransDate TEXT,
  ResultDate TEXT,
  DoctorID TEXT COLLATE NOCASE,
  Interpretation TEXT
);

CREATE TABLE RADIOLOGY.tbUlResult (
  RequestNum TEXT PRIMARY KEY COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  TransDate TEXT,
  ResultDate TEXT,
  DoctorID TEXT COLLATE NOCASE,
  Interpretation TEXT
);

CREATE TABLE RADIOLOGY.tbCTResult (
  RequestNum TEXT PRIMARY KEY COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  TransDate TEXT,
  ResultDate TEXT,
  DoctorID TEXT COLLATE NOCASE,
  Interpretation TEXT
);
)sql"));
}

// Several workstations save newborn requests at once: each month's
// admission numbers come from one counter row, taken and advanced in the
// same statement, and the same baby cannot be stored twice whoever saves it.
void addNewbornNumbering(db::Connection& conn) {
  // The counter keeps one LastNumber per Prefix, and NOT NULL ensures every prefix row holds a
  // number to advance. The unique index compares last name, first name and mother's name with
  // trailing blanks removed and case ignored, plus the first ten characters of AdmissionDateTime
  // (the date part of an ISO text timestamp). So "ABC " and "abc" with the same first name and
  // mother, at times sharing those ten characters, collide, and the second insert fails. Rows
  // where any of these is NULL never collide, since SQLite treats NULLs as distinct in a unique
  // index. Creating the index also fails if stored rows already duplicate each other.
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbNurseAdmissionCounter (
  Prefix TEXT PRIMARY KEY COLLATE NOCASE,
  LastNumber INTEGER NOT NULL
);
CREATE UNIQUE INDEX STATION.uxNewBornSameBaby ON tbNewBornRegistration(
  (RTRIM(LastName)) COLLATE NOCASE, (RTRIM(FirstName)) COLLATE NOCASE, (RTRIM(NameOfMother)) COLLATE NOCASE,
  (substr(AdmissionDateTime, 1, 10)));
)sql"));
}

}  // namespace hospitaldb
