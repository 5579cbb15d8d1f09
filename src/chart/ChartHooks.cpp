/*
 * Keeps the program's single ChartHooks, made on first use, and files or returns a page builder by
 * strip and tab. at() throws std::out_of_range for a tab outside the strip's array: 0-7 for the
 * main tabs, 0-8 for the results.
 */
#include "chart/ChartHooks.h"

ChartHooks& chartHooks() {
  static ChartHooks hooks;
  return hooks;
}

void ChartHooks::AddPage(Strip strip, int tab, PageBuilder build) {
  if (strip == Strip::kMain)
    mainPages.at(size_t(tab)) = std::move(build);
  else
    resultPages.at(size_t(tab)) = std::move(build);
}

const ChartHooks::PageBuilder& ChartHooks::Page(Strip strip, int tab) const {
  return strip == Strip::kMain ? mainPages.at(size_t(tab)) : resultPages.at(size_t(tab));
}
