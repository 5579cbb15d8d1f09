#include "hospitaldb/SchemaTools.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The master lists behind the shared pickers: the standard credit-memo
// remarks, admission types, vessels, hospitals, revenue codes and inventory
// locations. Other departments keep them; the ward only reads them. Other
// subsystems read and extend the same masters, so each table is made only
// when missing and the columns the pickers read are added when missing.
void createRevalidationTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- Standard reasons for returns and cancellations, per module of the
-- hospital's programs (the ward's is 6).
CREATE TABLE IF NOT EXISTS STATION.tbNurseCMRemarks (
  CMRemarksID TEXT PRIMARY KEY COLLATE NOCASE,
  CMRemarks TEXT,
  ModuleID INTEGER,
  Status TEXT
);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoAdmissionType (
  AdmissionTypeID TEXT PRIMARY KEY COLLATE NOCASE,
  AdmissionType TEXT COLLATE NOCASE,
  Status TEXT
);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoVessel (
  vesselcode TEXT PRIMARY KEY COLLATE NOCASE,
  vesselname TEXT COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoHospital (
  HospitalID TEXT PRIMARY KEY COLLATE NOCASE,
  HospitalName TEXT COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS BUILD_FILE.tbCoRevenueCode (
  RevenueID TEXT PRIMARY KEY COLLATE NOCASE,
  ItemName TEXT
);

CREATE TABLE IF NOT EXISTS INVENTORY.tbInvLocation (
  LocationID TEXT PRIMARY KEY COLLATE NOCASE,
  Location TEXT
);
)sql"));
  const QString build = QStringLiteral("BUILD_FILE");
  const QString revenues = QStringLiteral("tbCoRevenueCode");
  addColumnIfMissing(conn, build, revenues, QStringLiteral("LocationID"), QStringLiteral("TEXT COLLATE NOCASE"));
  addColumnIfMissing(conn, build, revenues, QStringLiteral("RecordStatus"), QStringLiteral("TEXT"));
  addColumnIfMissing(conn, build, revenues, QStringLiteral("NURActive"), QStringLiteral("TEXT"));
  addColumnIfMissing(conn, build, revenues, QStringLiteral("DRCR"), QStringLiteral("TEXT"));
  addColumnIfMissing(conn, QStringLiteral("INVENTORY"), QStringLiteral("tbInvLocation"),
                     QStringLiteral("InventoryType"), QStringLiteral("TEXT"));
}

}  // namespace hospitaldb
