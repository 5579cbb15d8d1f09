#include <QDateTime>

#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Billing's counter of assessment numbers, which the transcription notes
// share, and the ward's pharmacy transcription notes: one row per medicine
// of a note, all rows of one save under one "AS" number, pending until the
// pharmacy takes them up ("OR…") or the ward revokes them ("REVOKED").
void addPharmacyTranscriptions(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE BILLING.tbAssessmentNum (
  AssessmentNum INTEGER NOT NULL
);

CREATE TABLE STATION.tbNurseTranscription (
  TransNum INTEGER PRIMARY KEY,
  HospNum TEXT COLLATE NOCASE,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  PatientType TEXT,
  ItemID TEXT COLLATE NOCASE,
  Amount REAL,
  Quantity TEXT,
  Dosage TEXT,
  SectionID TEXT,
  RequestDate TEXT,
  RevenueID TEXT COLLATE NOCASE,
  DoctorID TEXT COLLATE NOCASE,
  Spare1 TEXT,
  UserID TEXT COLLATE NOCASE,
  Remarks TEXT,
  Description TEXT,
  StationID TEXT COLLATE NOCASE,
  Transcribed TEXT,
  Generic TEXT,
  AssessNum TEXT COLLATE NOCASE,
  RoomID TEXT,
  Status TEXT NOT NULL,
  StatusDate TEXT
);
CREATE INDEX STATION.ixNurseTranscriptionIdNum ON tbNurseTranscription(IDNum);
)sql"));
}

namespace {

const char* const kPendingTranscription = "PENDING";

// The patient's request transactions of a revenue (mode 1): one save each,
// the rows of one admission, revenue, requesting user and request time,
// named by its lowest request number; or (mode 0) the items of the
// transaction that holds the request number given.
db::Recordset getRequestByRevenueID(db::Connection& conn, const db::Params& a) {
  if (a[2].toString().trimmed() == QLatin1String("1"))
    return conn.query(QStringLiteral("SELECT MIN(f.RequestDate) AS RequestDate, f.UserID AS RequestingNurse, "
                                     "COUNT(*) AS Items, MIN(f.RequestNum) AS RequestNum "
                                     "FROM STATION..tbNurseCommunicationFile f "
                                     "WHERE f.IDNum = ? AND f.RevenueID = ? "
                                     "GROUP BY f.UserID, f.RequestDate "
                                     "ORDER BY MIN(f.RequestNum)"),
                      {serverKey(a[1]), serverKey(a[0])});
  bool ok = false;
  const qlonglong requestNum = a[3].toString().trimmed().toLongLong(&ok);
  return conn.query(QStringLiteral("SELECT f.ItemID AS Code, f.Description, f.Dosage AS Frequency, f.Quantity, "
                                   "f.Remarks "
                                   "FROM STATION..tbNurseCommunicationFile k "
                                   "JOIN STATION..tbNurseCommunicationFile f ON f.IDNum = k.IDNum "
                                   "AND f.RevenueID = k.RevenueID AND f.UserID = k.UserID "
                                   "AND f.RequestDate = k.RequestDate "
                                   "WHERE k.RequestNum = ? AND k.IDNum = ? AND k.RevenueID = ? "
                                   "ORDER BY f.RequestNum"),
                    {ok ? db::Value(requestNum) : db::Value(-1), serverKey(a[1]), serverKey(a[0])});
}

// One row of a transcription note, pending; its values in the window's
// order (the request date as the window writes it).
db::Recordset saveTranscriptionNote(db::Connection& conn, const db::Params& a) {
  const QDateTime requested = db::convertClientDateTime(a[8].toString());
  bool ok = false;
  const double amount = a[4].toString().trimmed().toDouble(&ok);
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseTranscription (HospNum, IDNum, PatientType, ItemID, "
                              "Amount, Quantity, Dosage, SectionID, RequestDate, RevenueID, DoctorID, Spare1, UserID, "
                              "Remarks, Description, StationID, Transcribed, Generic, AssessNum, RoomID, Status) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[0]),
                serverKey(a[1]),
                a[2],
                serverKey(a[3]),
                ok ? db::Value(amount) : db::Value(0),
                a[5],
                a[6],
                a[7],
                requested,
                serverKey(a[9]),
                serverKey(a[10]),
                a[11],
                serverKey(a[12]),
                a[13],
                a[14],
                serverKey(a[15]),
                a[16],
                a[17],
                serverKey(a[18]),
                a[19],
                QString::fromLatin1(kPendingTranscription)});
  return {};
}

// The admission's transcription rows, oldest first, in the list's order.
db::Recordset transcriptionStatus(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT t.TransNum, %1 AS PatientName, t.ItemID AS Code, t.Description, "
                                   "t.AssessNum, t.Amount, t.Status "
                                   "FROM STATION..tbNurseTranscription t "
                                   "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = t.HospNum "
                                   "WHERE t.IDNum = ? ORDER BY t.TransNum")
                        .arg(sql::patientName(QStringLiteral("m"))),
                    {serverKey(a[0])});
}

