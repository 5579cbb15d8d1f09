/*
 * Routes error lines through the lcErrors category. writeLine builds a line with time, user,
 * window, statement and message. The installed Qt handler appends lines of that category to the
 * open log file and passes every message on to the previous handler. openErrorLog sets the path
 * and installs the handler; closeErrorLog clears the path, after which lines reach only the
 * earlier handler. A mutex guards the path and the file writes.
 */
#include "core/ErrorLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "db/Error.h"
#include "db/PrivateFiles.h"
#include "ui/ErrorBox.h"

Q_LOGGING_CATEGORY(lcErrors, "nursery.errors")

namespace {

// The log is rotated once it reaches 1 MiB, keeping kKeep older copies.
constexpr qint64 kRotateAt = 1024 * 1024;
constexpr int kKeep = 3;

struct LogState {
  QMutex mutex;
  QString path;
  QtMessageHandler previous = nullptr;
};

LogState& state() {
  static LogState s;
  return s;
}

void rotate(const QString& path) {
  // Removes .3, shifts .2 to .3 and .1 to .2, then moves the log to .1. The oldest is removed
  // first because QFile::rename fails when the target exists.
  QFile::remove(path + QStringLiteral(".%1").arg(kKeep));
  for (int i = kKeep - 1; i >= 1; --i)
    QFile::rename(path + QStringLiteral(".%1").arg(i), path + QStringLiteral(".%1").arg(i + 1));
  QFile::rename(path, path + QStringLiteral(".1"));
}

void append(const QString& path, const QString& line) {
  // Size is checked before writing, so the last line may carry the file past 1 MiB. A missing file
  // has size 0.
  if (QFileInfo(path).size() >= kRotateAt) rotate(path);
  db::makePrivateFile(path);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  f.write(line.toUtf8());
  f.write("\n");
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Messages of other categories skip the file but still reach the previous handler.
  if (QLatin1String(context.category) == QLatin1String(lcErrors().categoryName())) {
    QMutexLocker lock(&state().mutex);
    if (!state().path.isEmpty()) append(state().path, message);
  }
  if (state().previous) state().previous(type, context, message);
}

QString userName() {
  // "-" stands in when no user is signed in or the employee code is blank, so the user field is
  // never empty.
  if (!gCurrentUser) return QStringLiteral("-");
  const QString code = gCurrentUser->EmployeeCode().trimmed();
  return code.isEmpty() ? QStringLiteral("-") : code;
}

void writeLine(const QString& message, const QString& statement, const QString& window) {
  QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral(" user=") + userName() +
                 QStringLiteral(" window=") + window;
  if (!statement.isEmpty()) line += QStringLiteral(" statement=[") + statement.simplified() + QLatin1Char(']');
  // Line breaks become spaces so that each error stays on one line of the log.
  line += QStringLiteral(" error=") + QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
  qCWarning(lcErrors).noquote() << line;
}

}  // namespace

void openErrorLog(const QString& folder) {
  db::makePrivateFolder(folder);
  {
    QMutexLocker lock(&state().mutex);
    state().path = QDir(folder).filePath(QStringLiteral("nursery.log"));
    // The handler is installed only on the first open. A later open changes just the path and
    // never chains the handler onto itself.
    if (!state().previous) state().previous = qInstallMessageHandler(handler);
  }
  // A data or spool folder others can read is told to IT, not changed.
  db::setPrivacyWarningReporter([](const QString& message) {
    qCWarning(lcErrors).noquote() << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) +
                                         QStringLiteral(" warning=") + message;
  });
}

void closeErrorLog() {
  db::setPrivacyWarningReporter(nullptr);
  QMutexLocker lock(&state().mutex);
  state().path.clear();
}

QString errorLogPath() {
  QMutexLocker lock(&state().mutex);
  return state().path;
}

void logError(const QString& message, const QString& statement) {
  writeLine(message, statement, ui::failingWindowName());
}

void logErrorIn(const QString& message, const std::exception* cause, const QString& window) {
  // The cast yields null for a null cause or a non-database exception; the line then carries only
  // the message and no statement.
  const auto* dbError = dynamic_cast<const db::Error*>(cause);
  // The nurse reads the ward's words for a server that cannot be reached;
  // IT reads the driver's own text behind them.
  const QString line =
      dbError && !dbError->detail().isEmpty() ? message + QStringLiteral(" (") + dbError->detail() + u')' : message;
  writeLine(line, dbError ? dbError->statement() : QString(), window);
}
