#include <QDate>
#include <QDateTime>
#include <QLocale>

#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/chart/ChartArguments.h"

namespace hospitaldb {

// The operating-room department's schedule, which its own program keeps:
// the rooms, its scheduler's settings, the bookings of the rooms, and the
// wards' requests for an operation. The ward reads the first three and
// writes and revokes requests. Lengths, the day's length and its increment
// are minutes, as the ward's scheduler takes them.
void createScheduleTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- The operating rooms; the active ones (Status A) are listed in SortOrder.
CREATE TABLE SCHEDULE.tbORRoom (
  RoomID TEXT PRIMARY KEY COLLATE NOCASE,
  RoomName TEXT NOT NULL COLLATE NOCASE,
  SortOrder INTEGER NOT NULL,
  Status TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX SCHEDULE.uxORRoomName ON tbORRoom(RoomName);

-- The settings of the department scheduler; the first row counts. StartTime is
-- the time of day its day starts (a date-time of no particular date).
CREATE TABLE SCHEDULE.tbORApplication (
  ApplicationID INTEGER PRIMARY KEY,
  StartTime TEXT,
  DayLength INTEGER,
  ScheduleIncrement INTEGER
);

-- A booking of a room: from StartTime for Length minutes. RequestNum is the
-- request of the ward the department booked, when there was one.
CREATE TABLE SCHEDULE.tbORSchedule (
  ScheduleID INTEGER PRIMARY KEY,
  RoomID TEXT NOT NULL COLLATE NOCASE,
  StartTime TEXT NOT NULL,
  Length INTEGER NOT NULL,
  Description TEXT,
  CategoryName TEXT,
  IDNum TEXT COLLATE NOCASE,
  RequestNum INTEGER
);
CREATE INDEX SCHEDULE.ixORScheduleStart ON tbORSchedule(StartTime);

-- A request of a ward for an operation. Status is the word of the department on it
-- as its program writes it (Pending until then); the letter case is kept.
CREATE TABLE SCHEDULE.tbORScheduleRequest (
  RequestNum INTEGER PRIMARY KEY,
  ScheduleDate TEXT NOT NULL,
  Description TEXT,
  StartTime TEXT NOT NULL,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  UserID TEXT COLLATE NOCASE,
  OperationID TEXT COLLATE NOCASE,
  SurgeonID TEXT COLLATE NOCASE,
  AnesthesiologistID TEXT COLLATE NOCASE,
  HospNum TEXT COLLATE NOCASE,
  StationID TEXT COLLATE NOCASE,
  Remarks TEXT,
  RequestDate TEXT,
  Status TEXT NOT NULL,
  StatusDate TEXT,
  StatusBy TEXT COLLATE NOCASE
);
CREATE INDEX SCHEDULE.ixORScheduleRequestStation ON tbORScheduleRequest(StationID, RequestNum);
)sql"));
}

namespace {

// A day as the ward sends it, "mm/dd/yyyy " (or without the leading zeros).
QDate clientDate(const db::Value& v) {
  const QString text = v.toString().trimmed();
  for (const char* form : {"MM/dd/yyyy", "M/d/yyyy"}) {
    const QDate d = QLocale::c().toDate(text, QLatin1String(form));
    if (d.isValid()) return d;
  }
  throw db::Error(QStringLiteral("Conversion failed when converting date and/or time from character string."));
}

db::Recordset listORRooms(db::Connection& conn, const db::Params&) {
  return conn.query(
      QStringLiteral("SELECT RoomName AS \"Room Name\" FROM SCHEDULE..tbORRoom WHERE Status = 'A' "
                     "ORDER BY SortOrder, RoomName"));
}

// @Date: the bookings that start on that day, in the order of their start.
db::Recordset getORSchedule(db::Connection& conn, const db::Params& a) {
  const QDate day = clientDate(a[0]);
  return conn.query(QStringLiteral("SELECT r.RoomName, s.StartTime, s.Length, s.Description, s.CategoryName "
                                   "FROM SCHEDULE..tbORSchedule s JOIN SCHEDULE..tbORRoom r ON r.RoomID = s.RoomID "
                                   "WHERE s.StartTime >= ? AND s.StartTime < ? "
                                   "ORDER BY s.StartTime, r.SortOrder, s.ScheduleID"),
                    {QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0))});
}

