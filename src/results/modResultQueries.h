#pragma once

#include <QString>

#include "db/Recordset.h"

// The result windows' statements, on the shared connection; a database
// error reaches the caller.

// Whether the station has verified results waiting to be printed (a row
// of STATION..sp_Nurse_Get_ResultsAutoPrint).
bool AnyResultsToPrint(const QString& stationId);

// The verified-results window's lists: the laboratory's
// (STATION..sp_Nurse_Get_LabAutoPrint) and one radiology kind's
// (STATION..sp_Nurse_Get_RadiologyAutoPrint; 1 X-ray, 2 CT, 3 ultrasound).
db::Recordset GetLabAutoPrint(const QString& stationId);
db::Recordset GetRadiologyAutoPrint(const QString& stationId, int type);

// Marks a verified result printed (STATION..sp_Comm_UpdateMasterFile) by
// its request or result number and department code (LB, XR, CT, US).
void MarkResultPrinted(const QString& requestNum, const QString& department);

// The radiology result of one transaction number, as the chart's row click
// reads it: "Interpretation" (rich text) of the X-ray (kind 1), CT (2) or
// ultrasound (3) result table; the ultrasound's row comes only with its
// exam in the ultrasound master, with the exam's "FormType".
db::Recordset GetRadiologyInterpretation(int kind, const QString& requestNum);

// The admission's heart-station results (STATION..Nurse_GetHrt): "Request
// No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE", "Form", "ATTN.
// DOCTOR", "CARDIOLOGIST".
db::Recordset GetHeartResults(const QString& idNum);

// The examinations of one heart-station package of the admission
// (STATION..sp_Nurse_HS_Result_PackageExams): "FormType", "RequestNum".
db::Recordset GetHeartPackageExams(const QString& idNum, const QString& requestNum);

// One admission's results of the physical-therapy, nuclear, pulmonary or
// neurology department, by the department's station procedure
// (STATION..Nurse_GetPT, Nurse_GetNuclear, Nurse_GetPulmo, Nurse_GetNeuro),
// the admission number as the chart holds it.
db::Recordset GetDepartmentResults(const QString& procedure, const QString& idNum);
