#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The admission's notes, newest first: the date and time as stored, the
// shift, the author's name ("LASTNAME, FIRSTNAME", or the user ID of an
// author the employee table does not know), the user ID and the note's
// number. Found through the admission's index, whatever the history.
db::Recordset getNotes(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT n.TransDate AS TransDate, n.Dayshift AS Dayshift, "
                                   "CASE WHEN e.EmployeeCode IS NULL THEN n.UserID "
                                   "ELSE TRIM(IFNULL(e.LastName, '')) || ', ' || TRIM(IFNULL(e.FirstName, '')) "
                                   "END AS EnteredBy, n.UserID AS UserID, n.TransNum AS TransNum "
                                   "FROM STATION..tbNurseNotes n "
                                   "LEFT JOIN BUILD_FILE..tbEmployee e ON e.EmployeeCode = n.UserID "
                                   "WHERE n.IDNum = ? ORDER BY n.TransDate DESC, n.TransNum DESC"),
                    {serverKey(a[0])});
}

// A new note: numbered by the table, dated as the nurse set it, stamped with
// the server's clock.
db::Recordset saveNursingNotes(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  if (idNum.isEmpty()) throw db::Error(QStringLiteral("The admission number is required."));
  const QDateTime noted = db::convertClientDateTime(a[1].toString());
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, TransDate, Notes, Dayshift, UserID, "
                              "StationID, EncodedDate) VALUES (?, ?, ?, ?, ?, ?, GETDATE())"),
               {idNum, noted, a[2], a[3], serverKey(a[4]), serverKey(a[5])});
  return {};
}

// The author's correction of a note: its shift, date and time and text; who
// wrote it, for which admission and at which station stay as they were.
db::Recordset updateNurseNotes(db::Connection& conn, const db::Params& a) {
  const QDateTime noted = db::convertClientDateTime(a[1].toString());
  const int changed =
      conn.execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Dayshift = ?, TransDate = ?, Notes = ?, "
                                  "UpdatedDate = GETDATE() WHERE TransNum = ?"),
                   {a[0], noted, a[2], a[3].toInt()});
  // A correction that reached no note must not be reported as stored.
  if (changed == 0) throw db::Error(QStringLiteral("Nurses note %1 was not found.").arg(a[3].toString().trimmed()));
  return {};
}

}  // namespace

void registerNurseNotesProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..Nurse_GetNotes"), {"@IdNum"}, getNotes);
  registry.add(QStringLiteral("STATION..Nurse_SaveNursingNotes"),
               {"@IdNum", "@TransDate", "@Notes", "@Dayshift", "@UserID", "@StationID"}, saveNursingNotes);
  registry.add(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"),
               {"@Dayshift", "@TransDate", "@Notes", "@TransNum"}, updateNurseNotes);
}

// Notes of the last days on two babies, by the ward nurse (NURSE) and by the
// supervisor (SUPER), so that a nurse may correct her own note and is
// refused another's. Left as they are once the babies have notes.
void seedNurseNotesDemo(db::Connection& conn) {
  if (!conn.query(QStringLiteral("SELECT 1 FROM STATION..tbNurseNotes WHERE IDNum IN (?, ?) LIMIT 1"),
                  {demo::kNotesPatient, demo::kNicuNotesPatient})
           .empty())
    return;
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbNurseNotes (IDNum, TransDate, Dayshift, Notes, UserID, StationID, EncodedDate) "
          "VALUES "
          "(?1, '2026-12-10 10:15:00', '6AM-2PM', 'Phototherapy started. Eyes covered, turned every 2 hours. "
          "Feeding well, 30 ml formula every 3 hours.', 'NURSE', 'TAV', '2026-12-10 10:20:00'), "
          "(?1, '2026-12-11 16:40:00', '2PM-10PM', 'Jaundice fading on the chest. Mother`s milk expressed, 25 ml "
          "taken.', 'SUPER', 'TAV', '2026-12-11 16:45:00'), "
          "(?2, '2026-12-11 03:30:00', '10PM-6AM', 'Grunting less after oxygen by hood at 5 lpm. UVC in place, IV "
          "fluids running at 8 ml per hour.', 'SUPER', 'TAV', '2026-12-11 03:35:00'), "
          "(?2, '2026-12-12 07:10:00', '6AM-2PM', 'Oxygen weaned to 2 lpm by nasal cannula. No retractions. Kept "
          "NPO.', 'NURSE', 'TAV', '2026-12-12 07:15:00')"),
      {demo::kNotesPatient, demo::kNicuNotesPatient});
}

}  // namespace hospitaldb
