#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <functional>
#include <vector>

#include "db/Connection.h"

// A save's statements replayed bare: what the layers above the connection
// cost is the save's time against this.

struct RecordedStatement {
  QString sql;
  db::Params params;
};

// Every statement `work` runs on the connection (those inside procedures
// included), in order, with its values.
inline std::vector<RecordedStatement> recordStatements(db::Connection& c, const std::function<void()>& work) {
  std::vector<RecordedStatement> seen;
  c.setStatementObserver([&seen](const QString& sql, const db::Params& params) { seen.push_back({sql, params}); });
  work();
  c.setStatementObserver(nullptr);
  return seen;
}

// The benchmark's loop: the statements run as plain statements in one
// transaction, as the save holds them.
inline void replayInOneTransaction(benchmark::State& state, db::Connection& c,
                                   const std::vector<RecordedStatement>& statements) {
  for (auto _ : state) {
    db::Transaction tx(c);
    for (const RecordedStatement& s : statements) c.query(s.sql, s.params);
    tx.commit();
  }
  state.counters["statements"] = double(statements.size());
}
