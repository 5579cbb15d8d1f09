#include "components/clsPatientSearch.h"

#include "db/Connection.h"

namespace {

// The shared server writes "no date" as its zero date rather than NULL in
// older rows; both mean the account is still open.
QDateTime billingDateOf(const db::Value& v) {
  const QDateTime dt = v.toDateTime();
  if (!dt.isValid()) return QDateTime();
  const QDate d = dt.date();
  if (dt.time() == QTime(0, 0) && (d == QDate(1900, 1, 1) || d == QDate(1899, 12, 30))) return QDateTime();
  return dt;
}

db::Connection& connectionOrThrow(db::Connection* conn) {
  if (!conn) throw db::Error(QStringLiteral("The patient search component has no connection."));
  return *conn;
}

}  // namespace

void clsAdmission::Refresh() {
  if (idNum_.isEmpty()) {
    billingDate_ = QDateTime();
    return;
  }
  const db::Recordset rs = connectionOrThrow(conn_).query(
      QStringLiteral("SELECT IdNum, HospNum, BillingDate FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"), {idNum_});
  if (rs.empty()) {
    billingDate_ = QDateTime();
    return;
  }
  hospNum_ = rs.at(0, QStringLiteral("HospNum")).toString();
  billingDate_ = billingDateOf(rs.at(0, QStringLiteral("BillingDate")));
}

bool clsPatientSearch::InitConnection(db::Connection* connection, const QString& serverName) {
  conn_ = connection;
  serverName_ = serverName;
  admission_ = clsAdmission();
  admission_.conn_ = connection;
  return conn_ != nullptr;
}

bool clsPatientSearch::ValidateAdmission(const QString& idNum) {
  const db::Recordset rs = connectionOrThrow(conn_).query(
      QStringLiteral("SELECT IdNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"), {idNum.trimmed()});
  if (rs.empty()) return false;
  admission_.idNum_ = rs.at(0, QStringLiteral("IdNum")).toString();
  admission_.Refresh();
  return true;
}
