#pragma once

#include "db/Recordset.h"

// The receivable windows' statements, on the shared connection; a database
// error reaches the caller.

// The active standard remarks for returns and cancellations of one module
// of the hospital's list (STATION..sp_Nurse_Get_CMRemarks).
db::Recordset GetCMRemarks(int moduleId);
