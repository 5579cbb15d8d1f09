#pragma once

#include <QString>

#include "db/Recordset.h"
#include "db/Value.h"

// The statements that replace, delete and list what the case-rate order
// keeps for an admission beside its record: the professional fees, the
// coded diagnoses, the diagnosis and procedure lines with their case-rate
// tags, and the billing checklist. All on the shared connection, inside
// the caller's transaction; every value bound as given, a text stored
// exactly as it stands. A database error reaches the caller.

// The fees of one grid: case type "1", "2", or "" (which also holds the
// rows whose case type is NULL).
void DeleteProfessionalFees(const QString& idNum, const QString& caseType);
// Every fee of the admission, whatever its case type.
void DeleteAllProfessionalFees(const QString& idNum);
// One fee row, the amount as the grid shows it ("12,500"); an empty
// amount is stored as none (NULL), which the grids show empty as they show
// a zero, and one that is no number is refused.
void InsertProfessionalFee(const QString& idNum, const QString& doctorId, const QString& doctorName,
                           const QString& amount, int orderNumber, const QString& caseType);

// PATIENT_DATA..TBPATIENTDIAGNOSIS.
void DeletePatientDiagnoses(const QString& idNum);
void InsertPatientDiagnosis(const QString& idNum, const QString& icdCode, int orderNumber, bool primary);

// STATION..tbPxICDRVS.
void DeleteCaseRateLines(const QString& idNum);
void InsertCaseRateLine(const QString& idNum, const QString& caseType, const QString& rvsCode, const QString& icdCode,
                        const QString& icdDescription, const QString& rvsDescription);

// The admission's checklist as STATION..sp_Nurse_Get_Patient_BillingCheckList
// lists it: a mark column, the description, the item number and the state
// ("0" neither, "1" pending, "2" done).
db::Recordset GetBillingCheckList(const QString& idNum);
// Removes the admission's ticked items.
void DeleteBillingCheckList(const QString& idNum);
// Stores one ticked item for the admission and the user.
void SaveBillingCheckListItem(const QString& idNum, int itemNumber, const QString& userId);
