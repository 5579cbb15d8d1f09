#pragma once

#include <QString>

#include "core/Version.h"

// The start-up steps of the program, from sign-in to the sign-in row of the
// station log. The main window's load runs them; they live here so that a
// test can run them without the window.

// The station code for a client site: "TAVO" at KEV and ZUV, "TAV"
// elsewhere (exact comparison, blank included).
QString StationCodeFor(const QString& clientName);

// The status bar's server panel: the designed text, " : " and the server's
// name; with the address hidden, "LIVE SERVER" or "TEST SERVER" when the
// name equals the station setup's live or test server, else "UNKNOWN
// SERVER".
QString ServerLabel(const QString& designedText, const QString& serverName, bool hideServerIP,
                    const QString& liveServer, const QString& testServer);

// Creates the current-user component in gCurrentUser through
// CreateHelperObject (department "TAVO", the owner window's handle, its
// database folder when one is given, else its default) and runs its sign-in
// dialog. Not connected: shows "Connection Failed." and returns false; the
// caller ends the program. A component that cannot be created ends the
// program (ProgramEnded reaches the caller when that end is a test's hook).
bool SignIn(const QString& databaseFolder = QString(), qint32 parentWindow = 0);

// After a successful SignIn: the signed-in state, the station name, the
// server clock and the settings, the station code and the sign-in row of
// the station log. Database errors reach the caller.
void AfterSignIn();

// SignIn, then AfterSignIn. False when the nurse did not sign in, or when
// the start-up failed (its error shown with ShowError); the program then
// ends.
bool StartUp(const QString& databaseFolder = QString());
