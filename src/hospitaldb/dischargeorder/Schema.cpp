#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The discharge order's record keeps what the send procedure is given
// beyond the columns Billing reads (the patient's name and type, the ward
// code) and what the revocation notes. The PhilHealth master data the
// case-rate lookups read belongs to the Medicare office (MEDICARE) and the
// master files (BUILD_FILE); the admission's saved case-rate lines to the
// ward. Each lookup finds its row through the index on the code it is
// given. The claim form 4 component keeps the requirements an admission
// still lacks, one row each.
void addDischargeOrderTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE STATION.TBNURSEDISCHARGENOTICE ADD COLUMN PatientName TEXT;
ALTER TABLE STATION.TBNURSEDISCHARGENOTICE ADD COLUMN PatientType TEXT;
ALTER TABLE STATION.TBNURSEDISCHARGENOTICE ADD COLUMN StationID TEXT COLLATE NOCASE;
ALTER TABLE STATION.TBNURSEDISCHARGENOTICE ADD COLUMN RevokedBy TEXT COLLATE NOCASE;
ALTER TABLE STATION.TBNURSEDISCHARGENOTICE ADD COLUMN RevokeRemarks TEXT;
ALTER TABLE STATION.TBNURSEDISCHARGENOTICE ADD COLUMN RevokedDate TEXT;

CREATE TABLE MEDICARE.tbMedPackage (
  PackageID TEXT PRIMARY KEY COLLATE NOCASE,
  Package TEXT,
  Amount REAL,
  PF REAL,
  HCIPercentage REAL,
  PFPercentage REAL,
  CaseRatePercentage REAL,
  isAllowSecondCR INTEGER
);

CREATE TABLE MEDICARE.tbMed_MedicalCaseRates (
  ICDCode TEXT COLLATE NOCASE,
  PackageID TEXT COLLATE NOCASE,
  Description TEXT,
  Status TEXT
);
CREATE INDEX MEDICARE.ixMedicalCaseRatesICD ON tbMed_MedicalCaseRates(ICDCode);

CREATE TABLE MEDICARE.tbMed_Procedures (
  RVSCode TEXT COLLATE NOCASE,
  PackageID TEXT COLLATE NOCASE,
  Description TEXT
);
CREATE INDEX MEDICARE.ixMedProceduresRVS ON tbMed_Procedures(RVSCode);

CREATE TABLE MEDICARE.tbMedRVS (
  node_key TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT,
  Unit REAL
);

CREATE TABLE MEDICARE.TBMEDACTUAL (
  ClaimID INTEGER PRIMARY KEY,
  IDNUM TEXT COLLATE NOCASE,
  ComputedDate TEXT
);
CREATE INDEX MEDICARE.ixMedActualIdNum ON TBMEDACTUAL(IDNUM);

CREATE TABLE BUILD_FILE.tbICDDiagMain (
  Code TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);

CREATE TABLE STATION.tbPxICDRVS (
  LineID INTEGER PRIMARY KEY,
  IDNUM TEXT COLLATE NOCASE,
  CASETYPE TEXT,
  RVS TEXT COLLATE NOCASE,
  ICD TEXT COLLATE NOCASE,
  ICDDESCRIPTION TEXT,
  RVSDESCRIPTION TEXT
);
CREATE INDEX STATION.ixPxICDRVSIdNum ON tbPxICDRVS(IDNUM);

CREATE TABLE STATION.tbCF4MissingRequirement (
  RequirementID INTEGER PRIMARY KEY,
  IdNum TEXT COLLATE NOCASE,
  Requirement TEXT
);
CREATE INDEX STATION.ixCF4MissingRequirementIdNum ON tbCF4MissingRequirement(IdNum);
)sql"));
}

}  // namespace hospitaldb

namespace hospitaldb {

// The case-rate order's professional fees, one row per doctor of the
// admission in the order the grids list them (CASETYPE: empty for the
// other doctors, '1' and '2' for the doctors of the first and second case
// rate), and the descriptions a final diagnosis may take for an ICD-10
// code, kept by the Medicare office in their display order.
void addCaseRateFees(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.TBNURSEPROFFEES (
  FeeID INTEGER PRIMARY KEY,
  IDNUM TEXT COLLATE NOCASE,
  DoctorID TEXT COLLATE NOCASE,
  DoctorName TEXT,
  PF REAL,
  ORDERNUMBER INTEGER,
  CASETYPE TEXT
);
CREATE INDEX STATION.ixNurseProfFeesIdNum ON TBNURSEPROFFEES(IDNUM, CASETYPE, ORDERNUMBER);

CREATE TABLE STATION.TBPHICSUBDESC (
  SubDescID INTEGER PRIMARY KEY,
  CODE TEXT COLLATE NOCASE,
  SubDesc TEXT,
  "Order" INTEGER
);
CREATE INDEX STATION.ixPhicSubDescCode ON TBPHICSUBDESC(CODE, "Order");
)sql"));
}

}  // namespace hospitaldb

namespace hospitaldb {

// The admission's coded diagnoses in the order the case-rate order lists
// them; the first is the primary one. Replaced as a whole by each save of
// the order, read back when the order is opened again.
void addPatientDiagnoses(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE PATIENT_DATA.TBPATIENTDIAGNOSIS (
  DiagnosisLineID INTEGER PRIMARY KEY,
  IDNUM TEXT COLLATE NOCASE,
  DIAGNOSISID TEXT COLLATE NOCASE,
  ORDERNUMBER INTEGER,
  PRIMARYDIAGNOSIS TEXT
);
CREATE INDEX PATIENT_DATA.ixPatientDiagnosisIdNum ON TBPATIENTDIAGNOSIS(IDNUM, ORDERNUMBER);
)sql"));
}

}  // namespace hospitaldb
