/*
 * Works out the department a user is checked against from the client name. It then runs the
 * department access procedure with the trimmed user ID, the scrambled code and that department,
 * and turns the first returned row into the accepted user. A code the scramble cannot carry
 * returns nullopt before any database call. It also builds the refusal text from the station
 * globals.
 */
#include "core/modValidation.h"

#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/Codes.h"

QString ValidationDepartment(const QString& clientName) {
  using namespace codes;
  return QLatin1String(clientName == QLatin1String(site::kJV) || clientName == QLatin1String("KUNZ") ? station::kTAV
                                                                                                     : station::kTAVO);
}

std::optional<AcceptedUser> CheckUserDepartmentAccess(const QString& userId, const QString& accessCode) {
  // The caller cannot tell this refusal from the server's own, since both give nullopt.
  if (!CanScrambleAccessCode(accessCode)) return std::nullopt;
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("Station..sp_Check_User_Department_Access"),
                           {userId.trimmed(), ScrambleAccessCode(accessCode), ValidationDepartment(gClientName)});
  if (rs.empty()) return std::nullopt;
  // Only the first row is read; any further rows the procedure returns are ignored.
  const db::Row r = rs.first();
  return AcceptedUser{r["EmployeeCode"].toString().trimmed(), r["Lastname"].toString() + QStringLiteral(", ") +
                                                                  r["FirstName"].toString() + QLatin1Char(' ') +
                                                                  r["MiddleName"].toString()};
}

QString UnauthorizedUserMessage() {
  // Both station globals are trimmed, so padding never shows inside the parentheses.
  return QStringLiteral("Unauthorized User for this department(") + gStationID.trimmed() + QLatin1Char('-') +
         gStationName.trimmed() + QLatin1Char(')');
}
