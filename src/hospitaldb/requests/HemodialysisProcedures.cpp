#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/requests/HemodialysisRequest.h"

namespace hospitaldb {

// The hemodialysis unit's side of the ward's notifications: its dialyzers,
// the notifications the wards send it, and the admission's class (pay or
// service) that the notification carries.
void createHemodialysisTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE PATIENT_DATA.tbPatient2 ADD COLUMN PatientClass TEXT;

CREATE TABLE HEMODIALYSIS.tbHemoDialyzer (
  DialyzerID TEXT PRIMARY KEY COLLATE NOCASE,
  Description TEXT COLLATE NOCASE
);
CREATE INDEX HEMODIALYSIS.ixHemoDialyzerDescription ON tbHemoDialyzer(Description);

-- One row per notification, numbered by the server. Dates are stored as
-- the ward sent them (TransDate, HemoDate); Hostname is the workstation
-- that sent it. RecordStatus: NULL or blank while the unit has not taken
-- it up (pending), "R" revoked by the ward. An admission has at most one
-- pending notification, whoever sends it.
CREATE TABLE HEMODIALYSIS.tbHemo_Communication (
  RequestNum INTEGER PRIMARY KEY,
  HospNum TEXT COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  TransDate TEXT,
  StationID TEXT COLLATE NOCASE,
  RoomID TEXT COLLATE NOCASE,
  PatientClass TEXT,
  HemoDate TEXT,
  Duration TEXT,
  AccessType TEXT,
  DialyzerID TEXT COLLATE NOCASE,
  ConsultantID TEXT COLLATE NOCASE,
  ResidentID TEXT COLLATE NOCASE,
  Diagnosis TEXT,
  Dialysate TEXT,
  Heparin TEXT,
  Others TEXT,
  ProtamineSulfate TEXT,
  ChargeType TEXT,
  PatientType TEXT,
  RecordStatus TEXT,
  Hostname TEXT,
  RevokedDate TEXT,
  RevokedHostname TEXT
);
CREATE UNIQUE INDEX HEMODIALYSIS.uxHemoPendingAdmission ON tbHemo_Communication(IdNum)
  WHERE TRIM(IFNULL(RecordStatus, '')) = '';
CREATE INDEX HEMODIALYSIS.ixHemoPendingStation ON tbHemo_Communication(StationID)
  WHERE TRIM(IFNULL(RecordStatus, '')) = '';
)sql"));
}

namespace {

// Written as the partial indexes state it, so that both engines use them.
const char* const kPending = "TRIM(IFNULL(RecordStatus, '')) = ''";

// A request number as the server converts the text the ward sends.
qint64 requestNumberArg(const db::Value& v) {
  bool ok = false;
  const qint64 n = serverKey(v).trimmed().toLongLong(&ok);
  if (!ok) throw db::Error(QStringLiteral("Error converting data type varchar to bigint."));
  return n;
}

// Stores one notification and answers its number. A second pending
// notification for the admission is refused here as well as by the index,
// inside the caller's transaction, so that the ward's check and this
// insert cannot be split by another workstation.
db::Recordset saveHemodialysisRequest(db::Connection& conn, const db::Params& values) {
  const HemodialysisRequest r = hemodialysisRequestOf(values);
  const QString idNum = serverKey(r.idNum);
  if (!conn.query(QStringLiteral("SELECT 1 FROM HEMODIALYSIS..tbHemo_Communication WHERE IdNum = ? AND %1 LIMIT 1")
                      .arg(QLatin1String(kPending)),
                  {idNum})
           .empty())
    throw db::Error(
        QStringLiteral("A notification for the admission %1 is already pending at HEMODIALYSIS.").arg(idNum));
  const db::Recordset rs = conn.query(
      QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, IdNum, TransDate, StationID, RoomID, "
                     "PatientClass, HemoDate, Duration, AccessType, DialyzerID, ConsultantID, ResidentID, Diagnosis, "
                     "Dialysate, Heparin, Others, ProtamineSulfate, ChargeType, PatientType, RecordStatus, Hostname) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', HOST_NAME()) "
                     "RETURNING RequestNum"),
      {serverKey(r.hospNum), idNum, db::convertClientDateTime(r.transDate.toString()), serverKey(r.stationId),
       serverKey(r.roomId), r.patientClass, db::convertClientDateTime(r.hemoDate.toString()), r.duration, r.accessType,
       serverKey(r.dialyzerId), serverKey(r.consultantId), serverKey(r.residentId), r.diagnosis, r.dialysate, r.heparin,
       r.others, r.protamineSulfate, r.chargeType, r.patientType});
  db::Recordset result(QStringList{QStringLiteral("RequestNum")});
  result.addRow({rs.at(0, 0).toString()});
  return result;
}

