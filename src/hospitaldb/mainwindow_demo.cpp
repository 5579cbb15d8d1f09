#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// What the main window finds waiting in the demo hospital: a claim slip for
// the baby discharged on the 12th and an open discharge notice for the baby
// in the NICU room; the prices and items of the ward's admission packages.
const char* const kScript[] = {
    "INSERT INTO BILLING..tbBillClaimSlip (IDNum, TransDate, NurseID, status) "
    "SELECT '2612004', '2026-12-12 08:00:00', NULL, NULL "
    "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillClaimSlip)",
    "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, OrderedDate, Remarks) "
    "SELECT '2612003', 'NICU-1', 'GOMEZ, LIZA', '2026-12-12 07:50:00', '2026-12-12 07:30:00', "
    "'For discharge after the noon feeding' WHERE NOT EXISTS (SELECT 1 FROM STATION..tbDischargeNotice)",
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoADmPackage (PackageID, Package, GrossAmount, Status) VALUES "
    "('NBP1', 'NORMAL NEWBORN PACKAGE', 6500, 'A'), ('OPD1', 'NEWBORN HEARING SCREENING PACKAGE', 600, 'A')",
    "UPDATE BUILD_FILE..tbCoADmPackage SET GrossAmount = 6500 WHERE PackageID = 'NBP1' AND GrossAmount IS NULL",
    "UPDATE BUILD_FILE..tbCoADmPackage SET GrossAmount = 600 WHERE PackageID = 'OPD1' AND GrossAmount IS NULL",
    "INSERT INTO BUILD_FILE..tbCoADmPackageItems (PackageID, ItemID, RevenueID, Description, Quantity, Amount, "
    "LocationID) SELECT * FROM (VALUES "
    "('NBP1', 'NC001', 'NC', 'NURSERY CARE PER DAY', 2, 1700, NULL), "
    "('NBP1', 'M0001', 'PH', 'VITAMIN K 1MG/0.5ML AMPULE', 1, 95, '30'), "
    "('NBP1', 'S0001', 'CS', 'DIAPER NEWBORN', 12, 144, '30'), "
    "('OPD1', 'NC004', 'NC', 'HEARING SCREENING', 1, 600, NULL)) "
    "WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoADmPackageItems)",
};

}  // namespace

void seedMainWindowDemo(db::Connection& conn) {
  for (const char* sql : kScript) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
