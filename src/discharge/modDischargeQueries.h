#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "db/Recordset.h"

// The discharge windows' statements, on the shared connection. Values are
// bound as given; a database error reaches the caller.

// The station's patients whom billing has cleared to go home
// (STATION..sp_Nurse_Get_Patient_ForDischarge).
db::Recordset GetPatientsForDischarge(const QString& stationId);

// The same patients as the main window's poll reads them: IdNum and
// "Good Up To" alone, in the list's order.
db::Recordset GetPatientsReadyForDischarge(const QString& stationId);

// The station's patients due for the discharge instructions and medications
// sheet (STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet).
db::Recordset GetPatientsForDischargeSheet(const QString& stationId);

// Whether the station has a patient due for that sheet (a row of the above).
bool AnyPatientsForDischargeSheet(const QString& stationId);

// The discharge notices addressed to the ward, open and cleared, a page at
// a time (STATION..spTAVO_LoadDischargeNotice): the open ones and the
// newest `rows` cleared ones, or the next `rows` cleared ones after the
// notice `after` (its Noticedate and NoticeID as listed).
struct DischargeNoticeKey {
  db::Value noticedate;
  qint64 noticeId = 0;
};
db::Recordset LoadDischargeNotices(int rows, const std::optional<DischargeNoticeKey>& after);

// One admission's notice with the patient's particulars
// (STATION..spTAVO_LoadDischargeNoticePatient); no row without a notice.
db::Recordset LoadDischargeNoticePatient(const QString& idNum);

// Clears the patient for discharge in the user's name with the ward's
// remarks (STATION..spTAVO_ClearPatientForDischarge); answers how many open
// notices it cleared (0: none was open any more).
int ClearPatientForDischarge(const QString& idNum, const QString& userId, const QString& remarks);

// ---- the discharge's result, disposition and reasons ----------------------
// Admission numbers, codes and names are bound as given; the callers trim
// where the windows trim.

// A row when the admission has lasted 24 hours by the server's clock
// (STATION..CheckIfStayedOneDay); none before.
db::Recordset CheckIfStayedOneDayRow(const QString& idNum);

// The admission's saved DAMA/HAMA reason, transfer reason, and receiving
// hospital (the master file's present name of its stored id, else the name
// as stored); "" when none.
QString GetHamaReason(const QString& idNum);
QString GetReasonReferredTo(const QString& idNum);
QString GetTransferredTo(const QString& idNum);
// The id of the hospital of exactly that name; "" when none.
QString GetHospitalID(const QString& hospitalName);

// The admission's saved result and disposition codes; "" when none.
QString GetResultID(const QString& idNum);
QString GetDispositionID(const QString& idNum);
// The name of a code; "" when none.
QString GetResultName(const QString& code);
QString GetDispositionName(const QString& code);
// The code of a name, compared as typed (untrimmed); "" when no row.
QString FindResultID(const QString& name);
QString FindDispositionID(const QString& name);
// The names the ward is offered (Status 1), in the table's order.
QStringList OfferedResults();
QStringList OfferedDispositions();
// The combo layout's switch of the nursing settings, read as it stands.
bool ReadShowNewResult();

// The reasons of the admission: HAMAReason; ReasonReferredTo, ReferredTo
// and HospID. Inside the caller's transaction; errors reach the caller.
void SaveHamaReasonRow(const QString& idNum, const QString& reason);
void SaveReferredToRow(const QString& idNum, const QString& reason, const QString& hospitalName,
                       const QString& hospitalId);

// The ward's save: the final diagnosis, the result and disposition codes,
// and the billing date (set only when empty) at the server's time.
void UpdateFinalDiagnosis(const QString& idNum, const QString& finalDiagnosis);
void UpdateResultDisposition(const QString& idNum, const QString& resultCode, const QString& dispositionCode);
void SetBillingDateIfEmpty(const QString& idNum);

// The PhilHealth override's audit row: "ALLOW DISCHARGE PHIC PATIENT LESS
// THAN ONE DAY STAY: ALLOWED" (or "DENIED"), the user (empty when
// refused), the server's time and the workstation.
void LogPhilHealthOverride(const QString& idNum, bool allowed, const QString& userId, const QString& stationId);
