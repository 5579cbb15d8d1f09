#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What a charge save leaves besides its postings: the package items the
// nurse left out of a slip, and the unit prices a supervisor let the nurse
// change. The reprint finds a slip's ward-log lines by their slip number.
void addChargeSave(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE STATION.tbNURPackageItemsUnused (
  UnusedID INTEGER PRIMARY KEY,
  IdNum TEXT NOT NULL COLLATE NOCASE,
  PackageID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  Quantity REAL,
  UnitPrice REAL,
  LocationID TEXT COLLATE NOCASE,
  UserID TEXT COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE,
  TransDate TEXT
);
CREATE INDEX STATION.ixNURPackageItemsUnusedIdNum ON tbNURPackageItemsUnused(IdNum, RefNum);

CREATE TABLE STATION.tbNURSupervisorTransaction (
  TransactionID INTEGER PRIMARY KEY,
  IdNum TEXT NOT NULL COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  SupervisorID TEXT COLLATE NOCASE,
  RefNum TEXT COLLATE NOCASE,
  TransactionName TEXT,
  OldValue TEXT,
  NewValue TEXT,
  UserID TEXT COLLATE NOCASE,
  TransDate TEXT
);
CREATE INDEX STATION.ixNURSupervisorTransactionIdNum ON tbNURSupervisorTransaction(IdNum, RefNum);

CREATE INDEX STATION.ixNurseLogBookRefNum ON tbNurseLogBook(ReferenceNum);
)sql"));
}

}  // namespace hospitaldb
