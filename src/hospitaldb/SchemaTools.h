#pragma once

#include <QString>

#include "db/Connection.h"

// Helpers for schema steps of subsystems that share a table: a step that
// needs a column another subsystem may already have added stays harmless.
namespace hospitaldb {

bool hasColumn(db::Connection& conn, const QString& database, const QString& table, const QString& column);

// ALTER TABLE database.table ADD COLUMN column declaration, unless present.
// The names are our own constants, never values from outside.
void addColumnIfMissing(db::Connection& conn, const QString& database, const QString& table, const QString& column,
                        const QString& declaration);

}  // namespace hospitaldb
