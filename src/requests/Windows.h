#pragma once

// Registers the laboratory request-form reprint with ui::WindowRegistry.
void registerRequestWindows();
