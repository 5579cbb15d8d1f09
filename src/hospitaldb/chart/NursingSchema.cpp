/*
 * Creates the chart's nursing tables with one SQL script: vital-signs readings, the per-admission
 * monitoring marker, nurses' notes, the nursing profile and the patient's allergies. The script
 * also adds brief-history and physical-examination columns to the admission history. Keys differ
 * by table: readings and notes are numbered rows, so an admission may have many, while the marker,
 * profile and allergies hold one row per admission or patient.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The nursing records the chart keeps: vital signs with the admission's
// monitoring marker, the nurses' notes, and the admission profile with the
// patient's allergies. Dates are stored ISO text, as everywhere.
void createNursingRecordTables(db::Connection& conn) {
  // The statements run in order, so each index follows its table. The schema prefix sits on the
  // index name and the table stays unqualified, so each index is created in its table's database.
  // Text keys use NOCASE, so lookups by admission or user ignore letter case. Each INTEGER PRIMARY
  // KEY column is SQLite's row id, which is how the database assigns a note's or reading's
  // TransNum when an insert leaves it out. The closing ALTER TABLE statements need
  // tbPatientHistory to exist already.
  conn.executeScript(QStringLiteral(R"sql(
-- One vital-signs reading of an admission. TransNum is given by the
-- database. Remarks is the reading's status ("DONE" once taken), Remarks2
-- the ward's note on it; ScheduleTime is when the next reading falls due by
-- the monitoring protocol (ProcItemID "1" to "8").
CREATE TABLE STATION.tbNurseVitalSigns (
  TransNum INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  TRANSDATE TEXT,
  BP TEXT,
  TEMPERATURE TEXT,
  PULSERATE TEXT,
  RESPRATE TEXT,
  O2Sat TEXT,
  NInitial TEXT COLLATE NOCASE,
  Protocol TEXT,
  ProcItemID TEXT,
  Remarks TEXT,
  Remarks2 TEXT,
  ScheduleTime TEXT,
  EncodedDate TEXT
);
CREATE INDEX STATION.ixNurseVitalSignsAdmission ON tbNurseVitalSigns(IDNum, TRANSDATE);

-- The admission's monitoring marker, one row per admission: the last
-- reading's values, its protocol and when the next reading falls due. The
-- ward's monitor reads it.
CREATE TABLE STATION.tbNurseMonitorMarker (
  IDNum TEXT PRIMARY KEY COLLATE NOCASE,
  BP TEXT,
  TEMPERATURE TEXT,
  PULSERATE TEXT,
  RESPRATE TEXT,
  UserID TEXT COLLATE NOCASE,
  Protocol TEXT,
  ProcItemID TEXT,
  Status TEXT,
  LastReading TEXT,
  NextSchedule TEXT
);

-- One nurse's note on an admission. TransNum is given by the database;
-- Notes keeps every apostrophe as a back-tick.
CREATE TABLE STATION.tbNurseNotes (
  TransNum INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  TransDate TEXT,
  Dayshift TEXT,
  Notes TEXT,
  UserID TEXT COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE,
  EncodedDate TEXT,
  UpdatedDate TEXT
);
CREATE INDEX STATION.ixNurseNotesAdmission ON tbNurseNotes(IDNum, TransDate);

-- The nursing admission profile, one row per admission. PH, FH and PSH hold
-- the item numbers of the past, family and personal-and-social history
-- ticked; the PE columns the physical examination by region.
CREATE TABLE STATION.tbNurseProfile (
  Hospnum TEXT NOT NULL COLLATE NOCASE,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  PH1 TEXT,
  PH2 TEXT,
  PH3 TEXT,
  PH4 TEXT,
  FH1 TEXT,
  FH2 TEXT,
  FH3 TEXT,
  FH4 TEXT,
  PSH1 TEXT,
  PSH2 TEXT,
  PSH3 TEXT,
  BriefHistory TEXT,
  PEskin TEXT,
  PEheadneck TEXT,
  PEthorax TEXT,
  PEabdomen TEXT,
  PEextremeties TEXT,
  PElympnodes TEXT,
  PEgenitalia TEXT,
  PErectal TEXT,
  PEneurological TEXT,
  PEOthers TEXT,
  Others TEXT,
  TransDate TEXT,
  UserID TEXT COLLATE NOCASE,
  PRIMARY KEY (Hospnum, IDNum)
);

-- The patient's allergies, one row per patient, kept across admissions:
-- five codes (F food, M medicine, O other) and free text.
CREATE TABLE PATIENT_DATA.tbMasterAllergies (
  Hospnum TEXT PRIMARY KEY COLLATE NOCASE,
  AllergyID1 TEXT,
  AllergyID2 TEXT,
  AllergyID3 TEXT,
  AllergyID4 TEXT,
  AllergyID5 TEXT,
  Others TEXT
);

-- The admission history's brief history and physical examination, which
-- the admitting office and the ward's profile share.
ALTER TABLE PATIENT_DATA.tbPatientHistory ADD COLUMN BriefHistory TEXT;
ALTER TABLE PATIENT_DATA.tbPatientHistory ADD COLUMN PhysicalExamination TEXT;
)sql"));
}

}  // namespace hospitaldb
