#pragma once

#include <QString>
#include <memory>

#include "db/Connection.h"

// The database a test runs on. By default the embedded engine in memory;
// with NURSERY_TEST_SERVER set to a libpq connection string without a
// database name (scripts/test.sh sets it), a new database on that server
// for each call, made from a template so that it is quick, and dropped when
// the test ends.
namespace testdb {

bool onServer();

// An empty database with the ten hospital databases and nothing in them.
std::unique_ptr<db::Connection> fresh();
// A new hospital: the schema and its procedures, with or without the demo.
std::unique_ptr<db::Connection> freshHospital(bool withDemo = true);

// Where a test's own database lives, for the program and for a second
// workstation to open: a folder, or a server database's connection text.
// The hospital in it is made on first open (the demo hospital included).
class Location {
 public:
  Location();
  ~Location();
  Location(const Location&) = delete;
  Location& operator=(const Location&) = delete;
  const QString& where() const { return where_; }
  // Another workstation's connection to it.
  std::unique_ptr<db::Connection> open() const;
  // A bare connection to it, without the hospital's procedures.
  std::unique_ptr<db::Connection> openBare() const;

 private:
  QString where_;
  QString folder_;  // the embedded engine's temporary folder, removed at the end
};

// Drops the server databases the test made; called after each test.
void dropTestDatabases();

}  // namespace testdb
