/*
 * Both lookups are stored procedures called on the shared connection.
 */
#include "charges/modPricingLookups.h"

#include "core/modShared.h"
#include "db/Connection.h"

QString GetRoomClassification(const QString& room) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), {room.trimmed()});
  return rs.empty() ? QString() : rs.firstValue(QStringLiteral("RoomClassID")).toString();
}

bool IsValidPHICPatient(const QString& idNum) {
  try {
    return !sqlConnection().call(QStringLiteral("STATION..CheckIfValidPHICPatient"), {idNum}).empty();
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}
