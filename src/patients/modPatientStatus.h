#pragma once

#include <QString>

#include "db/Recordset.h"

// The patient list's statement and the patient status checks: small shared
// procedures that each ask the database one question about an admission,
// an account or a typed text, and the chart's title banner. They run on
// the shared connection; keys match as the shared server matches them
// (trailing blanks and letter case do not count). Unless said otherwise a
// database error reaches the caller.

// True while the admission keeps a maintained room
// (STATION..sp_Nurse_Check_Maintained_Room).
bool HasMaintainedRoom(const QString& idNum);

// True when the department (two-letter code: "DT", "LB", "PH", ...) has
// already cleared the admission: the first row of
// STATION..sp_Nurse_Check_ClearedDepartment has a ClearDate.
bool GetDepartmentClearDate(const QString& idNum, const QString& departmentCode);

// True when the billing office keeps the ward's charges off the account:
// the admission's OkeyTAVO flag (PATIENT_DATA..tbPatient2) is not set. An
// admission without that record is not on cash basis.
bool IsCashBasisAccount(const QString& idNum);

// The admission package's name, or empty text. Kind "I" (trimmed) reads the
// in-patient admission; any other kind the out-patient visit.
QString GetAdmissionPackage(const QString& idNum, const QString& patientKind);

// True when the patient is a senior citizen
// (STATION..sp_Nurse_Check_Patient_IsSeniorCitizen).
bool IsSeniorPatient(const QString& idNum);

// True once a final discharge order was sent (status F) or billing has
// printed its processing sheet (P); a preliminary (S), revoked (R) or
// forwarded (Y) order does not count.
bool HasDischargeNotice(const QString& idNum);

// True when the account's company has class "S" (employee's medicine
// account).
bool IsCompanyClassS(const QString& accountNumber);

// True while a room-transfer request of the admission waits for the
// admitting department. A database error is shown with ShowError and gives
// False.
bool HasPendingRoomTransfer(const QString& idNum);

// The nurses' patient list (STATION..sp_Get_NUR_PatientList) on
// client-side cursors: mode "C" the station's own patients, "A" every
// patient in the house, narrowed by at most one of the last name (a
// prefix), the hospital number and the admission number, each sent as
// typed.
db::Recordset GetNurPatientList(const QString& mode, const QString& lastName, const QString& hospNum,
                                const QString& idNum);

// Splits "Lastname, FirstName, MiddleName" at its first two commas into
// three trimmed pieces; further commas stay in the third. Missing pieces
// are empty.
void SplitCommaText(const QString& text, QString& first, QString& second, QString& third);

// The length of the text without leading and trailing blanks.
int TrimmedLength(const QString& text);

// Rewrites the chart's title for the chart's admission:
// executive package, VIP and senior-citizen tags and the admission package,
// and sets gTransplantID, gDialysisID, gTransplantType and gDialysisType.
// An admission without its extension record changes nothing; so does a
// chart that is not loaded.
void BuildPatientBanner();
