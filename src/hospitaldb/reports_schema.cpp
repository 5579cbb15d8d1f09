#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

struct SharedColumn {
  const char* database;
  const char* table;
  const char* column;
  const char* declaration;
};

// The columns the reports read from tables that other subsystems own; a
// table one of them made first gets those it lacks.
const SharedColumn kSharedColumns[] = {
    {"BUILD_FILE", "tbCoRoom", "StationID", "TEXT COLLATE NOCASE"},
    {"BUILD_FILE", "tbCoRoom", "RoomClassID", "TEXT"},
    {"BUILD_FILE", "tbCoRoom", "RoomRate", "REAL"},
    {"BUILD_FILE", "tbCoRoom", "Beds", "INTEGER NOT NULL DEFAULT 1"},
    {"BUILD_FILE", "tbCoDiet", "Diet", "TEXT"},
    {"PATIENT_DATA", "tbPatient2", "DietID", "TEXT COLLATE NOCASE"},
    {"PATIENT_DATA", "tbPatient2", "DietRemarks", "TEXT"},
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
    {"BILLING", "tbBillDailyBill", "IdNum", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "RefNum", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "RevenueID", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "ItemID", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "Description", "TEXT"},
    {"BILLING", "tbBillDailyBill", "Quantity", "REAL"},
    {"BILLING", "tbBillDailyBill", "Amount", "REAL"},
    {"BILLING", "tbBillDailyBill", "TransDate", "TEXT"},
    {"BILLING", "tbBillDailyBill", "UserID", "TEXT COLLATE NOCASE"},
    {"BILLING", "tbBillDailyBill", "StationID", "TEXT COLLATE NOCASE"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "RecordStatus", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "OrderedDate", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "BillUpTo", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "OperationDate", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "procedures", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "FinalDiagnosis", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "medicalfees", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "Remarks", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "Noticedate", "TEXT"},
    {"STATION", "TBNURSEDISCHARGENOTICE", "UserID", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "IDNum", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "RevenueID", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "ItemID", "TEXT COLLATE NOCASE"},
    {"STATION", "tbNurseCommunicationFile", "Description", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "Quantity", "REAL"},
    {"STATION", "tbNurseCommunicationFile", "RequestDate", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "RecordStatus", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "PRINTGROUP", "TEXT"},
    {"STATION", "tbNurseCommunicationFile", "UserID", "TEXT COLLATE NOCASE"},
    {"LABORATORY", "tbLabResult", "IdNum", "TEXT COLLATE NOCASE"},
    {"LABORATORY", "tbLabResult", "RequestNum", "TEXT"},
    {"LABORATORY", "tbLabResult", "SectionID", "TEXT COLLATE NOCASE"},
    {"LABORATORY", "tbLabResult", "ExamName", "TEXT"},
    {"LABORATORY", "tbLabResult", "Result", "TEXT"},
    {"LABORATORY", "tbLabResult", "Unit", "TEXT"},
    {"LABORATORY", "tbLabResult", "NormalValues", "TEXT"},
    {"LABORATORY", "tbLabResult", "ResultDate", "TEXT"},
    {"LABORATORY", "tbLabResult", "VerifiedBy", "TEXT"},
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
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoRoom (
  RoomID TEXT PRIMARY KEY COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE,
  RoomClassID TEXT,
  RoomRate REAL,
  Beds INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoDiet (
  DietID TEXT PRIMARY KEY COLLATE NOCASE,
  Diet TEXT
);

CREATE TABLE IF NOT EXISTS PATIENT_DATA.tbPatient2 (
  IdNum TEXT PRIMARY KEY COLLATE NOCASE,
  DietID TEXT COLLATE NOCASE,
  DietRemarks TEXT
);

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

-- The patient's daily bill: one row per charge posted to the account.
CREATE TABLE IF NOT EXISTS BILLING.tbBillDailyBill (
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
CREATE INDEX IF NOT EXISTS BILLING.ixDailyBillDate ON tbBillDailyBill(TransDate);
CREATE INDEX IF NOT EXISTS BILLING.ixDailyBillIdNum ON tbBillDailyBill(IdNum);

CREATE TABLE IF NOT EXISTS STATION.TBNURSEDISCHARGENOTICE (
  IDNUM TEXT PRIMARY KEY COLLATE NOCASE,
  RecordStatus TEXT,
  OrderedDate TEXT,
  BillUpTo TEXT,
  OperationDate TEXT,
  procedures TEXT,
  FinalDiagnosis TEXT,
  medicalfees TEXT,
  Remarks TEXT,
  Noticedate TEXT,
  UserID TEXT COLLATE NOCASE
);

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

CREATE TABLE IF NOT EXISTS LABORATORY.tbLabResult (
  IdNum TEXT COLLATE NOCASE,
  RequestNum TEXT,
  SectionID TEXT COLLATE NOCASE,
  ExamName TEXT,
  Result TEXT,
  Unit TEXT,
  NormalValues TEXT,
  ResultDate TEXT,
  VerifiedBy TEXT
);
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
  for (const SharedColumn& c : kSharedColumns)
    addColumnIfMissing(conn, QLatin1String(c.database), QLatin1String(c.table), QLatin1String(c.column),
                       QLatin1String(c.declaration));
}

}  // namespace hospitaldb
