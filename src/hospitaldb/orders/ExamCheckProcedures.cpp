#include <QDateTime>
#include <algorithm>

#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What the exam checks read: the departments' processing of the ward's
// requests, the laboratory's specimens per exam and its profiles.
void createExamCheckTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- A department program that takes a request from the log sets its
-- RecordStatus to X (processed), stamps ProcessDate with its server's
-- clock and ProcessBy with its user; a request still waiting keeps an
-- empty (or NULL) RecordStatus and no ProcessDate.
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN ProcessDate TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN ProcessBy TEXT COLLATE NOCASE;

-- The laboratory's specimens, and which of them each exam may be taken
-- from; an exam without a row needs none.
CREATE TABLE BUILD_FILE.tbCoLabSpecimen (
  SpecimenID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT
);
CREATE TABLE BUILD_FILE.tbCoLabExamSpecimen (
  LabExamID TEXT NOT NULL COLLATE NOCASE,
  SpecimenID TEXT NOT NULL COLLATE NOCASE,
  PRIMARY KEY (LabExamID, SpecimenID)
);

-- The laboratory's profiles: the member exams (LabExamID) that the profile
-- exam (ProfileID) stands for; both are exams of tbCoLabExam.
CREATE TABLE BUILD_FILE.tbCoLabProfile (
  ProfileID TEXT NOT NULL COLLATE NOCASE,
  LabExamID TEXT NOT NULL COLLATE NOCASE,
  PRIMARY KEY (ProfileID, LabExamID)
);
)sql"));
}

namespace {

// The admission's request of the exam that its department has not taken
// yet, the newest first; found through the admission's requests.
db::Recordset checkExamStatus(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RequestDate AS Requestdate, RequestNum "
                                   "FROM STATION..tbNurseCommunicationFile "
                                   "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? "
                                   "AND TRIM(IFNULL(RecordStatus, '')) = '' "
                                   "ORDER BY RequestDate DESC, RequestNum DESC LIMIT 1"),
                    {serverKey(a[0]), serverKey(a[1]), serverKey(a[2])});
}

// The admission's request of the exam that its department processed on the
// server's today, the latest first.
db::Recordset checkExamPosted(db::Connection& conn, const db::Params& a) {
  const QDate today = conn.clock().now().date();
  return conn.query(QStringLiteral("SELECT ProcessDate, ProcessBy, RequestNum "
                                   "FROM STATION..tbNurseCommunicationFile "
                                   "WHERE IDNum = ? AND ItemID = ? AND RevenueID = ? "
                                   "AND UPPER(TRIM(IFNULL(RecordStatus, ''))) = 'X' "
                                   "AND ProcessDate >= ? AND ProcessDate < ? "
                                   "ORDER BY ProcessDate DESC, RequestNum DESC LIMIT 1"),
                    {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), today, today.addDays(1)});
}

// The specimens the laboratory exam may be taken from, by name.
db::Recordset labExamSpecimens(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT s.SpecimenID AS Code, s.Description AS Description "
                                   "FROM BUILD_FILE..tbCoLabExamSpecimen e "
                                   "JOIN BUILD_FILE..tbCoLabSpecimen s ON s.SpecimenID = e.SpecimenID "
                                   "WHERE e.LabExamID = ? ORDER BY s.Description, s.SpecimenID"),
                    {serverKey(a[0])});
}

// The members of the profile the code names, by the member's name; no row
// when the exam is no profile.
db::Recordset profileList(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT p.LabExamID AS ExamID, m.Description AS ExamName, "
                                   "p.ProfileID AS ProfileID, f.Description AS ProfileName "
                                   "FROM BUILD_FILE..tbCoLabProfile p "
                                   "LEFT JOIN BUILD_FILE..tbCoLabExam m ON m.LabExamID = p.LabExamID "
                                   "LEFT JOIN BUILD_FILE..tbCoLabExam f ON f.LabExamID = p.ProfileID "
                                   "WHERE p.ProfileID = ? ORDER BY m.Description, p.LabExamID"),
                    {serverKey(a[0])});
}

}  // namespace

void registerExamCheckProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..Nurse_CheckExamStatus"), {"@IdNum", "@ItemID", "@RevenueID"},
                      checkExamStatus);
  registry.addReading(QStringLiteral("STATION..Nurse_CheckExam_Posted"), {"@IdNum", "@ItemID", "@RevenueID"},
                      checkExamPosted);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {"@LabExamID"}, labExamSpecimens);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {"@LabExamID"}, profileList);
}

// The laboratory's specimens and profiles for the demo catalog, and two
// laboratory requests of the first baby in the house: one still waiting,
// one the laboratory processed on the day the demo is made (dated from the
// server's clock as it is seeded), so that both checks show in the chart.
void seedExamCheckDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabSpecimen (SpecimenID, Description) VALUES "
                     "('SER', 'Serum'), ('WB', 'Whole blood (EDTA)'), "
                     "('BCP', 'Blood, peripheral vein'), ('BCU', 'Blood, umbilical catheter'), "
                     "('CSF', 'Cerebrospinal fluid') ON CONFLICT DO NOTHING"));
  conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExamSpecimen (LabExamID, SpecimenID) VALUES "
                              "(?1, 'SER'), (?2, 'BCP'), (?2, 'BCU'), (?2, 'CSF') ON CONFLICT DO NOTHING"),
               {demo::kOneSpecimenLabExam, demo::kThreeSpecimenLabExam});
  conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabProfile (ProfileID, LabExamID) VALUES "
                              "(?1, '21'), (?1, '22'), (?2, '12'), (?2, '45') ON CONFLICT DO NOTHING"),
               {demo::kJaundiceProfile, demo::kSepsisProfile});

  if (!conn.query(QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile "
                                 "WHERE IDNum = ? AND RevenueID = 'LB' AND ItemID IN (?, ?) LIMIT 1"),
                  {demo::kLabRequestsPatient, demo::kPendingLabExam, demo::kProcessedTodayLabExam})
           .empty())
    return;
  const QDateTime now = conn.clock().now();
  const QDateTime requested = std::max(QDateTime(now.date(), QTime(0, 0)), now.addSecs(-3600));
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, "
                              "Description, Quantity, RequestDate, RecordStatus, UserID, ProcessDate, ProcessBy) "
                              "VALUES (?1, 'LB', ?2, 'PLATELET COUNT', 1, ?3, '', 'NURSE', NULL, NULL), "
                              "(?1, 'LB', ?4, 'BLOOD GLUCOSE', 1, ?5, 'X', 'NURSE', ?6, 'MEDTECH A')"),
               {demo::kLabRequestsPatient, demo::kPendingLabExam, demo::kPendingLabExamRequested,
                demo::kProcessedTodayLabExam, requested, now});
}

}  // namespace hospitaldb
