#pragma once

// Registers the verified-results window with ui::WindowRegistry.
void registerResultWindows();
