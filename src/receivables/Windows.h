#pragma once

// Registers the receivable window and the return-remarks picker with
// ui::WindowRegistry.
void registerReceivableWindows();
