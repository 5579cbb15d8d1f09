#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/SharedTables.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Columns the main window's polls read in tables that other departments and
// subsystems own; each is added when the table lacks it, whichever step
// made the table first.
const SharedColumn kPolledColumns[] = {
    {"PATIENT_DATA", "tbPatient", "AttendingDr1", "TEXT COLLATE NOCASE"},
};

}  // namespace

// What the main window polls and the windows it opens read: the discharge
// order record (processed by Billing), the bill claim slips, the discharge
// notices addressed to the ward, verified laboratory results, and the
// admission packages.
void createMainWindowTables(db::Connection& conn) {
  ensureRoomTable(conn);
  ensureDischargeOrderTable(conn);
  ensureLabResultTable(conn);
  ensureAdmPackageTable(conn);
  conn.executeScript(QStringLiteral(R"sql(
-- Bill claim slips made by Billing for the ward to print; status 'P' once
-- printed, NurseID the nurse who printed it.
CREATE TABLE IF NOT EXISTS BILLING.tbBillClaimSlip (
  ClaimSlipID INTEGER PRIMARY KEY,
  IDNum TEXT COLLATE NOCASE,
  TransDate TEXT,
  NurseID TEXT COLLATE NOCASE,
  status TEXT
);
CREATE INDEX IF NOT EXISTS BILLING.ixBillClaimSlipIDNum ON tbBillClaimSlip(IDNum);

-- Discharge notices addressed to the nursery: the discharge nurse tells the
-- ward that a patient is to go home; the ward clears the patient.
CREATE TABLE IF NOT EXISTS STATION.tbDischargeNotice (
  NoticeID INTEGER PRIMARY KEY,
  IdNum TEXT COLLATE NOCASE,
  RoomID TEXT COLLATE NOCASE,
  DischargeNurse TEXT,
  Noticedate TEXT,
  OrderedDate TEXT,
  Remarks TEXT,
  ClearedBy TEXT COLLATE NOCASE,
  ClearDate TEXT,
  ClearRemarks TEXT
);
CREATE INDEX IF NOT EXISTS STATION.ixDischargeNoticeIdNum ON tbDischargeNotice(IdNum);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoADmPackageItems (
  PackageID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  Description TEXT,
  Quantity REAL,
  Amount REAL,
  LocationID TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS BUILD_FILE.ixADmPackageItems ON tbCoADmPackageItems(PackageID);
)sql"));
  addSharedColumns(conn, kPolledColumns);
}

}  // namespace hospitaldb
