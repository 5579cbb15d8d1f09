#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/SharedTables.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

struct ColumnDef {
  const char* database;
  const char* table;
  const char* column;
  const char* declaration;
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
  ensureHistoryTables(conn);
  ensurePatient2Table(conn);
  ensureDietTable(conn);
  ensureDoctorTable(conn);
  ensureDailyBillTable(conn);
  conn.executeScript(QStringLiteral(R"sql(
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
  for (const char* table : kRadiologyTables)
    for (const ColumnDef& c : kRadiologyColumns)
      addColumnIfMissing(conn, QString::fromLatin1(c.database), QString::fromLatin1(table),
                         QString::fromLatin1(c.column), QString::fromLatin1(c.declaration));
}

}  // namespace hospitaldb
