#pragma once

#include <exception>
#include <utility>

#include "ui/ErrorBox.h"

// Runs one step of a routine whose steps fail without a word to the nurse
// (the orders tab's re-initialisation): a failure is written to the error
// log and the caller goes on with its next step. True when the step ran
// through.
template <class F>
bool runQuietly(F&& step) noexcept {
  try {
    std::forward<F>(step)();
    return true;
  } catch (const std::exception& e) {
    ui::logErrorLine(e);
  } catch (...) {
    ui::logErrorLine(QStringLiteral("Unknown error"));
  }
  return false;
}
