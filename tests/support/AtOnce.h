#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "db/Connection.h"
#include "db/Error.h"
#include "support/TestDatabase.h"

// Workstations saving at the same moment: each opens its own connection to
// the hospital, waits until every one has, then runs `work` with its
// number. Answers each workstation's database error, "" when it had none.
//
//   const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) { ...save... });
//   EXPECT_EQ(errors, (std::vector<QString>{"", ""}));
inline std::vector<QString> atOnce(const testdb::Location& hospital, int workstations,
                                   const std::function<void(int, db::Connection&)>& work) {
  std::vector<QString> errors(static_cast<size_t>(workstations));
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < workstations; ++i)
    threads.emplace_back([&, i] {
      auto c = hospital.open();
      ++ready;
      while (ready < workstations) std::this_thread::yield();
      try {
        work(i, *c);
      } catch (const db::Error& e) {
        errors[size_t(i)] = e.message();
      }
    });
  for (std::thread& t : threads) t.join();
  return errors;
}
