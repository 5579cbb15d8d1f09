#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The ICD-10 search's statements. Values are bound as given; a database
// error reaches the caller.

// The code as the master file holds it (Code), or, for a PhilHealth
// search, as an active case rate holds it when the master file lacks it;
// no row for a code found nowhere. The code compares as a key.
db::Recordset GetICDCode(db::Connection& conn, const QString& code, bool philhealth);
// Codes starting with the keyword or whose description holds it, taken
// literally (Code, Description), in code order, at most 500; a PhilHealth
// search adds the active case rates the master file lacks.
db::Recordset SearchICDCodes(db::Connection& conn, const QString& keyword, bool philhealth);
