#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What the station's reports read and nothing else of the core reads: the
// other revenues, the stock items and their stock card, and the daily bill
// (other departments keep them).
//
// Then the staging tables that the pre-report procedures fill and the
// report templates read. Each row carries the workstation that staged it
// (Hostname), so two stations printing at once never see each other's rows.
void createReportTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE BUILD_FILE.TBCOOTHERREVENUE (
  OtherRevenueID TEXT PRIMARY KEY COLLATE NOCASE,
  OtherRevenue TEXT,
  RevenueID TEXT COLLATE NOCASE,
  DepartmentID TEXT COLLATE NOCASE,
  Unrestricted INTEGER,
  RateA REAL
);

CREATE TABLE INVENTORY.tbInvMaster (
  ItemID TEXT PRIMARY KEY COLLATE NOCASE,
  ItemName TEXT,
  RevenueID TEXT COLLATE NOCASE,
  Unit TEXT,
  SellingPrice REAL,
  Unrestricted INTEGER
);

-- One row per movement of a stock item: issues are negative quantities,
-- receipts and returns positive.
CREATE TABLE INVENTORY.tbInvStockCard (
  SequenceNumber INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE,
  ItemId TEXT COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE,
  LocationID TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  TransDate TEXT,
  Quantity REAL,
  QuantityRec REAL,
  HomeMeds REAL,
  PackageID TEXT,
  UserID TEXT COLLATE NOCASE
);
CREATE INDEX INVENTORY.ixStockCardItem ON tbInvStockCard(ItemId, TransDate);

-- The patient's daily bill: one row per charge posted to the account.
CREATE TABLE BILLING.tbBillDailyBill (
  IdNum TEXT COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  Amount REAL,
  TransDate TEXT,
  UserID TEXT COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE
);
CREATE INDEX BILLING.ixDailyBillDate ON tbBillDailyBill(TransDate);
CREATE INDEX BILLING.ixDailyBillIdNum ON tbBillDailyBill(IdNum);

CREATE TABLE PATIENT_DATA.tbAdmCensusByStation (
  Hostname TEXT COLLATE NOCASE,
  CensusDate TEXT,
  StationID TEXT COLLATE NOCASE,
  Station TEXT,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  PatientName TEXT,
  Sex TEXT,
  RoomID TEXT,
  AdmissionDate TEXT,
  Status TEXT
);

CREATE TABLE STATION.tbNurseDischargeList (
  Hostname TEXT COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE,
  ListDate TEXT,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  PatientName TEXT,
  RoomID TEXT,
  AdmissionDate TEXT,
  DischargeDate TEXT
);

CREATE TABLE STATION.tbNurseInventoryMonitoring (
  Hostname TEXT COLLATE NOCASE,
  LocationID TEXT COLLATE NOCASE,
  DateFrom TEXT,
  DateTo TEXT,
  ItemID TEXT COLLATE NOCASE,
  ItemName TEXT,
  Unit TEXT,
  Beginning REAL,
  Received REAL,
  Issued REAL,
  Ending REAL
);

CREATE TABLE STATION.tbRoomOccupancy (
  Hostname TEXT COLLATE NOCASE,
  Month TEXT,
  StationID TEXT COLLATE NOCASE,
  RoomID TEXT COLLATE NOCASE,
  RoomClassID TEXT,
  Beds INTEGER,
  DaysInMonth INTEGER,
  PatientDays INTEGER,
  OccupancyRate REAL
);

CREATE TABLE PATIENT_DATA.tbAdmPatientData (
  Hostname TEXT COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  PatientName TEXT,
  Sex TEXT,
  BirthDate TEXT,
  CivilStatus TEXT,
  Address TEXT,
  ContactNumber TEXT,
  AdmissionDate TEXT,
  DischargeDate TEXT,
  RoomID TEXT,
  AccountNum TEXT,
  Diet TEXT,
  DietRemarks TEXT
);
)sql"));
}

}  // namespace hospitaldb