// The department database's clock.
db::Recordset getTransactionDate(db::Connection& conn, const db::Params&) {
  return conn.query(QStringLiteral("SELECT GETDATE() AS Tdate"));
}

// @ScheduleDate, @Description, @StartTime (both moments "mm/dd/yyyy
// h:mm:ss AM/PM"), @IdNum, @UserID, @OperationID, @SurgeonID,
// @AnesthesiologistID, @HospNum, @StationID, @Remarks: a new request,
// pending until the department answers it. Texts are kept as sent.
db::Recordset saveRequestORSchedule(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, Description, StartTime, IDNum, "
                              "UserID, OperationID, SurgeonID, AnesthesiologistID, HospNum, StationID, Remarks, "
                              "RequestDate, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Pending')"),
               {db::convertClientDateTime(a[0].toString()), a[1], db::convertClientDateTime(a[2].toString()),
                serverKey(a[3]), serverKey(a[4]), serverKey(a[5]), serverKey(a[6]), serverKey(a[7]), serverKey(a[8]),
                serverKey(a[9]), a[10], conn.clock().now()});
  return {};
}

// @StationID: every request of the station, the newest first; with @Rows,
// that many of them, the newest first before the number @BeforeRequestNum
// (none: from the newest), a page of the list read through the station's
// index, however many requests it has sent. Its columns by position: the
// patient, the operation, the surgeon, the anesthesiologist, the scheduled
// moment, then the admission and hospital numbers (the request's patient),
// the status and the request's number.
db::Recordset listORScheduleRequest(db::Connection& conn, const db::Params& a) {
  const QString doctor =
      QStringLiteral("RTRIM(TRIM(IFNULL(@d.LastName, '')) || ', ' || TRIM(IFNULL(@d.FirstName, '')))");
  QString surgeon = doctor;
  QString anesthesiologist = doctor;
  surgeon.replace(QStringLiteral("@d"), QStringLiteral("s"));
  anesthesiologist.replace(QStringLiteral("@d"), QStringLiteral("n"));
  db::Params params = {serverKey(a[0])};
  if (!a[1].isNull()) params.push_back(a[1]);
  if (!a[2].isNull()) params.push_back(a[2]);
  return conn.query(
      QStringLiteral("SELECT ") + sql::patientName(QStringLiteral("m")) +
          QStringLiteral(" AS \"Patient Name\", IFNULL(o.OtherRevenue, q.OperationID) AS \"Procedure\", "
                         "CASE WHEN s.DoctorID IS NULL THEN IFNULL(q.SurgeonID, '') ELSE ") +
          surgeon +
          QStringLiteral(" END AS Surgeon, CASE WHEN n.DoctorID IS NULL THEN IFNULL(q.AnesthesiologistID, '') "
                         "ELSE ") +
          anesthesiologist +
          QStringLiteral(" END AS Anesthesiologist, q.StartTime AS \"Schedule Date\", q.IDNum AS \"Adm. No.\", "
                         "q.HospNum AS \"Hosp. No.\", q.Status, q.RequestNum AS \"No.\" "
                         "FROM SCHEDULE..tbORScheduleRequest q "
                         "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = q.HospNum "
                         "LEFT JOIN BUILD_FILE..TBCOOTHERREVENUE o ON o.OtherRevenueID = q.OperationID "
                         "LEFT JOIN BUILD_FILE..tbCoDoctor s ON s.DoctorID = q.SurgeonID "
                         "LEFT JOIN BUILD_FILE..tbCoDoctor n ON n.DoctorID = q.AnesthesiologistID "
                         "WHERE q.StationID = ? ") +
          (a[1].isNull() ? QString() : QStringLiteral("AND q.RequestNum < ? ")) +
          QStringLiteral("ORDER BY q.RequestNum DESC") + (a[2].isNull() ? QString() : QStringLiteral(" LIMIT ?")),
      params);
}

