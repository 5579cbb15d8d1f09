#include <QApplication>
#include <QCommandLineParser>
#include <memory>

#include "app/LaterWindows.h"
#include "app/Startup.h"
#include "app/WindowList.h"
#include "app/mdiOrMenu.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "hospitaldb/HospitalDb.h"

namespace {

// Making the demo hospital shows no window, so it needs no display (it
// runs from a terminal or a setup script).
bool windowless(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (qstrcmp(argv[i], "--create-demo") == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  ReadTimeZoneOnce();
  std::unique_ptr<QCoreApplication> application;
  if (windowless(argc, argv))
    application = std::make_unique<QCoreApplication>(argc, argv);
  else
    application = std::make_unique<QApplication>(argc, argv);
  QCoreApplication& app = *application;
  QCoreApplication::setApplicationName(QStringLiteral("nursery"));
  QCoreApplication::setApplicationVersion(AppVersion());

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Nurses' station client of the newborn ward."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption database(QStringLiteral("database"),
                                    QStringLiteral("Folder of the hospital database (made on first use)."),
                                    QStringLiteral("DIR"));
  parser.addOption(database);
  const QCommandLineOption server(
      QStringLiteral("server"),
      QStringLiteral("The hospital's PostgreSQL server, as a libpq connection string or postgresql:// URL "
                     "(\"host=dbserver dbname=hospital user=nurse1\"). The password comes from the server's own "
                     "authentication or the user's ~/.pgpass, never from the program."),
      QStringLiteral("CONNECTION"));
  parser.addOption(server);
  const QCommandLineOption createDemo(
      QStringLiteral("create-demo"),
      QStringLiteral("With --server or --database: make the schema and the demo hospital in an empty database, "
                     "then end."));
  parser.addOption(createDemo);
  const QCommandLineOption demoProfile(
      QStringLiteral("demo-profile"),
      QStringLiteral("With --create-demo: the demo hospital's profile, \"standard\" (the default) or \"riq\" (client "
                     "site RIQ, the discharge's result and disposition chosen from lists)."),
      QStringLiteral("NAME"), QStringLiteral("standard"));
  parser.addOption(demoProfile);
  parser.process(app);
  const QString where = parser.isSet(server) ? parser.value(server) : parser.value(database);
  if (parser.isSet(createDemo)) {
    const bool onServer = parser.isSet(server) && hospitaldb::isServerAddress(where);
    const bool inFolder = !parser.isSet(server) && parser.isSet(database) && !where.trimmed().isEmpty();
    const std::optional<hospitaldb::DemoProfile> profile = hospitaldb::demoProfileNamed(parser.value(demoProfile));
    if ((!onServer && !inFolder) || !profile) parser.showHelp(2);
    try {
      hospitaldb::openDatabase(where, true, *profile);
    } catch (const db::Error& e) {
      // Whoever makes the demo reads this terminal as the log: the
      // driver's own text follows the ward's words.
      if (e.detail().isEmpty())
        qCritical("%s", qPrintable(e.message()));
      else
        qCritical("%s (%s)", qPrintable(e.message()), qPrintable(e.detail()));
      return 1;
    }
    // A hospital already there is kept as it is, whatever the profile.
    qInfo("The demo hospital is ready.");
    return 0;
  }
  registerAllWindows();
  InstallErrorBox();
  installLaterWindows();

  int rc = 1;
  {
    // The main window's load is the start-up; closing it is the shutdown.
    mdiOrMenu main(where);
    if (main.MDIForm_Load()) {
      main.showMaximized();
      rc = QApplication::exec();
    }
  }
  // The component and its connection go while Qt still runs.
  resetGlobals();
  return rc;
}
