#pragma once

#include <QString>

#include "db/Recordset.h"

// Runs a lookup statement with a search text. "##" marks where the search
// text goes; it is always bound as a value, never pasted into the text, so
// a statement writes it unquoted ("WHERE HospitalName = ##"; a quoted '##'
// is taken as ## too). A search by the start of a column uses
// hospitaldb::sql::startsWith(column, "##"), which matches the text as
// typed (its % and _ are no wildcards). A statement that starts with SELECT or
// WITH is run as a query; any other is a stored procedure: its name, then
// its arguments separated by commas, each "##", a quoted constant or a
// number. Database errors go to the caller.
db::Recordset RunLookupStatement(const QString& statement, const QString& searchText);
