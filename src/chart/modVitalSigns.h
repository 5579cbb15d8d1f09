#pragma once

#include <QString>
#include <array>

// The vital-signs tab's statements: a new reading and the admission's
// monitoring marker, an edit, a delete, their station-log rows and the
// author check. Each runs on the shared connection with bound values,
// inside the caller's transaction where it holds one; a database error
// reaches the caller unless said otherwise.

// The monitoring protocols in the order of the tab's list; a protocol's
// code is its position counted from 1 ("1" to "8").
inline constexpr std::array<const char*, 8> kMonitoringProtocols = {
    "Once Every Shift", "Every Hour",       "Every 2 hours",   "Every 4 hours",
    "Every 15 minutes", "Every 30 minutes", "Every 5 minutes", "Every 10 minutes"};

// One reading as the tab writes it: the texts as typed, the date and time
// as the window writes them ("mm/dd/yyyy hh:mm:ss AM/PM").
struct VitalSignsReading {
  QString idNum;  // the chart's admission number
  QString dateTime;
  QString bloodPressure;  // systolic "/" diastolic
  QString temperature;
  QString pulseRate;
  QString respiratoryRate;
  QString userId;  // the validated user, who becomes the reading's NInitial
  QString oxygenSaturation;
  QString protocol;      // the protocol's text
  QString protocolCode;  // its code, "1" to "8"
};

// A new reading (STATION..Nurse_UpdateVitalSigns), taken as done and
// without a note.
void InsertVitalSigns(const VitalSignsReading& reading);
// The admission's monitoring marker after a new reading
// (STATION..sp_Update_MarkerForMonitor); the marker keeps neither the
// oxygen saturation nor the time taken.
void UpdateMonitorMarker(const VitalSignsReading& reading);
// Writes the reading over reading transNum of the admission; the validated
// user becomes its NInitial. Answers the rows changed.
int UpdateVitalSigns(const QString& transNum, const VitalSignsReading& reading);
// Removes reading transNum. Answers the rows removed.
int DeleteVitalSigns(const QString& transNum);

// The station-log remarks of an edit: "UPDATE VITAL SIGNS: ", the
// reading's number, then ";" before each of the date and time, blood
// pressure, temperature, pulse rate, respiratory rate, oxygen saturation,
// protocol and protocol code, as saved.
QString VitalSignsUpdateRemarks(const QString& transNum, const VitalSignsReading& reading);
// "DELETE VITAL SIGNS: " and the reading's number.
QString VitalSignsDeleteRemarks(const QString& transNum);

// True when reading transNum of the admission was last saved by the user.
// A lookup that fails answers False, as a refusal: the delete it guards
// must not go through unchecked.
bool IsVitalSignAuthor(const QString& transNum, const QString& idNum, const QString& userId);
