#pragma once

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The kind of an inventory location ("P" for a pharmacy), trimmed; none
// when the location is not on file. Errors reach the caller.
std::optional<QString> InventoryType(db::Connection& conn, const QString& locationID);
