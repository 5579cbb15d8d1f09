#pragma once

// Registers the discharge-order windows with ui::WindowRegistry.
void registerDischargeOrderWindows();
