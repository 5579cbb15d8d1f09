#pragma once

#include <QString>

#include "db/Value.h"

// The questions charging asks before it prices, classifies and issues a
// row, shared with the requests, the receivables, the returns, the
// assessments and the discharge. Each runs one statement on the shared
// connection (charges/modLookupQueries.h) with its values bound, reads the
// first row and answers; a missing row is never an error but the lookup's
// default. Keys compare as the hospital's server compares them: letter
// case and trailing blanks do not count, so a lookup that passes its
// argument untrimmed finds the same row as a trimmed one.
//
// Unless said otherwise a database error reaches the caller. The lookups
// marked "error box" show it with ShowError and answer their default.

// The receivable code of the department's charge; department, ward code
// ("TAV", "ICU", "ERM": the caller's constant) and kind ("1" posting, "2"
// revocation, "3" late charge) trimmed. "" when there is none or it is NULL.
QString GetARCode(const QString& department, const QString& ward, const QString& kind);

// The room's class letter (the rate column A to H its patients are priced
// at); empty when the room has none or is not on file. The room is trimmed.
QString GetRoomClassification(const QString& room);

// Whether the item was posted to the admission today; then asks "This item
// has been POSTED TODAY AT ... Do you wish to REPEAT it ?" and answers True
// (do not post it again) when the nurse says No. False without a question
// when it was not. Arguments trimmed.
bool ConfirmItemPostedToday(const QString& idNum, const QString& itemCode, const QString& department);

// The inventory type of the location (trimmed): "C" central supply; "" for
// a location not on file.
QString GetLocationInventoryType(const QString& location);

// The doctor's fee under the rate class (both trimmed); 0 when there is
// none or its amount is NULL.
double GetDoctorRate(const QString& doctor, const QString& rateClass);

// Whether the doctor (trimmed) has a fee in use above zero.
bool HasDoctorBillRate(const QString& doctor);

// The out-patient visit's rate type (number trimmed); "" when none.
QString GetOPDRateType(const QString& idNum);

// The rate letter of a patient with the Tambrel pricing tag: "A" without a
// tag row; tag 0: "B" for an out-patient ("O"), else the room's class;
// tag 1 or "JC": "F"; any other tag: the room's class (which may be "").
// Admission number and patient type trimmed.
QString GetTambrelRateLetter(const QString& idNum, const QString& patientType, const QString& room);

// Whether the meal (item trimmed) is of the sub-section "PRC", which may be
// charged at no price.
bool IsOtherRevenuePRC(const QString& itemCode);

// Whether the admission (any value, as text, trimmed) carries a package.
// Any error answers False without a box.
bool HasPatientPackage(const db::Value& idNum);

// Whether the department (trimmed) is stocked at a location (one that is
// not blank); then gRevenueLocation takes the location. False leaves
// gRevenueLocation as it was.
bool GetRevenueLocation(const QString& department);

// Whether the department's DRCR is "P" (the doctors' fees). Untrimmed.
// Error box.
bool IsRevenueDRCRP(const QString& department);

// Whether the item is on the national formulary. Untrimmed. Error box.
bool IsPNF(const QString& itemCode);

// Whether the CF4 rules apply to the admission (untrimmed): it is a
// PhilHealth member admission (IsValidPHICPatient) admitted on or after
// the station setup's RequireCF4Start (every admission when that is
// blank). Error box.
bool IsCF4Required(const QString& idNum);

// Whether the admission (untrimmed) is a PhilHealth member admission.
// Error box.
bool IsValidPHICPatient(const QString& idNum);

// Whether the department keeps its stock card as the pharmacy's ("PH").
// Untrimmed. Error box.
bool IsPharmacyRevenue(const QString& department);

// Whether inventory switch 89 (prices by the room's class) is on: its
// value is not 0; False without a row or with a NULL value.
bool GetInventorySwitch89();
