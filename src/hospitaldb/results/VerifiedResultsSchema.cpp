#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Printing the results the departments have verified. The radiology result
// tables gain what the printed result carries besides the interpretation
// (the radiology office's telephone and control numbers, the other reading
// doctors, remarks, the radiology code) and, like the laboratory's, who
// verified the result and when the ward printed it; the laboratory result
// gains its charge-slip number. The ward stages a radiology result in
// RADIOLOGY..tbRadioResult for the report to read: one row per staging,
// numbered, so that a report reads the one staging it was opened for.
// Verified results not yet printed get partial indexes, as the laboratory's
// have (core/Indexes.cpp): the main window polls them every few seconds.
void addVerifiedResultPrinting(db::Connection& conn) {
  QString script;
  for (const char* table : {"tbXRResult", "tbUlResult", "tbCTResult"}) {
    for (const char* column :
         {"TelNum TEXT", "ControlNum TEXT", "Radiologist2 TEXT", "Remarks TEXT", "RadCode TEXT COLLATE NOCASE",
          "Radiologist3 TEXT", "Radiologist4 TEXT", "VerifiedBy TEXT", "PrintedDate TEXT"})
      script +=
          QStringLiteral("ALTER TABLE RADIOLOGY.%1 ADD COLUMN %2;\n").arg(QLatin1String(table), QLatin1String(column));
    script += QStringLiteral("CREATE INDEX RADIOLOGY.ix%1Unprinted ON %2(IdNum) WHERE %3;\n")
                  .arg(QLatin1String(table).mid(2), QLatin1String(table), sql::toPrint(QString()));
  }
  script += QStringLiteral(R"sql(
ALTER TABLE LABORATORY.tbLabResult ADD COLUMN ChargeSlip TEXT COLLATE NOCASE;
CREATE INDEX LABORATORY.ixLabResultRequestNum ON tbLabResult(RequestNum);

CREATE TABLE RADIOLOGY.tbRadioResult (
  PrintID INTEGER PRIMARY KEY,
  PatientName TEXT,
  HospNum TEXT COLLATE NOCASE,
  AttendingDoctor TEXT,
  Exam TEXT,
  CivilStatus TEXT,
  Age TEXT,
  Sex TEXT,
  AdmNum TEXT COLLATE NOCASE,
  ResultNum TEXT,
  Room TEXT,
  TransDate TEXT,
  Interpretation TEXT,
  ResultDoctor TEXT,
  Address TEXT,
  TelNum TEXT,
  XrayNum TEXT,
  ControlNum TEXT,
  UserID TEXT COLLATE NOCASE,
  Radiologist2 TEXT,
  Remarks TEXT,
  Spare TEXT,
  RadCode TEXT,
  Radiologist3 TEXT,
  Radiologist4 TEXT
);
CREATE INDEX RADIOLOGY.ixRadioResultUser ON tbRadioResult(UserID, AdmNum);
)sql");
  conn.executeScript(script);
}

}  // namespace hospitaldb
