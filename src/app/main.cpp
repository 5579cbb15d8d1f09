#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QMdiArea>

#include "core/Globals.h"
#include "core/Startup.h"
#include "ui/Forms.h"

namespace {

int run(const QString& databaseFolder) {
  if (!StartUp(databaseFolder)) return 1;

  QMainWindow main;
  main.setObjectName(QStringLiteral("mdiOrMenu"));
  main.setWindowTitle(QStringLiteral("Zedezu Qorvan - Nursery Room ") + AppVersion());
  auto* area = new QMdiArea(&main);
  area->setObjectName(QStringLiteral("MDIArea"));
  main.setCentralWidget(area);
  ui::Forms::registerMain(&main);
  ui::Forms::setMdiArea(area);
  main.showMaximized();

  const int rc = QApplication::exec();
  ui::Forms::UnloadAllForms();
  return rc;
}

}  // namespace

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

  const int rc = run(parser.value(database));
  // The component and its connection go while Qt still runs.
  resetGlobals();
  return rc;
}
