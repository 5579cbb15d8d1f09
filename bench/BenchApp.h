#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>

#include "core/Format.h"
#include "ui/MessageBox.h"

// What a benchmark that makes the program's windows sets up as the program
// does: the time zone read once, a display (offscreen unless one is
// given), and message boxes that count a failure instead of waiting for
// a nurse; then the benchmark library, shut down again at the end.
//
// Both sides of every benchmark (the window and its bare replay) run in one
// process under one allocator setting, fixed here before anything is
// allocated: glibc's malloc with its mmap threshold, trim threshold and top
// pad fixed at 64 MiB. Left dynamic, the threshold moves with what the
// first benchmark happened to free, and a bare loop alone in its process
// was timed slower than the window that does more.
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
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    ReadTimeZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app_;
};
