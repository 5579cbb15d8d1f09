#pragma once

#include <QLoggingCategory>
#include <QString>
#include <exception>

// The program's error log: every error box shown and every database error,
// with the time, the user and the window, written to nursery.log in the
// data folder, so that IT has something to look at when the box tells the
// nurse to notify them. The file is rotated at 1 MiB; three older files are
// kept (nursery.log.1 … nursery.log.3).
Q_DECLARE_LOGGING_CATEGORY(lcErrors)

// Starts writing the log into the folder (made owner-only where new); until
// then, and if the file cannot be written, messages go only to standard error.
void openErrorLog(const QString& folder);
void closeErrorLog();
QString errorLogPath();  // empty while no log is open

// One line: what was shown or failed, and the failing statement or procedure
// when there is one; the window is the one in front (ui::failingWindowName).
void logError(const QString& message, const QString& statement = {});

// The line of an error box or of a step that failed quietly: the message,
// the window that failed and, when the cause is a database error, its
// statement. InstallErrorBox hands it to ui (ui::setErrorLogger).
void logErrorIn(const QString& message, const std::exception* cause, const QString& window);
