#pragma once

#include <QString>

#include "components/HelperObjects.h"

namespace db {
class Connection;
}

// The patient information component (the patient's master record). Its
// current record is the admission of the last successful LoadInfo; each
// text is as the admission's records give it, empty when they have none.
class Patient {
 public:
  // Takes the shared connection's connection string; True when ready.
  bool InitConnect(const QString& connectionString) {
    if (!helperobjects::acceptsConnection(QStringLiteral("Patient"), connectionString)) return false;
    connectionString_ = connectionString;
    return true;
  }
  QString connectionString() const { return connectionString_; }

  db::Connection* Connection = nullptr;  // the shared connection, not owned

  // True when the admission (number trimmed; a visit when it ends in "B")
  // is there; it then is the current record. False leaves the record as it
  // was. Errors reach the caller.
  bool LoadInfo(const QString& admissionNumber);

  QString AdmissionNumber;
  QString HospitalNumber;
  QString StationID;
  QString Station;      // the station's name
  QString Patientname;  // "LASTNAME, FIRSTNAME MIDDLENAME"
  QString Doctor;       // the attending doctor's name
  QString RoomNumber;
  QString Room;  // the room's accommodation
  QString Age;
  QString Sex;  // "M" or "F"

 private:
  QString connectionString_;
};
