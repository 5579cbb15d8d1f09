#pragma once

// Registers the charge windows with ui::WindowRegistry, each opened as the
// program opens it.
void registerChargeWindows();
