#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The item's high-alert and refrigerated tags; no row for an item the
// inventory does not know.
db::Recordset checkHAlertRefrigerated(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT HighAlert, Refrigerated FROM INVENTORY..tbInvMaster WHERE ItemID = ?"),
                    {serverKey(a[0])});
}

// The company price of the item at the location; no row when it has none.
db::Recordset getCompanyPrice(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT CompanyPrice FROM INVENTORY..tbInvCompanyPrice "
                                   "WHERE ItemID = ? AND LocationID = ?"),
                    {serverKey(a[0]), serverKey(a[1])});
}

}  // namespace

void registerPharmacyProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {"@ItemID"}, checkHAlertRefrigerated);
  registry.addReading(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {"@ItemID", "@LocationID"}, getCompanyPrice);
  // The medication ledger's, the two the request window asks included.
  registerMedicationLedgerProcedures(registry);
  // The menu's reprint and the transcription notes.
  registerPharmacyMenuProcedures(registry);
}

}  // namespace hospitaldb
