/*
 * Holds the finder and opener passed to setChartWindow in one static pair. Until then LoadedChart
 * answers null and OpenChart does nothing.
 */
#include "core/ChartWindow.h"

namespace {

struct Chart {
  ChartFinder find;
  ChartOpener open;
};

Chart& handedOver() {
  static Chart chart;
  return chart;
}

}  // namespace

void setChartWindow(ChartFinder find, ChartOpener open) {
  handedOver() = {std::move(find), std::move(open)};
}

ChartWindow* LoadedChart() {
  return handedOver().find ? handedOver().find() : nullptr;
}

void OpenChart(const QString& hospNum, const QString& idNum, int tab) {
  if (handedOver().open) handedOver().open(hospNum, idNum, tab);
}