// @IdNum, @HospNum, @UserID, @RequestNum: the request is revoked by the
// user, whatever the department had said of it.
db::Recordset revokeORScheduleRequest(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("UPDATE SCHEDULE..tbORScheduleRequest SET Status = 'Revoked', StatusDate = ?, "
                              "StatusBy = ? WHERE RequestNum = ? AND ") +
                   sql::sameKey(QStringLiteral("IDNum"), QStringLiteral("?")) + QStringLiteral(" AND ") +
                   sql::sameKey(QStringLiteral("HospNum"), QStringLiteral("?")),
               {conn.clock().now(), serverKey(a[2]), a[3], serverKey(a[0]), serverKey(a[1])});
  return {};
}

}  // namespace

// The operating-room schedule: the procedures the chart's tab and the
// request list call.
void registerScheduleProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("SCHEDULE..sp_List_ORRooms"), {}, listORRooms);
  registry.addReading(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {"@Date"}, getORSchedule);
  registry.addReading(QStringLiteral("SCHEDULE..sp_Get_TransactionDate"), {}, getTransactionDate);
  registry.add(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"), parameterNames(kORScheduleRequestArguments),
               saveRequestORSchedule);
  registry.addReading(QStringLiteral("SCHEDULE..sp_ListORSchedule_Request"),
                      {"@StationID", "@BeforeRequestNum", "@Rows"}, listORScheduleRequest);
  registry.add(QStringLiteral("SCHEDULE..sp_Revoke_ORSchedule_Request"),
               {"@IdNum", "@HospNum", "@UserID", "@RequestNum"}, revokeORScheduleRequest);
}

