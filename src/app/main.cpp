#include <QApplication>
#include <QCommandLineParser>

#include "app/LaterWindows.h"
#include "app/Startup.h"
#include "app/WindowList.h"
#include "app/mdiOrMenu.h"
#include "core/Globals.h"
#include "core/modShared.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("nursery"));
  QApplication::setApplicationVersion(AppVersion());

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Nurses' station client of the newborn ward."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption database(QStringLiteral("database"),
                                    QStringLiteral("Folder of the hospital database (made on first use)."),
                                    QStringLiteral("DIR"));
  parser.addOption(database);
  parser.process(app);
  registerAllWindows();
  InstallErrorBox();
  installLaterWindows();

  int rc = 1;
  {
    // The main window's load is the start-up; closing it is the shutdown.
    mdiOrMenu main(parser.value(database));
    if (main.MDIForm_Load()) {
      main.showMaximized();
      rc = QApplication::exec();
    }
  }
  // The component and its connection go while Qt still runs.
  resetGlobals();
  return rc;
}
