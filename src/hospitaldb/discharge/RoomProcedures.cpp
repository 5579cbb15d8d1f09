#include "db/Error.h"
#include "hospitaldb/AgeText.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

QString trimmedText(const db::Value& v) {
  return v.toString().trimmed();
}

// The transfer date-time as the ward sends it, "MM/DD/YYYY hh:mm:ss AM/PM";
// a text the server cannot read refuses the call.
QDateTime transferDate(const db::Value& v) {
  const QDateTime when = db::convertClientDateTime(trimmedText(v));
  if (!when.isValid()) throw db::Error(QStringLiteral("The transfer date \"%1\" is not a date.").arg(v.toString()));
  return when;
}

double rateOf(const db::Value& v) {
  bool ok = false;
  const double rate = trimmedText(v).toDouble(&ok);
  if (!ok) throw db::Error(QStringLiteral("The room rate \"%1\" is not a number.").arg(v.toString()));
  return rate;
}

// The admission's discharge order status; no row without an order.
db::Recordset checkDischargeNotice(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RecordStatus FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ? LIMIT 1"),
                    {serverKey(a[0])});
}

// The admission's requests still waiting at a department, oldest first.
db::Recordset listPendingRequest(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RequestNum, RevenueID, ItemID, Description, RequestDate "
                                   "FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? "
                                   "AND UPPER(TRIM(IFNULL(RecordStatus, ''))) = '' ORDER BY RequestDate, RequestNum"),
                    {serverKey(a[0])});
}

// Closes the admission's open maintained room with a status letter: "R"
// moved back, "C" revoked, "D" discharged.
db::Recordset updateMaintainedRoom(db::Connection& conn, const db::Params& a) {
  const QString status = trimmedText(a[2]).toUpper();
  if (status != QLatin1String("R") && status != QLatin1String("C") && status != QLatin1String("D"))
    throw db::Error(QStringLiteral("The maintained room status \"%1\" is not known.").arg(status));
  conn.execute(QStringLiteral("UPDATE STATION..tbNurseMaintainedRoom SET RecordStatus = ?, DateClosed = GETDATE(), "
                              "ClosedBy = ? WHERE IDNum = ? AND UPPER(TRIM(IFNULL(RecordStatus, ''))) = 'A'"),
               {status, serverKey(a[1]), serverKey(a[0])});
  return {};
}

// Keeps the admission's open maintained room on another room (its station
// and rate are the room's). Refused for a room that is no room, and when the
// maintained room has changed since the window read it.
db::Recordset changeMaintainedRoom(db::Connection& conn, const db::Params& a) {
  const QString room = serverKey(a[1]);
  if (room.isEmpty() ||
      conn.query(QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"), {room}).empty())
    throw db::Error(QStringLiteral("Room \"%1\" is not a room of the hospital.").arg(room));
  const int changed =
      conn.execute(QStringLiteral("UPDATE STATION..tbNurseMaintainedRoom SET OldRoomID = ?, UserID = ? "
                                  "WHERE IDNum = ? AND OldRoomID = ? AND UPPER(TRIM(IFNULL(RecordStatus, ''))) = 'A'"),
                   {room, serverKey(a[4]), serverKey(a[0]), serverKey(a[5])});
  if (changed == 0) throw db::Error(QStringLiteral("The maintained room was changed or given up meanwhile."));
  return {};
}

// Moves an in-house admission to another room at the rate given; the move
// is kept with the room left, the flag ("1" the ward's direct transfer) and
// the station that made it.
db::Recordset admRoomTransfer(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  const QString room = serverKey(a[1]);
  const QDateTime when = transferDate(a[2]);
  const double rate = rateOf(a[4]);
  const db::Recordset current = conn.query(
      QStringLiteral("SELECT RoomID FROM PATIENT_DATA..tbPatient p WHERE IdNum = ? AND ") + sql::inHouse("p"), {idNum});
  if (current.empty()) throw db::Error(QStringLiteral("Admission %1 is not in the house.").arg(idNum));
  if (conn.query(QStringLiteral("SELECT 1 FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?"), {room}).empty())
    throw db::Error(QStringLiteral("Room \"%1\" is not a room of the hospital.").arg(room));
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbRoomTransfer (IdNum, OldRoomID, RoomID, TransferDate, "
                              "RoomRate, TransferFlag, StationID, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {idNum, current.at(0, 0), room, when, rate, trimmedText(a[5]), serverKey(a[6]), serverKey(a[3])});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IdNum = ?"), {room, idNum});
  return {};
}

// Files a room transfer for the admitting department, pending ("P").
db::Recordset requestRoomTransfer(db::Connection& conn, const db::Params& a) {
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbRoomTransferRequest (IDNUM, RoomID, TransferDate, UserID, "
                     "RoomRate, TransferFlag, recordstatus, RequestDate) "
                     "VALUES (?, ?, ?, ?, ?, ?, 'P', GETDATE())"),
      {serverKey(a[0]), serverKey(a[1]), transferDate(a[2]), serverKey(a[3]), rateOf(a[4]), trimmedText(a[5])});
  return {};
}

