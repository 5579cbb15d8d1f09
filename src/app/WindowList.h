#pragma once

// Registers every window of the program with ui::WindowRegistry. Called once
// at start-up; calling it again changes nothing.
void registerAllWindows();
