#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints, after the usual table, how many times each layer's benchmark takes
// its bare one's time.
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
    for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Pair& p : pairs_) {
      const double layer = times_.count(p.layer) ? times_[p.layer] : 0;
      const double bare = times_.count(p.bare) ? times_[p.bare] : 0;
      if (layer > 0 && bare > 0) std::printf("%s: %.2fx\n", p.label.c_str(), layer / bare);
    }
  }

 private:
  std::vector<Pair> pairs_;
  std::map<std::string, double> times_;
};
