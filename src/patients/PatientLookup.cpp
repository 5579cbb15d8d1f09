/*
 * Turns a typed hospital number or name into a patient shown in header boxes. LookupPatientHeader
 * splits the text, asks gPatientSearch to validate it and refreshes the server time. It then
 * writes the texts that HeaderOf builds from the component's PatientMaster into each box that is
 * not null.
 */
#include "patients/PatientLookup.h"

#include <QLineEdit>

#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "patients/modPatientRecord.h"
#include "patients/modPatientStatus.h"

namespace {

// The server's zero date stands for "no birth date" as much as NULL does.
bool hasBirthDate(const QDateTime& birthDate) {
  // The comparison is strict, so a birth date of 1900-01-01 itself also counts as none.
  return birthDate.isValid() && birthDate.date() > QDate(1900, 1, 1);
}

void show(QLineEdit* box, const QString& text) {
  if (box) box->setText(text);
}

}  // namespace

PatientHeaderText HeaderOf(const clsPatient& patient, const QDate& today) {
  PatientHeaderText h;
  h.hospitalNumber = patient.HospitalNumber;
  h.patientName = patient.Lastname.trimmed() + QStringLiteral(", ") + patient.FirstName.trimmed();
  // The last and first names are trimmed, but the middle name is tested and added as stored: "A",
  // "B", "" gives "A, B".
  if (!patient.MiddleName.isEmpty()) h.patientName += QStringLiteral(", ") + patient.MiddleName;
  h.address[0] = patient.Address.HouseStreet;
  h.address[1] = patient.Address.Barangay;
  // The comma is always added, so an empty town and province still show ", ".
  h.address[2] = patient.Address.Town + QStringLiteral(", ") + patient.Address.Province;
  if (hasBirthDate(patient.BirthDate)) {
    h.birthDate = FormatDate(patient.BirthDate.date());
    // Without a birth date both texts stay empty, and the lookup writes those empty texts,
    // clearing what the boxes showed.
    h.age = QString::number(CompletedYears(patient.BirthDate.date(), today));
  }
  h.bloodType = patient.BloodType;
  h.sex = patient.Sex == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("F");
  return h;
}

bool LookupPatientHeader(const PatientHeaderBoxes& boxes) {
  if (!boxes.hospNum || boxes.hospNum->text().isEmpty()) return false;
  // An empty box has already returned false above; a box with text but no component throws here
  // instead of answering false.
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search component is not available."));
  QString first, second, third;
  SplitCommaText(boxes.hospNum->text(), first, second, third);
  if (!gPatientSearch->ValidatePatient(first, second, third)) return false;

  // Refreshes gServerTime, so the age counts completed years up to the server's current date.
  GetServerDateTime();
  const PatientHeaderText h = HeaderOf(gPatientSearch->PatientMaster(), gServerTime.date());
  show(boxes.hospNum, h.hospitalNumber);
  show(boxes.patientName, h.patientName);
  for (int i = 0; i < 3; ++i) show(boxes.address[i], h.address[i]);
  show(boxes.birthDate, h.birthDate);
  show(boxes.age, h.age);
  show(boxes.bloodType, h.bloodType);
  show(boxes.sex, h.sex);
  return true;
}
