#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

// One admission of the patient and admission lookup: the record found by
// clsPatientSearch::ValidateAdmission, re-read by Refresh.
class clsAdmission {
 public:
  QString IdNum() const { return idNum_; }
  QString HospNum() const { return hospNum_; }
  // Invalid while the account is open: NULL, empty or the server's zero
  // date in PATIENT_DATA..tbPatient all read as "not set".
  QDateTime BillingDate() const { return billingDate_; }

  // Re-reads the admission from the shared database, so that a billing
  // date set by the billing office since the validation shows. Throws
  // db::Error when the database cannot be read; an admission that has
  // disappeared reads as one without a billing date.
  void Refresh();

 private:
  friend class clsPatientSearch;
  db::Connection* conn_ = nullptr;
  QString idNum_;
  QString hospNum_;
  QDateTime billingDate_;
};

// The patient and admission lookup component, held in gPatientSearch from
// start-up to exit. Callers validate an admission first and read its
// record only after the validation returned True.
class clsPatientSearch {
 public:
  // Hands the component the shared connection (not owned) and the server
  // name; True when it is ready.
  bool InitConnection(db::Connection* connection, const QString& serverName);
  // True when the admission exists; Admission() then holds it.
  bool ValidateAdmission(const QString& idNum);
  clsAdmission& Admission() { return admission_; }

 private:
  db::Connection* conn_ = nullptr;
  QString serverName_;
  clsAdmission admission_;
};
