#pragma once

// Registers the assessment windows with ui::WindowRegistry.
void registerAssessmentWindows();
