#pragma once

#include "db/Recordset.h"

// The statement of the chart's station reports list, on the shared
// connection. A database error reaches the caller.

// The reports the hospital lists for its nurses (RecordStatus 1), by name,
// in the grid's three columns after its fixed one: the report type, a blank
// column for the row's picture and the name, headed "Report Name".
db::Recordset GetStationReportList();
