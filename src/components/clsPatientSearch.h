#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The records of the patient and admission lookup, as callers read them
// after a validation returned True. Codes come with the description of the
// master they point to; empty when the record has none.

struct clsCodeDescription {
  QString Code;
  QString Description;
};

struct clsDoctor {
  QString Code;          // empty when the admission has no such doctor
  QString CompleteName;  // "LASTNAME, FIRSTNAME MIDDLENAME"
};

struct clsAccount {
  QString AccountNumber;
  QString Company;  // the company's name; empty for a personal account
};

struct clsAddress {
  QString CompleteAddress;
  QString HouseStreet;
  QString Barangay;
  QString Town;
  QString Province;
};

// A room of the hospital. Where the old component gave the room as a value
// it was RoomID; Station read as text was Station.Code.
struct clsRoom {
  QString RoomID;
  QString RoomClassID;  // the rate letter
  double RoomRate = 0;
  clsCodeDescription Station;
  clsCodeDescription Accomodation;
};

struct clsHistory {
  QString admittingdiagnosis;
  QString ChiefComplaint;
  QString FinalDiagnosis;
  QString procedures;
  QString AdmittingImpression;
  QString Height;
  QString Weight;
};

// The history of an out-patient or emergency visit: its first diagnosis is
// the visit's final diagnosis (no code of its own).
struct clsOPDHistory {
  QString ChiefComplaint;
  clsCodeDescription Diagnosis1;
};

// A patient master record (PATIENT_DATA..tbMaster).
class clsPatient {
 public:
  // True when the hospital number (trimmed) names a patient, who then is
  // this record. False leaves the record as it was. Errors reach the caller.
  bool LoadPatient(const QString& hospitalNumber);
  // Re-reads the record; one that has disappeared keeps its values.
  void Refresh();

  QString HospitalNumber;
  QString Lastname;
  QString FirstName;
  QString MiddleName;
  QString Sex;  // "M" or "F"
  QDateTime BirthDate;
  QString BloodType;
  QString BirthPlace;
  QString Age;  // at the server's date: "3 days", "2 mos", "31 yrs"
  clsCodeDescription CivilStatus;
  clsCodeDescription Nationality;
  clsCodeDescription Religion;
  struct {
    QString SpouseName;
  } Spouse;
  struct {
    QString FatherName;
  } Father;
  struct {
    QString MotherName;
  } Mother;
  clsAddress Address;
  clsAccount Account;

 private:
  friend class clsPatientSearch;
  friend class clsAdmission;
  friend class clsOutPatient;
  bool read(const QString& hospitalNumber, const QDateTime& ageAt);
  db::Connection* conn_ = nullptr;
};

// One admission: an in-patient admission, or an out-patient or emergency
// visit when its number ends in "B". Found by
// clsPatientSearch::ValidateAdmission, re-read by Refresh.
class clsAdmission {
 public:
  // Re-reads the admission and its patient from the shared database, so
  // that what billing, admitting or another ward changed since the
  // validation shows. An admission that has disappeared reads as one
  // without a billing date. Errors reach the caller.
  void Refresh();

  // Discharges the admission of that number (in-patient, or a visit when it
  // ends in "B"; it need not be the current one): dischargeDate "mm/dd/yyyy hh:mm:ss AM/PM", the result
  // and disposition codes, the user, the room the patient leaves and the
  // attending doctor (both kept when blank). True when it was discharged;
  // False when there is no such admission or it was discharged already.
  // Works inside the caller's transaction; errors (an unreadable date among
  // them) reach the caller.
  bool DischargePatient(const QString& idNumber, const QString& dischargeDate, const QString& resultCode,
                        const QString& dispositionCode, const QString& userId, const QString& room,
                        const QString& attendingDoctor);

  QString IDNumber() const { return idNum_; }
  QString HospitalNumber() const { return hospNum_; }
  QDateTime AdmissionDate() const { return admissionDate_; }
  // Invalid while admitted: NULL, empty or the server's zero date all read
  // as "not set".
  QDateTime DischargeDate() const { return dischargeDate_; }
  // Invalid while the account is open, as DischargeDate.
  QDateTime BillingDate() const { return billingDate_; }
  double RoomRate() const { return room_.RoomRate; }
  QString Age() const { return patient_.Age; }
  const clsPatient& Patient() const { return patient_; }
  clsPatient& Patient() { return patient_; }
  const clsRoom& Room() const { return room_; }
  const clsAccount& Account() const { return account_; }
  const clsHistory& History() const { return history_; }
  const clsDoctor& AttendingDoctor1() const { return doctors_[0]; }
  const clsDoctor& AttendingDoctor2() const { return doctors_[1]; }
  const clsDoctor& AdmittingDoctor() const { return doctors_[2]; }
  const clsDoctor& ReferringDoctor() const { return doctors_[3]; }
  const clsCodeDescription& HowAdmitted() const { return howAdmitted_; }

