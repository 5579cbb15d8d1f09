#pragma once

#include <QString>

#include "db/Recordset.h"

// The discharge windows' statements, on the shared connection. Values are
// bound as given; a database error reaches the caller.

// The station's patients whom billing has cleared to go home
// (STATION..sp_Nurse_Get_Patient_ForDischarge).
db::Recordset GetPatientsForDischarge(const QString& stationId);

// The station's patients due for the discharge instructions and medications
// sheet (STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet).
db::Recordset GetPatientsForDischargeSheet(const QString& stationId);

// The discharge notices addressed to the ward, open and cleared
// (STATION..spTAVO_LoadDischargeNotice).
db::Recordset LoadDischargeNotices();

// One admission's notice with the patient's particulars
// (STATION..spTAVO_LoadDischargeNoticePatient); no row without a notice.
db::Recordset LoadDischargeNoticePatient(const QString& idNum);

// Clears the patient for discharge in the user's name with the ward's
// remarks (STATION..spTAVO_ClearPatientForDischarge).
void ClearPatientForDischarge(const QString& idNum, const QString& userId, const QString& remarks);
