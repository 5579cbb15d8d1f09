#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The laboratory result viewer's statement, on the connection the viewer
// is handed; a database error reaches the caller.

// The admission's laboratory results (LABORATORY..tbLabResult) as the
// viewer shows them: "Request No.", Exam, Result, Unit, "Normal Values",
// "Result Date", "Verified By", by result date, request and exam. The
// charge slip and the request narrow the list only when given; each key
// goes trimmed.
db::Recordset GetLabResults(db::Connection& conn, const QString& idNum, const QString& chargeSlip,
                            const QString& requestNum);
