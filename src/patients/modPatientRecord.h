#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "db/Recordset.h"
#include "hospitaldb/patients/DietOrder.h"

// Small shared procedures of the patient-record windows (precautions, diet
// change, missing admission data, program settings, exam inquiry,
// procedure logbook), and their statements.

// The precautions text of an admission: PATIENT_DATA..tbPatientHistory, or
// tbOutPatientHistory for a number whose last character (as passed) is
// "B". Empty text when there is no history row or the column is NULL. A
// database error is shown with ShowError and gives empty text.
QString GetPrecautions(const QString& idNum);
// The same text; a database error reaches the caller.
QString ReadPrecautions(const QString& idNum);

// Whether an admission number (as passed, untrimmed) is an out-patient or
// emergency visit: its last character is "B".
bool IsOutPatientNumber(const QString& idNum);

// Completed years of age on a day: one less than the difference of the
// year numbers until the birthday has come that year. A baby born on
// 29 February has its birthday on 1 March in other years. 0 for an invalid
// date or a day before the birth.
int CompletedYears(const QDate& birthDate, const QDate& onDay);

// Free text for the station's records with every apostrophe replaced by a
// back-tick, as the diet orders and the station log keep it.
QString BacktickApostrophes(const QString& text);

// The chart window (frmFinal) as the patient-record windows use it. Each
// reads or writes the chart only while it is loaded; with no chart the
// readers give empty text and the writers do nothing.

// The chart's admission number as the chart shows it (untrimmed).
QString ChartAdmissionNumber();
// The chart's hospital number as it shows it, untrimmed.
QString ChartHospitalNumber();
// The diet name in the chart header (txtAdiet).
QString ChartDiet();
void SetChartDiet(const QString& dietName);
// Re-reads the admission's diet name from PATIENT_DATA..tbpatient2 into the
// chart header (empty when the admission has no diet). Errors go to the
// caller.
void ReloadChartDiet();
// The admitting diagnosis (profile page and header) and the chief complaint
// of the chart.
void SetChartHistory(const QString& admittingDiagnosis, const QString& chiefComplaint);

// A date and time as the patient list's cells hold it (ISO text, or
// "mm/dd/yyyy" with or without a time) in the display form "mm/dd/yyyy
// hh:mm:ss AM/PM"; empty text stays empty, and text that is no date is
// shown as it is.
QString DisplayDateTime(const QString& cellText);

// ---- the statements ----------------------------------------------------------
// On the shared connection, inside the caller's transaction where it holds
// one; a database error reaches the caller.

// The precautions of an admission's history: PATIENT_DATA..TBOUTPATIENTHISTORY
// for an out-patient visit, TBPATIENTHISTORY otherwise. The update gives the
// number of rows changed; AdmissionExists tells whether the admission
// (tbOutPatient or tbPatient) is there to get a history row.
int UpdatePrecautions(bool outPatient, const QString& idNum, const QString& text);
bool AdmissionExists(bool outPatient, const QString& idNum);
void InsertPrecautions(bool outPatient, const QString& idNum, const QString& text);

// The diet kept with an admission (PATIENT_DATA..tbPatient2): its code and
// remarks; none without that record.
struct CurrentDiet {
  QString dietId;
  QString remarks;
};
std::optional<CurrentDiet> GetCurrentDiet(const QString& idNum);

// The name of the admission's current diet (PATIENT_DATA..tbPatient2.DietID
// in BUILD_FILE..tbCoDiet), as the chart's header shows it; empty without a
// diet or an admission.
QString GetAdmissionDiet(const QString& idNum);

// One diet order, bound by name in the order STATION..Nurse_AppendDiet
// takes it.
using DietOrder = hospitaldb::DietOrder;
void AppendDiet(const DietOrder& order);

// The admitting diagnosis and chief complaint of an admission, and its diet
// when a code is given (STATION..Nurse_UpdatePatientHistory).
void UpdatePatientHistory(const QString& idNum, const QString& dietId, const QString& admittingDiagnosis,
                          const QString& chiefComplaint);

// The ward's program settings (STATION..tbNursing_settings); none when
// there is no settings record. The update sets every row alike and gives
// the number changed.
struct NursingSettings {
  bool allowNewBornEntry = false;       // isAllowNewBornEntry
  bool birthdayServerDateTime = false;  // isBdayServerDateTime
};
std::optional<NursingSettings> GetNursingSettings();
int UpdateNursingSettings(const NursingSettings& settings);
void InsertNursingSettings(const NursingSettings& settings);

// The read examinations of the patient for an exam-inquiry mode ("XR",
// "US" or "CT"); none for any other mode.
std::optional<db::Recordset> GetExamResults(const QString& mode, const QString& hospNum);

// The operating procedures posted to the patient
// (Station..sp_Get_Patient_PostedProcedure, department "DR").
db::Recordset GetPostedProcedures(const QString& hospNum);
