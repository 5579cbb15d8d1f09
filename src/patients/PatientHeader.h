#pragma once

#include <QWidget>

#include "patients/PatientLookup.h"

class QLineEdit;

// The patient header of the procedure logbook (frmPatientIndex) and the
// nursery chart (frmChart): the hospital-number box the nurse types into
// and the read-only boxes a lookup fills, each under the object name the
// windows have always given it (txtHospNum, txtPatientName,
// txtAddress_0 to _2, txtBirthDate, txtAge, txtBloodType, txtSex,
// txtFileNumber), laid out as captioned rows with the facts on one line.
class PatientHeader : public QWidget {
  Q_OBJECT

 public:
  explicit PatientHeader(QWidget* parent);

  QLineEdit* txtHospNum;
  QLineEdit* txtPatientName;
  QLineEdit* txtAddress[3];  // house/street, barangay, town and province
  QLineEdit* txtBirthDate;
  QLineEdit* txtAge;
  QLineEdit* txtBloodType;
  QLineEdit* txtSex;
  QLineEdit* txtFileNumber;  // never filled

  // The boxes a lookup fills.
  PatientHeaderBoxes boxes() const;
  // LookupPatientHeader on these boxes: True when the typed hospital
  // number or name found a patient, now shown. Errors go to the caller.
  bool lookUp() const;
};