// Revokes the admission's rows of the item under the number that are still
// pending when it runs: a row the pharmacy has taken up keeps its status.
db::Recordset revokeTranscriptionNotes(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("UPDATE STATION..tbNurseTranscription SET Status = 'REVOKED', StatusDate = GETDATE() "
                              "WHERE IDNum = ? AND ItemID = ? AND AssessNum = ? AND Status = ?"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), QString::fromLatin1(kPendingTranscription)});
  return {};
}

}  // namespace

void registerPharmacyMenuProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..GetRequestByRevenueID"),
                      {"@RevenueID", "@IdNum", "@Mode", "@RequestNum"}, getRequestByRevenueID);
  registry.add(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"),
               {"@HospNum",     "@IdNum",       "@PatientType", "@ItemID",   "@Amount",    "@Quantity", "@Dosage",
                "@SectionID",   "@RequestDate", "@RevenueID",   "@DoctorID", "@Spare1",    "@UserID",   "@Remarks",
                "@Description", "@StationID",   "@Transcribed", "@Generic",  "@AssessNum", "@RoomID"},
               saveTranscriptionNote);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"), {"@IdNum"}, transcriptionStatus);
  registry.add(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"), {"@IdNum", "@ItemID", "@AssessNum"},
               revokeTranscriptionNotes);
}

// Billing's next assessment number; the pharmacy request log of the
// PhilHealth member holds three saves (two by the ward's nurse, one by the
// clerk) of medicines and one of supplies, all processed days ago; the
// second baby has a transcription note in each status; the mother in
// obstetrics is cleared by the pharmacy.
void seedPharmacyMenuDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbAssessmentNum (AssessmentNum) SELECT ? "
                              "WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbAssessmentNum)"),
               {demo::kFirstAssessmentNum});
  const QString patient = QString::fromLatin1(demo::kRequestLogPatient);
  if (conn.query(QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND UserID = 'CLERK' "
                                "LIMIT 1"),
                 {patient})
          .empty()) {
    struct Line {
      const char* revenue;
      const char* item;
      const char* description;
      const char* dosage;
      int quantity;
      const char* requested;
      const char* user;
    };
    const Line lines[] = {
        {"PH", "M0004", "CHLORAMPHENICOL 250MG VIAL", "QID", 4, "2026-12-10 08:15:20", "NURSE"},
        {"PH", "M0007", "VITAMIN K 10MG/ML AMPULE", "OD", 1, "2026-12-10 08:15:20", "NURSE"},
        {"PH", "M0006", "PROBIOTIC DROPS 5ML", "BID", 2, "2026-12-10 08:15:50", "NURSE"},
        {"PH", "M0001", "VITAMIN K1 1MG AMPULE", "OD", 1, "2026-12-11 14:02:00", "CLERK"},
        {"PH", "M0004", "CHLORAMPHENICOL 250MG VIAL", "QID", 4, "2026-12-11 14:02:00", "CLERK"},
        {"PH", "M0006", "PROBIOTIC DROPS 5ML", "BID", 2, "2026-12-11 14:02:00", "CLERK"},
        {"CS", "S0004", "MOTHER'S BREAST PUMP KIT", "", 1, "2026-12-10 09:30:00", "NURSE"},
    };
    for (const Line& l : lines)
      conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, "
                                  "Description, Dosage, Quantity, RequestDate, RecordStatus, UserID, StationID, "
                                  "Remarks, ProcessDate, ProcessBy) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, 'X', ?, 'TAV', '', ?, 'PHARMACIST')"),
                   {patient, l.revenue, l.item, l.description, l.dosage, l.quantity, l.requested, l.user,
                    QString::fromLatin1(l.requested).left(10) + QStringLiteral(" 16:00:00")});
  }
  const QString noted = QString::fromLatin1(demo::kTranscriptionPatient);
  if (conn.query(QStringLiteral("SELECT 1 FROM STATION..tbNurseTranscription WHERE IDNum = ? LIMIT 1"), {noted})
          .empty()) {
    struct Note {
      const char* item;
      const char* description;
      const char* assessNum;
      const char* status;
    };
    const Note notes[] = {{"M0003", "HEPATITIS B VACCINE 0.5ML", "AS9001", "ORDERED"},
                          {"M0007", "VITAMIN K 10MG/ML AMPULE", "AS9001", "REVOKED"},
                          {"M0006", "PROBIOTIC DROPS 5ML", "AS9002", kPendingTranscription}};
    for (const Note& n : notes)
      conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseTranscription (HospNum, IDNum, PatientType, ItemID, "
                                  "Amount, Quantity, Dosage, RequestDate, RevenueID, UserID, Remarks, Description, "
                                  "StationID, Transcribed, Generic, AssessNum, RoomID, Status) "
                                  "VALUES ('26-0002', ?, 'I', ?, 0, '1', 'OD', '2026-12-11 09:00:00', 'PH', 'NURSE', "
                                  "'', ?, 'TAV', 'Y', '0', ?, '', ?)"),
                   {noted, n.item, n.description, n.assessNum, n.status});
  }
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbBillDeptClearance (IdNum, DepartmentID, ClearDate, ClearedBy) "
                              "VALUES (?, 'PH', '2026-12-12 09:10:00', 'PHARMACY') ON CONFLICT DO NOTHING"),
               {demo::kPharmacyClearedPatient});
}

}  // namespace hospitaldb
