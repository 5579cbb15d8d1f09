#pragma once

#include <QString>
#include <exception>

#include "ui/MessageBox.h"

class QWidget;

// The one path of an error the nurse is told of: its line in the error log
// and its box, written by one function. ui knows nothing of the database or
// of the log file: the program installs the log writer at start-up (core's
// InstallErrorBox), which reads the failing statement from the cause.
namespace ui {

// Writes one line: the message, the window that failed (its objectName) and,
// for a database error as cause, the failing statement.
using ErrorLogger = void (*)(const QString& message, const std::exception* cause, const QString& window);
// Until one is set, and in tests that set none, a line is a warning on
// standard error.
void setErrorLogger(ErrorLogger logger);

// The text an error gives a nurse: its own message (a database error's is
// the engine's).
QString errorMessage(const std::exception& error);

// The window an error belongs to: the modal window in front unless it is a
// message box (then the window under the box), else the active window, or
// the active child window of the main window's MDI area; "-" when none.
QString failingWindowName();

// One line in the error log for an error nobody is shown: a step that fails
// quietly and lets its caller go on.
void logErrorLine(const QString& message, const std::exception* cause = nullptr);
void logErrorLine(const std::exception& error);

// An error box (OK only): `message` is what failed, logged first (with the
// failing statement when `cause` is a database error) and then shown;
// `footer` is shown under it after a blank line and not logged (the advice
// to notify IT).
void showErrorBox(const QString& message, const std::exception* cause,
                  const QString& title = QStringLiteral("Notification"), Icon icon = Icon::Information,
                  const QString& footer = {});

}  // namespace ui
