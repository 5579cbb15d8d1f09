#include "core/modShared.h"

#include <QPushButton>
#include <QStringList>

#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/modCoreQueries.h"
#include "db/Connection.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/Form.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

db::Connection& sqlConnection() {
  db::Connection* conn = gCurrentUser ? gCurrentUser->sqlConnection() : nullptr;
  if (!conn) throw db::Error(QStringLiteral("Connection Failed."));
  return *conn;
}

void GetServerDateTime() {
  KeepServerDateTime(sqlConnection().query(QStringLiteral("select GETDATE() AS Tdate")).first()["Tdate"]);
}

void KeepServerDateTime(const db::Value& now) {
  const QDateTime time = now.toDateTime();
  if (!time.isValid()) throw db::Error(QStringLiteral("The server did not return its date and time."));
  gServerTime = time;
}

namespace {

void reportToErrorBox(const std::exception& error) {
  ShowError(error);
}

const QString kNotifyIT = QStringLiteral("Please notify your IT department.");

}  // namespace

// Every box is also a line in the error log, with the failing statement
// when the database failed, so that IT has something to look at.
void ShowError(const QString& description) {
  ui::showErrorBox(description, nullptr, QStringLiteral("Notification"), ui::Icon::Information, kNotifyIT);
}

void ShowError(const std::exception& error) {
  ui::showErrorBox(ui::errorMessage(error), &error, QStringLiteral("Notification"), ui::Icon::Information, kNotifyIT);
}

void InstallErrorBox() {
  ui::setErrorReporter(reportToErrorBox);
  ui::setErrorLogger(logErrorIn);
}

QPushButton* MakeCloseButton(ui::Form* form) {
  auto* button = ui::make<QPushButton>(form, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  ui::connectGuarded(button, &QPushButton::clicked, form, &ui::Form::Unload);
  return button;
}

void WriteStationLog(const QString& idNumber, const QString& remarks, const QString& userId, const QString& stationId) {
  try {
    // Inside a caller's transaction the row gets a savepoint of its own: a
    // failed row leaves the caller's work usable (the server refuses every
    // further statement of a transaction with a failed one).
    db::Connection& conn = sqlConnection();
    if (conn.transactionDepth() > 0) {
      db::Transaction row(conn);
      AppendStationLog(idNumber, remarks, userId, stationId);
      row.commit();
    } else {
      AppendStationLog(idNumber, remarks, userId, stationId);
    }
  } catch (const std::exception&) {
    // The log is a courtesy record; the work it describes has already
    // happened and must not be reported as failed.
  }
}

bool HasUserRight(const QString& rightCode, const QString& employeeId, codes::RightOf mode) {
  QString employee = employeeId.trimmed();
  if (employee.isEmpty() && mode != codes::RightOf::GivenOnly)
    employee = gCurrentUser ? gCurrentUser->EmployeeCode().trimmed() : QString();
  const QString code = rightCode.trimmed();
  // A refused re-validation hands over an empty id; it must never pass,
  // not even against a stray rights row with an empty employee id. Nor
  // may a blank code match the empty part a trailing "|" leaves.
  if (employee.isEmpty() || code.isEmpty()) return false;

  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT * FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employee});
  const QString rights = rs.firstValue(QStringLiteral("EmployeeRights")).toString();
  if (rights.size() <= 1) return false;
  // The text starts with "|", so the first part is the empty text before
  // it and is never a right.
  const QStringList parts = rights.split(QLatin1Char('|'));
  for (qsizetype i = 1; i < parts.size(); ++i)
    if (parts[i].trimmed() == code) return true;
  return false;
}

bool IsAccountClosed() {
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search component is not available."));
  clsAdmission& admission = gPatientSearch->Admission();
  admission.Refresh();
  if (!admission.BillingDate().isValid()) return false;
  ui::MessageBox::show(QStringLiteral("The patient's account has already been closed. ") + QStringLiteral("\r\n\r\n") +
                           QStringLiteral("If you have transactions to make, please notify the Billing staff") +
                           QStringLiteral(" immediately for further instructions."),
                       ui::Buttons::OKOnly, ui::Icon::Exclamation, QStringLiteral("Notification"));
  return true;
}

QString GetPatientMasterField(const QString& hospNum, const QString& fieldName) {
  QString sql;
  if (fieldName == QLatin1String("SEX"))
    sql = QStringLiteral("SELECT SEX as Field FROM PATIENT_DATA..TBMASTER WHERE HOSPNUM = ?");
  else if (fieldName == QLatin1String("MIDDLENAME"))
    sql = QStringLiteral("SELECT MIDDLENAME as Field FROM PATIENT_DATA..TBMASTER WHERE HOSPNUM = ?");
  else
    throw db::Error(QStringLiteral("Command text was not set for the command object."));
  return sqlConnection().query(sql, {hospNum}).firstValue(QStringLiteral("Field")).toString();
}

qint16 GetProcParamCount(const QString& database, const QString& procedure) {
  try {
    return static_cast<qint16>(sqlConnection().procedures().paramCount(database, procedure));
  } catch (const std::exception& e) {
    ShowError(e);
    return 0;
  }
}

bool RecordsetHasField(const db::Recordset& rs, const QString& fieldName) {
  const QString wanted = fieldName.toUpper();
  for (int i = 0; i < rs.FieldCount(); ++i)
    if (rs.FieldName(i).toUpper() == wanted) return true;
  return false;
}

bool IsAllDigits(const QString& text) {
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

void FilterDecimalKey(int& keyAscii) {
  if (keyAscii <= 0 || keyAscii == 8) return;
  if (keyAscii >= 46 && keyAscii <= 57) return;
  keyAscii = 0;
}

QString NullToBlank(db::Value& value) {
  value = value.isNull() ? db::Value(QStringLiteral(" ")) : db::Value(value.toString());
  return value.toString();
}
