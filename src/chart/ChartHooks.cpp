#include "chart/ChartHooks.h"

ChartHooks& chartHooks() {
  static ChartHooks hooks;
  return hooks;
}
