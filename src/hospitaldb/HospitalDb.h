#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "db/Connection.h"

// The embedded stand-in for the hospital's shared server: the tables of the
// ten databases, their stored procedures and the demo hospital.
namespace hospitaldb {

// Brings the schema up to date and registers every stored procedure.
void prepare(db::Connection& conn);

// The demo hospital's profiles, chosen as it is made: the standard one
// (client site DUJ), or the site RIQ with the combo layout of the
// discharge's result and disposition.
enum class DemoProfile { Standard, RIQ };

// The profile of a name as nursery --demo-profile takes it ("standard",
// "riq", any case); nothing for another name.
std::optional<DemoProfile> demoProfileNamed(const QString& name);

// Fills an empty database with the demo hospital; does nothing when the
// hospital record already exists.
void seedDemo(db::Connection& conn, DemoProfile profile = DemoProfile::Standard);

// The program's database: the folder's files, prepared, with the demo
// hospital on first use.
std::unique_ptr<db::Connection> openFolder(const QString& folder, DemoProfile profile = DemoProfile::Standard);

// True when the text names a PostgreSQL server (a postgresql:// URL or a
// libpq "key=value" connection string) rather than a database folder.
bool isServerAddress(const QString& where);

// The program's database at a folder (as openFolder) or on a server: the
// server's schema is brought up to date; the demo hospital is made there
// only when asked (nursery --create-demo), in the profile given.
std::unique_ptr<db::Connection> openDatabase(const QString& where, bool createDemo = false,
                                             DemoProfile profile = DemoProfile::Standard);

// A fresh in-memory hospital for tests: prepared, with or without the demo.
std::unique_ptr<db::Connection> openInMemory(bool withDemo = true, DemoProfile profile = DemoProfile::Standard);

// Schema version the program expects.
int schemaVersion();

}  // namespace hospitaldb
