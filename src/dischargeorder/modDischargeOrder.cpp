/*
 * Reads, sends and revokes an admission's discharge order through stored procedures, and formats
 * the date-time texts they take. ReadDischargeOrder maps the first row of the check procedure into
 * a DischargeOrderRecord, which GetNoticeStatus reduces to its trimmed status.
 */
#include "dischargeorder/modDischargeOrder.h"

#include "charges/modTankQueries.h"

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"

std::optional<DischargeOrderRecord> ReadDischargeOrder(const QString& idNum) {
  // The admission number is trimmed before it is bound.
  const db::Recordset rs = sqlConnection().call(QStringLiteral("STATION..Nurse_CheckDcrNotice"), {idNum.trimmed()});
  if (rs.empty()) return std::nullopt;
  const db::Row row = rs.first();
  DischargeOrderRecord r;
  const db::Value& status = row["RecordStatus"];
  // A NULL status becomes " ", which status() trims to empty.
  r.recordStatus = status.isNull() ? QStringLiteral(" ") : status.toString();
  r.orderedDate = row["OrderedDate"].toDateTime();
  r.billUpTo = row["BillUpTo"].toDate();
  r.operationDate = row["OperationDate"].toDateTime();
  r.procedures = row["procedures"].toString();
  r.finalDiagnosis = row["FinalDiagnosis"].toString();
  r.medicalFees = row["medicalfees"].toString();
  r.remarks = row["Remarks"].toString();
  r.noticeDate = row["Noticedate"].toDateTime();
  return r;
}

QString GetNoticeStatus(const QString& idNum) {
  const std::optional<DischargeOrderRecord> order = ReadDischargeOrder(idNum);
  return order ? order->status() : QString();
}

void SendDischargeOrder(const hospitaldb::DischargeOrderNotice& notice) {
  db::Params values = hospitaldb::argumentValues(hospitaldb::kDischargeOrderNoticeArguments, notice);
  // With no automatic order date, the last bound value is dropped and the procedure gets one
  // argument fewer.
  if (notice.autoOrderDate.isNull()) values.pop_back();
  sqlConnection().call(QStringLiteral("STATION..Nurse_SendDcrNotice"), values);
}

void RevokeDischargeOrder(const QString& idNum, const QString& userId, const QString& reason) {
  sqlConnection().call(QStringLiteral("Billing..sp_Billing_RevokeHBPS"), {idNum.trimmed(), userId, reason});
}

QString OrderDateTimeText(const QDateTime& value) {
  return FormatVb(value, u"mm/dd/yyyy hh:mm:ss AM/PM");
}

QString OrderDateTimeText(const QDate& date, const QTime& time) {
  return OrderDateTimeText(QDateTime(date, time));
}

bool HasOpenTank(const QString& admission) {
  // Any open-tank row counts as open.
  return !GetOpenTankRow(admission).empty();
}
