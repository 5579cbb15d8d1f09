#pragma once

#include <QByteArray>
#include <functional>

namespace db {

class Connection;

// What a connection sends the engine of its own, around the statements its
// statement observer sees: the outer transaction's start and end, a read's
// snapshot, and every savepoint command (SAVEPOINT, RELEASE, ROLLBACK TO,
// and the COMMIT that ends a read) with its text. With the statement
// observer it is every statement the engine is sent, in order: how a
// benchmark replays a save exactly. A read sent read-only
// (Connection::queryReadOnly) is marked just before its statement
// (ReadOnlyRead, no command): the engine wraps it in a read-only
// transaction or savepoint of its own, which a replay gets by sending the
// marked statement read-only again.
//
// Kept beside the connection (set per connection, looked up only while one
// is set) rather than in it, for the benchmarks and tests that record.
enum class Control { BeginWrite, BeginRead, Commit, Rollback, Command, ReadOnlyRead };
using ControlObserver = std::function<void(Control kind, const QByteArray& command)>;

// Sets (or, with nullptr, clears) the observer of `c`'s own commands. Clear
// it before the connection goes.
void setControlObserver(Connection& c, ControlObserver observer);

// Sends one such command on `c` as the connection sends it, without its
// bookkeeping of transactions: a replay of what the observer saw. A
// ReadOnlyRead mark sends nothing: the replay sends the statement after it
// through queryReadOnly.
void sendControl(Connection& c, Control kind, const QByteArray& command);

}  // namespace db
