#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The receivable windows' statements, on the shared connection; a database
// error reaches the caller.

// The active standard remarks for returns and cancellations of one module
// of the hospital's list (STATION..sp_Nurse_Get_CMRemarks).
db::Recordset GetCMRemarks(int moduleId);

// The discharged or billed admissions (inPatient) or visits that match the
// typed texts, sent as typed: "Hospital #", "Admission #", "Patient Name",
// "Admission Date", "Discharged Date", "Billing Date", and "Cash Basis"
// (1 when IsCashBasisPatient holds for the row)
// (STATION..sp_Get_Recievable_NUPatient).
db::Recordset GetRecievablePatients(bool inPatient, const QString& lastName, const QString& hospNum,
                                    const QString& idNum);

// Whether billing holds the admission's ward charges on cash basis
// (Station..sp_Nurse_Check_Patient_If_CashBasis); patientType "I" or "O".
bool IsCashBasisPatient(const QString& idNum, const QString& patientType);

// Whether the admission or visit still takes late charges: false once its
// account is invoiced, or when it is not on file
// (PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate).
bool IsReceivableUpdateAllowed(const QString& idNum);

// The admission (or, for a number ending in "B", the visit) has no late
// charges waiting any more: its LateCharges flag set to 0
// (PATIENT_DATA..tbPatient or tbOutPatient), inside the caller's
// transaction.
void ClearLateCharges(db::Connection& conn, const QString& idNum);
