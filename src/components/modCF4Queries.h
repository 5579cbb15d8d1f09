#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The claim form 4 component's statement. A database error reaches the
// caller.

// The requirements still missing from the admission's claim form 4
// (STATION..tbCF4MissingRequirement: Requirement), in their order.
db::Recordset GetMissingCF4Requirements(db::Connection& conn, const QString& idNum);
