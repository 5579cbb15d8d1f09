#pragma once

class QWidget;

namespace ui {

// Moves the keyboard focus from `control` to the next control of its
// window in tab order, as the Tab key would (windows where Enter acts as
// Tab use it). Hidden, disabled and non-tab-stop controls are skipped.
void TabFrom(QWidget* control);

}  // namespace ui
