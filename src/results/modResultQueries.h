#pragma once

#include <QString>

#include "db/Recordset.h"

// The result windows' statements, on the shared connection; a database
// error reaches the caller.

// The station's verified results waiting to be printed
// (STATION..sp_Nurse_Get_ResultsAutoPrint).
db::Recordset GetResultsAutoPrint(const QString& stationId);
