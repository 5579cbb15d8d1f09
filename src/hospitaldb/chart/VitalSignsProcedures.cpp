#include <QDateTime>

#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/chart/ChartArguments.h"

namespace hospitaldb {
namespace {

// When the next reading falls due after one at `from`, by the code of the
// monitoring protocol; no time for a code that is none of the ward's
// eight.
QDateTime nextReadingDue(const QDateTime& from, const QString& protocolCode) {
  static constexpr qint64 kMinute = 60;
  static constexpr qint64 kIntervals[] = {8 * 60 * kMinute, 60 * kMinute, 2 * 60 * kMinute, 4 * 60 * kMinute,
                                          15 * kMinute,     30 * kMinute, 5 * kMinute,      10 * kMinute};
  bool ok = false;
  const int code = protocolCode.trimmed().toInt(&ok);
  if (!ok || code < 1 || code > int(std::size(kIntervals)) || !from.isValid()) return QDateTime();
  return from.addSecs(kIntervals[code - 1]);
}

// A new reading: @IdNum, @TransDate (the window's "mm/dd/yyyy hh:mm:ss
// AM/PM"), @BP, @Temperature, @PulseRate, @RespRate, @UserID, @O2Sat,
// @Protocol, @ProcItemID, @Remarks, @Remarks2. The database numbers it; the
// next reading falls due by the protocol from the time taken.
db::Recordset updateVitalSigns(db::Connection& conn, const db::Params& a) {
  const QDateTime taken = db::convertClientDateTime(a[1].toString());
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TRANSDATE, BP, TEMPERATURE, PULSERATE, "
                              "RESPRATE, NInitial, O2Sat, Protocol, ProcItemID, Remarks, Remarks2, ScheduleTime, "
                              "EncodedDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[0]), taken, a[2], a[3], a[4], a[5], serverKey(a[6]), a[7], a[8], a[9], a[10], a[11],
                nextReadingDue(taken, a[9].toString()), conn.clock().now()});
  return {};
}

// The admission's monitoring marker after a reading: @IdNum, @BP,
// @Temperature, @PulseRate, @RespRate, @UserID, @Protocol, @ProcItemID,
// @Status. One row per admission, written over by each reading; the next
// reading falls due by the protocol from now.
db::Recordset updateMarkerForMonitor(db::Connection& conn, const db::Params& a) {
  const QDateTime now = conn.clock().now();
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNurseMonitorMarker (IDNum, BP, TEMPERATURE, PULSERATE, RESPRATE, "
                     "UserID, Protocol, ProcItemID, Status, LastReading, NextSchedule) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT (IDNum) DO UPDATE SET BP = excluded.BP, TEMPERATURE = excluded.TEMPERATURE, "
                     "PULSERATE = excluded.PULSERATE, RESPRATE = excluded.RESPRATE, UserID = excluded.UserID, "
                     "Protocol = excluded.Protocol, ProcItemID = excluded.ProcItemID, Status = excluded.Status, "
                     "LastReading = excluded.LastReading, NextSchedule = excluded.NextSchedule"),
      {serverKey(a[0]), a[1], a[2], a[3], a[4], serverKey(a[5]), a[6], a[7], a[8], now,
       nextReadingDue(now, a[7].toString())});
  return {};
}

// The demo's readings: the preterm baby in NICU-1 every four hours, then
// every two, by the staff nurse and the supervisor; the sepsis suspect in
// NICU-2 every hour, then every 30 minutes; the PhilHealth baby once a
// shift. DemoHospital.h names the first baby.
const char* const kReadings =
    "INSERT INTO STATION..tbNurseVitalSigns (IDNum, TRANSDATE, BP, TEMPERATURE, PULSERATE, RESPRATE, NInitial, O2Sat, "
    "Protocol, ProcItemID, Remarks, Remarks2, ScheduleTime, EncodedDate) SELECT * FROM (VALUES "
    "('2612010', '2026-12-11 08:00:00', '80/50', '36.8', '140', '48', 'NURSE', '96', 'Every 4 hours', '4', 'DONE', "
    "'', '2026-12-11 12:00:00', '2026-12-11 08:05:00'), "
    "('2612010', '2026-12-11 12:00:00', '82/52', '37.0', '138', '46', 'NURSE', '97', 'Every 4 hours', '4', 'DONE', "
    "'', '2026-12-11 16:00:00', '2026-12-11 12:04:00'), "
    "('2612010', '2026-12-11 16:00:00', '85/55', '37.6', '152', '58', 'SUPER', '94', 'Every 2 hours', '3', 'DONE', "
    "'', '2026-12-11 18:00:00', '2026-12-11 16:06:00'), "
    "('2612010', '2026-12-12 08:00:00', '90/60', '37.2', '142', '50', 'SUPER', '98', 'Every 2 hours', '3', 'DONE', "
    "'', '2026-12-12 10:00:00', '2026-12-12 08:03:00'), "
    "('2612011', '2026-12-11 22:00:00', '70/45', '38.1', '165', '62', 'NURSE', '93', 'Every Hour', '2', 'DONE', '', "
    "'2026-12-11 23:00:00', '2026-12-11 22:02:00'), "
    "('2612011', '2026-12-12 07:00:00', '72/46', '38.4', '170', '64', 'SUPER', '92', 'Every 30 minutes', '6', "
    "'DONE', '', '2026-12-12 07:30:00', '2026-12-12 07:01:00'), "
    "('2612003', '2026-12-11 06:00:00', '75/50', '36.9', '130', '60', 'NURSE', '95', 'Once Every Shift', '1', "
    "'DONE', '', '2026-12-11 14:00:00', '2026-12-11 06:10:00')) AS v "
    "WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseVitalSigns)";

// Their monitoring markers: each admission's newest reading.
const char* const kMarkers =
    "INSERT INTO STATION..tbNurseMonitorMarker (IDNum, BP, TEMPERATURE, PULSERATE, RESPRATE, UserID, Protocol, "
    "ProcItemID, Status, LastReading, NextSchedule) VALUES "
    "('2612010', '90/60', '37.2', '142', '50', 'SUPER', 'Every 2 hours', '3', 'DONE', '2026-12-12 08:03:00', "
    "'2026-12-12 10:03:00'), "
    "('2612011', '72/46', '38.4', '170', '64', 'SUPER', 'Every 30 minutes', '6', 'DONE', '2026-12-12 07:01:00', "
    "'2026-12-12 07:31:00'), "
    "('2612003', '75/50', '36.9', '130', '60', 'NURSE', 'Once Every Shift', '1', 'DONE', '2026-12-11 06:10:00', "
    "'2026-12-11 14:10:00') ON CONFLICT DO NOTHING";

}  // namespace

// The vital signs: the ward procedures the chart's tab calls.
void registerVitalSignsProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..Nurse_UpdateVitalSigns"), parameterNames(kVitalSignsEntryArguments),
               updateVitalSigns);
  registry.add(QStringLiteral("STATION..sp_Update_MarkerForMonitor"), parameterNames(kMonitorMarkerArguments),
               updateMarkerForMonitor);
}

// Demo vital signs for the demo patients; readings already there are left
// as they are.
void seedVitalSignsDemo(db::Connection& conn) {
  conn.execute(QString::fromUtf8(kReadings));
  conn.execute(QString::fromUtf8(kMarkers));
}

}  // namespace hospitaldb
