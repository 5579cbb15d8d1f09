#pragma once

// Registers the results windows (the verified results, the laboratory exam
// selection) with ui::WindowRegistry.
void registerResultWindows();
