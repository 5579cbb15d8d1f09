/*
 * Shared picker helpers: the connection, which throws db::Error when unset, and the trimmed
 * inventory location, with a default chosen by DrugsORCSR.
 */
#include "components/ItemPicker.h"

#include "db/Connection.h"

db::Connection& ItemPicker::connection() const {
  if (!Connection) throw db::Error(QStringLiteral("The item picker has no connection."));
  return *Connection;
}

QString ItemPicker::inventoryOr(const QString& inventory) const {
  if (!inventory.trimmed().isEmpty()) return inventory.trimmed();
  return DrugsORCSR ? QStringLiteral("20") : QStringLiteral("21");
}