  // The billing office's permission per department for charges on the
  // account: true allows them, false puts the account on cash basis for
  // that department; no value when the admission has no such record.
  std::optional<bool> OkeyLab() const { return okey_[0]; }
  std::optional<bool> OkeyXray() const { return okey_[1]; }
  std::optional<bool> OkeyUltra() const { return okey_[2]; }
  std::optional<bool> OkeyPH() const { return okey_[3]; }
  std::optional<bool> OkeyCS() const { return okey_[4]; }
  std::optional<bool> OkeyCT() const { return okey_[5]; }
  std::optional<bool> OkeyPT() const { return okey_[6]; }
  std::optional<bool> OkeyHS() const { return okey_[7]; }
  std::optional<bool> OkeyRTS() const { return okey_[8]; }
  std::optional<bool> OkeyNU() const { return okey_[9]; }
  std::optional<bool> OkeyAU() const { return okey_[10]; }

  // The same numbers under their short names.
  QString IdNum() const { return idNum_; }
  QString HospNum() const { return hospNum_; }

 private:
  friend class clsPatientSearch;
  // Reads the admission; False (the record unchanged) when there is none.
  bool read(const QString& idNum);
  void clearFound();

  db::Connection* conn_ = nullptr;
  QString idNum_;
  QString hospNum_;
  QDateTime admissionDate_;
  QDateTime dischargeDate_;
  QDateTime billingDate_;
  clsPatient patient_;
  clsRoom room_;
  clsAccount account_;
  clsHistory history_;
  clsDoctor doctors_[4];
  clsCodeDescription howAdmitted_;
  std::optional<bool> okey_[11];
};

// The current out-patient or emergency visit.
class clsOutPatient {
 public:
  // True when the visit of that number and hospital number exists; it then
  // is the current visit. The two numbers may come in either order, as
  // callers pass them. Errors reach the caller.
  bool OpenOutPatient(const QString& idNumber, const QString& hospitalNumber);
  void Refresh();

  QString IDNumber() const { return idNum_; }
  QString HospitalNumber() const { return hospNum_; }
  QDateTime AdmissionDate() const { return admissionDate_; }
  QDateTime DischargeDate() const { return dischargeDate_; }  // invalid when none
  // Set once billing has closed the visit's account; invalid while open.
  QDateTime BillingDate() const { return billingDate_; }
  const clsPatient& Patient() const { return patient_; }
  clsPatient& Patient() { return patient_; }
  const clsAccount& Account() const { return account_; }
  const clsDoctor& Doctor1() const { return doctors_[0]; }
  const clsDoctor& Doctor2() const { return doctors_[1]; }
  const clsDoctor& Doctor3() const { return doctors_[2]; }
  const clsOPDHistory& OPDHistory() const { return history_; }

 private:
  friend class clsPatientSearch;
  bool read(const QString& first, const QString& second);

  db::Connection* conn_ = nullptr;
  QString idNum_;
  QString hospNum_;
  QDateTime admissionDate_;
  QDateTime dischargeDate_;
  QDateTime billingDate_;
  clsPatient patient_;
  clsAccount account_;
  clsDoctor doctors_[3];
  clsOPDHistory history_;
};

struct clsPatientClass {
  ::clsOutPatient clsOutPatient;
};

// The patient and admission lookup component, held in gPatientSearch from
// start-up to exit. It keeps one current patient, one current admission,
// one current visit and one current room; callers validate first and read
// a record only after the validation returned True. It works on the shared
// connection, inside whatever transaction the caller holds. Keys match as
// the shared server matches them: blanks around them and letter case do
// not count.
class clsPatientSearch {
 public:
  // Hands the component the shared connection (not owned) and the server
  // name; True when it is ready.
  bool InitConnection(db::Connection* connection, const QString& serverName);

  // True when the hospital number names a patient; PatientMaster() then
  // holds that patient.
  bool ValidatePatient(const QString& hospitalNumber);
  // The typed "Lastname, FirstName, MiddleName" split in three: a first
  // piece alone is a hospital number, else a last name when no hospital
  // number matches; with more pieces, the patient of that last, first and
  // (when given) middle name, the lowest hospital number first.
  bool ValidatePatient(const QString& first, const QString& second, const QString& third);
  clsPatient& PatientMaster() { return patient_; }

  // True when the admission (or, for a number ending in "B", the visit)
  // exists; Admission() then holds it.
  bool ValidateAdmission(const QString& idNumber);
  clsAdmission& Admission() { return admission_; }

  // True when the code names a room; Room() then holds it. A blank code is
  // no room.
  bool ValidateRoom(const QString& roomCode);
  const clsRoom& Room() const { return room_; }

  clsPatientClass& PatientClass() { return patientClass_; }

 private:
  db::Connection* conn_ = nullptr;
  QString serverName_;
  clsPatient patient_;
  clsAdmission admission_;
  clsRoom room_;
  clsPatientClass patientClass_;
};
