#pragma once

// What a nurse would find wrong with a window as the program shows it on
// the ward's screen: a window larger than the screen's work area (or than
// the main window's MDI area), a caption, label, button text or date cut
// off, a label showing the "&" of an access key it has no buddy to give, a
// grid column narrower than its heading or its widest text, a grid that
// scrolls sideways while its window could still widen, a heading cut by a
// grid's edge that the columns would not need to cut, a list of entries
// padded to fixed positions in a proportional font, a list entry whose end
// can be neither seen nor scrolled to, a control that lies (partly)
// outside the part of the window she can see. Each fault is one line
// naming the window and the control, with what is needed against what
// there is.
#include <QRect>
#include <QStringList>

class QMdiSubWindow;
class QWidget;

namespace windowfit {

// Text may overhang its control by this many pixels before it counts as cut.
inline constexpr int kTolerance = 2;

// A window shown on its own (modally) in the work area (global coordinates),
// opened over `opener` (the main window), which it should be centred on when
// it places itself. Its client area may be at most kLargestClient.
QStringList modalWindowFaults(QWidget& window, const QRect& workArea, const QWidget* opener);

// A child window shown in its subwindow of the main window's MDI area.
QStringList childWindowFaults(QWidget& window, QMdiSubWindow& subWindow);

// The controls of `window`; `visible` is the part of the window on screen,
// in the window's coordinates, and the window could be `roomToWiden`
// pixels wider where it is shown (a grid that scrolls sideways while its
// window could still widen is a fault).
QStringList controlFaults(QWidget& window, const QRect& visible, int roomToWiden = 0);

// The width a top-level window needs for its caption to show uncut in its
// title bar: the caption in the bold title font, the icon, the three
// caption buttons and the margins.
int titleBarWidth(const QWidget& window);

}  // namespace windowfit
