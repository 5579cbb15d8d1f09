#pragma once

class QWidget;
namespace ui {
class FlexGrid;
}

// Wheel scrolling of the flex grid under the mouse pointer, one row per
// notch, for windows that offer a MouseWheel member. No wheel hook is
// installed: the windows get Qt's own wheel scrolling, and these are the
// pieces a window's MouseWheel member is made of.

// True when the screen point (x, y) lies within the window's rectangle on
// the screen, all four edges included.
bool IsPointInWindow(const QWidget* window, int x, int y);

// Scrolls the grid by one row: up when rotation is above 0 (wheel turned
// away from the user), down otherwise; never past the first or the last
// row. Only the grid and the rotation are used.
void ScrollFlexGrid(ui::FlexGrid& grid, int mouseKeys, int rotation, int x, int y);

// The wheel hook of a window. It installs nothing, so there is nothing for
// UnhookMouseWheel to restore; both are kept for the windows that call them.
void HookMouseWheel(QWidget* window);
void UnhookMouseWheel(QWidget* window);
