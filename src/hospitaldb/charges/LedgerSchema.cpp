#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The ward's record of posted charges. A posting and its reversal are both
// rows: quantity and amount carry their sign (a reversal is negative), so a
// line's remaining total is a plain sum under its admission, item, slip and
// department. Stock lines live on the stock card; every other line lives in
// the ward log, mirrored on the bill billing reads (the in-patients' daily
// bill, or the out-patients' one for an admission ending in "B").
void addChargeLedger(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN HospNum TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN Description TEXT;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN RoomID TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN ARCode TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN PackageID TEXT COLLATE NOCASE;
-- The posting's kind letter ("X" from the ward), the patient-type letter
-- ("I"), and "D" for a posting or "C" for a reversal.
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN ChargeType TEXT;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN PatientType TEXT;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN DebitCredit TEXT;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN SupervisorID TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseLogBook ADD COLUMN Remarks TEXT;

ALTER TABLE BILLING.tbBillDailyBill ADD COLUMN HospNum TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillDailyBill ADD COLUMN RoomID TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillDailyBill ADD COLUMN ARCode TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillDailyBill ADD COLUMN PackageID TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillDailyBill ADD COLUMN DebitCredit TEXT;
ALTER TABLE BILLING.tbBillOPDailyOut ADD COLUMN HospNum TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillOPDailyOut ADD COLUMN RoomID TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillOPDailyOut ADD COLUMN ARCode TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillOPDailyOut ADD COLUMN PackageID TEXT COLLATE NOCASE;
ALTER TABLE BILLING.tbBillOPDailyOut ADD COLUMN DebitCredit TEXT;

-- A slip's printed lines, staged under its number: a save, a reprint and
-- the slip's template each touch only their own slip's lines, so
-- workstations printing at once keep their lines apart.
CREATE TABLE STATION.tbNURChargePrint (
  PrintID INTEGER PRIMARY KEY,
  SlipNumber TEXT NOT NULL COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Amount REAL,
  Quantity REAL,
  RevenueID TEXT COLLATE NOCASE,
  Description TEXT
);
CREATE INDEX STATION.ixNURChargePrintSlip ON tbNURChargePrint(SlipNumber);
)sql"));
}

}  // namespace hospitaldb
