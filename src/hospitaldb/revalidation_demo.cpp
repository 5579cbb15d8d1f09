/*
 * Seeds demo rows into the master tables that createRevalidationTables makes, so those tables must
 * exist first. Each constant array below holds the rows of one table, and seedRevalidationDemo
 * inserts them one by one with bound parameters. The remarks go in under two module numbers, so
 * that getCMRemarks, which filters on the module, can be checked to keep the pharmacy's remark out
 * of the ward's list.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// A code and its display name, bound in that order to the first two placeholders of each insert.
struct Pair {
  const char* code;
  const char* name;
};

// The ward's standard reasons for returns and cancellations (module 6); the
// pharmacy's own list (module 2) must not reach the ward.
const Pair kWardRemarks[] = {
    {"01", "WRONG ITEM ISSUED"},
    {"02", "PATIENT DISCHARGED"},
    {"03", "DOCTOR'S ORDER CANCELLED"},
    {"04", "EXCESS QUANTITY"},
};
// Stored under module 2, so a lookup for module 6 must not return it.
const Pair kPharmacyRemarks[] = {
    {"P1", "EXPIRED STOCK"},
};

const Pair kAdmissionTypes[] = {
    {"NB", "NEWBORN"},   {"NBI", "NEWBORN - INBORN"}, {"NBO", "NEWBORN - OUTBORN"},
    {"ER", "EMERGENCY"}, {"OPD", "OUT-PATIENT"},
};

const Pair kVessels[] = {
    {"V01", "MV SAN LORENZO"},
    {"V02", "MV SANTA ANA"},
    {"V03", "MV DONYA ISABEL"},
};

const Pair kHospitals[] = {
    {"H001", "PHILIPPINE GENERAL HOSPITAL"},
    {"H002", "PHILIPPINE CHILDREN'S MEDICAL CENTER"},
    {"H003", "ST. LUKE'S MEDICAL CENTER"},
    {"H004", "NATIONAL CHILDREN'S HOSPITAL"},
};

// The type is written to InventoryType, a column that addColumnIfMissing adds when missing.
struct Location {
  const char* id;
  const char* name;
  const char* type;
};
const Location kLocations[] = {
    {"20", "PHARMACY", "P"},
    {"21", "CENTRAL SUPPLY", "C"},
    {"30", "NURSERY STOCK ROOM", "C"},
};

// The last three fields fill LocationID, RecordStatus and NURActive of tbCoRevenueCode.
struct Revenue {
  const char* id;
  const char* name;
  const char* location;
  const char* status;
  const char* nurActive;
};
// Only active revenues the ward may use that carry a location make the
// ward's list of inventory locations.
const Revenue kRevenues[] = {
    {"PH", "PHARMACY", "20", "A", "Y"},         {"CS", "CENTRAL SUPPLY", "21", "A", "Y"},
    {"NS", "NURSERY SUPPLIES", "30", "A", "Y"}, {"OR", "OPERATING ROOM SUPPLIES", "21", "A", "N"},
    {"LB", "LABORATORY", "", "A", "Y"},         {"XS", "OLD STOCK ROOM", "30", "I", "Y"},
};

}  // namespace

// The inserts have no conflict clause, so every code must be new to its table.
void seedRevalidationDemo(db::Connection& conn) {
  for (const Pair& r : kWardRemarks)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseCMRemarks (CMRemarksID, CMRemarks, ModuleID, Status) "
                                "VALUES (?, ?, 6, 'A')"),
                 {r.code, r.name});
  for (const Pair& r : kPharmacyRemarks)
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseCMRemarks (CMRemarksID, CMRemarks, ModuleID, Status) "
                                "VALUES (?, ?, 2, 'A')"),
                 {r.code, r.name});
  for (const Pair& t : kAdmissionTypes)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAdmissionType (AdmissionTypeID, AdmissionType, Status) "
                                "VALUES (?, ?, 'A')"),
                 {t.code, t.name});
  for (const Pair& v : kVessels)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoVessel (vesselcode, vesselname) VALUES (?, ?)"),
                 {v.code, v.name});
  for (const Pair& h : kHospitals)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoHospital (HospitalID, HospitalName) VALUES (?, ?)"),
                 {h.code, h.name});
  for (const Location& l : kLocations)
    conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType) "
                                "VALUES (?, ?, ?)"),
                 {l.id, l.name, l.type});
  // NULLIF turns an empty location into NULL. So under the rule above, OR fails on NURActive "N",
  // LB on its missing location and XS on status "I", leaving PH, CS and NS.
  for (const Revenue& r : kRevenues)
    conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, "
                                "RecordStatus, NURActive) VALUES (?, ?, NULLIF(?, ''), ?, ?)"),
                 {r.id, r.name, r.location, r.status, r.nurActive});
}

}  // namespace hospitaldb
