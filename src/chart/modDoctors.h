#pragma once

#include <QString>
#include <array>

#include "hospitaldb/chart/ChartArguments.h"

namespace db {
class Recordset;
}

// The doctors window's statements: the admission's doctors beyond the
// first two, the referral dates and the save of every doctor code. Each
// runs on the shared connection with bound values, inside the caller's
// transaction where it holds one; a database error reaches the caller.

// Every doctor of one admission, bound by name as
// STATION..sp_Nurse_Update_Patient_Doctors takes them.
struct PatientDoctors : hospitaldb::PatientDoctors {};

// Attending doctors 3 to 15 of the admission, one row of ADr<n>Code and
// ADr<n>Name ("LAST, FIRST MIDDLE"; empty without a code). Through
// STATION..Nurse_LoadPxDoctors where the database has it; else read from
// the admission, doctors 3 to 5 alone, from the columns AttendingDr3 to 5,
// or AttendingDr5 to 7 where the station setup says the admission has no
// columns for the third and fourth doctor. No row for an admission not on
// file.
db::Recordset GetAdditionalDoctors(const QString& idNum);

// The admission's row of STATION..TBUPDATEDRLOGS: the date each doctor was
// referred, DR2 to DR17. No row when the admitting office logged none.
db::Recordset GetDoctorReferralDates(const QString& idNum);

// True when the database's update procedure takes every doctor (18
// arguments); its older form takes attending doctors 1 to 8, the admitting
// and the referring doctor (11).
bool UpdateTakesEveryDoctor();

// The codes the update sends, in the order it takes them: attending 1 to 5,
// admitting, referring, attending 6 to 8 and, with every doctor, attending
// 9 to 15. Trimmed.
QStringList DoctorCodesSent(const PatientDoctors& doctors, bool everyDoctor);

// Writes the admission's doctors through the update procedure in that
// form.
void UpdatePatientDoctors(const PatientDoctors& doctors, bool everyDoctor);
