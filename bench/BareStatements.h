#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "db/Connection.h"
#include "db/ControlObserver.h"
#include "db/Error.h"
#include "db/ProcedureRegistry.h"

// A window's statements replayed bare: what the layers above the connection
// cost is the window's time against this. The bare is recorded from the
// window's own run, so both sides send the engine the same statements,
// savepoints and transaction commands included.

struct RecordedStatement {
  QString sql;
  db::Params params;
  // Set for what the connection sends of its own (transactions and
  // savepoints); `sql` is then empty and `command` holds the text.
  bool control = false;
  db::Control kind = db::Control::Command;
  QByteArray command;
  // Set for a call of a procedure replayed whole (proceduresReplayedWhole):
  // `sql` is then its name and `params` its arguments as its body had them.
  bool call = false;
};

// The procedures whose own work is more than the statements they send: the
// access-code check derives the typed code's key (20,000 rounds of
// HMAC-SHA-256) and sends only the user's read. That derivation is the
// database's work (the server's stored procedure does it there), not the
// window's, so a bare replays such a call through the procedure's own body
// with the recorded values: its statements and its derivation, with the
// savepoints the connection sent around it as recorded. Nothing is cached:
// every replay derives the key again, as every check does.
inline const QStringList& proceduresReplayedWhole() {
  static const QStringList names{QStringLiteral("STATION..sp_Check_User_Department_Access")};
  return names;
}

// While it lives, the calls of proceduresReplayedWhole() on `c` land in
// `seen` as calls, and the statements and commands their bodies send are
// theirs (inside() is true while one runs); the procedures are registered
// back as they were when it goes.
class WholeCalls {
 public:
  WholeCalls(db::Connection& c, std::vector<RecordedStatement>& seen) : c_(c) {
    for (const QString& name : proceduresReplayedWhole()) {
      const db::Procedure* found = c_.procedures().find(name);
      if (!found) continue;
      const db::Procedure original = *found;
      originals_.push_back(original);
      db::ProcedureBody recording = [this, &seen, original](db::Connection& conn, const db::Params& args) {
        seen.push_back({qualified(original), args, false, db::Control::Command, {}, true});
        ++inside_;
        const struct Leave {
          int& depth;
          ~Leave() { --depth; }
        } leave{inside_};
        return original.body(conn, args);
      };
      enroll(original, std::move(recording));
    }
  }
  ~WholeCalls() {
    for (const db::Procedure& original : originals_) enroll(original, original.body);
  }
  WholeCalls(const WholeCalls&) = delete;
  WholeCalls& operator=(const WholeCalls&) = delete;

  bool inside() const { return inside_ > 0; }

 private:
  static QString qualified(const db::Procedure& p) { return p.database + QStringLiteral("..") + p.name; }
  void enroll(const db::Procedure& p, db::ProcedureBody body) {
    if (p.readsOnly)
      c_.procedures().addReading(qualified(p), p.parameters, std::move(body), p.statements);
    else
      c_.procedures().add(qualified(p), p.parameters, std::move(body));
  }

  db::Connection& c_;
  std::vector<db::Procedure> originals_;
  int inside_ = 0;
};

// Runs `work` with both observers on the connection, and takes them off
// again however it ends.
inline void observing(db::Connection& c, db::Connection::StatementObserver statements, db::ControlObserver controls,
                      const std::function<void()>& work) {
  c.setStatementObserver(std::move(statements));
  db::setControlObserver(c, std::move(controls));
  try {
    work();
  } catch (...) {
    c.setStatementObserver(nullptr);
    db::setControlObserver(c, nullptr);
    throw;
  }
  c.setStatementObserver(nullptr);
  db::setControlObserver(c, nullptr);
}

// Every statement `work` sends the engine (those inside procedures, the
// savepoints around them and the transaction's start and end included), in
// order, with its values.
// A call of a procedure replayed whole is recorded as that call.
inline std::vector<RecordedStatement> recordStatements(db::Connection& c, const std::function<void()>& work) {
  std::vector<RecordedStatement> seen;
  const WholeCalls calls(c, seen);
  observing(
      c,
      [&seen, &calls](const QString& sql, const db::Params& params) {
        if (!calls.inside()) seen.push_back({sql, params, false, db::Control::Command, {}});
      },
      [&seen, &calls](db::Control kind, const QByteArray& command) {
        if (!calls.inside()) seen.push_back({QString(), {}, true, kind, command});
      },
      work);
  return seen;
}

