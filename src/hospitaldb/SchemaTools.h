#pragma once

#include <QString>
#include <cstddef>
#include <initializer_list>

#include "db/Connection.h"

// Helpers for schema steps of subsystems that share a table: a step that
// needs a column another subsystem may already have added stays harmless.
namespace hospitaldb {

bool hasColumn(db::Connection& conn, const QString& database, const QString& table, const QString& column);

// ALTER TABLE database.table ADD COLUMN column declaration, unless present.
// The names are our own constants, never values from outside.
void addColumnIfMissing(db::Connection& conn, const QString& database, const QString& table, const QString& column,
                        const QString& declaration);

struct ColumnDecl {
  const char* name;
  const char* declaration;
};

// addColumnIfMissing for each of the columns, in order.
void addColumnsIfMissing(db::Connection& conn, const char* database, const char* table,
                         std::initializer_list<ColumnDecl> columns);

// A column one subsystem reads in a table another may have made first.
struct SharedColumn {
  const char* database;
  const char* table;
  const char* column;
  const char* declaration;
};

// addColumnIfMissing for each shared column, in order.
template <size_t N>
void addSharedColumns(db::Connection& conn, const SharedColumn (&columns)[N]) {
  for (const SharedColumn& c : columns) addColumnIfMissing(conn, c.database, c.table, c.column, c.declaration);
}

}  // namespace hospitaldb