// The admission's particulars for the instruction sheet with its saved
// sheet (TransNum 0 and empty texts when none is saved); no row for an
// admission that is not there.
db::Recordset dischargeSheet(db::Connection& conn, const db::Params& a) {
  db::Recordset rs = conn.query(
      QStringLiteral("SELECT IFNULL(m.CivilStatus, '') AS CivilStatus, IFNULL(m.Sex, '') AS Sex, m.BirthDate AS Born, "
                     "RTRIM(TRIM(IFNULL(d.LastName, '')) || ', ' || TRIM(IFNULL(d.FirstName, '')) || ' ' || "
                     "TRIM(IFNULL(d.MiddleName, ''))) AS physician, IFNULL(h.FinalDiagnosis, '') AS FinalDiagnosis, "
                     "IFNULL(s.Instructions, '') AS Instructions, IFNULL(s.Medications, '') AS Medications, "
                     "IFNULL(s.CheckUpTo, '') AS CheckUpTo, IFNULL(s.CheckUpInOn, '') AS CheckUpInOn, "
                     "IFNULL(s.TransNum, 0) AS TransNum, IFNULL(s.Diet, '') AS Diet "
                     "FROM PATIENT_DATA..tbPatient p "
                     "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                     "LEFT JOIN PATIENT_DATA..tbPatientHistory h ON h.IdNum = p.IdNum "
                     "LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDr1 "
                     "LEFT JOIN STATION..tbNurseDischargeSheet s ON s.IdNum = p.IdNum "
                     "WHERE p.IdNum = ?"),
      {serverKey(a[0])});
  // The age at the server's date, as the ward writes it.
  db::Recordset out({QStringLiteral("CivilStatus"), QStringLiteral("Sex"), QStringLiteral("Age"),
                     QStringLiteral("physician"), QStringLiteral("FinalDiagnosis"), QStringLiteral("Instructions"),
                     QStringLiteral("Medications"), QStringLiteral("CheckUpTo"), QStringLiteral("CheckUpInOn"),
                     QStringLiteral("TransNum"), QStringLiteral("Diet")});
  const QDate today = conn.clock().now().date();
  for (const db::Row r : rs) {
    const QString physician = r["physician"].toString() == QLatin1String(",") ? QString() : r["physician"].toString();
    out.addRow({r["CivilStatus"], r["Sex"], ageText(r["Born"].toDateTime().date(), today), physician,
                r["FinalDiagnosis"], r["Instructions"], r["Medications"], r["CheckUpTo"], r["CheckUpInOn"],
                r["TransNum"], r["Diet"]});
  }
  return out;
}

// The admission's saved home care plan with its plan text's description
// (the station's plan texts, else the older standard plans); no row when
// none is saved.
db::Recordset homeCarePlan(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT p.ActivityLevel AS Activitylevel, p.DietInstruction AS dietinstruction, "
                                   "p.Consideration AS consideration, p.WhatToObserve AS whattoobserve, "
                                   "p.Treatment AS treatment, p.DocName AS docname, p.ReceivedBy AS receivedby, "
                                   "p.GuardianName AS guardianname, p.DischargeNurse AS dischargenurse, "
                                   "p.DocDate AS docdate, p.ReceivedDate AS receiveddate, "
                                   "p.DescriptionID AS descriptionid, "
                                   "IFNULL(i.Description, c.Description) AS Description "
                                   "FROM STATION..tbNurseHomeCarePlan p "
                                   "LEFT JOIN STATION..tbHCPInterpretation i ON i.Code = p.DescriptionID "
                                   "LEFT JOIN BUILD_FILE..tbCoHomeCarePlan c ON c.DescriptionID = p.DescriptionID "
                                   "WHERE p.IdNum = ?"),
                    {serverKey(a[0])});
}

}  // namespace

void registerDischargeRoomProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), {"@IdNum"}, checkDischargeNotice);
  registry.addReading(QStringLiteral("STATION..List_PendingRequest"), {"@IdNum"}, listPendingRequest);
  registry.add(QStringLiteral("STATION..sp_Nurse_Update_Maintained_Room"), {"@IdNum", "@UserID", "@Status"},
               updateMaintainedRoom);
  registry.add(QStringLiteral("STATION..sp_Nurse_Change_Maintained_Room"),
               {"@IdNum", "@RoomID", "@StationID", "@RoomRate", "@UserID", "@OldRoomID"}, changeMaintainedRoom);
  registry.add(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"),
               {"@IdNum", "@RoomID", "@TransferDate", "@UserID", "@RoomRate", "@TransferFlag", "@StationID"},
               admRoomTransfer);
  registry.add(QStringLiteral("STATION..NurseReq_RmTransfer"),
               {"@IdNum", "@RoomID", "@TransferDate", "@UserID", "@RoomRate", "@TransferFlag"}, requestRoomTransfer);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet"), {"@IdNum"},
                      dischargeSheet);
  registry.addReading(QStringLiteral("STATION..NurseHomeCarePlan_Retrieve"), {"@IdNum"}, homeCarePlan);
}

}  // namespace hospitaldb
