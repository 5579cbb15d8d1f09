#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The master lists behind the shared pickers: the standard credit-memo
// remarks, admission types, vessels, hospitals, revenue codes and inventory
// locations. Other departments keep them; the ward only reads them.
void createRevalidationTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- Standard reasons for returns and cancellations, per module of the
-- hospital's programs (the ward's is 6).
CREATE TABLE STATION.tbNurseCMRemarks (
  CMRemarksID TEXT PRIMARY KEY COLLATE NOCASE,
  CMRemarks TEXT,
  ModuleID INTEGER,
  Status TEXT
);

CREATE TABLE BUILD_FILE.tbCoAdmissionType (
  AdmissionTypeID TEXT PRIMARY KEY COLLATE NOCASE,
  AdmissionType TEXT COLLATE NOCASE,
  Status TEXT
);

CREATE TABLE BUILD_FILE.tbCoVessel (
  vesselcode TEXT PRIMARY KEY COLLATE NOCASE,
  vesselname TEXT COLLATE NOCASE
);

CREATE TABLE BUILD_FILE.tbCoHospital (
  HospitalID TEXT PRIMARY KEY COLLATE NOCASE,
  HospitalName TEXT COLLATE NOCASE
);

CREATE TABLE BUILD_FILE.tbCoRevenueCode (
  RevenueID TEXT PRIMARY KEY COLLATE NOCASE,
  ItemName TEXT,
  LocationID TEXT COLLATE NOCASE,
  RecordStatus TEXT,
  NURActive TEXT,
  DRCR TEXT
);

CREATE TABLE INVENTORY.tbInvLocation (
  LocationID TEXT PRIMARY KEY COLLATE NOCASE,
  Location TEXT,
  InventoryType TEXT
);
)sql"));
}

}  // namespace hospitaldb
