#pragma once

// Registers the pharmacy windows with ui::WindowRegistry.
void registerPharmacyWindows();
