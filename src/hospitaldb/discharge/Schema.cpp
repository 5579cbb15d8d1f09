#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The discharge's codes and reasons: the result and disposition code
// tables the admission's ResultID and DispositionID point to (Status 1:
// offered to the ward), and the reasons the ward records with a transfer
// (ReasonReferredTo, the receiving hospital as typed in ReferredTo and its
// master-file id in HospID) or a discharge against advice (HAMAReason).
void addDischargeTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE PATIENT_DATA.tbAdmResult (
  ResultID TEXT PRIMARY KEY COLLATE NOCASE,
  Result TEXT,
  Status INTEGER
);

CREATE TABLE PATIENT_DATA.tbAdmDisposition (
  DispositionID TEXT PRIMARY KEY COLLATE NOCASE,
  Disposition TEXT,
  Status INTEGER
);

ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN ReasonReferredTo TEXT;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN ReferredTo TEXT;
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN HospID TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatientHistory ADD COLUMN HAMAReason TEXT;
)sql"));
}

}  // namespace hospitaldb
