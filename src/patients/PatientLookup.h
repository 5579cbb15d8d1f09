#pragma once

#include <QDate>
#include <QString>

class QLineEdit;
class clsPatient;

// The hospital-number lookup of the procedure logbook (frmPatientIndex)
// and the nursery chart (frmChart): the nurse types a hospital number, or
// "Lastname, FirstName, MiddleName", and the patient-search component's
// PatientMaster fills the header boxes (PatientHeader).

// The header texts of a patient master record on a day.
struct PatientHeaderText {
  QString hospitalNumber;
  QString patientName;  // "LAST, FIRST" and ", MIDDLE" when there is one
  QString address[3];   // house/street, barangay, "town, province"
  QString birthDate;    // "mm/dd/yyyy"; empty for no (or the zero) birth date
  QString age;          // completed years on the day; empty with the birth date
  QString bloodType;
  QString sex;  // "M" for "M", "F" for anything else

  bool operator==(const PatientHeaderText&) const = default;
};
PatientHeaderText HeaderOf(const clsPatient& patient, const QDate& today);

// The boxes a lookup fills; a null box is skipped.
struct PatientHeaderBoxes {
  QLineEdit* hospNum = nullptr;
  QLineEdit* patientName = nullptr;
  QLineEdit* address[3] = {nullptr, nullptr, nullptr};
  QLineEdit* birthDate = nullptr;
  QLineEdit* age = nullptr;
  QLineEdit* bloodType = nullptr;
  QLineEdit* sex = nullptr;
};

// Looks up the text of boxes.hospNum: an empty box finds nothing; else the
// text is split at its first two commas and handed to the component's
// ValidatePatient. Found: the boxes show the patient (the age at the
// server's date, read afresh) and True is returned. Not found: the boxes
// keep what they showed and False is returned. Errors go to the caller.
bool LookupPatientHeader(const PatientHeaderBoxes& boxes);
