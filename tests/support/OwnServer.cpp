/*
 * Builds and drives a private PostgreSQL cluster with the installed server programs, each run
 * through the shell. The constructor picks the highest-numbered installed version and makes a
 * temporary folder, owned by postgres when run as root. It runs initdb into the folder's data
 * subfolder with a trust login named nursery, then starts a server that listens only on a socket
 * in that folder. start and stop check running_, so repeated calls do nothing. The destructor
 * stops the server and deletes the folder.
 */
#include "support/OwnServer.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "support/ServerMaintenance.h"

namespace {

QString serverPrograms() {
  QStringList found = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // Compared as numbers so 16 sorts after 9; a name that is not a number counts as 0.
  std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
  // From the newest down, the first folder with an executable initdb wins; none gives an empty
  // path.
  for (auto it = found.crbegin(); it != found.crend(); ++it) {
    const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
    if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable()) return bin;
  }
  return {};
}

bool asRoot() {
  return geteuid() == 0;
}

}  // namespace

QString OwnServer::unavailable() {
  // Checked in this order, so the first reason that applies is the one reported.
  if (qEnvironmentVariableIsEmpty("NURSERY_TEST_SERVER")) return QStringLiteral("runs on the PostgreSQL server only");
  if (serverPrograms().isEmpty()) return QStringLiteral("the PostgreSQL server programs are not installed");
  if (asRoot() && !getpwnam("postgres")) return QStringLiteral("no \"postgres\" user to run the server as");
  return {};
}

OwnServer& OwnServer::shared() {
  // A function-local static is made on the first call and destroyed at program exit; start runs on
  // every call, so a test that stopped the cluster gets it running again.
  static const std::unique_ptr<OwnServer> server = std::make_unique<OwnServer>();
  server->start();
  return *server;
}

OwnServer::OwnServer() : bin_(serverPrograms()) {
  QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("nursery-own-pg.XXXXXX")));
  if (!dir.isValid()) throw std::runtime_error("no temporary folder for the server");
  // The folder must outlive this QTemporaryDir object; the destructor removes it.
  dir.setAutoRemove(false);
  dir_ = dir.path();
  // Owner rwx, group and others r-x, so other users can enter the folder.
  QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
  if (asRoot()) {
    const passwd* owner = getpwnam("postgres");
    if (!owner || chown(dir_.toLocal8Bit().constData(), owner->pw_uid, owner->pw_gid) != 0)
      throw std::runtime_error("cannot give the server's folder to the postgres user");
  }
  run(QStringLiteral("initdb"),
      {QStringLiteral("-D"), dir_ + QStringLiteral("/data"), QStringLiteral("-U"), QStringLiteral("nursery"),
       QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
       QStringLiteral("--no-sync")});
  start();
}

OwnServer::~OwnServer() {
  try {
    // stop can throw through run, and a destructor must not let that escape.
    stop();
  } catch (const std::exception&) {
    // stopped already
  }
  QDir(dir_).removeRecursively();
}

QString OwnServer::conninfo(const QString& database) const {
  // A host that is an absolute path names the socket folder rather than a machine, matching the -k
  // option given in start.
  return QStringLiteral("host=%1 user=nursery dbname=%2").arg(dir_, database);
}

void OwnServer::createDatabase(const QString& name) const {
  runServerMaintenance(conninfo(QStringLiteral("postgres")), {QStringLiteral("CREATE DATABASE %1").arg(name)},
                       "own test server");
}

void OwnServer::stop() {
  if (!running_) return;
  run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dir_ + QStringLiteral("/data"), QStringLiteral("-m"),
                                 QStringLiteral("immediate"), QStringLiteral("stop")});
  running_ = false;
}

// Without fsync (the operating system keeps what the server wrote when it
// is stopped), but every commit written before it is reported: an
// immediate stop must not lose what a test saved.
void OwnServer::start() {
  if (running_) return;
  run(QStringLiteral("pg_ctl"),
      {QStringLiteral("-D"), dir_ + QStringLiteral("/data"), QStringLiteral("-l"), dir_ + QStringLiteral("/server.log"),
       QStringLiteral("-w"), QStringLiteral("-o"),
       QStringLiteral("-k %1 -c listen_addresses= -c fsync=off -c full_page_writes=off").arg(dir_),
       QStringLiteral("start")});
  running_ = true;
}

// Through the shell's system(), which needs no Qt: the shared cluster is
// stopped when the program ends, after the application has gone. The
// arguments are this class's own (paths of a folder it made, no quotes).
void OwnServer::run(const QString& program, const QStringList& arguments) const {
  // As root, every command runs as postgres through runuser, because PostgreSQL refuses to run as
  // root.
  QString command = asRoot() ? QStringLiteral("runuser -u postgres -- ") : QString();
  command += QLatin1Char('\'') + bin_ + QLatin1Char('/') + program + QLatin1Char('\'');
  for (const QString& a : arguments) command += QStringLiteral(" '") + a + QLatin1Char('\'');
  const QString output = dir_ + QStringLiteral("/command.log");
  // Output of each command replaces the previous log, so a failure reports only its own command's
  // text.
  command += QStringLiteral(" >'") + output + QStringLiteral("' 2>&1");
  // Any nonzero status fails, including a shell that could not be started.
  if (std::system(command.toLocal8Bit().constData()) != 0) {
    QFile log(output);
    const QString said = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    throw std::runtime_error((program + QStringLiteral(" failed: ") + said).toStdString());
  }
}
