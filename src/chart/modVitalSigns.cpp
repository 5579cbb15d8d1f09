/*
 * Writes the ward's vital-signs readings. A new reading is copied into the library's
 * VitalSignsEntry or MonitorMarker and bound by name through its argument table. An edit or delete
 * finds the row by its trimmed transaction number. The remarks helpers build the matching
 * station-log texts. IsVitalSignAuthor is the only call here that catches its own database error.
 */
#include "chart/modVitalSigns.h"

#include <QStringList>

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/chart/ChartArguments.h"
#include "ui/ErrorBox.h"

using hospitaldb::serverKey;

void InsertVitalSigns(const VitalSignsReading& r) {
  hospitaldb::VitalSignsEntry e;
  e.idNum = r.idNum;
  e.transDate = r.dateTime;
  e.bloodPressure = r.bloodPressure;
  e.temperature = r.temperature;
  e.pulseRate = r.pulseRate;
  e.respiratoryRate = r.respiratoryRate;
  e.userId = r.userId;
  e.oxygenSaturation = r.oxygenSaturation;
  e.protocol = r.protocol;
  // The protocol's code becomes the procedure item; "Every Hour", second in kMonitoringProtocols,
  // gives "2".
  e.procItemId = r.protocolCode;
  e.remarks = QStringLiteral("DONE");
  e.remarks2 = QString();
  sqlConnection().call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                       hospitaldb::argumentValues(hospitaldb::kVitalSignsEntryArguments, e));
}

void UpdateMonitorMarker(const VitalSignsReading& r) {
  hospitaldb::MonitorMarker m;
  m.idNum = r.idNum;
  m.bloodPressure = r.bloodPressure;
  m.temperature = r.temperature;
  m.pulseRate = r.pulseRate;
  m.respiratoryRate = r.respiratoryRate;
  m.userId = r.userId;
  m.protocol = r.protocol;
  m.procItemId = r.protocolCode;
  // The marker's status is set to DONE, the same word the reading's remarks carry.
  m.status = QStringLiteral("DONE");
  sqlConnection().call(QStringLiteral("STATION..sp_Update_MarkerForMonitor"),
                       hospitaldb::argumentValues(hospitaldb::kMonitorMarkerArguments, m));
}

// The date text goes through db::convertClientDateTime before binding, unlike the insert, which
// hands it to the procedure as typed. Values are bound in SET order and then the two keys: the
// trimmed number and the admission.
int UpdateVitalSigns(const QString& transNum, const VitalSignsReading& r) {
  return sqlConnection().execute(
      QStringLiteral("UPDATE STATION..tbNurseVitalSigns SET TRANSDATE = ?, BP = ?, TEMPERATURE = ?, PULSERATE = ?, "
                     "RESPRATE = ?, NInitial = ?, O2Sat = ?, Protocol = ?, ProcItemID = ? "
                     "WHERE TransNum = ? AND IDNum = ?"),
      {db::convertClientDateTime(r.dateTime), r.bloodPressure, r.temperature, r.pulseRate, r.respiratoryRate,
       serverKey(r.userId), r.oxygenSaturation, r.protocol, r.protocolCode, transNum.trimmed(), serverKey(r.idNum)});
}

int DeleteVitalSigns(const QString& transNum) {
  return sqlConnection().execute(QStringLiteral("DELETE FROM STATION..tbNurseVitalSigns WHERE TransNum = ?"),
                                 {transNum.trimmed()});
}

QString VitalSignsUpdateRemarks(const QString& transNum, const VitalSignsReading& r) {
  // Nine fields joined by ';' give eight separators; number 17 with pressure 120/80 starts as
  // UPDATE VITAL SIGNS: 17, then the date, then 120/80.
  return QStringLiteral("UPDATE VITAL SIGNS: ") + QStringList{transNum,           r.dateTime,  r.bloodPressure,
                                                              r.temperature,      r.pulseRate, r.respiratoryRate,
                                                              r.oxygenSaturation, r.protocol,  r.protocolCode}
                                                      .join(QLatin1Char(';'));
}

QString VitalSignsDeleteRemarks(const QString& transNum) {
  return QStringLiteral("DELETE VITAL SIGNS: ") + transNum;
}

bool IsVitalSignAuthor(const QString& transNum, const QString& idNum, const QString& userId) {
  // SELECT 1 with LIMIT 1 only tests whether the row exists; any row means the user saved it.
  try {
    return !sqlConnection()
                .query(QStringLiteral("SELECT 1 AS Found FROM STATION..tbNurseVitalSigns "
                                      "WHERE TransNum = ? AND IDNum = ? AND NInitial = ? LIMIT 1"),
                       {transNum.trimmed(), serverKey(idNum), serverKey(userId)})
                .empty();
  } catch (const std::exception& e) {
    // The error is logged and swallowed, so control falls through to false.
    ui::logErrorLine(e);
  }
  return false;
}
