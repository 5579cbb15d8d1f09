#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/SharedTables.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The columns the reports read from tables that other subsystems own; a
// table one of them made first gets those it lacks.
const SharedColumn kSharedColumns[] = {
    {"BUILD_FILE", "TBCOOTHERREVENUE", "OtherRevenue", "TEXT"},
    {"BUILD_FILE", "TBCOOTHERREVENUE", "RevenueID", "TEXT COLLATE NOCASE"},
    {"BUILD_FILE", "TBCOOTHERREVENUE", "DepartmentID", "TEXT COLLATE NOCASE"},
    {"BUILD_FILE", "TBCOOTHERREVENUE", "Unrestricted", "INTEGER"},
    {"BUILD_FILE", "TBCOOTHERREVENUE", "RateA", "REAL"},
    {"INVENTORY", "tbInvMaster", "ItemName", "TEXT"},
    {"INVENTORY", "tbInvMaster", "RevenueID", "TEXT COLLATE NOCASE"},
    {"INVENTORY", "tbInvMaster", "Unit", "TEXT"},
    {"INVENTORY", "tbInvMaster", "SellingPrice", "REAL"},
    {"INVENTORY", "tbInvMaster", "Unrestricted", "INTEGER"},
    {"INVENTORY", "tbInvStockCard", "IDNum", "TEXT COLLATE NOCASE"},
    {"INVENTORY", "tbInvStockCard", "ItemId", "TEXT COLLATE NOCASE"},
    {"INVENTORY", "tbInvStockCard", "RefNum", "TEXT COLLATE NOCASE"},
    {"INVENTORY", "tbInvStockCard", "LocationID", "TEXT COLLATE NOCASE"},
    {"INVENTORY", "tbInvStockCard", "RevenueID", "TEXT COLLATE NOCASE"},
    {"INVENTORY", "tbInvStockCard", "TransDate", "TEXT"},
    {"INVENTORY", "tbInvStockCard", "Quantity", "REAL"},
    {"INVENTORY", "tbInvStockCard", "QuantityRec", "REAL"},
    {"INVENTORY", "tbInvStockCard", "HomeMeds", "REAL"},
    {"INVENTORY", "tbInvStockCard", "PackageID", "TEXT"},
    {"INVENTORY", "tbInvStockCard", "UserID", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "IDNum", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "RevenueID", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "ItemID", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "Description", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "Quantity", "REAL"},
    {"STATION", "tbNurseCommunicationFile", "RequestDate", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "RecordStatus", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "PRINTGROUP", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "UserID", "TEXT COLLATE NOCASE"},
};

}  // namespace

// The tables the station's reports read.
//
// The first group belongs to departments and subsystems that write them
// (rooms and diets of the master files, the diet order, the daily bill, the
// stock card, the discharge order, laboratory results); each is created
// here only when it does not exist yet, with the columns the reports need,
// and those subsystems add what else they keep.
//
// The second group are staging tables that the pre-report procedures fill
// and the report templates read. Each row carries the workstation that
// staged it (Hostname), so two stations printing at once never see each
// other's rows.
void createReportTables(db::Connection& conn) {
  ensureRoomTable(conn);
  ensureDietTable(conn);
  ensurePatient2Table(conn);
  ensureDailyBillTable(conn);
  ensureDischargeOrderTable(conn);
  ensureLabResultTable(conn);
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS BUILD_FILE.TBCOOTHERREVENUE (
  OtherRevenueID TEXT PRIMARY KEY COLLATE NOCASE,
  OtherRevenue TEXT,
  RevenueID TEXT COLLATE NOCASE,
  DepartmentID TEXT COLLATE NOCASE,
  Unrestricted INTEGER,
  RateA REAL
);

CREATE TABLE IF NOT EXISTS INVENTORY.tbInvMaster (
  ItemID TEXT PRIMARY KEY COLLATE NOCASE,
  ItemName TEXT,
  RevenueID TEXT COLLATE NOCASE,
  Unit TEXT,
  SellingPrice REAL,
  Unrestricted INTEGER
);

-- One row per movement of a stock item: issues are negative quantities,
-- receipts and returns positive.
CREATE TABLE IF NOT EXISTS INVENTORY.tbInvStockCard (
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
CREATE INDEX IF NOT EXISTS INVENTORY.ixStockCardItem ON tbInvStockCard(ItemId, TransDate);

CREATE INDEX IF NOT EXISTS BILLING.ixDailyBillDate ON tbBillDailyBill(TransDate);
CREATE INDEX IF NOT EXISTS BILLING.ixDailyBillIdNum ON tbBillDailyBill(IdNum);

-- The request log: one row per requested item, numbered by the server.
CREATE TABLE IF NOT EXISTS STATION.tbNurseCommunicationFile (
  RequestNum INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  RequestDate TEXT,
  RecordStatus TEXT,
  PRINTGROUP TEXT,
  UserID TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS STATION.ixCommunicationIdNum ON tbNurseCommunicationFile(IDNum);

CREATE INDEX IF NOT EXISTS LABORATORY.ixLabResultIdNum ON tbLabResult(IdNum, SectionID);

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
  addSharedColumns(conn, kSharedColumns);
}

}  // namespace hospitaldb
