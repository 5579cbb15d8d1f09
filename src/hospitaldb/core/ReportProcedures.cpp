/*
 * Fills the report tables that the printed ward reports read, keyed by the workstation's
 * HOST_NAME(): each procedure first deletes that host's earlier rows and then inserts the new
 * ones, so workstations running the same report at once keep separate rows. Dates passed by the
 * report commands go through procedureDate and are bound as ISO text, and each day is the
 * half-open range from that day up to the next. Only saveRoomOccupancy returns rows; the other
 * procedures return an empty recordset for the report to read from its table.
 * registerReportProcedures binds each procedure's listed parameter names, in order, to a[0], a[1]
 * and so on.
 */
#include <QDate>
#include <algorithm>
#include <cmath>

#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The dates the report commands pass: "yyyy/mm/dd", "mm/dd/yyyy" or ISO.
QDate procedureDate(const db::Value& v, const char* what) {
  // Only the first ten characters are parsed, so a trailing time of day in the ISO or "yyyy/MM/dd"
  // forms is ignored. The formats are tried in order, and "M/d/yyyy" catches a one-digit month or
  // day that "MM/dd/yyyy" rejects. If no format fits, the call throws db::Error naming the
  // parameter and showing the trimmed text.
  const QString t = v.toString().trimmed();
  for (const char* f : {"yyyy/MM/dd", "MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(t.left(10), QLatin1String(f));
    if (d.isValid()) return d;
  }
  throw db::Error(
      QStringLiteral("Conversion failed when converting the %1 \"%2\" to a date.").arg(QLatin1String(what), t));
}

// ISO text compares in date order, which the half-open ranges and substr(...,1,10) comparisons
// below depend on.
QString iso(const QDate& d) {
  return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The patient's name, of the master row m.
QString patientName() {
  return sql::patientName(QStringLiteral("m"));
}

// The station's patients on a day: admitted to one of its rooms on or
// before that day and not discharged before it.
// The patients still in the house and those discharged from the day on
// are two selects, each through its own index.
db::Recordset censusByStation(db::Connection& conn, const db::Params& a) {
  const QDate date = procedureDate(a[0], "census date");
  const QString day = iso(date);
  const QString nextDay = iso(date.addDays(1));
  const QString station = serverKey(a[1]);
  // Only this workstation's earlier census rows are removed, so another host's report stays
  // intact.
  conn.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbAdmCensusByStation WHERE Hostname = HOST_NAME()"));
  const QString select = QStringLiteral(
                             "SELECT HOST_NAME(), ?, r.StationID, IFNULL(s.Station, r.StationID), p.IdNum, "
                             "p.HospNum, %1, m.Sex, p.RoomID, p.AdmissionDate, "
                             "CASE WHEN p.DischargeDate >= ? AND p.DischargeDate < ? THEN 'Discharged' "
                             "WHEN p.AdmissionDate >= ? AND p.AdmissionDate < ? THEN 'Admitted' ELSE 'Remaining' END "
                             "FROM PATIENT_DATA..tbPatient p "
                             "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                             "LEFT JOIN BUILD_FILE..tbCoStation s ON s.StationID = r.StationID "
                             "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                             "WHERE r.StationID = ? AND p.AdmissionDate < ? AND ")
                             .arg(patientName());
  // Values follow the select's placeholders in order: census date, the discharge range, the
  // admission range, the station, and the admission bound.
  const db::Params values{day, day, nextDay, day, nextDay, station, nextDay};
  // The select appears twice in the statement, so its values are bound twice. The second copy then
  // gets the day for its trailing "p.DischargeDate >= ?".
  db::Params both = values;
  both.insert(both.end(), values.begin(), values.end());
  both.push_back(day);
  // The CASE tests the discharge range first, so a patient admitted and discharged on the census
  // day is counted as Discharged.
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbAdmCensusByStation (Hostname, CensusDate, StationID, "
                              "Station, IdNum, HospNum, PatientName, Sex, RoomID, AdmissionDate, Status) ") +
                   select + sql::inHouse(QStringLiteral("p")) + QStringLiteral(" UNION ALL ") + select +
                   QStringLiteral("p.DischargeDate >= ?"),
               both);
  return {};
}

// The station's patients discharged on a day.
db::Recordset dischargeList(db::Connection& conn, const db::Params& a) {
  const QString station = serverKey(a[0]);
  const QString day = iso(procedureDate(a[1], "discharge date"));
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeList WHERE Hostname = HOST_NAME()"));
  // The day is bound first as ListDate and then as the start of the range, with the next day as
  // its exclusive end.
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeList (Hostname, StationID, ListDate, IdNum, "
                              "HospNum, PatientName, RoomID, AdmissionDate, DischargeDate) "
                              "SELECT HOST_NAME(), r.StationID, ?, p.IdNum, p.HospNum, %1, p.RoomID, "
                              "p.AdmissionDate, p.DischargeDate "
                              "FROM PATIENT_DATA..tbPatient p "
                              "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                              "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                              "WHERE r.StationID = ? AND p.DischargeDate >= ? AND p.DischargeDate < ?")
                   .arg(patientName()),
               {day, station, day, iso(QDate::fromString(day, Qt::ISODate).addDays(1))});
  return {};
}

// Stock of every item of a location over a period: on hand before it,
// received and issued within it, on hand at its end.
db::Recordset inventoryMonitoring(db::Connection& conn, const db::Params& a) {
  const QString location = serverKey(a[0]);
  const QDate from = procedureDate(a[1], "start date");
  const QDate to = procedureDate(a[2], "end date");
  const QString start = iso(from);
  const QString end = iso(to.addDays(1));
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNurseInventoryMonitoring WHERE Hostname = HOST_NAME()"));
  // Each item's totals come from its stock-card rows at the location. Beginning sums quantities
  // before the start, and Received sums the positive quantities within the period. Issued negates
  // the sum of the negative quantities within the period, and Ending sums quantities up to the day
  // after the end. For example, +10 before the period and +5 and −3 inside it give Beginning 10,
  // Received 5, Issued 3 and Ending 12. Items without stock-card rows at the location are left
  // out.
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbNurseInventoryMonitoring (Hostname, LocationID, DateFrom, DateTo, ItemID, "
          "ItemName, Unit, Beginning, Received, Issued, Ending) "
          "SELECT HOST_NAME(), ?, ?, ?, s.ItemId, IFNULL(MAX(i.ItemName), s.ItemId), MAX(i.Unit), "
          "SUM(CASE WHEN s.TransDate < ? THEN s.Quantity ELSE 0 END), "
          "SUM(CASE WHEN s.TransDate >= ? AND s.TransDate < ? AND s.Quantity > 0 THEN s.Quantity ELSE 0 END), "
          "-SUM(CASE WHEN s.TransDate >= ? AND s.TransDate < ? AND s.Quantity < 0 THEN s.Quantity ELSE 0 END), "
          "SUM(CASE WHEN s.TransDate < ? THEN s.Quantity ELSE 0 END) "
          "FROM INVENTORY..tbInvStockCard s LEFT JOIN INVENTORY..tbInvMaster i ON i.ItemID = s.ItemId "
          "WHERE s.LocationID = ? GROUP BY s.ItemId"),
      {location, start, iso(to), start, start, end, start, end, end, location});
  return {};
}

