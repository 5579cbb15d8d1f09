#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The patient fund (CDF) the billing department keeps by hospital number:
// one row per amount given to the fund. The ward only reads it.
void addPatientFunds(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE BILLING.tbParsCDFTransaction (
  HospNum TEXT COLLATE NOCASE,
  Amount REAL
);
CREATE INDEX BILLING.ixParsCDFTransactionHospNum ON tbParsCDFTransaction(HospNum);
)sql"));
}

// The inventory's packages priced by rate letter (a package is a stock
// item whose code ends in "P"), and the fixed-rate flag of a service: "N"
// lets the nurse type its unit price on an assessment.
void addAssessmentEntry(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE INVENTORY.tbInvPackage (
  PackageID TEXT PRIMARY KEY COLLATE NOCASE,
  PackageName TEXT,
  RateA REAL,
  RateB REAL,
  RateC REAL,
  RateD REAL,
  RateE REAL
);
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN FixRate TEXT;
)sql"));
}

// The assessment slip's print lines, staged under the assessment's number
// by the save and the reprint: each stages and clears only its own
// number's rows, so slips printed at once on several workstations never
// mix.
void addAssessmentSaving(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbNURAssessPrint (
  PrintID INTEGER PRIMARY KEY,
  AssessNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  Amount REAL,
  Specimen TEXT,
  Remarks TEXT
);
CREATE INDEX STATION.ixNURAssessPrintNum ON tbNURAssessPrint(AssessNum);
)sql"));
}

// The clinical lookup and the patient fund. Each exam catalog gets the
// fixed-rate flag the services have. The billing department's stand-ins,
// read only by the ward: the admissions' bill transactions (revenue,
// item, debit or credit, ledger group, signed amount) and the fund
// amounts already used against the bill, by hospital number.
void addClinicalAssessmentLookup(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE BUILD_FILE.tbCoLabExam ADD COLUMN FixRate TEXT;
ALTER TABLE BUILD_FILE.tbCoXrayExam ADD COLUMN FixRate TEXT;
ALTER TABLE BUILD_FILE.tbCoUltraExam ADD COLUMN FixRate TEXT;
ALTER TABLE BUILD_FILE.tbCoCTExam ADD COLUMN FixRate TEXT;
ALTER TABLE BUILD_FILE.tbCoHSExam ADD COLUMN FixRate TEXT;
ALTER TABLE BUILD_FILE.tbCoNucExam ADD COLUMN FixRate TEXT;
ALTER TABLE BUILD_FILE.tbCoPTExam ADD COLUMN FixRate TEXT;
ALTER TABLE BUILD_FILE.tbCoRTSExam ADD COLUMN FixRate TEXT;
CREATE TABLE BILLING.tbParsPatientTransaction (
  TransID INTEGER PRIMARY KEY,
  IdNum TEXT COLLATE NOCASE,
  RevenueID TEXT,
  ItemID TEXT,
  DrCr TEXT,
  LGRP TEXT,
  Amount REAL
);
CREATE INDEX BILLING.ixParsPatientTransactionIdNum ON tbParsPatientTransaction(IdNum);
CREATE TABLE BILLING.tbParsCDFUtilized (
  UtilizedID INTEGER PRIMARY KEY,
  HospNum TEXT COLLATE NOCASE,
  Amount REAL
);
CREATE INDEX BILLING.ixParsCDFUtilizedHospNum ON tbParsCDFUtilized(HospNum);
)sql"));
}

}  // namespace hospitaldb
