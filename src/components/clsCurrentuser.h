#pragma once

#include <QString>
#include <memory>

#include "components/clsCF4.h"
#include "db/Connection.h"

// Claim-form and other class holders handed out by the current-user
// component.
class QORVANClassHolder {
 public:
  bool UseClasses = false;
  void InitWithDB() { initialised_ = UseClasses; }
  bool initialised() const { return initialised_; }
  // The claim form 4 component; the same object at every call.
  ::clsCF4& clsCF4() { return cf4_; }

 private:
  bool initialised_ = false;
  ::clsCF4 cf4_;
};

// The current-user component: signs the nurse in with its own dialog and
// owns the one database connection for the whole run.
class clsCurrentuser {
 public:
  clsCurrentuser();
  ~clsCurrentuser();

  // Set before ShowMain.
  QString PasswordDeptCode;
  qint32 hwndParentForm = 0;

  // Runs the sign-in dialog (frmSignIn); on success opens the connection.
  // Returns when the dialog closes.
  void ShowMain();
  bool Connected() const { return connected_; }

  // The shared connection; null until signed in.
  db::Connection* sqlConnection() const { return conn_.get(); }

  QString EmployeeCode() const { return employeeCode_; }
  QString EmployeeName() const { return employeeName_; }
  QString Initial() const { return initial_; }
  // The signed-in user's station; "ALL" for a user of every station.
  QString Station() const { return station_; }
  // The machine that holds the hospital database: the server's host, this
  // workstation's name for local files or a local server, or "(local)" for
  // an in-memory hospital. Status bar and report log-on; empty until signed
  // in.
  QString ServerName() const { return serverName_; }
  // "STATION" once signed in.
  QString Database() const { return database_; }
  QString UserID() const { return employeeCode_; }
  QString ServerPassword() const { return QString(); }

  // Asks the signed-in user for the access code again; True only when it
  // is right and the user administers user settings.
  bool checkusersettings();

  // The claim-form component works on the shared connection.
  QORVANClassHolder& QORVANClasses() {
    classes_.clsCF4().ActiveConnection = conn_.get();
    return classes_;
  }

  // Where the component connects: the folder of the database files.
  // Defaults to $XDG_DATA_HOME/nursery (~/.local/share/nursery).
  void setDatabaseFolder(const QString& folder) { folder_ = folder; }
  QString databaseFolder() const { return folder_; }
  static QString defaultDatabaseFolder();

  // Signs a user in on an already open connection, without the dialog
  // (tests, and the dialog itself once it has opened the database).
  // Returns Connected.
  bool signIn(std::unique_ptr<db::Connection> conn, const QString& userId, const QString& accessCode);

 private:
  bool checkAccess(db::Connection& conn, const QString& userId, const QString& accessCode) const;
  void loadEmployee(db::Connection& conn, const QString& userId);

  std::unique_ptr<db::Connection> conn_;
  bool connected_ = false;
  QString folder_;
  QString employeeCode_;
  QString station_;
  QString employeeName_;
  QString initial_;
  QString serverName_;
  QString database_;
  bool userAdmin_ = false;
  QORVANClassHolder classes_;
};
