/*
 * Creates the core tables in one SQL script spread over the PATIENT_DATA, STATION, BUILD_FILE,
 * INVENTORY, BILLING and LABORATORY schemas, then adds the report tables on the same connection.
 * Identifier columns use COLLATE NOCASE, so joins and lookups on codes such as IdNum, RoomID or
 * EmployeeCode match whatever the case. The statements use SQLite's form: a schema prefix names a
 * database already attached to conn, and an index's prefix goes on the index name while its table
 * is taken from that same schema. The settings tables (tbHospitalInfo, tbNursing_Settings,
 * tbNURChargeSlip) have no key; the demo seeding puts exactly one row in each.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Sign-in and shared services, the main window, re-validation and the
// reports: the ward's settings, users and log, the masters behind the
// shared pickers, and what the main window and the reports read of the
// other departments' tables (admissions, rooms, diets, discharge orders,
// claim slips, laboratory results, the request log, packages). The
// reports' own tables are in ReportSchema.cpp.
void createCoreTables(db::Connection& conn) {
  // The script has no IF NOT EXISTS, so it expects databases without these tables, and running it
  // a second time on the same databases meets a table that already exists. Columns declared
  // INTEGER PRIMARY KEY (LogID, NoticeID, ClaimSlipID, RequestNum, SequenceNumber) are SQLite
  // rowid aliases, so an insert that leaves them out gets the next number. Defaults carry meaning:
  // a tbPatient2 row inserted without the Okey columns allows every department to charge, a new
  // tbEmployee is active and not an administrator, and a room without a Beds value counts one bed.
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

-- The master lists behind the shared pickers: the standard credit-memo
-- remarks, admission types, vessels, hospitals, revenue codes and inventory
-- locations. Other departments keep them; the ward only reads them.

-- Standard reasons for returns and cancellations, per module of the
-- hospital's programs (the ward's is 6).
CREATE TABLE STATION.tbNurseCMRemarks (
  CMRemarksID TEXT PRIMARY KEY COLLATE NOCASE,
  CMRemarks TEXT,
  ModuleID INTEGER,
  Status TEXT
);

CREATE TABLE BUILD_FILE.tbCoAdmissionType (
  AdmissionTypeID TEXT PRIMARY KEY COLLATE NOCASE,
  AdmissionType TEXT COLLATE NOCASE,
  Status TEXT
);

CREATE TABLE BUILD_FILE.tbCoVessel (
  vesselcode TEXT PRIMARY KEY COLLATE NOCASE,
  vesselname TEXT COLLATE NOCASE
);

CREATE TABLE BUILD_FILE.tbCoHospital (
  HospitalID TEXT PRIMARY KEY COLLATE NOCASE,
  HospitalName TEXT COLLATE NOCASE
);

CREATE TABLE BUILD_FILE.tbCoRevenueCode (
  RevenueID TEXT PRIMARY KEY COLLATE NOCASE,
  ItemName TEXT,
  LocationID TEXT COLLATE NOCASE,
  RecordStatus TEXT,
  NURActive TEXT,
  DRCR TEXT
);

CREATE TABLE INVENTORY.tbInvLocation (
  LocationID TEXT PRIMARY KEY COLLATE NOCASE,
  Location TEXT,
  InventoryType TEXT
);

-- The hospital's patients and their admissions, one row per admission
-- number. The admitting office and billing write them; the ward reads
-- them.
CREATE TABLE PATIENT_DATA.tbMaster (
  HospNum TEXT PRIMARY KEY COLLATE NOCASE,
  LastName TEXT COLLATE NOCASE,
  FirstName TEXT COLLATE NOCASE,
  MiddleName TEXT COLLATE NOCASE,
  Sex TEXT,
  BirthDate TEXT,
  CivilStatus TEXT,
  Address TEXT,
  ContactNumber TEXT,
  BloodType TEXT,
  BirthPlace TEXT,
  NationalityID TEXT COLLATE NOCASE,
  ReligionID TEXT COLLATE NOCASE,
  SpouseName TEXT,
  FatherName TEXT,
  MotherName TEXT,
  HouseStreet TEXT,
  Barangay TEXT,
  Town TEXT,
  Province TEXT,
  AccountNum TEXT COLLATE NOCASE
);
CREATE INDEX PATIENT_DATA.ixMasterName ON tbMaster(LastName, FirstName);

CREATE TABLE PATIENT_DATA.tbPatient (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  AdmissionDate TEXT,
  DischargeDate TEXT,
  BillingDate TEXT,
  RoomID TEXT COLLATE NOCASE,
  AccountNum TEXT COLLATE NOCASE,
  HospPlan TEXT,
  AttendingDr1 TEXT COLLATE NOCASE,
  AttendingDr2 TEXT COLLATE NOCASE,
  AdmittingDr TEXT COLLATE NOCASE,
  ReferringDr TEXT COLLATE NOCASE,
  HowAdmittedID TEXT COLLATE NOCASE,
  ResultID TEXT,
  DispositionID TEXT,
  DischargedBy TEXT COLLATE NOCASE
);
CREATE INDEX PATIENT_DATA.ixPatientHospNum ON tbPatient(HospNum);
CREATE INDEX PATIENT_DATA.ixPatientRoom ON tbPatient(RoomID);

-- The admission's extension record. The Okey flags are the billing office's
-- permission for a department to charge the account; a cleared flag puts the
-- account on cash basis for that department (OkeyTAVO: the ward). Rows that
-- the billing office has not marked allow charges.
CREATE TABLE PATIENT_DATA.tbPatient2 (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  DietID TEXT COLLATE NOCASE,
  DietRemarks TEXT,
  transplantID TEXT,
  dialysisID TEXT,
  PackageID TEXT COLLATE NOCASE,
  VIP INTEGER,
  OkeyTAVO INTEGER DEFAULT 1,
  OkeyLab INTEGER DEFAULT 1,
  OkeyXray INTEGER DEFAULT 1,
  OkeyUltra INTEGER DEFAULT 1,
  OkeyPH INTEGER DEFAULT 1,
  OkeyCS INTEGER DEFAULT 1,
  OkeyCT INTEGER DEFAULT 1,
  OkeyPT INTEGER DEFAULT 1,
  OkeyHS INTEGER DEFAULT 1,
  OkeyRTS INTEGER DEFAULT 1,
  OkeyNU INTEGER DEFAULT 1,
  OkeyAU INTEGER DEFAULT 1
);

CREATE TABLE BUILD_FILE.tbCoRoom (
  RoomID TEXT PRIMARY KEY COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE,
  RoomClassID TEXT,
  RoomRate REAL,
  Beds INTEGER NOT NULL DEFAULT 1,
  AccomodationID TEXT COLLATE NOCASE
);

CREATE TABLE BUILD_FILE.tbCoDiet (
  DietID TEXT PRIMARY KEY COLLATE NOCASE,
  Diet TEXT,
  Remarks TEXT
);

-- One discharge order per admission. Status: S preliminary, F final, P
-- processing sheet printed by billing, R revoked, Y forwarded.
CREATE TABLE STATION.TBNURSEDISCHARGENOTICE (
  IDNUM TEXT PRIMARY KEY COLLATE NOCASE,
  RecordStatus TEXT,
  OrderedDate TEXT,
  BillUpTo TEXT,
  OperationDate TEXT,
  procedures TEXT,
  FinalDiagnosis TEXT,
  medicalfees TEXT,
  Remarks TEXT,
  Noticedate TEXT,
  UserID TEXT COLLATE NOCASE,
  -- Set by Billing with status "P" when it prints the processing sheet:
  -- the bill is good up to that moment, and the patient may go.
  ProcessedDate TEXT
);

-- Discharge notices addressed to the nursery: the discharge nurse tells the
-- ward that a patient is to go home; the ward clears the patient.
CREATE TABLE STATION.tbDischargeNotice (
  NoticeID INTEGER PRIMARY KEY,
  IdNum TEXT COLLATE NOCASE,
  RoomID TEXT COLLATE NOCASE,
  DischargeNurse TEXT,
  Noticedate TEXT,
  OrderedDate TEXT,
  Remarks TEXT,
  ClearedBy TEXT COLLATE NOCASE,
  ClearDate TEXT,
  ClearRemarks TEXT
);
CREATE INDEX STATION.ixDischargeNoticeIdNum ON tbDischargeNotice(IdNum);

-- Bill claim slips made by Billing for the ward to print; status 'P' once
-- printed, NurseID the nurse who printed it.
CREATE TABLE BILLING.tbBillClaimSlip (
  ClaimSlipID INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE,
  TransDate TEXT,
  NurseID TEXT COLLATE NOCASE,
  status TEXT
);
CREATE INDEX BILLING.ixBillClaimSlipIDNum ON tbBillClaimSlip(IDNum);

CREATE TABLE LABORATORY.tbLabResult (
  IdNum TEXT COLLATE NOCASE,
  RequestNum TEXT,
  SectionID TEXT COLLATE NOCASE,
  ExamName TEXT,
  Result TEXT,
  Unit TEXT,
  NormalValues TEXT,
  ResultDate TEXT,
  VerifiedBy TEXT,
  -- Set when the ward has printed the verified result.
  PrintedDate TEXT
);
CREATE INDEX LABORATORY.ixLabResultIdNum ON tbLabResult(IdNum, SectionID);

-- The request log: one row per requested item, numbered by the server.
CREATE TABLE STATION.tbNurseCommunicationFile (
  RequestNum INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  RequestDate TEXT,
  RecordStatus TEXT,
  PRINTGROUP TEXT,
  UserID TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixCommunicationIdNum ON tbNurseCommunicationFile(IDNum);

-- The billing office's admission packages and their items.
CREATE TABLE BUILD_FILE.tbCoADmPackage (
  PackageID TEXT PRIMARY KEY COLLATE NOCASE,
  Package TEXT,
  GrossAmount REAL,
  Status TEXT
);

CREATE TABLE BUILD_FILE.tbCoADmPackageItems (
  PackageID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  Amount REAL,
  LocationID TEXT COLLATE NOCASE
);
CREATE INDEX BUILD_FILE.ixADmPackageItems ON tbCoADmPackageItems(PackageID);
)sql"));
  // Runs only after the core script, on the same connection and therefore the same attached
  // schemas. The report tables it adds are placed in PATIENT_DATA, STATION, INVENTORY, BILLING and
  // BUILD_FILE as well.
  createReportTables(conn);
}

}  // namespace hospitaldb
