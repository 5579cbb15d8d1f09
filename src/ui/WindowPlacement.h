#pragma once

#include <QList>
#include <QSize>

class QWidget;

namespace ui {

class FlexGrid;

// Where windows go and how large they may grow. The ward's screens are
// 1366x768 with a taskbar, so no window's client area is ever larger than
// 1350x700, and a window opens wholly inside the screen's work area.

// The largest client area a window may take on the screen it is on (or the
// primary screen): the work area less a window frame, at most 1350x700.
QSize largestClientSize(const QWidget* window = nullptr);

// Centres a top-level window that is about to be shown, and that nothing
// has placed yet, over `over` (the window it was opened from) when that is
// shown, otherwise over the screen's work area; either way it is kept
// inside the work area as far as it fits. A window already placed stays
// where it is.
void placeWindow(QWidget& window, const QWidget* over);

// The width a window needs for its caption to show uncut in its title bar
// (the title's text and the bar's icon and buttons).
int titleBarWidth(const QWidget& window);

// For a grid laid out in its window: widens the grid's columns to their
// headings and texts (FlexGrid::fitColumns) and lets the grid ask for as
// much width as its columns take, up to the largest client size, so the
// window widens to show them. A shown window that widens stays centred
// where it was and inside the work area.
void fitGridToColumns(FlexGrid& grid);
// The same, the columns given their widths in twips first, each width set
// once (FlexGrid::fitColumns(widths)).
void fitGridToColumns(FlexGrid& grid, const QList<int>& widthsTwips);

// As fitGridToColumns, for a grid that shares its row of the layout with
// controls beside it, `side` pixels wide with the spacing between: the
// grid asks for no more than the largest client size less their room, so
// grid and controls never overlap. A shown window (or a child window of
// the main window's work area, when not maximised) too narrow for the
// columns takes the widest it may, centred across the room it is in.
void fitGridBeside(FlexGrid& grid, int side);

}  // namespace ui
