/*
 * Creates the oxygen-tank, tank-pressure, oxygen-monitoring, piped-oxygen, ward log book and
 * doctor-rate tables in one SQL script, each with the indexes its lookups use. A tank row's Status
 * defaults to 1, so an insert that leaves Status out records an open tank. The tank index leads
 * with admission and status, so open tanks of an admission are found before narrowing by slip.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Oxygen: the tanks opened for a patient by the charge save and closed by
// a nurse, each tank's pressure history, the pressure-read charges'
// monitoring rows, and the ward's log book of posted charges whose first
// tank charge a piped-oxygen ward does not bill; the doctors' standard
// rates.
void addOxygenTanks(db::Connection& conn) {
  // The tank's and the monitoring row's Quantity and Amount are TEXT, unlike the log book's REAL
  // columns, so they keep the values as shown and compare as text. TransDate is TEXT as well, so a
  // tank's latest reading is the greatest text, which matches time order only when dates are
  // written in a sortable form. The two tbCSROxygen indexes serve that search with or without the
  // item.
  conn.executeScript(QStringLiteral(R"sql(
-- One row per tank opened for an admission: Status 1 while open, 0 once
-- closed. RefNum is the charge slip the tank was posted on; Quantity and
-- Amount are the posted row's quantity and unit price as the grid showed
-- them.
CREATE TABLE STATION.tbOpenCloseTank (
  TankID INTEGER PRIMARY KEY,
  StationID TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE,
  Status INTEGER NOT NULL DEFAULT 1,
  openingtime TEXT,
  OpenBy TEXT COLLATE NOCASE,
  ClosingTime TEXT,
  CloseBy TEXT COLLATE NOCASE,
  Quantity TEXT,
  Amount TEXT
);
CREATE INDEX STATION.ixOpenCloseTankIdNum ON tbOpenCloseTank(IDNum, Status, RefNum);

-- A tank's pressure readings, written by central supply and by the
-- monitoring of pressure-read charges; a tank's latest is its greatest
-- TransDate.
CREATE TABLE INVENTORY.tbCSROxygen (
  CSROxygenID INTEGER PRIMARY KEY,
  ItemID TEXT COLLATE NOCASE,
  TankNum TEXT COLLATE NOCASE,
  InitialR REAL,
  LastR REAL,
  TransDate TEXT,
  IDNum TEXT COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE
);
CREATE INDEX INVENTORY.ixCSROxygenTank ON tbCSROxygen(ItemID, TankNum, TransDate);
CREATE INDEX INVENTORY.ixCSROxygenTankNum ON tbCSROxygen(TankNum, TransDate);

-- Oxygen charged by tank pressure: one row per posted row.
CREATE TABLE STATION.tbOxygenMonitoring (
  MonitoringID INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  InitialReading REAL,
  LastReading REAL,
  Quantity TEXT,
  Amount TEXT,
  TankNum TEXT COLLATE NOCASE,
  UserID TEXT COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE,
  TransDate TEXT
);
CREATE INDEX STATION.ixOxygenMonitoringIdNum ON tbOxygenMonitoring(IDNum, RefNum);

-- The piped-oxygen computations asked when a tank is closed.
CREATE TABLE STATION.tbPipeOxygenComputation (
  ComputationID INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  ComputedAt TEXT
);

-- The ward's log book of posted charges.
CREATE TABLE STATION.tbNurseLogBook (
  LogID INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  ReferenceNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Quantity REAL,
  Amount REAL,
  StationID TEXT COLLATE NOCASE,
  UserID TEXT COLLATE NOCASE,
  TransDate TEXT
);
CREATE INDEX STATION.ixNurseLogBookIdNum ON tbNurseLogBook(IDNum, ReferenceNum, ItemID);

-- A doctor's standard rates, one per rate class (a room's class letter or
-- an out-patient rate type), for doctors whose fees are not listed.
CREATE TABLE BUILD_FILE.tbCoDoctorRate (
  DoctorID TEXT NOT NULL COLLATE NOCASE,
  RateClass TEXT NOT NULL COLLATE NOCASE,
  Amount REAL,
  PRIMARY KEY (DoctorID, RateClass)
);
)sql"));
}

}  // namespace hospitaldb
