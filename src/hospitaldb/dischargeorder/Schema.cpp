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
