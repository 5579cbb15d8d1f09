#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

struct ColumnDef {
  const char* database;
  const char* table;
  const char* column;
  const char* declaration;
};

// The columns the small patient-record windows read and write on tables
// that admitting, billing, radiology and the master files own. Another part
// of the program may have made a table first; each column is added only
// when it is missing, so the order in which the steps land never matters.
const ColumnDef kColumns[] = {
    {"PATIENT_DATA", "tbPatientHistory", "ADMDiagnosis", "TEXT"},
    {"PATIENT_DATA", "tbPatientHistory", "ChiefComplaint", "TEXT"},
    {"PATIENT_DATA", "tbPatientHistory", "Precautions", "TEXT"},
    {"PATIENT_DATA", "tbOutPatientHistory", "ADMDiagnosis", "TEXT"},
    {"PATIENT_DATA", "tbOutPatientHistory", "ChiefComplaint", "TEXT"},
    {"PATIENT_DATA", "tbOutPatientHistory", "Precautions", "TEXT"},
    {"PATIENT_DATA", "tbPatient2", "DietID", "TEXT COLLATE NOCASE"},
    {"PATIENT_DATA", "tbPatient2", "DietRemarks", "TEXT"},
    {"BUILD_FILE", "tbCoDiet", "Diet", "TEXT"},
    {"BUILD_FILE", "tbCoDiet", "Remarks", "TEXT"},
    {"BUILD_FILE", "tbCoDoctor", "LastName", "TEXT COLLATE NOCASE"},
    {"BUILD_FILE", "tbCoDoctor", "FirstName", "TEXT COLLATE NOCASE"},
    {"BUILD_FILE", "tbCoDoctor", "MiddleName", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "IdNum", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "RefNum", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "RevenueID", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "ItemID", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "Description", "TEXT"},
    {"BILLING", "tbBillDailyBill", "Quantity", "REAL"},
    {"BILLING", "tbBillDailyBill", "Amount", "REAL"},
    {"BILLING", "tbBillDailyBill", "TransDate", "TEXT"},
    {"BILLING", "tbBillDailyBill", "UserID", "TEXT COLLATE NOCASE"},
};

// The three radiology result tables share one layout: one row per read
// examination, with the reading doctor's code and the interpretation.
const char* const kRadiologyTables[] = {"tbXRResult", "tbUlResult", "tbCTResult"};
const ColumnDef kRadiologyColumns[] = {
    {"RADIOLOGY", "", "IdNum", "TEXT COLLATE NOCASE"},
    {"RADIOLOGY", "", "HospNum", "TEXT COLLATE NOCASE"},
    {"RADIOLOGY", "", "ItemCode", "TEXT COLLATE NOCASE"},
    {"RADIOLOGY", "", "ExamName", "TEXT"},
    {"RADIOLOGY", "", "TransDate", "TEXT"},
    {"RADIOLOGY", "", "ResultDate", "TEXT"},
    {"RADIOLOGY", "", "DoctorID", "TEXT COLLATE NOCASE"},
    {"RADIOLOGY", "", "Interpretation", "TEXT"},
};

}  // namespace

// Patient records kept from the small windows of the patient subsystem:
// the admission's history (admitting diagnosis, chief complaint,
// precautions), the diet orders the ward posts, and what the exam inquiry
// and the procedure logbook read of radiology and billing.
void createPatientRecordTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbPatientHistory (
  IDNum TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbOutPatientHistory (
  IDNum TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbPatient2 (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoDiet (
  DietID TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoDoctor (
  DoctorID TEXT PRIMARY KEY COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS BILLING.tbBillDailyBill (
  IdNum TEXT COLLATE NOCASE
);

-- One row per diet order the ward posts; the admission's current diet is
-- kept in PATIENT_DATA..tbPatient2 beside it.
CREATE TABLE IF NOT EXISTS STATION.tbNurseDietOrder (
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
CREATE INDEX IF NOT EXISTS STATION.ixNurseDietOrderIdNum ON tbNurseDietOrder(IdNum);

CREATE TABLE IF NOT EXISTS RADIOLOGY.tbXRResult (RequestNum TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS RADIOLOGY.tbUlResult (RequestNum TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS RADIOLOGY.tbCTResult (RequestNum TEXT PRIMARY KEY COLLATE NOCASE);
)sql"));
  for (const ColumnDef& c : kColumns)
    addColumnIfMissing(conn, QString::fromLatin1(c.database), QString::fromLatin1(c.table),
                       QString::fromLatin1(c.column), QString::fromLatin1(c.declaration));
  for (const char* table : kRadiologyTables)
    for (const ColumnDef& c : kRadiologyColumns)
      addColumnIfMissing(conn, QString::fromLatin1(c.database), QString::fromLatin1(table),
                         QString::fromLatin1(c.column), QString::fromLatin1(c.declaration));
}

}  // namespace hospitaldb
