#include "discharge/modDischargeQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

db::Recordset GetPatientsForDischarge(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischarge"), {stationId});
}

db::Recordset GetPatientsForDischargeSheet(const QString& stationId) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"),
                              {stationId});
}

db::Recordset LoadDischargeNotices() {
  return sqlConnection().call(QStringLiteral("STATION..spTAVO_LoadDischargeNotice"));
}

db::Recordset LoadDischargeNoticePatient(const QString& idNum) {
  return sqlConnection().call(QStringLiteral("STATION..spTAVO_LoadDischargeNoticePatient"), {idNum});
}

void ClearPatientForDischarge(const QString& idNum, const QString& userId, const QString& remarks) {
  sqlConnection().call(QStringLiteral("STATION..spTAVO_ClearPatientForDischarge"), {idNum, userId, remarks});
}
