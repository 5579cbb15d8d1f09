#pragma once

#include <QString>

#include "db/Recordset.h"

// The statements the case-rate order's diagnosis grid restores from, on
// the shared connection, each found through the index on the admission.
// Values are bound as given; a database error reaches the caller.

// The procedures posted to the admission (Station..
// sp_Get_Patient_CurrentPostedProcedure), under the procedures grid's
// seven headings.
db::Recordset GetCurrentPostedProcedures(const QString& idNum);
// The admission's saved diagnoses in their order (STATION..
// Nurse_GetICDDiagnosis); the first field is the ICD-10 code.
db::Recordset GetSavedDiagnoses(const QString& idNum);
// The first saved case-rate line of the admission for an ICD-10 code, or
// for an RVS code: ICD, RVS, CaseType.
db::Recordset GetSavedCaseRateLineByICD(const QString& idNum, const QString& icdCode);
db::Recordset GetSavedCaseRateLineByRVS(const QString& idNum, const QString& rvsCode);
// Every saved case-rate line of the admission in the order they were
// saved: ICD, rvs, CaseType, ICDDESCRIPTION, RVSDESCRIPTION.
db::Recordset GetSavedCaseRateLines(const QString& idNum);
