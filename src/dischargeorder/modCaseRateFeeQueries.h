#pragma once

#include <QString>

#include "db/Recordset.h"

// The professional fees' and the final descriptions' statements of the
// case-rate discharge order, on the shared connection, each through the
// index on the admission or code it is given. Values are bound as given;
// a database error reaches the caller.

// True when the admission's order has saved professional fees.
bool HasSavedProfessionalFees(const QString& idNum);
// The fees saved for one grid (case type "" the other doctors, "1" and
// "2" the case rates; a NULL type counts as ""), in their saved order,
// under the fee grids' headings: "Doctor's ID", "Doctor's Name",
// "Amount".
db::Recordset GetSavedProfessionalFees(const QString& idNum, const QString& caseType);
// The admission's seven doctor codes (AttendingDr1, AttendingDr2,
// AttendingDr5, AttendingDr6, AttendingDr7, AdmittingDr, ReferringDr) and
// their display names ("LAST, FIRST MIDDLE"; empty for no code or a code
// not on file): AtDr1Name, AtDr2Name, ATDr3Name, AtDr4Name, AtDr5Name,
// AdmDRName, RefDRName. No row for an admission not on file.
db::Recordset GetAdmissionFeeDoctors(const QString& idNum);
// The admission's additional doctors (ID, Name).
db::Recordset GetFeeAdditionalDoctors(const QString& idNum);
// The descriptions kept for an ICD-10 code, in their order: Description.
db::Recordset GetICDSubDescriptions(const QString& icdCode);
