#pragma once

#include <QString>
#include <QStringList>

namespace db {

// The ten databases of the hospital's shared server, in attachment order.
const QStringList& hospitalDatabases();

// Rewrites statement text written for the shared server into the embedded
// engine's: "DB..object" and "DB.dbo.object" become "DB.object" for the ten
// hospital databases, in any letter case, and ISNULL( becomes IFNULL(.
// Quoted text is left alone.
QString translateSql(const QString& sql);

}  // namespace db
