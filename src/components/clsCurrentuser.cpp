/*
 * Signs a user in and keeps the employee's details and the one owned connection. signIn first
 * checks department access through a stored procedure, then reads the employee row, and only then
 * takes the connection and marks the user connected. checkusersettings needs that state. It asks
 * for the access code again through its own dialog, rechecks access, and rereads the administrator
 * flag.
 */
#include "components/clsCurrentuser.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>

#include "components/frmSignIn.h"
#include "components/frmUserSettingsCheck.h"
#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/Codes.h"

clsCurrentuser::clsCurrentuser() : folder_(defaultDatabaseFolder()) {}
clsCurrentuser::~clsCurrentuser() = default;

QString clsCurrentuser::defaultDatabaseFolder() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  // An unset or empty XDG_DATA_HOME falls back to .local/share under the home folder.
  if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".local/share"));
  return QDir(base).filePath(QStringLiteral("nursery"));
}

bool clsCurrentuser::checkAccess(db::Connection& conn, const QString& userId, const QString& accessCode) const {
  // A blank department code falls back to the station code kTAVO.
  const QString dept =
      PasswordDeptCode.trimmed().isEmpty() ? QLatin1String(codes::station::kTAVO) : PasswordDeptCode.trimmed();
  // Access is granted when the procedure returns any row; the access code is sent scrambled, never
  // as typed.
  return !conn.call(QStringLiteral("STATION..sp_Check_User_Department_Access"),
                    {userId.trimmed(), ScrambleAccessCode(accessCode), dept})
              .empty();
}

void clsCurrentuser::loadEmployee(db::Connection& conn, const QString& userId) {
  const db::Recordset rs =
      conn.query(QStringLiteral("SELECT EmployeeCode, LastName, FirstName, MiddleName, Initial, StationID, IsUserAdmin "
                                "FROM BUILD_FILE..tbEmployee WHERE EmployeeCode = ?"),
                 {userId.trimmed()});
  const db::Row r = rs.first();
  employeeCode_ = r["EmployeeCode"].toString().trimmed();
  // Builds "Last, First Middle"; trimming drops the trailing space when the middle name is empty.
  employeeName_ = QStringLiteral("%1, %2 %3")
                      .arg(r["LastName"].toString(), r["FirstName"].toString(), r["MiddleName"].toString())
                      .trimmed();
  initial_ = r["Initial"].toString();
  station_ = r["StationID"].toString().trimmed();
  userAdmin_ = r["IsUserAdmin"].toBool();
}

bool clsCurrentuser::signIn(std::unique_ptr<db::Connection> conn, const QString& userId, const QString& accessCode) {
  // Cleared first, so a rejected or null connection reports not connected even after an earlier
  // success.
  connected_ = false;
  if (!conn || !checkAccess(*conn, userId, accessCode)) return false;
  loadEmployee(*conn, userId);
  serverName_ = conn->serverName();
  database_ = QStringLiteral("STATION");
  // The connection is moved in only after its server name has been read from it.
  conn_ = std::move(conn);
  connected_ = true;
  return true;
}

void clsCurrentuser::ShowMain() {
  // The dialog deletes itself when unloaded; one that a test seam only hid
  // goes here.
  QPointer<frmSignIn> dialog = new frmSignIn(*this);
  dialog->showModal();
  // A QPointer reads null once the dialog has deleted itself, and deleting null does nothing.
  delete dialog.data();
}

bool clsCurrentuser::checkusersettings() {
  // Without a signed-in user and connection there is nobody to check, so the answer is no.
  if (!connected_ || !conn_) return false;
  frmUserSettingsCheck::Answer answer;
  QPointer<frmUserSettingsCheck> dialog = new frmUserSettingsCheck(answer);
  dialog->showModal();
  delete dialog.data();
  // A cancelled dialog or a wrong code returns false and leaves the administrator flag as it was.
  if (!answer.confirmed || !checkAccess(*conn_, employeeCode_, answer.accessCode)) return false;
  // Read afresh: the administrator flag may have been withdrawn since sign-in.
  userAdmin_ = conn_
                   ->query(QStringLiteral("SELECT IsUserAdmin FROM BUILD_FILE..tbEmployee WHERE EmployeeCode = ?"),
                           {employeeCode_})
                   .firstValue(QStringLiteral("IsUserAdmin"))
                   .toBool();
  return userAdmin_;
}
