#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/dischargeorder/DischargeOrderArguments.h"

namespace hospitaldb {
namespace {

// The discharge order of an admission: no row, or the one row with the
// columns both order windows read.
db::Recordset checkDcrNotice(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT RecordStatus, OrderedDate, BillUpTo, OperationDate, procedures, "
                                   "FinalDiagnosis, medicalfees, Remarks, Noticedate "
                                   "FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ? LIMIT 1"),
                    {serverKey(a[0])});
}

QString trimmed(const db::Value& v) {
  return v.toString().trimmed();
}

// A date and time the windows send in their fixed form, "MM/DD/YYYY
// hh:mm:ss AM/PM"; a text the server cannot read refuses the send.
QDateTime sentDateTime(const db::Value& v) {
  return db::convertClientDateTime(trimmed(v));
}

// Sends the discharge order of an admission, preliminary ("S") or final
// ("F"): the one record of the admission is made or rewritten with the
// values given. The record stays one per admission however many
// workstations send at once (the admission is its key, and the write is
// one statement). An order Billing has processed ("P") is not rewritten:
// the send is refused, whatever status the window read when it opened.
// The notice date is the server's clock as the window read it for this
// send; the order date is value 4, or the server's clock when value 15 is
// 1. An empty procedure text stores no operation date: that NULL is the
// only "no operation" the windows read back.
db::Recordset sendDcrNotice(db::Connection& conn, const db::Params& a) {
  const DischargeOrderNotice n{a[0], a[1], a[2],  a[3],  a[4],  a[5],  a[6], a[7],
                               a[8], a[9], a[10], a[11], a[12], a[13], a[14]};
  const QString idNum = serverKey(n.idNum);
  if (idNum.isEmpty()) throw db::Error(QStringLiteral("The discharge order has no admission number."));
  const QString status = trimmed(n.recordStatus).toUpper();
  if (status != QLatin1String("S") && status != QLatin1String("F"))
    throw db::Error(QStringLiteral("The discharge order status \"%1\" cannot be sent.").arg(status));
  const QDateTime now = conn.clock().now();
  const QDateTime noticeDate = trimmed(n.noticeDate).isEmpty() ? now : sentDateTime(n.noticeDate);
  const QDateTime orderedDate = n.autoOrderDate.toInt() == 1 ? now : sentDateTime(n.orderedDate);
  const QDate billUpTo = sentDateTime(n.billUpTo).date();
  const db::Value operationDate =
      trimmed(n.procedures).isEmpty() ? db::Value() : db::Value(sentDateTime(n.operationDate));
  const int written = conn.execute(
      QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE AS o (IDNUM, RecordStatus, OrderedDate, BillUpTo, "
                     "OperationDate, procedures, FinalDiagnosis, medicalfees, Remarks, Noticedate, UserID, "
                     "PatientName, PatientType, StationID) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT (IDNUM) DO UPDATE SET RecordStatus = excluded.RecordStatus, "
                     "OrderedDate = excluded.OrderedDate, BillUpTo = excluded.BillUpTo, "
                     "OperationDate = excluded.OperationDate, procedures = excluded.procedures, "
                     "FinalDiagnosis = excluded.FinalDiagnosis, medicalfees = excluded.medicalfees, "
                     "Remarks = excluded.Remarks, Noticedate = excluded.Noticedate, UserID = excluded.UserID, "
                     "PatientName = excluded.PatientName, PatientType = excluded.PatientType, "
                     "StationID = excluded.StationID "
                     "WHERE IFNULL(TRIM(o.RecordStatus), '') <> 'P'"),
      {idNum, status, orderedDate, billUpTo, operationDate, n.procedures.toString(), n.finalDiagnosis,
       n.medicalFees.toString(), n.remarks.toString(), noticeDate, n.userId, n.patientName, n.patientType,
       n.stationId});
  if (written == 0) throw db::Error(QLatin1String(kOrderProcessedMessage));
  return {};
}

// Billing's revocation of an admission's discharge order at the ward's
// request: status "R", with who asked, why and when. An order Billing has
// processed stays as it is and the request is refused; so is a request for
// an admission without an order, which has nothing to revoke.
db::Recordset revokeHBPS(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  const int revoked =
      conn.execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'R', RevokedBy = ?, "
                                  "RevokeRemarks = ?, RevokedDate = GETDATE() "
                                  "WHERE IDNUM = ? AND IFNULL(TRIM(RecordStatus), '') <> 'P'"),
                   {serverKey(a[1]), a[2].toString(), idNum});
  if (revoked > 0) return {};
  if (conn.query(QStringLiteral("SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?"), {idNum}).empty())
    throw db::Error(QStringLiteral("Admission %1 has no discharge order to revoke.").arg(idNum));
  throw db::Error(QLatin1String(kOrderProcessedMessage));
}

// The admission's additional doctors for the professional fees: the
// chart's attending doctors 3 to 15 as STATION..Nurse_LoadPxDoctors gives
// them, one row per doctor on file (ID, Name), in the order of their
// places; the fee grids drop the ones they already list.
db::Recordset getPatientAdditionalDoctors(db::Connection& conn, const db::Params& a) {
  const db::Recordset doctors = conn.call(QStringLiteral("STATION..Nurse_LoadPxDoctors"), {serverKey(a[0])});
  db::Recordset rows(QStringList{QStringLiteral("ID"), QStringLiteral("Name")});
  if (doctors.empty()) return rows;
  for (int n = 3; n <= 15; ++n) {
    const QString code = doctors.first()[QStringLiteral("ADr%1Code").arg(n)].toString().trimmed();
    if (code.isEmpty()) continue;
    rows.addRow({code, doctors.first()[QStringLiteral("ADr%1Name").arg(n)].toString()});
  }
  return rows;
}

}  // namespace

void registerDischargeOrderProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..Nurse_CheckDcrNotice"), {"@IdNum"}, checkDcrNotice);
  registry.add(QStringLiteral("STATION..Nurse_SendDcrNotice"), parameterNames(kDischargeOrderNoticeArguments),
               sendDcrNotice);
  registry.add(QStringLiteral("Billing..sp_Billing_RevokeHBPS"), {"@IdNum", "@UserID", "@Remarks"}, revokeHBPS);
  registry.addReading(QStringLiteral("Station..sp_Get_Patient_AdditionalDoctors"), {"@IdNum"},
                      getPatientAdditionalDoctors);
}

}  // namespace hospitaldb
