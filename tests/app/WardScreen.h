#pragma once

#include <QRect>
#include <QSize>

// The ward's screens: 1366x768, with a 40-pixel taskbar at the bottom.
// Every window must open whole inside the work area above the taskbar.
inline constexpr QSize kWardScreen(1366, 768);
inline constexpr QRect kWorkArea(0, 0, 1366, 728);
// The title bars the ward's window manager draws: a maximised window's, and
// a window's in its normal state (with its top border).
inline constexpr int kMaximisedTitleBar = 23;
inline constexpr int kTitleBar = 31;
// The largest client area a window may take: the work area less the ward's
// window frame (title bar and borders), which the offscreen frame lacks.
inline constexpr QSize kLargestClient(1350, 700);
