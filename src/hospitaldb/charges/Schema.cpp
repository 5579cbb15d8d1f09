/*
 * Extends the charge lookup data of the STATION, BUILD_FILE, INVENTORY and PATIENT_DATA schemas
 * with one SQL script. The script adds columns to tables defined elsewhere and creates the new
 * lookup tables with their indexes. Because of the ALTER TABLE statements, those tables must exist
 * before it runs, and a second run fails on the columns already added. Codes are declared COLLATE
 * NOCASE throughout, so comparisons on them ignore case.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What charging asks before it prices and issues a row: the receivable
// codes, the doctors' fees, the inventory switches, the items with their
// generic names, prices and stock per location, the stock card's line as
// the drug object writes it, the dosages, and the admission's pricing tags.
void addChargeLookups(db::Connection& conn) {
  // In this SQLite script an index named schema.index is built in that schema on the unqualified
  // table there, so tbInvMaster in these indexes is INVENTORY's. A column added NOT NULL must
  // carry a default, so existing tbInvMaster rows take Inactive and PNF as 0. tbCoDoctorBill
  // allows several fees per doctor and rate class, indexed but not unique, while tbCoARCode keeps
  // exactly one code per revenue, ward and kind, and tbCoMarkUp one mark-up per admission type.
  conn.executeScript(QStringLiteral(R"sql(
-- The stock card a revenue's items are kept on ("PH" the pharmacy's, "CS"
-- central supply's).
ALTER TABLE BUILD_FILE.tbCoRevenueCode ADD COLUMN StockCardRevenueID TEXT COLLATE NOCASE;

-- The sub-section of an other revenue ("PRC": a meal that may be charged
-- at no price). Its section is RevenueID.
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN SectionID TEXT COLLATE NOCASE;

-- The accounts-receivable code of a department's charge by ward and kind
-- of transaction ("1" posting, "2" revocation, "3" late charge).
CREATE TABLE BUILD_FILE.tbCoARCode (
  RevenueID TEXT NOT NULL COLLATE NOCASE,
  WardID TEXT NOT NULL COLLATE NOCASE,
  TransKind TEXT NOT NULL COLLATE NOCASE,
  ARCode TEXT,
  PRIMARY KEY (RevenueID, WardID, TransKind)
);

-- A doctor's professional fees: one amount per rate class (a rate letter,
-- or an out-patient rate type); Status 1 is a fee in use.
CREATE TABLE BUILD_FILE.tbCoDoctorBill (
  FeeID INTEGER PRIMARY KEY,
  DoctorID TEXT NOT NULL COLLATE NOCASE,
  RateClass TEXT COLLATE NOCASE,
  Description TEXT,
  Amount REAL,
  Status INTEGER
);
CREATE INDEX BUILD_FILE.ixDoctorBillDoctor ON tbCoDoctorBill(DoctorID, RateClass);

-- The dosages a medicine is given at, with the number of doses each
-- stands for.
CREATE TABLE BUILD_FILE.tbCoDosage (
  DosageID TEXT PRIMARY KEY COLLATE NOCASE,
  Dosage TEXT COLLATE NOCASE,
  Frequency REAL
);

-- The inventory's numbered switches (89: prices by the room's class).
CREATE TABLE INVENTORY.tbInvSwitch (
  IDKey TEXT PRIMARY KEY COLLATE NOCASE,
  KeyValue INTEGER
);

-- The generic names the medicines are ordered by, and each item's.
CREATE TABLE INVENTORY.tbInvGeneric (
  GenericID TEXT PRIMARY KEY COLLATE NOCASE,
  GenericName TEXT COLLATE NOCASE,
  ClassificationName TEXT
);
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN Description TEXT;
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN GenericID TEXT COLLATE NOCASE;
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN Inactive INTEGER NOT NULL DEFAULT 0;
-- SellingPrice is the in-patients' price.
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN SellingPriceOut REAL;
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN AverageCost REAL;
-- 1: on the national formulary.
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN PNF INTEGER NOT NULL DEFAULT 0;
CREATE INDEX INVENTORY.ixInvMasterGeneric ON tbInvMaster(GenericID);
CREATE INDEX INVENTORY.ixInvMasterName ON tbInvMaster(ItemName);

-- The items each location keeps, with the stock on hand there; an item is
-- in an inventory when it has a row here.
CREATE TABLE INVENTORY.tbInvStock (
  LocationID TEXT NOT NULL COLLATE NOCASE,
  ItemID TEXT NOT NULL COLLATE NOCASE,
  OnHand REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (LocationID, ItemID)
);

-- The rest of a stock-card line as the drug object writes it for a charge,
-- a revocation or a return.
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN HospNum TEXT COLLATE NOCASE;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN QuantityIssued REAL;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN Amount REAL;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN DosageID TEXT COLLATE NOCASE;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN DoctorID TEXT COLLATE NOCASE;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN RoomID TEXT COLLATE NOCASE;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN TransType TEXT;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN PatientType TEXT;
ALTER TABLE INVENTORY.tbInvStockCard ADD COLUMN CreditMemo TEXT COLLATE NOCASE;
CREATE INDEX INVENTORY.ixStockCardIdNum ON tbInvStockCard(IDNum, ItemId, RefNum);

-- The admission's pricing tags: its admission type ("9" is priced at cost
-- plus the mark-up of STATION's tbCoMarkUp) and the Tambrel tag ("0", "1",
-- "JC", ...); a visit's out-patient rate type.
ALTER TABLE PATIENT_DATA.tbPatient2 ADD COLUMN AdmissionTypeID TEXT COLLATE NOCASE;
ALTER TABLE PATIENT_DATA.tbPatient2 ADD COLUMN Tambrel TEXT;
ALTER TABLE PATIENT_DATA.tbOutPatient ADD COLUMN RateType TEXT;
CREATE TABLE STATION.tbCoMarkUp (
  AdmissionTypeID TEXT PRIMARY KEY COLLATE NOCASE,
  Markup REAL
);
)sql"));
}

}  // namespace hospitaldb
