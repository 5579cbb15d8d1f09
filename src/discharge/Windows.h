#pragma once

// Registers the discharge windows with ui::WindowRegistry, each opened as
// the program opens it.
void registerDischargeWindows();
