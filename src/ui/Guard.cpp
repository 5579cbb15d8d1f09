#include "ui/Guard.h"

#include <QtDebug>
#include <stdexcept>

namespace ui {
namespace {

ErrorReporter reporter = nullptr;

}  // namespace

void setErrorReporter(ErrorReporter r) {
  reporter = r;
}

void reportError(const std::exception& error) {
  if (reporter) {
    try {
      reporter(error);
      return;
    } catch (...) {
      // The error box itself failed; the warning below still tells.
    }
  }
  qWarning() << "Unhandled error in a handler:" << error.what();
}

void reportUnknownError() {
  reportError(std::runtime_error("Unknown error"));
}

}  // namespace ui
