#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/Format.h"
#include "ui/MessageBox.h"

// What a benchmark that makes the program's windows sets up as the program
// does: the time zone read once, a display (offscreen unless one is
// given), and message boxes that count a failure instead of waiting for
// a nurse; then the benchmark library, shut down again at the end.
class BenchApp {
 public:
  BenchApp(int& argc, char** argv) : app_((prepare(), argc), argv) {
    ui::MessageBox::setTestMode(true);
    benchmark::Initialize(&argc, argv);
  }
  ~BenchApp() { benchmark::Shutdown(); }
  BenchApp(const BenchApp&) = delete;
  BenchApp& operator=(const BenchApp&) = delete;

 private:
  static void prepare() {
    ReadTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app_;
};