// Occupancy of every room in the month of the given day: a room-day counts
// for each patient in the room at the end of that day.
db::Recordset saveRoomOccupancy(db::Connection& conn, const db::Params& a) {
  const QDate day = procedureDate(a[0], "report date");
  const QDate first(day.year(), day.month(), 1);
  // Days still to come are not occupied yet: the current month counts up
  // to the server's today.
  const QDate today = conn.clock().now().date();
  // days counts from the first of the month to the earlier of today and the month's last day,
  // inclusive, clamped to 0 through daysInMonth. On the 10th of the current month this gives 10,
  // and a past month gives its full length. A month still to come gives a negative count, which
  // clamps to 0.
  const int days = std::clamp(static_cast<int>(first.daysTo(std::min(today, first.addMonths(1).addDays(-1)))) + 1, 0,
                              first.daysInMonth());
  const QString month = first.toString(QStringLiteral("yyyy-MM"));
  conn.execute(QStringLiteral("DELETE FROM STATION..tbRoomOccupancy WHERE Hostname = HOST_NAME()"));
  const db::Recordset rooms = conn.query(
      QStringLiteral("SELECT RoomID, StationID, RoomClassID, Beds FROM BUILD_FILE..tbCoRoom ORDER BY RoomID"));
  // Only stays overlapping the month are read: admitted on or before its last day and not
  // discharged on or before its first.
  const db::Recordset stays =
      conn.query(QStringLiteral("SELECT RoomID, substr(AdmissionDate, 1, 10) AS Admitted, "
                                "substr(IFNULL(DischargeDate, ''), 1, 10) AS Discharged FROM PATIENT_DATA..tbPatient "
                                "WHERE substr(AdmissionDate, 1, 10) <= ? AND (IFNULL(DischargeDate, '') = '' "
                                "OR substr(DischargeDate, 1, 10) > ?)"),
                 {iso(first.addMonths(1).addDays(-1)), iso(first)});
  // Every room is matched against every stay in memory, comparing RoomID case-insensitively. A
  // room with no stays still gets a row with zero patient-days.
  for (const db::Row room : rooms) {
    const QString roomId = room["RoomID"].toString();
    int patientDays = 0;
    for (const db::Row stay : stays) {
      if (stay["RoomID"].toString().compare(roomId, Qt::CaseInsensitive) != 0) continue;
      const QDate in = QDate::fromString(stay["Admitted"].toString(), QStringLiteral("yyyy-MM-dd"));
      const QString out = stay["Discharged"].toString();
      const QDate gone = out.isEmpty() ? QDate() : QDate::fromString(out, QStringLiteral("yyyy-MM-dd"));
      for (int d = 0; d < days; ++d) {
        const QDate current = first.addDays(d);
        // A stay counts on a day when the admission is on or before that day and the discharge, if
        // any, is after it. The discharge day itself is therefore not counted.
        if (in.isValid() && in <= current && (!gone.isValid() || gone > current)) ++patientDays;
      }
    }
    // A room with no beds, or zero beds, counts as one bed, so the division below never divides by
    // zero.
    const qint64 beds = std::max<qint64>(1, room["Beds"].toInt());
    // The rate is a percentage rounded to two decimals. For example, 7 patient-days in a 3-bed
    // room over 10 days gives 70000/30 = 2333.33, which rounds to 2333 and becomes 23.33. When
    // days is 0 the rate is 0.
    const double rate = days > 0 ? std::round(patientDays * 10000.0 / double(beds * days)) / 100.0 : 0.0;
    conn.execute(QStringLiteral("INSERT INTO STATION..tbRoomOccupancy (Hostname, Month, StationID, RoomID, "
                                "RoomClassID, Beds, DaysInMonth, PatientDays, OccupancyRate) "
                                "VALUES (HOST_NAME(), ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {month, room["StationID"], roomId, room["RoomClassID"], beds, days, patientDays, rate});
  }
  // Unlike the other procedures, this one returns the rows it just wrote, ordered by station and
  // room.
  return conn.query(
      QStringLiteral("SELECT * FROM STATION..tbRoomOccupancy WHERE Hostname = HOST_NAME() "
                     "ORDER BY StationID, RoomID"));
}

// The data sheet of one admission.
db::Recordset admPatientData(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  conn.execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbAdmPatientData WHERE Hostname = HOST_NAME()"));
  // Left joins keep the admission's row even when its master, second patient row or diet is
  // absent; those columns are then null.
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbAdmPatientData (Hostname, IdNum, HospNum, PatientName, "
                              "Sex, BirthDate, CivilStatus, Address, ContactNumber, AdmissionDate, DischargeDate, "
                              "RoomID, AccountNum, Diet, DietRemarks) "
                              "SELECT HOST_NAME(), p.IdNum, p.HospNum, %1, m.Sex, m.BirthDate, m.CivilStatus, "
                              "m.Address, m.ContactNumber, p.AdmissionDate, p.DischargeDate, p.RoomID, p.AccountNum, "
                              "d.Diet, p2.DietRemarks "
                              "FROM PATIENT_DATA..tbPatient p "
                              "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                              "LEFT JOIN PATIENT_DATA..tbPatient2 p2 ON p2.IdNum = p.IdNum "
                              "LEFT JOIN BUILD_FILE..tbCoDiet d ON d.DietID = p2.DietID "
                              "WHERE p.IdNum = ?")
                   .arg(patientName()),
               {idNum});
  return {};
}

}  // namespace

// Each name list gives the order of the parameters. For example, @CensusDate is a[0] and
// @StationID is a[1] for censusByStation. These procedures are registered with add rather than
// addReading, and each one writes to its report table.
void registerReportProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"), {"@CensusDate", "@StationID"}, censusByStation);
  registry.add(QStringLiteral("STATION..Nurse_dischargeList"), {"@StationID", "@DischargeDate"}, dischargeList);
  registry.add(QStringLiteral("STATION..InventoryMonitoring"), {"@LocationID", "@DateFrom", "@DateTo"},
               inventoryMonitoring);
  registry.add(QStringLiteral("STATION..sp_Save_RoomOccupancy"), {"@ReportDate"}, saveRoomOccupancy);
  registry.add(QStringLiteral("PATIENT_DATA..sp_Adm_PatientData"), {"@IdNum"}, admPatientData);
}

}  // namespace hospitaldb
