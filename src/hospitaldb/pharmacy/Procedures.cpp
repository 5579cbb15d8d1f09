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

// Refreshes the ward's copy of the admission's medicines from the
// stock card: issues are negative quantities, revocations
// ("D") put them back, returns ("C") are what came back. Running it again
// gives the same rows.
db::Recordset insertMedicines(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral(
                   "INSERT INTO STATION..tbNursePatientMedicines (IDNum, ItemID, Issued, Returned) "
                   "SELECT s.IDNum, s.ItemId, "
                   "SUM(CASE WHEN COALESCE(s.TransType, '') = 'C' THEN 0 ELSE -s.Quantity END), "
                   "SUM(CASE WHEN COALESCE(s.TransType, '') = 'C' THEN s.Quantity ELSE 0 END) "
                   "FROM INVENTORY..tbInvStockCard s WHERE s.IDNum = ? "
                   "GROUP BY s.IDNum, s.ItemId "
                   "ON CONFLICT (IDNum, ItemID) DO UPDATE SET Issued = excluded.Issued, Returned = excluded.Returned"),
               {serverKey(a[0])});
  return {};
}

// What of the item is still to be given: issued, less what came back and
// what the nurses administered (Unused). No row for an item never issued
// to the admission. Mode 2 is the request window's, the only one.
db::Recordset checkNotAdministeredMeds(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT m.ItemID, m.Issued - m.Returned - "
                                   "COALESCE((SELECT SUM(d.Quantity) FROM STATION..tbNurse_AdministeredMedicines d "
                                   "WHERE d.IDNum = m.IDNum AND d.ItemID = m.ItemID), 0) AS Unused "
                                   "FROM STATION..tbNursePatientMedicines m WHERE m.IDNum = ? AND m.ItemID = ?"),
                    {serverKey(a[0]), serverKey(a[1])});
}

}  // namespace

void registerPharmacyProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {"@ItemID"}, checkHAlertRefrigerated);
  registry.add(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {"@ItemID", "@LocationID"}, getCompanyPrice);
  registry.add(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {"@IdNum"},
               insertMedicines);
  registry.add(QStringLiteral("STATION..Check_NotAdministeredMeds"), {"@IdNum", "@ItemID", "@Mode"},
               checkNotAdministeredMeds);
}

}  // namespace hospitaldb
