#pragma once

// Registers the windows of the components (sign-in, user check, code
// search, claim form 4, laboratory results) with ui::WindowRegistry. The
// components create their own windows; each is opened through its
// component, as the program opens it.
void registerComponentWindows();
