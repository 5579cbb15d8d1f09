#pragma once

// Fills the chart's results hooks (chart/ChartHooks.h): the result pages,
// the sub-tabs' loaders and what connects their controls. Called at
// start-up.
void installResultHooks();
