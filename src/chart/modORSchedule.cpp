/*
 * Talks to the SCHEDULE database for the operating-room tab. Dates go out as text in one fixed
 * "mm/dd/yyyy " pattern, and its trailing blank lets a start time be appended directly. Result
 * rows are copied into plain structs or lists, so callers hold no recordset except for the request
 * list.
 */
#include "chart/modORSchedule.h"

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

// The trailing blank separates the date from the time that ScheduledMoment appends; GetORSchedule
// sends it too.
const char16_t* const kDayFormat = u"mm/dd/yyyy ";

}  // namespace

QStringList ListORRooms() {
  QStringList rooms;
  // The column name contains a blank and must match the procedure's output exactly.
  for (const db::Row r : sqlConnection().call(QStringLiteral("SCHEDULE..sp_List_ORRooms")))
    rooms << r["Room Name"].toString();
  return rooms;
}

std::optional<ORSchedulerSettings> GetORSchedulerSettings() {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT StartTime, DayLength, ScheduleIncrement FROM SCHEDULE..tbORApplication "
                     "ORDER BY ApplicationID LIMIT 1"));
  if (rs.empty()) return std::nullopt;
  const db::Row r = rs.first();
  return ORSchedulerSettings{r["StartTime"].toDateTime(), int(r["DayLength"].toInt()),
                             int(r["ScheduleIncrement"].toInt())};
}

QList<ORBooking> GetORSchedule(const QDate& day) {
  QList<ORBooking> bookings;
  for (const db::Row r :
       sqlConnection().call(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {FormatVb(day, kDayFormat)}))
    bookings << ORBooking{r["RoomName"].toString(), r["StartTime"].toDateTime(), int(r["Length"].toInt()),
                          r["Description"].toString(), r["CategoryName"].toString()};
  return bookings;
}

QDateTime GetScheduleTransactionDate() {
  const db::Recordset rs = sqlConnection().call(QStringLiteral("SCHEDULE..sp_Get_TransactionDate"));
  // An empty answer and a Tdate that is not a valid date-time are treated alike: both throw, so
  // the caller never gets a null clock.
  const QDateTime now = rs.empty() ? QDateTime() : rs.first()["Tdate"].toDateTime();
  if (!now.isValid()) throw db::Error(QStringLiteral("The operating room did not return its date and time."));
  return now;
}

QString ORRequestDescription(const QString& patient, const QString& operation, const QString& surgeon,
                             const QString& anesthesiologist) {
  return QStringLiteral("Patient Name :") + patient + QLatin1Char(' ') + QStringLiteral("Procedure :") + operation +
         QLatin1Char(' ') + QStringLiteral("Surgeon:") + surgeon + QLatin1Char(' ') +
         QStringLiteral("Anesthesiologist :") + anesthesiologist + QLatin1Char(' ');
}

std::optional<QDateTime> ScheduledMoment(const QDate& day, const QString& startTime) {
  try {
    // Example: 12/05/2026 with "8:30:00 AM" is read as "12/05/2026 8:30:00 AM". Only a db::Error
    // becomes an empty result; any other exception reaches the caller.
    return db::convertClientDateTime(FormatVb(day, kDayFormat) + startTime);
  } catch (const db::Error&) {
    return std::nullopt;
  }
}

void SaveORScheduleRequest(const ORScheduleRequest& r) {
  sqlConnection().call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"),
                       hospitaldb::argumentValues(hospitaldb::kORScheduleRequestArguments, r));
}

db::Recordset ListORScheduleRequests(const QString& stationId, std::optional<qint64> before, int rows) {
  return sqlConnection().call(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"),
                              {stationId, before ? db::Value(*before) : db::Value(), rows});
}

int CountORScheduleRequests(const QString& stationId) {
  // COUNT(*) always returns one row, so a station with no requests reads 0.
  return static_cast<int>(sqlConnection()
                              .query(QStringLiteral("SELECT COUNT(*) AS Requests FROM SCHEDULE..tbORScheduleRequest "
                                                    "WHERE StationID = ?"),
                                     {stationId})
                              .firstValue(QStringLiteral("Requests"))
                              .toInt());
}

void RevokeORScheduleRequest(const QString& idNum, const QString& hospNum, const QString& userId,
                             const QString& requestNum) {
  bool whole = false;
  // A whole-number request number is bound as a number, so "0042" goes as 42. Anything else, such
  // as "12a", is sent as its trimmed text.
  const qint64 number = requestNum.trimmed().toLongLong(&whole);
  sqlConnection().call(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"),
                       {idNum, hospNum, userId, whole ? db::Value(number) : db::Value(requestNum.trimmed())});
}
