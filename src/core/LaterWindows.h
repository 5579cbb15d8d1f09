#pragma once

#include <QString>
#include <functional>

// Windows of later subsystems that subsystem 1's dialogs open. An earlier
// subsystem never includes a later one: the later one hands over how to
// open its window at start-up (app/LaterWindows.cpp).

// Shows the standard remarks picker; returns the remark chosen, or an empty
// text when the nurse chose none (or no picker was handed over).
void setStandardRemarkPicker(std::function<QString()> picker);
QString PickStandardRemark();
