#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "core/Format.h"
#include "db/Recordset.h"
#include "hospitaldb/patients/NewbornRequest.h"

// Newborn registration: the weight rules of the entry window, and the
// statements of the newborn windows (entry, mother search, request list).

// ---- the weight --------------------------------------------------------------

// The weight rules of newborn registration. The nurse types the weight in
// pounds (kilograms at client site ZUV) or in grams; the entry window
// converts between the two boxes and the save sends one number and its
// unit.

// Grams in one unit of the first weight box: 453.5924 per pound, 1000 per
// kilogram at ZUV.
double GramsPerWeightUnit(const QString& clientName);

// A weight box's text as a number; throws std::invalid_argument when it is
// not one (the boxes let "/" and several dots through).
double WeightNumber(const QString& text);

// The two weight boxes after the "Convert" button: the first box's text
// (pounds or kilograms) when it holds any text is converted into grams,
// else the grams into the first box's unit; the converted box is emptied.
// Both empty: unchanged. Throws std::invalid_argument for a text that is
// not a number, with both boxes unchanged.
struct WeightBoxes {
  QString lbs;
  QString gms;
  bool operator==(const WeightBoxes&) const = default;
};
WeightBoxes ConvertWeight(const WeightBoxes& boxes, const QString& clientName);

// Whether a weight box's text is a birth weight a baby can have: a finite
// number greater than zero, in whatever unit the box takes.
bool IsPossibleWeight(const QString& text);

// The weight a newborn request carries: the first box when it holds any
// text ("lb", or "kg" at ZUV), else the grams ("g"), rounded to two
// decimals; both empty gives an empty weight and unit.
struct NewbornWeight {
  QString weight;
  QString unit;
  bool operator==(const NewbornWeight&) const = default;
};
NewbornWeight WeightToSend(const WeightBoxes& boxes, const QString& clientName);

// ---- the statements --------------------------------------------------------
// On the shared connection; a database error reaches the caller.

// The nursing setting that lets the birth follow the server's clock
// (isBdayServerDateTime of STATION..tbNursing_settings); none when there is
// no settings record.
std::optional<bool> GetBirthdayServerTimeSetting();

// The account number and the plan letter (trimmed) of the mother's
// admission (PATIENT_DATA..tbPatient, the number trimmed); empty text when
// there is none.
QString GetMotherAccount(const QString& idNum);
QString GetMotherHospPlan(const QString& idNum);

// The attending doctor of the mother's admission: the code and "Lastname,
// FirstName" (empty text for a NULL); none without the admission.
struct DoctorOfRecord {
  QString code;
  QString name;
};
std::optional<DoctorOfRecord> GetMotherAttendingDoctorOf(const QString& idNum);

// The statement frmSearcher runs to pick an admission type.
QString AdmissionTypeSearchQuery();

// True when a stored request has the same last name, first name, mother's
// name and birth date (any status, revoked ones included).
bool IsDuplicateRequest(const QString& lastName, const QString& firstName, const QString& motherName,
                        const QDate& birthDate);

// Stores one pending request (Station..sp_Save_NewBorn_Baby), inside the
// caller's transaction.
void SaveNewbornRequest(const hospitaldb::NewbornRequest& request);

// The request list of frmNewBornRequests (every column of
// STATION..tbNewBornRegistration) by the baby's name, the mother's name,
// today's or yesterday's births (by the server's clock) or one birth date
// (key "yyyy-MM-dd"). The key is always bound; "today" lists the births
// from the server's midnight on, midnight itself included.
enum class NewbornRequestList { kByName = 1, kByMother = 2, kToday = 3, kYesterday = 4, kByDate = 5 };
db::Recordset GetNewbornRequests(NewbornRequestList mode, const QString& key);

// A name key of one or two characters is found in most of the requests
// the hospital ever had: those lists come a page of kNewbornRequestPage
// rows at a time, the highest request number first, each page after the
// request `afterIdNum` (none: the first page). GetNewbornRequests answers
// such a list's first page.
constexpr int kNewbornRequestPage = 100;
bool IsNewbornRequestListPaged(NewbornRequestList mode, const QString& key);
db::Recordset GetNewbornRequestPage(NewbornRequestList mode, const QString& key, const QString& afterIdNum);

// The revoke of a request, statement by statement, for the caller's
// transaction: marks it revoked unless it already is revoked (R) or
// admitted (Y), giving the number of rows changed; and reads its status.
int MarkNewbornRequestRevoked(const QString& idNum);
QString GetNewbornRequestStatus(const QString& idNum);

// The mother search: the hospital's current patients who can be mothers,
// by last name (STATION..sp_Get_Current_PatientList, mode "M").
db::Recordset GetMotherList(const QString& lastName);
