#pragma once

// Registers the medication-sheet viewer with ui::WindowRegistry.
void registerPharmacyWindows();
