#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "db/Recordset.h"
#include "hospitaldb/chart/ChartArguments.h"

// The operating-room tab's statements, on the department's schedule
// (SCHEDULE): its rooms, its scheduler's settings, a day's bookings, its
// clock, and the ward's requests with their list and revoke. Each runs on
// the shared connection with bound values; a database error reaches the
// caller.

// The department scheduler's settings, lengths in minutes.
struct ORSchedulerSettings {
  QDateTime startTime;  // the time of day the scheduler's day starts
  int dayLength = 0;
  int scheduleIncrement = 0;
};

// One booking of a room.
struct ORBooking {
  QString roomName;
  QDateTime startTime;
  int length = 0;  // minutes
  QString description;
  QString categoryName;
};

// One request as the save sends it, bound by name in the procedure's
// order.
using ORScheduleRequest = hospitaldb::ORScheduleRequest;

// The operating rooms' names in the department's order.
QStringList ListORRooms();
// The scheduler's settings; nothing when the department keeps none.
std::optional<ORSchedulerSettings> GetORSchedulerSettings();
// The bookings that start on the day.
QList<ORBooking> GetORSchedule(const QDate& day);
// The department database's clock.
QDateTime GetScheduleTransactionDate();

// "Patient Name :" name " Procedure :" operation " Surgeon:" surgeon
// " Anesthesiologist :" anesthesiologist and a closing blank: the request's
// description, every name as it is (an apostrophe included).
QString ORRequestDescription(const QString& patient, const QString& operation, const QString& surgeon,
                             const QString& anesthesiologist);
// The moment a request is for: the date and the start time read together
// as the department reads them ("mm/dd/yyyy h:mm:ss AM/PM"); nothing when
// the start time is no such time.
std::optional<QDateTime> ScheduledMoment(const QDate& day, const QString& startTime);
void SaveORScheduleRequest(const ORScheduleRequest& request);

// The station's requests, newest first: patient, operation, surgeon,
// anesthesiologist, scheduled moment, admission number, hospital number,
// status and the request's number. A page of them: `rows` requests before
// the one numbered `before` (none: from the newest).
db::Recordset ListORScheduleRequests(const QString& stationId, std::optional<qint64> before, int rows);
// How many requests the station has sent.
int CountORScheduleRequests(const QString& stationId);
// Revokes the request: the two texts that identify it (the list's
// admission and hospital numbers), the user and the request's number.
void RevokeORScheduleRequest(const QString& idNum, const QString& hospNum, const QString& userId,
                             const QString& requestNum);
