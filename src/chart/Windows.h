#pragma once

// Registers the chart and the fluid sheet with ui::WindowRegistry, each
// opened as the program opens it.
void registerChartWindows();
