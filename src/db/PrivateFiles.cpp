/*
 * Creates folders and files only their owner may use, and reports existing folders open to other
 * accounts. Warnings pass through one process-wide Warnings record under its mutex. Each folder is
 * reported at most once. Messages raised before a reporter is installed wait in pending until
 * setPrivacyWarningReporter delivers them.
 */
#include "db/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStringList>

namespace db {
namespace {

struct Warnings {
  QMutex mutex;
  QSet<QString> told;  // each folder once per run
  QStringList pending;
  std::function<void(const QString&)> reporter;
};

Warnings& warnings() {
  static Warnings w;
  return w;
}

void warnWide(const QString& folder) {
  const QString message = QStringLiteral(
                              "The folder %1 can be read by other accounts on this workstation; its rights were left "
                              "as they are.")
                              .arg(QDir::toNativeSeparators(folder));
  // The reporter is copied out and called after the lock is released. A reporter that warned again
  // or installed another reporter would otherwise block on the same non-recursive mutex.
  std::function<void(const QString&)> reporter;
  {
    QMutexLocker lock(&warnings().mutex);
    if (warnings().told.contains(folder)) return;
    warnings().told.insert(folder);
    if (!warnings().reporter) {
      warnings().pending << message;
      return;
    }
    reporter = warnings().reporter;
  }
  reporter(message);
}

}  // namespace

bool makePrivateFolder(const QString& path) {
  const QString folder = QDir::cleanPath(QDir(path).absolutePath());
  struct stat st {};
  const QByteArray native = QFile::encodeName(folder);
  if (::stat(native.constData(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return false;
    if (st.st_mode & (S_IRWXG | S_IRWXO)) warnWide(folder);
    return true;
  }
  const QString parent = QFileInfo(folder).path();
  // Recursion stops at the first ancestor that exists, or at the root, whose parent path is
  // itself. For /a/b/c with only /a present, /a/b is made before /a/b/c.
  if (parent != folder && !QFileInfo::exists(parent) && !makePrivateFolder(parent)) return false;
  // mkdir's mode passes through the umask, which may only narrow it; the
  // chmod makes it exactly the owner's.
  if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) return false;
  // EEXIST covers another process making the folder after the stat. The fresh stat then confirms
  // it is a folder. A failed chmod still counts as success when the folder already has no group or
  // other bits.
  return ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
         (::chmod(native.constData(), S_IRWXU) == 0 || (st.st_mode & (S_IRWXG | S_IRWXO)) == 0);
}

bool makePrivateFile(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // O_EXCL makes an existing file fail with EEXIST, which counts as success and leaves its rights
  // untouched.
  if (fd < 0) return errno == EEXIST;
  const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  ::close(fd);
  return ok;
}

void setPrivacyWarningReporter(std::function<void(const QString&)> reporter) {
  QStringList pending;
  {
    QMutexLocker lock(&warnings().mutex);
    warnings().reporter = reporter;
    // The queue goes only to a real reporter; setting an empty one leaves it queued, and later
    // warnings queue again.
    if (reporter) pending.swap(warnings().pending);
  }
  for (const QString& message : pending) reporter(message);
}

}  // namespace db
