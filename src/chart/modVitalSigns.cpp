#include "chart/modVitalSigns.h"

#include <QStringList>

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"
#include "ui/ErrorBox.h"

using hospitaldb::serverKey;

void InsertVitalSigns(const VitalSignsReading& r) {
  sqlConnection().call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                       {r.idNum, r.dateTime, r.bloodPressure, r.temperature, r.pulseRate, r.respiratoryRate, r.userId,
                        r.oxygenSaturation, r.protocol, r.protocolCode, QStringLiteral("DONE"), QString()});
}

void UpdateMonitorMarker(const VitalSignsReading& r) {
  sqlConnection().call(QStringLiteral("STATION..sp_Update_MarkerForMonitor"),
                       {r.idNum, r.bloodPressure, r.temperature, r.pulseRate, r.respiratoryRate, r.userId, r.protocol,
                        r.protocolCode, QStringLiteral("DONE")});
}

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
  return QStringLiteral("UPDATE VITAL SIGNS: ") + QStringList{transNum,           r.dateTime,  r.bloodPressure,
                                                              r.temperature,      r.pulseRate, r.respiratoryRate,
                                                              r.oxygenSaturation, r.protocol,  r.protocolCode}
                                                      .join(QLatin1Char(';'));
}

QString VitalSignsDeleteRemarks(const QString& transNum) {
  return QStringLiteral("DELETE VITAL SIGNS: ") + transNum;
}

void LogVitalSignsChange(const QString& idNum, const QString& remarks, const QString& userId,
                         const QString& stationId) {
  sqlConnection().execute(QStringLiteral("INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, "
                                         "Hostname, StationID) VALUES (?, GETDATE(), ?, ?, HOST_NAME(), ?)"),
                          {serverKey(idNum), remarks, serverKey(userId), stationId});
}

bool IsVitalSignAuthor(const QString& transNum, const QString& idNum, const QString& userId) {
  try {
    return !sqlConnection()
                .query(QStringLiteral("SELECT 1 AS Found FROM STATION..tbNurseVitalSigns "
                                      "WHERE TransNum = ? AND IDNum = ? AND NInitial = ? LIMIT 1"),
                       {transNum.trimmed(), serverKey(idNum), serverKey(userId)})
                .empty();
  } catch (const std::exception& e) {
    ui::logErrorLine(e);
  }
  return false;
}
