#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>

// Prints, after the usual table, how many times the layer's benchmark takes
// the bare one's time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string layer, std::string bare, std::string label)
      : layerName_(std::move(layer)), bareName_(std::move(bare)), label_(std::move(label)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.benchmark_name() == layerName_) layer_ = r.GetAdjustedRealTime();
      if (r.benchmark_name() == bareName_) bare_ = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (layer_ > 0 && bare_ > 0) std::printf("%s: %.2fx\n", label_.c_str(), layer_ / bare_);
  }

 private:
  std::string layerName_, bareName_, label_;
  double layer_ = 0;
  double bare_ = 0;
};
