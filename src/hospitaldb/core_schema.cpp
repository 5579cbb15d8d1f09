/*
 * Creates the tables that sign-in and the shared services read, across the PATIENT_DATA, STATION
 * and BUILD_FILE schemas, in one script run against the connection. They hold the hospital-wide
 * switches, the station settings, the nurse setup entries, the station log, user rights, slip
 * counters, employees and their departments, stations, and the patient master file. The two
 * settings tables have no key, and the demo code updates them with no WHERE, so each such update
 * reaches every row they hold. Each table is created plainly, so the script is meant to run once
 * against a database that lacks these tables.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Sign-in and shared services: the settings records, the station setup,
// users and their rights, the station log and the slip counters.
void createCoreTables(db::Connection& conn) {
  // Keys and ids marked COLLATE NOCASE compare without letter case, so a lookup of 'nb-101' finds
  // 'NB-101', and a key differing only by case counts as a duplicate. LogID, as an INTEGER PRIMARY
  // KEY, takes the next row id when an insert leaves it out. The Transdate index serves reads of
  // the log by date. A new employee row with no flags given gets IsUserAdmin 0 and Active 1. The
  // two-column key on tbEmployeeDepartment turns down the same employee and department given
  // twice. tbMaster's HospNum key is the conflict that the demo's ON CONFLICT DO NOTHING inserts
  // skip on.
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE PATIENT_DATA.tbHospitalInfo (
  Company TEXT,
  Address1 TEXT,
  Bygeneric INTEGER,
  MTSServerName TEXT,
  IsNursePrint INTEGER,
  PhoneNum TEXT,
  ClientName TEXT,
  IsLBDirectCharging INTEGER,
  IsXRDirectCharging INTEGER,
  IsUSDirectCharging INTEGER,
  IsCTDirectCharging INTEGER,
  IsHSDirectCharging INTEGER,
  IsShowAmount INTEGER,
  IsPrintChargeSlip INTEGER,
  IsCutoffClearance INTEGER,
  CutoffClearanceTime TEXT,
  IsValidateRoomTransfer INTEGER,
  IsAllowRoomTransferWithPendingRequest INTEGER,
  ISAllowTAVOPostChargesIfCashBasis INTEGER,
  IsAllowSupervisorCodeForCancellationOfCharges INTEGER,
  IsAllowPostReturnMedicinesInNursery INTEGER,
  IsAllowClinicalAssessmentWithoutValidation INTEGER,
  IsAllowEntryOfReasonForCancellation INTEGER,
  IsAllowByPassClinicalDepartmentCashBasis INTEGER,
  PSIOxygenComputationType INTEGER,
  isallowopenclosetank INTEGER,
  isstat INTEGER,
  CashStatRate REAL,
  chargeStatRate REAL,
  AllowZeroOnHand INTEGER,
  islistcost INTEGER,
  isCompanyPrice INTEGER,
  isAllowEditAmount INTEGER,
  AllowViewLabVerifiedResult INTEGER,
  isClearFinalDiag INTEGER,
  blnRequireRadioReason INTEGER,
  UseICDNurseDischarge INTEGER,
  RequireNurseMedicalFee INTEGER,
  IsAllowBillingCheckListEntry INTEGER,
  MultipleDxNurseCaseRate INTEGER,
  RequireCaseRateTag INTEGER,
  EnableSaveButtonDischargeOrder INTEGER,
  HighAlert INTEGER,
  IsAutoSavingOfDischargeOrderDateTime INTEGER,
  IsAllowNurseToDischarge INTEGER
);

CREATE TABLE STATION.tbNursing_Settings (
  TAVONoPreprinted INTEGER,
  ValidateUnusedMedClearance INTEGER,
  isAllowNewBornEntry INTEGER,
  ShowPrecautions INTEGER,
  DOrderCaseRate INTEGER,
  AdmMedsAdvQty INTEGER,
  NoRoomTransfer INTEGER,
  NoRequestingAfterFinalNotice INTEGER,
  PrintPHCSRequest INTEGER,
  AppendDrugDescCharge INTEGER,
  AssessmentMaxItems INTEGER,
  NurseResultDispositionOnly INTEGER,
  PHICOneDay INTEGER,
  AutoBillingDate INTEGER,
  EditVSByAuthor INTEGER,
  VSAllowINC INTEGER,
  AllowEditDeleteVitalSigns INTEGER,
  isAllowShowNewResult INTEGER,
  isBdayServerDateTime INTEGER
);

CREATE TABLE STATION.tbNurseSetup (
  Field TEXT,
  value TEXT,
  status TEXT,
  Description TEXT
);

CREATE TABLE STATION.tbStationLogs (
  LogID INTEGER PRIMARY KEY,
  Idnum TEXT COLLATE NOCASE,
  Transdate TEXT,
  Remarks TEXT,
  UserID TEXT COLLATE NOCASE,
  Hostname TEXT,
  StationID TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixStationLogsDate ON tbStationLogs(Transdate);

CREATE TABLE STATION.tbNurseUserRights (
  EmployeeID TEXT PRIMARY KEY COLLATE NOCASE,
  EmployeeRights TEXT,
  ChangedBy TEXT,
  DateChanged TEXT
);

CREATE TABLE STATION.tbNurseUserSettings (
  ItemID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT,
  Status TEXT
);

CREATE TABLE STATION.tbNURChargeSlip (
  Chargeslip INTEGER,
  AssessNum INTEGER,
  OChargeSlip INTEGER,
  IChargeSlip INTEGER
);

-- Hospital employees who may sign in. The access code is kept only as a
-- salted, slow hash of its scrambled form, never the code itself.
CREATE TABLE BUILD_FILE.tbEmployee (
  EmployeeCode TEXT PRIMARY KEY COLLATE NOCASE,
  LastName TEXT,
  FirstName TEXT,
  MiddleName TEXT,
  Initial TEXT,
  Position TEXT,
  StationID TEXT COLLATE NOCASE,
  AccessSalt TEXT,
  AccessHash TEXT,
  AccessIterations INTEGER,
  IsUserAdmin INTEGER NOT NULL DEFAULT 0,
  Active INTEGER NOT NULL DEFAULT 1
);

-- Departments an employee may work in (TAVO, TAV, ...).
CREATE TABLE BUILD_FILE.tbEmployeeDepartment (
  EmployeeCode TEXT COLLATE NOCASE,
  DeptCode TEXT COLLATE NOCASE,
  PRIMARY KEY (EmployeeCode, DeptCode)
);

CREATE TABLE BUILD_FILE.tbCoStation (
  StationID TEXT PRIMARY KEY COLLATE NOCASE,
  Station TEXT
);

CREATE TABLE PATIENT_DATA.tbMaster (
  HospNum TEXT PRIMARY KEY COLLATE NOCASE,
  LastName TEXT COLLATE NOCASE,
  FirstName TEXT COLLATE NOCASE,
  MiddleName TEXT COLLATE NOCASE,
  Sex TEXT,
  BirthDate TEXT,
  CivilStatus TEXT,
  Address TEXT,
  ContactNumber TEXT
);
CREATE INDEX PATIENT_DATA.ixMasterName ON tbMaster(LastName, FirstName);
)sql"));
}

}  // namespace hospitaldb
