#pragma once

// Fault sweeps, in the way of SQLite's own fault simulation: a save is run
// again and again with its first, second, third … statement failing, until a
// run passes every statement. After each failed run the database must be
// exactly as it was before, and the test checks what the nurse was told.
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

// Every row of every table of the ten databases, in a stable order, as text.
// Two equal snapshots mean nothing was stored, changed or removed.
QStringList snapshotDatabase(db::Connection& c);

struct FaultSweepResult {
  int statements = 0;    // statements the complete save ran
  QStringList failures;  // what went wrong, one line per failing step
};

// Runs `save` with statement n failing, for n = 1, 2, …, until a run reaches
// no injected failure (that run is the complete save, left in place).
// Before each run `prepare` puts the window back to the point of saving;
// after each failed run the database must equal its snapshot from before
// that run, and `afterFailure(n)` checks what the window showed. Stops after
// `limit` statements, reporting that the save never completed.
FaultSweepResult sweepFaults(db::Connection& c, const std::function<void()>& prepare, const std::function<void()>& save,
                             const std::function<void(int n)>& afterFailure, int limit = 100);
