#pragma once

#include <QString>

#include "db/Recordset.h"

// The request windows' statements, on the shared connection. Values are
// bound as given; a database error reaches the caller.

// The admission's laboratory requests from the station, of every print
// group, newest first
// (STATION..Get_LaboratoryRequests).
db::Recordset GetLaboratoryRequests(const QString& idNum, const QString& stationId);
// The laboratory requests of one print group of the admission, in the order
// they were written (STATION..Get_LaboratoryRequests, mode "1").
db::Recordset GetLaboratoryRequestGroup(const QString& idNum, const QString& stationId, const QString& printGroup);
// The laboratory exams charged under the batch reference of the
// admission, requested from the station (STATION..sp_Nurse_Get_LaboratoryExamPosted).
db::Recordset GetLaboratoryExamPosted(const QString& idNum, const QString& stationId, const QString& referenceNo);

// True when the other revenue (an item of MRI, the centre for women, ...)
// may not be given to a patient on cash basis: its Unrestricted flag is 0
// or not set. An item the table does not hold is not restricted.
bool IsOtherRevenueRestricted(const QString& itemCode);
