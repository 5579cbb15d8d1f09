#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The results that the physical-therapy, nuclear-medicine, pulmonary and
// neurology programs store for the ward to read. Each row answers one of
// the ward's requests (RequestNum of STATION..tbNurseCommunicationFile) for
// an exam of the department's catalog (ItemCode: PTExamID, NucExamID,
// RTSExamID, NeuroExamID of BUILD_FILE); the reading doctor is a
// BUILD_FILE..tbCoDoctor code. Every list is of one admission, found
// through an index on it.
//
// A pulmonary result written on the arterial blood gas form (FormType "A")
// carries the gas values the ABG report prints. A neurology result has its
// section ("A" an EEG, anything else EMG-NCV) and the file number under
// which the department keeps the study: the EEG's findings on the result
// row, the nerve conductions and the needle EMG one line per nerve or
// muscle in two tables of their own.
void addDepartmentResultTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbPTResult (
  RefNum TEXT PRIMARY KEY COLLATE NOCASE,
  RequestNum TEXT COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  ResultDate TEXT,
  Result TEXT,
  InitialEvaluation TEXT,
  Endorsement TEXT
);
CREATE INDEX STATION.ixPTResultIdNum ON tbPTResult(IdNum);

CREATE TABLE STATION.tbNuclearResult (
  RequestNum TEXT PRIMARY KEY COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  TransDate TEXT,
  ResultDate TEXT,
  DoctorID TEXT COLLATE NOCASE,
  Interpretation TEXT
);
CREATE INDEX STATION.ixNuclearResultIdNum ON tbNuclearResult(IdNum);

CREATE TABLE STATION.tbPulmoResult (
  RequestNum TEXT PRIMARY KEY COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  TransDate TEXT,
  ResultDate TEXT,
  DoctorID TEXT COLLATE NOCASE,
  Interpretation TEXT,
  FormType TEXT,
  SampleSite TEXT,
  FiO2 TEXT,
  pH TEXT,
  pCO2 TEXT,
  pO2 TEXT,
  HCO3 TEXT,
  BaseExcess TEXT,
  O2Saturation TEXT
);
CREATE INDEX STATION.ixPulmoResultIdNum ON tbPulmoResult(IdNum);

CREATE TABLE STATION.tbNeuroResult (
  FileNumber TEXT PRIMARY KEY COLLATE NOCASE,
  RequestNum TEXT COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  ItemCode TEXT COLLATE NOCASE,
  ExamName TEXT,
  RequestDate TEXT,
  ChargeSlip TEXT COLLATE NOCASE,
  Section TEXT,
  DoctorID TEXT COLLATE NOCASE,
  Findings TEXT,
  Impression TEXT
);
CREATE INDEX STATION.ixNeuroResultIdNum ON tbNeuroResult(IdNum);

CREATE TABLE STATION.tbNeuroNCVData (
  FileNumber TEXT COLLATE NOCASE,
  LineNo INTEGER,
  HospNum TEXT COLLATE NOCASE,
  Nerve TEXT,
  Side TEXT,
  Latency TEXT,
  Amplitude TEXT,
  Velocity TEXT,
  PRIMARY KEY (FileNumber, LineNo)
);

CREATE TABLE STATION.tbNeuroEMGData (
  FileNumber TEXT COLLATE NOCASE,
  LineNo INTEGER,
  HospNum TEXT COLLATE NOCASE,
  Muscle TEXT,
  Side TEXT,
  InsertionalActivity TEXT,
  Fibrillations TEXT,
  MotorUnits TEXT,
  Recruitment TEXT,
  PRIMARY KEY (FileNumber, LineNo)
);
)sql"));
}

}  // namespace hospitaldb
