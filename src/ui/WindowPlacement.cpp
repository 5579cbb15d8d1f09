#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include "ui/FlexGrid.h"

namespace ui {
namespace {

constexpr QSize kLargestClient(1350, 700);

QScreen* screenOf(const QWidget* window) {
  QScreen* screen = window ? window->screen() : nullptr;
  return screen ? screen : QGuiApplication::primaryScreen();
}

QRect workArea(const QWidget* window) {
  QScreen* screen = screenOf(window);
  return screen ? screen->availableGeometry() : QRect(QPoint(), kLargestClient);
}

// The title bar and borders a window manager adds; before a window is first
// shown Qt does not know them yet. A hidden window kept from an earlier
// opening is sized as a new one is, not by the frame it had then.
QSize frameAllowance(const QWidget& window) {
  const QRect frame = window.frameGeometry(), client = window.geometry();
  if (window.isVisible() && frame.size() != client.size()) return frame.size() - client.size();
  if (window.windowFlags() & Qt::FramelessWindowHint) return {};
  const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  return QSize(2 * border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
}

// Moves a frame of the given size, centred on `centre`, into the area as far
// as it fits (the top-left corner wins when it does not).
QPoint inside(const QRect& area, QSize frame, QPoint centre) {
  QRect r(QPoint(), frame);
  r.moveCenter(centre);
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r.topLeft();
}

// Room for the window's margins and the frame the grid sits in.
constexpr int kAround = 48;

// The width the grid's shown columns take, with its frame and a vertical
// scroll bar.
int columnsWidth(const FlexGrid& grid) {
  int columns = 0;
  for (int c = 0; c < grid.columnCount(); ++c)
    if (!grid.isColumnHidden(c)) columns += grid.columnWidth(c);
  return columns + 2 * grid.frameWidth() +
         grid.QWidget::style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

// The child window of the main window's work area the grid is in, if any.
QMdiSubWindow* subWindowOf(const QWidget& grid) {
  for (QWidget* w = grid.parentWidget(); w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

// Lays out the grid's ancestors now, the outermost first, so that its
// geometry is final when this returns.
void layOutAround(const QWidget& grid) {
  QList<QWidget*> ancestors;
  for (QWidget* w = grid.parentWidget(); w; w = w->parentWidget()) ancestors.prepend(w);
  for (QWidget* w : ancestors)
    if (QLayout* layout = w->layout()) layout->activate();
}

}  // namespace

QSize largestClientSize(const QWidget* window) {
  const QRect area = workArea(window);
  const QSize frame = window ? frameAllowance(*window) : QSize(16, 40);
  return kLargestClient.boundedTo(area.size() - frame);
}

void placeWindow(QWidget& window, const QWidget* over) {
  if (!window.isWindow() || window.testAttribute(Qt::WA_Moved)) return;
  // A window nothing has sized takes its layout's size when shown; take it
  // now, so that it is centred at the size it shows.
  window.ensurePolished();
  if (!window.testAttribute(Qt::WA_Resized))
    window.adjustSize();
  else if (QLayout* layout = window.layout())
    layout->activate();  // a minimum size its contents ask for widens it now
  if (over) over = over->window();
  const bool aroundOpener = over && over != &window && over->isVisible() && !over->isMinimized();
  const QRect area = workArea(aroundOpener ? over : &window);
  const QPoint centre = aroundOpener ? over->frameGeometry().center() : area.center();
  const QSize frame = window.size() + frameAllowance(window);
  // move() places the frame's top-left corner, where the title bar begins.
  window.move(inside(area, frame, centre));
}

int titleBarWidth(const QWidget& window) {
  QFont font = QApplication::font();
  font.setBold(true);  // as some window managers draw the caption
  const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // The icon and the minimise, maximise and close buttons, each about a
  // bar's height wide, and the caption's margins.
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 4 * bar + 24;
}

namespace {

// The grid asks for as much width as its columns take (fitGridToColumns).
void askForColumns(FlexGrid& grid) {
  const int needed = columnsWidth(grid);

  QWidget* window = grid.window();
  grid.setMinimumWidth(qMin(needed, largestClientSize(window).width() - kAround));

  if (window == &grid || !window->isVisible()) return;
  const QPoint centre = window->frameGeometry().center();
  if (QLayout* layout = window->layout()) layout->activate();
  if (window->frameGeometry().center() != centre)
    window->move(inside(workArea(window), window->frameGeometry().size(), centre));
}

}  // namespace

void fitGridToColumns(FlexGrid& grid) {
  grid.fitColumns();
  askForColumns(grid);
}

void fitGridToColumns(FlexGrid& grid, const QList<int>& widthsTwips) {
  grid.fitColumns(widthsTwips);
  askForColumns(grid);
}

void fitGridBeside(FlexGrid& grid, int side) {
  grid.fitColumns();
  const int needed = columnsWidth(grid);
  QWidget* window = grid.window();
  const int widest = largestClientSize(window).width();
  grid.setMinimumWidth(qMax(0, qMin(needed, widest - kAround - side)));
  layOutAround(grid);
  if (window == &grid || !window->isVisible() || grid.width() >= needed) return;

  // A child window of the work area widens inside it; a maximised one
  // already fills it.
  if (QMdiSubWindow* sub = subWindowOf(grid)) {
    const QMdiArea* area = sub->mdiArea();
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const int room = area->viewport()->width();
    if (sub->width() >= room) return;
    sub->setGeometry(0, sub->y(), room, sub->height());
  } else {
    if (window->width() >= widest || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QRect area = workArea(window);
    const int frame = window->frameGeometry().width() - window->width();
    window->resize(widest, window->height());
    window->move(area.left() + (area.width() - widest - frame) / 2, window->y());
  }
  layOutAround(grid);
}

}  // namespace ui
