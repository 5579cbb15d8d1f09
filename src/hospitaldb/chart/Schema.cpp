#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Patient chart and nursing documentation: what the chart's header and its
// admission lookups read of the other departments' records. The second
// account and the patient's own medicines are columns of the admission and
// of its extension record; PhilHealth standing, membership and the cash
// office's assessments are tables of their own.
void createChartTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- A second account that pays what the first does not cover (a company
-- beside a personal account); empty or NULL when there is none.
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN AccountNumII TEXT COLLATE NOCASE;
-- 1 when the patient brings medicines of their own; NULL reads as 0.
ALTER TABLE PATIENT_DATA.tbPatient2 ADD COLUMN PatientsMed INTEGER;

-- The patient master's extension: Philhealth "0" (or NULL) when the
-- patient is not covered, any other value when covered.
CREATE TABLE PATIENT_DATA.tbMaster2 (
  HospNum TEXT PRIMARY KEY COLLATE NOCASE,
  Philhealth TEXT
);

-- The admission's PhilHealth membership as the admitting office recorded
-- it (the membership category, printed on the slips as it stands), with
-- the admission type of the claim; no row when the patient is no member.
CREATE TABLE PATIENT_DATA.tbPatientMembership (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  Membership TEXT,
  AdmissionTypeID TEXT COLLATE NOCASE
);

-- The lines of the assessments the patient pays at the cash office, one row
-- per item; the lines of one assessment share its number (RefNum, "NU…").
-- DepartmentID is the department that made the assessment (the ward: NU),
-- RevenueID the line's own department. RecordStatus is empty while the
-- assessment waits at the cash office, G once the cashier has taken it
-- (given), R when the ward revoked it.
CREATE TABLE BILLING.tbCashAssessment (
  AssessID INTEGER PRIMARY KEY,
  RefNum TEXT COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  PatientName TEXT,
  DepartmentID TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  Amount REAL,
  TransDate TEXT,
  UserID TEXT COLLATE NOCASE,
  RequestDocID TEXT COLLATE NOCASE,
  RequestDocName TEXT,
  Remarks TEXT,
  Specimen TEXT,
  RecordStatus TEXT,
  ORNumber TEXT,
  PaidDate TEXT,
  RevokedBy TEXT COLLATE NOCASE,
  RevokeDate TEXT,
  RevokeReason TEXT
);
CREATE INDEX BILLING.ixCashAssessmentIdNum ON tbCashAssessment(IdNum, DepartmentID);
CREATE INDEX BILLING.ixCashAssessmentRefNum ON tbCashAssessment(RefNum);
)sql"));
}

}  // namespace hospitaldb