// The station's pending notifications, newest first; the second column is
// the request number the revoke takes. Revoked and processed ones are the
// unit's history and are not listed.
db::Recordset getHemodialysisRequests(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral("SELECT h.IdNum AS \"Adm. No.\", h.RequestNum AS \"Request No.\", %1 AS \"Patient\", "
                     "h.HemoDate AS \"Hemodialysis Date\", h.TransDate AS \"Date Sent\", h.RoomID AS \"Room\", "
                     "CASE TRIM(IFNULL(h.AccessType, '')) WHEN '0' THEN 'AVF' WHEN '1' THEN 'AVS' WHEN '2' THEN 'FC' "
                     "WHEN '3' THEN 'GRAFT' WHEN '4' THEN 'JC' WHEN '5' THEN 'SC' ELSE '' END AS \"Access\", "
                     "IFNULL(z.Description, '') AS \"Dialyzer\", "
                     "CASE WHEN c.DoctorID IS NULL THEN '' ELSE TRIM(IFNULL(c.LastName, '')) || ', ' || "
                     "TRIM(IFNULL(c.FirstName, '')) END AS \"Consultant\", "
                     "CASE TRIM(IFNULL(h.ChargeType, '')) WHEN '1' THEN 'CHARGE' ELSE 'CASH' END AS \"Type\" "
                     "FROM HEMODIALYSIS..tbHemo_Communication h "
                     "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.HospNum "
                     "LEFT JOIN HEMODIALYSIS..tbHemoDialyzer z ON z.DialyzerID = h.DialyzerID "
                     "LEFT JOIN BUILD_FILE..tbCoDoctor c ON c.DoctorID = h.ConsultantID "
                     "WHERE h.StationID = ? AND TRIM(IFNULL(h.RecordStatus, '')) = '' ORDER BY h.RequestNum DESC")
          .arg(sql::patientName(QStringLiteral("m"))),
      {serverKey(a[0])});
}

// Takes a pending notification back. One the unit has taken up or another
// workstation has revoked in the meantime is not revoked again.
db::Recordset revokeHemodialysisRequest(db::Connection& conn, const db::Params& a) {
  const qint64 requestNum = requestNumberArg(a[0]);
  const int revoked = conn.execute(
      QStringLiteral("UPDATE HEMODIALYSIS..tbHemo_Communication SET RecordStatus = 'R', RevokedDate = GETDATE(), "
                     "RevokedHostname = HOST_NAME() WHERE RequestNum = ? AND %1")
          .arg(QLatin1String(kPending)),
      {requestNum});
  if (revoked == 0)
    throw db::Error(QStringLiteral("The hemodialysis request %1 is no longer pending.").arg(requestNum));
  return {};
}

}  // namespace

void registerHemodialysisProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"), hemodialysisRequestParameters(),
               saveHemodialysisRequest);
  registry.addReading(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {"@StationID"},
                      getHemodialysisRequests);
  registry.add(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"), {"@RequestNum"},
               revokeHemodialysisRequest);
}

// The unit's dialyzers; the pay and service classes of the first babies;
// a notification still pending for the baby in the NICU and one the ward
// revoked for the first baby, both from the ward (TAV).
void seedHemodialysisDemo(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
INSERT INTO HEMODIALYSIS..tbHemoDialyzer (DialyzerID, Description) VALUES
  ('DZ01', 'FX 40 LOW FLUX'), ('DZ02', 'FX 60 HIGH FLUX'), ('DZ03', 'POLYFLUX 6H'), ('DZ04', 'REXEED 15L'),
  ('DZ05', 'ELISIO 9H') ON CONFLICT DO NOTHING;
UPDATE PATIENT_DATA..tbPatient2 SET PatientClass = 'P' WHERE IdNum IN ('2612001', '2612003');
UPDATE PATIENT_DATA..tbPatient2 SET PatientClass = 'S' WHERE IdNum = '2612002';
INSERT INTO HEMODIALYSIS..tbHemo_Communication (RequestNum, HospNum, IdNum, TransDate, StationID, RoomID,
  PatientClass, HemoDate, Duration, AccessType, DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialysate,
  Heparin, Others, ProtamineSulfate, ChargeType, PatientType, RecordStatus, Hostname, RevokedDate, RevokedHostname)
VALUES
  (1, '26-0001', '2612001', '2026-12-10 08:05:00', 'TAV', 'NB-101', 'P', '2026-12-10 13:00:00', '2 hours', '2',
   'DZ01', 'D002', 'D003', 'TERM NEWBORN', '0', '100 units', '', '', '0', 'I', 'R', 'NURSE-PC',
   '2026-12-10 09:40:00', 'NURSE-PC'),
  (2, '26-0003', '2612003', '2026-12-11 15:20:00', 'TAV', 'NICU-1', 'P', '2026-12-12 08:00:00', '3 hours', '2',
   'DZ02', 'D002', 'D003', 'ACUTE KIDNEY INJURY', '1', '50 units/kg', 'Check K after', '10 mg', '1', 'I', NULL,
   'NURSE-PC', NULL, NULL)
ON CONFLICT DO NOTHING;
)sql"));
}

}  // namespace hospitaldb
