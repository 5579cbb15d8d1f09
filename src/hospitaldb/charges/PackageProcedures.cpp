#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// (location, item): the item's stock on hand at the location; no row when
// the location does not keep it.
db::Recordset drugInvent(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT OnHand FROM INVENTORY..tbInvStock WHERE LocationID = ? AND ItemID = ?"),
                    {serverKey(a[0]), serverKey(a[1])});
}

}  // namespace

void registerPackageProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("INVENTORY..Drug_Invent"), {"@LocationID", "@ItemID"}, drugInvent);
}

// A second package, for the picker's refusals: an item the central supply
// has none of, a service given free. The first package's vitamin K goes
// with its dosage.
void seedPackageDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package, GrossAmount, Status) "
                     "VALUES ('NBP2', 'PREMATURE NEWBORN PACKAGE', 2400, 'A') ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral(
      "INSERT INTO BUILD_FILE..tbCoADmPackageItems (PackageID, ItemID, RevenueID, Description, Quantity, Amount, "
      "LocationID) SELECT * FROM (VALUES "
      "('NBP2', 'NC001', 'NC', 'NURSERY CARE PER DAY', 1, 850, NULL), "
      "('NBP2', 'S0003', 'CS', 'UMBILICAL CORD CLAMP', 2, 50, '21'), "
      "('NBP2', 'S0002', 'CS', 'COTTON BALLS', 1, 35, '21'), "
      "('NBP2', 'NC004', 'NC', 'HEARING SCREENING', 1, 0, NULL)) AS v "
      "WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoADmPackageItems WHERE PackageID = 'NBP2')"));
  conn.execute(QStringLiteral(
      "UPDATE BUILD_FILE..tbCoADmPackageItems SET DosageID = 'STAT' WHERE PackageID = 'NBP1' AND ItemID = 'M0001'"));
}

}  // namespace hospitaldb
