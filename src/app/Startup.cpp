#include "app/Startup.h"

#include "components/HelperObjects.h"
#include "components/clsCurrentuser.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/HospitalDb.h"
#include "ui/MessageBox.h"

QString StationCodeFor(const QString& clientName) {
  using namespace codes;
  return QLatin1String(clientName == QLatin1String(site::kKEV) || clientName == QLatin1String(site::kZUV)
                           ? station::kTAVO
                           : station::kTAV);
}

QString ServerLabel(const QString& designedText, const QString& serverName, bool hideServerIP,
                    const QString& liveServer, const QString& testServer) {
  QString server = serverName;
  if (hideServerIP) {
    if (serverName == liveServer)
      server = QStringLiteral("LIVE SERVER");
    else if (serverName == testServer)
      server = QStringLiteral("TEST SERVER");
    else
      server = QStringLiteral("UNKNOWN SERVER");
  }
  return designedText + QStringLiteral(" : ") + server;
}

bool SignIn(const QString& databaseFolder, qint32 parentWindow) {
  gLoggedIn = false;
  gCurrentUser = CreateHelperObject<clsCurrentuser>(HelperClassId(QStringLiteral("clsCurrentuser")));
  gCurrentUser->PasswordDeptCode = QLatin1String(codes::station::kTAVO);
  gCurrentUser->hwndParentForm = parentWindow;
  if (!databaseFolder.isEmpty()) gCurrentUser->setDatabaseFolder(databaseFolder);
  // A workstation on the server keeps its log in its own folder, known
  // before anyone signs in: a server that cannot be reached at sign-in
  // leaves the driver's text there for IT.
  if (hospitaldb::isServerAddress(gCurrentUser->databaseFolder()))
    openErrorLog(clsCurrentuser::defaultDatabaseFolder());
  gCurrentUser->ShowMain();
  if (gCurrentUser->Connected()) return true;
  ui::MessageBox::critical(QStringLiteral("Connection Failed."), QStringLiteral("Notification"));
  return false;
}

void AfterSignIn() {
  // Errors from here on go to the log beside the database as well; a
  // workstation on the server keeps its log where its own database would be.
  if (sqlConnection().dialect() == db::Dialect::Postgres)
    openErrorLog(clsCurrentuser::defaultDatabaseFolder());
  else if (const QString folder = sqlConnection().folder(); !folder.isEmpty())
    openErrorLog(folder);
  gAllowReportPrint = true;
  gLoggedIn = true;
  gStationName = QStringLiteral("NEONATAL ICU");

  GetServerDateTime();
  LoadSettings();

  gStationID = StationCodeFor(gClientName);

  const QString user = gCurrentUser->EmployeeCode();
  WriteStationLog(user, QStringLiteral("Log In: Version: ") + AppVersion(), user, gStationID);
}

bool StartUp(const QString& databaseFolder) {
  if (!SignIn(databaseFolder)) return false;
  try {
    AfterSignIn();
  } catch (const std::exception& e) {
    // Without the server clock and the settings no window can work.
    ShowError(e);
    return false;
  }
  return true;
}
