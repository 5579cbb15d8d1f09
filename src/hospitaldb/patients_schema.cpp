#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Patient search and registration: the admissions of the hospital, one row
// per admission number. The admitting office and billing write them; the
// ward reads them.
void createPatientTables(db::Connection& conn) {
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
