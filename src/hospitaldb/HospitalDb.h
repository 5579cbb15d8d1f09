#pragma once

#include <QString>
#include <memory>

#include "db/Connection.h"

// The embedded stand-in for the hospital's shared server: the tables of the
// ten databases, their stored procedures and the demo hospital.
namespace hospitaldb {

// Brings the schema up to date and registers every stored procedure.
void prepare(db::Connection& conn);

// Fills an empty database with the demo hospital; does nothing when the
// hospital record already exists.
void seedDemo(db::Connection& conn);

// The program's database: the folder's files, prepared, with the demo
// hospital on first use.
std::unique_ptr<db::Connection> openFolder(const QString& folder);

// True when the text names a PostgreSQL server (a postgresql:// URL or a
// libpq "key=value" connection string) rather than a database folder.
bool isServerAddress(const QString& where);

// The program's database at a folder (as openFolder) or on a server: the
// server's schema is brought up to date; the demo hospital is made there
// only when asked (nursery --create-demo).
std::unique_ptr<db::Connection> openDatabase(const QString& where, bool createDemo = false);

// A fresh in-memory hospital for tests: prepared, with or without the demo.
std::unique_ptr<db::Connection> openInMemory(bool withDemo = true);

// Schema version the program expects.
int schemaVersion();

}  // namespace hospitaldb
