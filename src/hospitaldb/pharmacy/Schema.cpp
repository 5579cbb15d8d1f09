#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What the pharmacy request asks of the inventory and the ward's
// medication ledger: the high-alert and refrigerated tags of an item, the
// company prices, the medicines issued to an admission and those the
// nurses administered.
void addPharmacyRequests(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- 1: the item is tagged (a NULL counts as not tagged).
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN HighAlert INTEGER;
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN Refrigerated INTEGER;

-- The price a company account is charged for an item of a location, in
-- place of the selling price.
CREATE TABLE INVENTORY.tbInvCompanyPrice (
  ItemID TEXT NOT NULL COLLATE NOCASE,
  LocationID TEXT NOT NULL COLLATE NOCASE,
  CompanyPrice REAL NOT NULL,
  PRIMARY KEY (ItemID, LocationID)
);

-- The ward's copy of the medicines issued to an admission from the stock
-- card: what was issued, less revocations, and what came back.
CREATE TABLE STATION.tbNursePatientMedicines (
  IDNum TEXT NOT NULL COLLATE NOCASE,
  ItemID TEXT NOT NULL COLLATE NOCASE,
  Issued REAL NOT NULL DEFAULT 0,
  Returned REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (IDNum, ItemID)
);

-- Each dose a nurse gave.
CREATE TABLE STATION.tbNurse_AdministeredMedicines (
  AdministeredNum INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  ItemID TEXT NOT NULL COLLATE NOCASE,
  Quantity REAL NOT NULL,
  AdministeredDate TEXT,
  UserID TEXT COLLATE NOCASE
);
CREATE INDEX STATION.ixAdministeredMedicinesItem ON tbNurse_AdministeredMedicines(IDNum, ItemID);
)sql"));
}

}  // namespace hospitaldb
