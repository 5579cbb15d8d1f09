#include <QDateTime>

#include "db/Error.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// What the request-status lists read of the request log beyond what the
// save writes, and what a cancellation writes: who revoked a request, when
// and why; when the department released its result and who released it
// (the department's program stamps those).
void createRequestStatusTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN RevokeBy TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN RevokeDate TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN RevokeReason TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN ResultDate TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN ResultBy TEXT COLLATE NOCASE;
)sql"));
}

namespace {

// Who made the request, and how it stands: RecordStatus empty while it
// waits, "R" revoked, "X" processed. No row for a number not in the log.
db::Recordset checkRequest(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT StationID, RecordStatus, RevokeBy, RevokeDate, ProcessBy, ProcessDate "
                                   "FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                    {a[0].toString().trimmed()});
}

// Revokes a request that still waits. A request the department took or
// another workstation revoked since the list was read is refused: the
// cancellation then fails whole with this message.
db::Recordset revokeRequest(db::Connection& conn, const db::Params& a) {
  const QString requestNum = a[0].toString().trimmed();
  const int changed = conn.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile "
                                                  "SET RecordStatus = 'R', RevokeBy = ?, RevokeDate = ?, "
                                                  "RevokeReason = ? "
                                                  "WHERE RequestNum = ? AND TRIM(IFNULL(RecordStatus, '')) = ''"),
                                   {serverKey(a[1]), conn.clock().now(), a[2], requestNum});
  if (changed == 0)
    throw db::Error(QStringLiteral("Request %1 is no longer pending.").arg(requestNum),
                    QStringLiteral("STATION..sp_Nurse_Revoke_Request"));
  return {};
}

}  // namespace

void registerRequestStatusProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Check_Request"), {"@RequestNum"}, checkRequest);
  registry.add(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {"@RequestNum", "@UserID", "@Remarks"},
               revokeRequest);
}

// The requests of the status patient in each state (DemoHospital.h): two
// waiting (an X-ray and a laboratory exam) from the ward, one from another
// station, one the laboratory processed and released on the day the demo
// is made, and one the supervisor revoked.
void seedRequestStatusDemo(db::Connection& conn) {
  const QDateTime now = conn.clock().now();
  const QDateTime processed = std::max(QDateTime(now.date(), QTime(0, 0)), now.addSecs(-1800));
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Description, "
          "Quantity, RequestDate, RecordStatus, UserID, StationID, Remarks, ProcessDate, ProcessBy, ResultDate, "
          "ResultBy, RevokeBy, RevokeDate, RevokeReason) VALUES "
          "(?1, ?6, 'XR', '124', 'BABYGRAM (CHEST AND ABDOMEN)', 1, '2026-12-12 07:30:00', '', 'NURSE', ?7, "
          "'Portable', "
          "NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
          "(?2, ?6, 'LB', '60', 'ARTERIAL BLOOD GAS', 1, '2026-12-12 07:35:00', '', 'NURSE', ?7, '', "
          "NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
          "(?3, ?6, 'US', 'US001', 'CRANIAL ULTRASOUND', 1, '2026-12-12 06:00:00', '', 'NURSE', ?8, '', "
          "NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
          "(?4, ?6, 'LB', '20', 'BLOOD GLUCOSE', 1, '2026-12-12 05:00:00', 'X', 'NURSE', ?7, 'Fasting', "
          "?9, 'MEDTECH A', ?9, 'MEDTECH A', NULL, NULL, NULL), "
          "(?5, ?6, 'XR', 'XR001', 'CHEST AP', 1, '2026-12-11 20:00:00', 'R', 'NURSE', ?7, '', "
          "NULL, NULL, NULL, NULL, 'SUPER', '2026-12-11 21:10:00', 'Ordered twice') ON CONFLICT DO NOTHING"),
      {demo::kPendingXrayRequest, demo::kPendingLabRequest, demo::kOtherStationRequest, demo::kProcessedRequest,
       demo::kRevokedRequest, demo::kRequestStatusPatient, demo::kRequestStatusStation, demo::kOtherRequestStation,
       processed});
}

}  // namespace hospitaldb
