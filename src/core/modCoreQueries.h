#pragma once

#include <QString>

#include "db/Recordset.h"

// The statements of the shared windows and of the main window, on the
// shared connection. Values are bound as given; a database error reaches
// the caller.

// The charge-slip counter row (STATION..tbNURChargeSlip): no row when the
// counter was never set up.
db::Recordset GetChargeSlipCounter();

// recCount: the ward's discharge notices not yet cleared
// (STATION..spTAVO_LoadDischargeNoticeCount).
db::Recordset GetDischargeNoticeCount();
// Whether the ward has a discharge notice not yet cleared (recCount above
// 0), read up to the first one: the main window's poll.
bool AnyOpenDischargeNotice();

// A patient's laboratory exams for the result viewer
// (STATION..Lab_view_patientexams).
db::Recordset GetPatientLabExams(const QString& hospNum);

// LocationID and LocationName of the inventory locations the ward's active
// revenues stock from.
db::Recordset GetInventoryLocations();

// Description and ItemID of every active user right the rights editor offers.
db::Recordset GetOfferedUserRights();

// EmployeeRights ("|1|3|22") of one employee; no row when none were saved.
db::Recordset GetEmployeeRights(const QString& employeeId);

// Saves an employee's rights string in the name of the user who changed it
// (STATION..spNurse_SaveUserRights).
void SaveUserRights(const QString& employeeId, const QString& rights, const QString& changedBy);

// One row of the station log (STATION..tbStationLogs): what was done to an
// admission, by whom and from which station, dated by the server and
// stamped with the workstation's name. The keys go as the server keeps
// them (trailing blanks do not count); the remarks go as given. The one
// writer of the log: it runs inside the transaction the caller holds, so a
// row fails, and rolls back, with the work it describes.
void AppendStationLog(const QString& idNum, const QString& remarks, const QString& userId, const QString& stationId);
