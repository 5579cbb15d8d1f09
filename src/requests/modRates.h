#pragma once

#include <QString>
#include <optional>

// What prices and bounds a requested exam: the rate letter and the health
// plans' rate of an admission, and the largest quantity of an X-ray or
// ultrasound request line. The request windows and charging read them
// alike. Nothing here writes; each reads on the shared connection with
// bound values.

// The rate letter (A to H: the catalog's Rate column) for the admission:
// "F" for a special pricing class of 1 or 9, "A" for an out-patient
// (patient type "O") of class 0, else the room's class letter (empty when
// the room has none). A database error reaches the caller.
QString GetPatientPriceType(const QString& idNum, const QString& patientType, const QString& room);

// The health plans' rate of the department's item for an HMO patient, by
// the class of the room; 0 when the patient is not an HMO's (the rate is
// then not looked up), the room has no class or no rate was agreed. A
// failed lookup reaches the caller, so that no line goes out at a price
// nobody looked up; IsHMOPatient shows its own error and answers no.
double LookupHMORate(const QString& idNum, const QString& room, const QString& department, const QString& itemCode);

// The largest quantity one request line of the X-ray or ultrasound exam
// may carry: the exam's MaxQty (1 when it has none) for a procedure of
// open quantity, 1 for every other exam and for a code the catalog does
// not know. A database error reaches the caller.
double GetXrayMaxQuantity(const QString& examCode);
double GetUltraMaxQuantity(const QString& examCode);

// The exam's price at rate F in its department's catalog (RateF): CT,
// HS, NU, PT and PA (std::invalid_argument for any other); nothing when the
// catalog does not know the exam or keeps no rate F for it. The code goes
// as given. A database error reaches the caller.
std::optional<double> GetRateFAmount(const QString& department, const QString& examCode);