// The demo's operating rooms and their bookings around the demo's today
// (12/12/2026), one of them a room held without a description; the
// ward's requests in each status; the operations the ward may request; the
// operating room's clearance of the baby going home. DemoHospital.h names
// what the tests use. Rows already there are left as they are.
void seedScheduleDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO SCHEDULE..tbORRoom (RoomID, RoomName, SortOrder, Status) VALUES "
                     "('OR1', 'OR 1 MAJOR', 1, 'A'), ('OR2', 'OR 2 MAJOR', 2, 'A'), "
                     "('OR3', 'OR 3 MINOR', 3, 'A'), ('OR9', 'OR 9 OLD WING', 9, 'I') "
                     "ON CONFLICT DO NOTHING"));
  conn.execute(
      QStringLiteral("INSERT INTO SCHEDULE..tbORApplication (StartTime, DayLength, ScheduleIncrement) "
                     "SELECT '1899-12-30 07:00:00', 720, 30 "
                     "WHERE NOT EXISTS (SELECT 1 FROM SCHEDULE..tbORApplication)"));
  // The database numbers the bookings and the requests (1 to 4 in this
  // order).
  conn.execute(QStringLiteral(
      "INSERT INTO SCHEDULE..tbORSchedule (RoomID, StartTime, Length, Description, CategoryName, IDNum, "
      "RequestNum) SELECT * FROM (VALUES "
      "('OR1', '2026-12-11 09:00:00', 60, 'Patient Name :VILLANUEVA, ANA CRUZ Procedure :DILATATION AND "
      "CURETTAGE ', 'ELECTIVE', NULL, NULL), "
      "('OR1', '2026-12-12 08:00:00', 120, 'Patient Name :GARCIA, MARIA LUZ Procedure :CESAREAN SECTION "
      "Surgeon:TAN, ROSA ', 'ELECTIVE', NULL, NULL), "
      "('OR2', '2026-12-12 10:30:00', 90, 'Patient Name :AQUINO, BABY BOY REYES Procedure :INGUINAL "
      "HERNIORRHAPHY Surgeon:SANTOS, MIGUEL Anesthesiologist :NAVARRO, PAOLO ', 'EMERGENCY', '2612011', 2), "
      "('OR1', '2026-12-12 13:00:00', 60, '', 'CLEANING', NULL, NULL), "
      "('OR3', '2026-12-13 09:00:00', 45, 'Patient Name :DELA CRUZ, BABY BOY SANTOS Procedure :FRENOTOMY ', "
      "'ELECTIVE', NULL, NULL), "
      "('OR2', '2026-12-14 07:00:00', 180, 'Patient Name :RAMOS, JOSE MARI Procedure :APPENDECTOMY ', "
      "'ELECTIVE', NULL, NULL)) AS v WHERE NOT EXISTS (SELECT 1 FROM SCHEDULE..tbORSchedule)"));
  conn.execute(QStringLiteral(
      "INSERT INTO SCHEDULE..tbORScheduleRequest (ScheduleDate, Description, StartTime, IDNum, UserID, "
      "OperationID, SurgeonID, AnesthesiologistID, HospNum, StationID, Remarks, RequestDate, Status, StatusDate, "
      "StatusBy) SELECT * FROM (VALUES "
      "('2026-12-10 09:00:00', 'Patient Name :SEE ADMISSION Procedure :CIRCUMCISION ', '2026-12-10 09:00:00', "
      "'2612001', 'NURSE', 'OR001', 'D003', NULL, '26-0001', 'TAV', NULL, '2026-12-09 15:00:00', 'Revoked', "
      "'2026-12-09 18:00:00', 'NURSE'), "
      "('2026-12-12 10:00:00', 'Patient Name :SEE ADMISSION Procedure :INGUINAL HERNIORRHAPHY ', "
      "'2026-12-12 10:00:00', '2612011', 'NURSE', 'OR002', 'D003', 'D006', '26-0006', 'TAV', 'NPO since midnight', "
      "'2026-12-11 08:00:00', 'Confirmed', '2026-12-11 10:00:00', 'ORNURSE'), "
      "('2026-12-14 08:00:00', 'Patient Name :SEE ADMISSION Procedure :EXCHANGE TRANSFUSION ', "
      "'2026-12-14 08:00:00', '2612003', 'SUPER', 'OR003', 'D002', NULL, '26-0003', 'TAV', NULL, "
      "'2026-12-12 07:00:00', 'Pending', NULL, NULL), "
      "('2026-12-15 09:00:00', 'Patient Name :SEE ADMISSION Procedure :CESAREAN SECTION ', "
      "'2026-12-15 09:00:00', '2612012', 'NURSE', 'OR005', 'D004', NULL, '26-0106', 'OBW', NULL, "
      "'2026-12-12 06:00:00', 'Pending', NULL, NULL)) AS v "
      "WHERE NOT EXISTS (SELECT 1 FROM SCHEDULE..tbORScheduleRequest)"));
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..TBCOOTHERREVENUE (OtherRevenueID, OtherRevenue, RevenueID, "
                     "DepartmentID, Unrestricted, RateA) VALUES "
                     "('OR001', 'CIRCUMCISION', 'OR', 'OR', 1, 3500), "
                     "('OR002', 'INGUINAL HERNIORRHAPHY', 'OR', 'OR', 1, 18000), "
                     "('OR003', 'EXCHANGE TRANSFUSION', 'OR', 'OR', 1, 12000), "
                     "('OR004', 'FRENOTOMY', 'OR', 'OR', 1, 2500), "
                     "('OR005', 'CESAREAN SECTION', 'OR', 'OR', 1, 45000) ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate, ClearedBy) "
                              "VALUES (?, 'OR', '2026-12-12 09:00:00', 'OPERATING ROOM') ON CONFLICT DO NOTHING"),
               {demo::kORClearedPatient});
}

}  // namespace hospitaldb
