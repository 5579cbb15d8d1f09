#pragma once

#include <QDate>
#include <QString>

// Small shared procedures of the patient-record windows (precautions, diet
// change, procedure logbook).

// The precautions text of an admission: PATIENT_DATA..tbPatientHistory, or
// tbOutPatientHistory for a number whose last character (as passed) is
// "B". Empty text when there is no history row or the column is NULL. A
// database error is shown with ShowError and gives empty text.
QString GetPrecautions(const QString& idNum);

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

// The chart's admission number box (txtId), as typed there (untrimmed).
QString ChartAdmissionNumber();
// The chart's hospital number box (txtPno), untrimmed.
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
