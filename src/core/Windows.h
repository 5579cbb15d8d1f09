#pragma once

// Registers the windows of the shared services (sign-in aside) with
// ui::WindowRegistry, each opened as the program opens it.
void registerCoreWindows();
