#pragma once

#include <QString>
#include <QStringList>

// Runs statements without values (making, copying and dropping whole
// databases) on the server database the connection text names, in order;
// the first that fails throws std::runtime_error with `who`, the statement
// and the server's message. The names in them are the caller's constants.
void runServerMaintenance(const QString& conninfo, const QStringList& statements, const char* who);
