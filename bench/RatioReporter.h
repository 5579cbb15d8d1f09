#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints, after the usual table, for each window benchmark and its bare
// one: how many statements each side sent the engine per iteration (the
// "statements" counter StatementCount leaves; on the server each is one
// round trip, a save's start two), whether they are equal, and how many
// times the window takes the bare's time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Pair {
    std::string layer, bare, label;
  };
  RatioReporter(std::string layer, std::string bare, std::string label)
      : pairs_{{std::move(layer), std::move(bare), std::move(label)}} {}
  explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      times_[r.benchmark_name()] = r.GetAdjustedRealTime();
      const auto s = r.counters.find("statements");
      if (s != r.counters.end()) statements_[r.benchmark_name()] = s->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Pair& p : pairs_) {
      const double layer = times_.count(p.layer) ? times_[p.layer] : 0;
      const double bare = times_.count(p.bare) ? times_[p.bare] : 0;
      if (layer <= 0 || bare <= 0) continue;
      const double ls = statements_.count(p.layer) ? statements_[p.layer] : -1;
      const double bs = statements_.count(p.bare) ? statements_[p.bare] : -1;
      const char* same = ls < 0 || bs < 0 ? "not counted" : std::fabs(ls - bs) < 0.5 ? "equal" : "DIFFER";
      std::printf("%s: %.2fx (statements: window %.0f, bare %.0f, %s)\n", p.label.c_str(), layer / bare, ls, bs, same);
    }
  }

 private:
  std::vector<Pair> pairs_;
  std::map<std::string, double> times_;
  std::map<std::string, double> statements_;
};
