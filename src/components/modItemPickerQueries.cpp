#include "components/modItemPickerQueries.h"

#include "db/Connection.h"
#include "db/Recordset.h"

// Looks the location up by its trimmed ID. No row answers nullopt; otherwise the first row's
// InventoryType, trimmed.
std::optional<QString> InventoryType(db::Connection& conn, const QString& locationID) {
  const db::Recordset rs =
      conn.query(QStringLiteral("SELECT InventoryType FROM INVENTORY..tbInvLocation WHERE LocationID = ?"),
                 {locationID.trimmed()});
  if (rs.empty()) return std::nullopt;
  return rs.at(0, 0).toString().trimmed();
}
