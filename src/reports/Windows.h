#pragma once

// Registers the report dialogs and the report viewer with
// ui::WindowRegistry, each opened as the program opens it.
void registerReportWindows();
