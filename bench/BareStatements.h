#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <functional>
#include <vector>

#include "db/Connection.h"
#include "db/ControlObserver.h"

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
inline std::vector<RecordedStatement> recordStatements(db::Connection& c, const std::function<void()>& work) {
  std::vector<RecordedStatement> seen;
  observing(
      c,
      [&seen](const QString& sql, const db::Params& params) {
        seen.push_back({sql, params, false, db::Control::Command, {}});
      },
      [&seen](db::Control kind, const QByteArray& command) {
        seen.push_back({QString(), {}, true, kind, command});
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

// Counts, while it lives, what the connection sends the engine (as
// recordStatements records it), and leaves the count per iteration in
// the benchmark's "statements" counter, which RatioReporter prints for
// both sides. Both sides hold one, so both pay the same for counting.
class StatementCount {
 public:
  StatementCount(benchmark::State& state, db::Connection& c) : state_(state), c_(c) {
    c_.setStatementObserver([this](const QString&, const db::Params&) { ++n_; });
    db::setControlObserver(c_, [this](db::Control, const QByteArray&) { ++n_; });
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
      c, [&n](const QString&, const db::Params&) { ++n; }, [&n](db::Control, const QByteArray&) { ++n; }, work);
  return n;
}

// Sends the recorded statements once, exactly as they were sent.
inline void replayOnce(db::Connection& c, const std::vector<RecordedStatement>& statements) {
  for (const RecordedStatement& s : statements) {
    if (s.control)
      db::sendControl(c, s.kind, s.command);
    else
      c.query(s.sql, s.params);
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
