/*
 * Adds, in one script, a staging table for a credit memo's print lines, an item classification
 * table with a matching column on the item master, a senior-discount flag on admissions, and an
 * index on bill adjustments by reference number.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Returns: the credit-memo slip's print lines, the items' classifications
// the slip's descriptions name, and the pharmacy's senior-citizen discount
// of an admission.
void addReturnsPrinting(db::Connection& conn) {
  // None of these statements says IF NOT EXISTS, so the script expects a database where the new
  // tables, indexes and columns are absent. It alters tbInvMaster and tbPatient and indexes
  // tbBillAdjustInfo, so those tables must already exist.
  conn.executeScript(QStringLiteral(R"sql(
-- A credit memo's printed lines, staged by the user who prints it, the
-- admission and the credit-memo number: two nurses printing the same memo
-- at once each keep their own lines.
CREATE TABLE INVENTORY.tbPharmaCMPrint (
  PrintID INTEGER PRIMARY KEY,
  UserID TEXT NOT NULL COLLATE NOCASE,
  IdNum TEXT NOT NULL COLLATE NOCASE,
  RefNum TEXT NOT NULL COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  Amount REAL,
  ChargeSlip TEXT COLLATE NOCASE,
  QtyIssued INTEGER
);
CREATE INDEX INVENTORY.ixPharmaCMPrint ON tbPharmaCMPrint(UserID, IdNum, RefNum);

-- The pharmacy's classes of items ("I" the injectables, ...).
CREATE TABLE INVENTORY.tbInvClassification (
  ClassificationCode TEXT PRIMARY KEY COLLATE NOCASE,
  Classification TEXT
);
ALTER TABLE INVENTORY.tbInvMaster ADD COLUMN ClassificationCode TEXT COLLATE NOCASE;

-- 1: the pharmacy gives the admission the senior citizens' discount.
ALTER TABLE PATIENT_DATA.tbPatient ADD COLUMN PharmaSeniorDiscounted INTEGER;

-- The bill-adjustment note of a credit memo or a revocation, by its number.
CREATE INDEX BILLING.ixBillAdjustRefNum ON tbBillAdjustInfo(RefNum);
)sql"));
}

}  // namespace hospitaldb
