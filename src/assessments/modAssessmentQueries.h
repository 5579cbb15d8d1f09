#pragma once

#include <QString>

#include "db/Recordset.h"

// The assessment windows' statements, on the shared connection, with their
// values bound. A database error reaches the caller.

// The package's row of INVENTORY..tbInvPackage (package code trimmed):
// its rates RateA to RateE, as stored; no row for a package not on file.
db::Recordset GetPackageRateRow(const QString& packageCode);

// The package's price under the rate letter (trimmed): RateA to RateE for
// "A" to "E", in plain decimal; empty for a package not on file, any other
// letter ("F" to "H" included) or a rate not on record. An empty price
// counts as 0.
QString GetPackageRate(const QString& packageCode, const QString& rateLetter);
