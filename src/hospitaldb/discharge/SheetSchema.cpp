#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The room transfers the ward made (the admission's room moved, the rate it
// moves at kept here), the discharge instruction sheet and the home care
// plan, one of each per admission, numbered by the server. The plan's description is one of the
// hospital's standard plans (BUILD_FILE..tbCoHomeCarePlan), which the plan
// search offers.
void addDischargeSheets(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE PATIENT_DATA.tbRoomTransfer (
  TransferID INTEGER PRIMARY KEY,
  IdNum TEXT NOT NULL COLLATE NOCASE,
  OldRoomID TEXT COLLATE NOCASE,
  RoomID TEXT COLLATE NOCASE,
  TransferDate TEXT,
  RoomRate REAL,
  TransferFlag TEXT,
  StationID TEXT COLLATE NOCASE,
  UserID TEXT COLLATE NOCASE
);
CREATE INDEX PATIENT_DATA.ixAdmRoomTransferIdNum ON tbRoomTransfer(IdNum);

CREATE TABLE STATION.tbNurseDischargeSheet (
  TransNum INTEGER PRIMARY KEY,
  IdNum TEXT NOT NULL UNIQUE COLLATE NOCASE,
  Instructions TEXT,
  Medications TEXT,
  CheckUpTo TEXT,
  CheckUpInOn TEXT,
  UserID TEXT COLLATE NOCASE,
  DateSaved TEXT
);

CREATE TABLE BUILD_FILE.tbCoHomeCarePlan (
  DescriptionID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);

CREATE TABLE STATION.tbNurseHomeCarePlan (
  TransNum INTEGER PRIMARY KEY,
  IdNum TEXT NOT NULL UNIQUE COLLATE NOCASE,
  PatientName TEXT,
  Age TEXT,
  ActivityLevel TEXT,
  DietInstruction TEXT,
  Consideration TEXT,
  WhatToObserve TEXT,
  Treatment TEXT,
  DescriptionID TEXT COLLATE NOCASE,
  DocName TEXT,
  DocDate TEXT,
  ReceivedBy TEXT,
  ReceivedDate TEXT,
  GuardianName TEXT,
  DischargeNurse TEXT,
  UserID TEXT COLLATE NOCASE,
  DateSaved TEXT
);
)sql"));
}

}  // namespace hospitaldb
