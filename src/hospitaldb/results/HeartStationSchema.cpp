#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The heart station's results, as its own program writes them beside the
// ward's requests in STATION: one row per examination, keyed by the
// request's number (tbNurseCommunicationFile.RequestNum, as text, as the
// other departments keep theirs), with the exam of BUILD_FILE..tbCoHSExam,
// the form letter the heart station wrote it on (which report shows it; a
// package has none), the attending doctor and the cardiologist, the
// findings and impression. The examinations of a package are rows of their
// own naming the package's request. The measurements of a result are its
// lines in tbHSMeasurement, in the order the report prints them.
void addHeartStationResults(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbHSResult (
  RequestNum TEXT PRIMARY KEY COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  FormType TEXT,
  PackageRequestNum TEXT COLLATE NOCASE,
  TransDate TEXT,
  ResultDate TEXT,
  DoctorID TEXT COLLATE NOCASE,
  CardiologistID TEXT COLLATE NOCASE,
  Rhythm TEXT,
  HeartRate TEXT,
  BloodPressure TEXT,
  Findings TEXT,
  Impression TEXT
);
CREATE INDEX STATION.ixHSResultIdNum ON tbHSResult(IdNum);

CREATE TABLE STATION.tbHSMeasurement (
  RequestNum TEXT COLLATE NOCASE,
  LineNo INTEGER,
  Site TEXT,
  Measurement TEXT,
  Reading TEXT,
  Unit TEXT,
  NormalValue TEXT,
  PRIMARY KEY (RequestNum, LineNo)
);
)sql"));
}

}  // namespace hospitaldb
