#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "db/Recordset.h"
#include "db/Value.h"

namespace db {

class Connection;

// The stored procedures of the shared database, written as C++ functions.
// A body receives its arguments padded with NULLs to the declared parameter
// list and runs on the caller's connection, inside the caller's transaction.
using ProcedureBody = std::function<Recordset(Connection&, const Params&)>;

// How many statements a procedure that only reads runs, which decides how a
// call outside a save runs it: one statement needs no transaction of its
// own; several share one read-only snapshot, so that they answer as of one
// moment.
enum class Statements { One, Several };

struct Procedure {
  QString database;  // upper case, e.g. STATION
  QString name;      // as registered
  QStringList parameters;
  ProcedureBody body;
  bool readsOnly = false;                   // its statements only read
  Statements statements = Statements::One;  // of a procedure that only reads
};

class ProcedureRegistry {
 public:
  // Registers (or replaces) a procedure that writes, or may write: called
  // outside a save, it runs in a transaction of its own under the ward's
  // write lock. The name may carry its database ("BILLING..sp_X"); without
  // one it belongs to STATION.
  void add(const QString& qualifiedName, QStringList parameters, ProcedureBody body);
  // Registers (or replaces) a procedure that writes nothing, whatever its
  // arguments, and calls only such procedures: called outside a save it
  // never takes the ward's write lock, having nothing to undo or to
  // serialise.
  void addReading(const QString& qualifiedName, QStringList parameters, ProcedureBody body,
                  Statements statements = Statements::One);
  const Procedure* find(const QString& qualifiedName) const;
  // Takes a procedure out, as a database that lacks it (an older server,
  // for the callers that check first); true when there was one.
  bool remove(const QString& qualifiedName);
  // Number of declared parameters; 0 for an unknown procedure.
  int paramCount(const QString& database, const QString& name) const;
  int size() const { return static_cast<int>(procedures_.size()); }
  // Every procedure registered, as "DATABASE..name", in no order.
  QStringList names() const;

  // "STATION..x", "station.dbo.x", "x" -> {"STATION", "x"}
  static std::pair<QString, QString> splitName(const QString& qualifiedName);

 private:
  static QString key(const QString& database, const QString& name);
  void forgetCalledNames() { byCalledName_.clear(); }
  QHash<QString, Procedure> procedures_;
  // Each procedure as callers spell it ("STATION..sp_X" called row by
  // row): found once by its parts, then by the text alone. Cleared on every
  // change of the registry, which moves its entries.
  mutable QHash<QString, const Procedure*> byCalledName_;
};

}  // namespace db
