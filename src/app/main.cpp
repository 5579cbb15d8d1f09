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

// Making the demo hospital on a server shows no window, so it needs no
// display (it runs from a terminal or a setup script).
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
      QStringLiteral("With --server: make the schema and the demo hospital in an empty server database, then end."));
  parser.addOption(createDemo);
  parser.process(app);
  const QString where = parser.isSet(server) ? parser.value(server) : parser.value(database);
  if (parser.isSet(createDemo)) {
    if (!parser.isSet(server) || !hospitaldb::isServerAddress(where)) parser.showHelp(2);
    try {
      hospitaldb::openDatabase(where, true);
    } catch (const db::Error& e) {
      // Whoever makes the demo reads this terminal as the log: the
      // driver's own text follows the ward's words.
      if (e.detail().isEmpty())
        qCritical("%s", qPrintable(e.message()));
      else
        qCritical("%s (%s)", qPrintable(e.message()), qPrintable(e.detail()));
      return 1;
    }
    qInfo("The demo hospital is ready on the server.");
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
