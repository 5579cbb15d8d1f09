#pragma once

#include <QString>

#include "db/Recordset.h"

// The request windows' statements, on the shared connection. Values are
// bound as given; a database error reaches the caller.

// The admission's laboratory requests of every print group, newest first
// (STATION..Get_LaboratoryRequests).
db::Recordset GetLaboratoryRequests(const QString& idNum, const QString& stationId);
