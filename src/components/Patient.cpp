#include "components/Patient.h"

#include "components/clsPatientSearch.h"
#include "db/Connection.h"

bool Patient::LoadInfo(const QString& admissionNumber) {
  if (!Connection) throw db::Error(QStringLiteral("The patient component has no connection."));
  // The admission lookup of the patient search, on a search of its own: the
  // ward's current admission in gPatientSearch stays where it is.
  clsPatientSearch search;
  search.InitConnection(Connection, QString());
  if (!search.ValidateAdmission(admissionNumber.trimmed())) return false;
  const clsAdmission& a = search.Admission();
  const clsPatient& p = a.Patient();
  AdmissionNumber = a.IDNumber();
  HospitalNumber = a.HospitalNumber();
  StationID = a.Room().Station.Code;
  Station = a.Room().Station.Description;
  Patientname = QStringLiteral("%1, %2 %3").arg(p.Lastname.trimmed(), p.FirstName.trimmed(), p.MiddleName.trimmed());
  Doctor = a.AttendingDoctor1().CompleteName;
  RoomNumber = a.Room().RoomID;
  Room = a.Room().Accomodation.Description;
  Age = a.Age();
  Sex = p.Sex;
  return true;
}