// The recording of `work`'s second run: a first run warms what the
// window keeps between saves (the slip number's form, lookups read once),
// so the bare replays what every later save sends.
inline std::vector<RecordedStatement> recordWarm(db::Connection& c, const std::function<void()>& work) {
  work();
  return recordStatements(c, work);
}

// 1 for a command the connection sends, 0 for the mark of a read-only read
// (the read is counted as its statement).
inline size_t sent(db::Control kind) {
  return kind == db::Control::ReadOnlyRead ? 0 : 1;
}

// Counts, while it lives, what the connection sends the engine (as
// recordStatements records it), and leaves the count per iteration in
// the benchmark's "statements" counter, which RatioReporter prints for
// both sides. Both sides hold one, so both pay the same for counting.
class StatementCount {
 public:
  StatementCount(benchmark::State& state, db::Connection& c) : state_(state), c_(c) {
    c_.setStatementObserver([this](const QString&, const db::Params&) { ++n_; });
    db::setControlObserver(c_, [this](db::Control kind, const QByteArray&) { n_ += sent(kind); });
  }
  ~StatementCount() {
    c_.setStatementObserver(nullptr);
    db::setControlObserver(c_, nullptr);
    const double runs = double(state_.iterations());
    state_.counters["statements"] = runs > 0 ? double(n_) / runs : 0;
  }
  StatementCount(const StatementCount&) = delete;
  StatementCount& operator=(const StatementCount&) = delete;

 private:
  benchmark::State& state_;
  db::Connection& c_;
  size_t n_ = 0;
};

// How many statements `work` sends the engine, counted as StatementCount
// counts them: for a benchmark that counts only part of each iteration.
inline size_t countStatements(db::Connection& c, const std::function<void()>& work) {
  size_t n = 0;
  observing(
      c, [&n](const QString&, const db::Params&) { ++n; },
      [&n](db::Control kind, const QByteArray&) { n += sent(kind); }, work);
  return n;
}

// Sends the recorded statements once, exactly as they were sent: a
// statement marked as sent read-only goes read-only again, wrapped as the
// engine wraps such a read. A procedure replayed whole runs its body with
// the recorded arguments.
inline void replayOnce(db::Connection& c, const std::vector<RecordedStatement>& statements) {
  bool readOnly = false;
  for (const RecordedStatement& s : statements) {
    if (s.control && s.kind == db::Control::ReadOnlyRead) {
      readOnly = true;
    } else if (s.control) {
      db::sendControl(c, s.kind, s.command);
    } else if (readOnly) {
      readOnly = false;
      c.queryReadOnly(s.sql, s.params);
    } else if (s.call) {
      const db::Procedure* p = c.procedures().find(s.sql);
      if (!p) throw db::Error(QStringLiteral("Could not find stored procedure '%1'.").arg(s.sql), s.sql);
      db::Recordset answer = p->body(c, s.params);
      benchmark::DoNotOptimize(answer);
    } else {
      c.query(s.sql, s.params);
    }
  }
}

// True when the recording holds its own transaction (the window's save
// began one); otherwise the replay wraps it in one, as a save holds it.
inline bool holdsTransaction(const std::vector<RecordedStatement>& statements) {
  for (const RecordedStatement& s : statements)
    if (s.control && s.kind == db::Control::BeginWrite) return true;
  return false;
}

// The benchmark's loop for a recording: replayed exactly as recorded.
inline void replayRecorded(benchmark::State& state, db::Connection& c,
                           const std::vector<RecordedStatement>& statements) {
  StatementCount count(state, c);
  for (auto _ : state) replayOnce(c, statements);
}

// The older loop: the statements run as plain statements in one
// transaction, as the save holds them. A recording that holds its own
// transaction is replayed as it is.
inline void replayInOneTransaction(benchmark::State& state, db::Connection& c,
                                   const std::vector<RecordedStatement>& statements) {
  if (holdsTransaction(statements)) return replayRecorded(state, c, statements);
  StatementCount count(state, c);
  for (auto _ : state) {
    db::Transaction tx(c);
    replayOnce(c, statements);
    tx.commit();
  }
}
