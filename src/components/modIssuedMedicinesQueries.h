#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// What an admission may still give back, one row per charge slip and item
// issued on it (medicines, or supplies): ChargeSlip, Code, ItemName,
// Description, Issued (issued less revoked on that slip) and Returnable
// (Issued less the returns posted and the return requests still pending
// against that slip). Only slips with something returnable are listed, by
// slip and item. An empty slip lists every slip. Errors reach the caller.
db::Recordset IssuedItems(db::Connection& conn, const QString& idNum, bool medicines,
                          const QString& chargeSlip = QString());
