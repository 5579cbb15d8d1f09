/*
 * Scrolls a flex grid one row per wheel notch: it reads which row sits at the top of the grid's
 * scrolled area and moves the vertical scroll bar so that another row takes that place.
 * IsPointInWindow tests a screen point against a widget's rectangle mapped to global coordinates.
 */
#include "core/modMouseWheel.h"

#include <QScrollBar>
#include <QWidget>

#include "ui/FlexGrid.h"

namespace {

// The top row counts from the first scrollable row: the first row shown below
// the fixed ones.
int TopRow(const ui::FlexGrid& grid) {
  return qMax(grid.ShownRowAt(grid.scrolledArea().top()), grid.FixedRows());
}

void SetTopRow(ui::FlexGrid& grid, int top) {
  const int first = qBound(0, top - grid.FixedRows(), qMax(grid.Rows() - 1, 0));
  QScrollBar* bar = grid.verticalScrollBar();
  // In per-item mode the scroll bar counts rows, so the row index is its value; in per-pixel mode
  // the row's current offset in the viewport is added to the bar's value.
  if (grid.verticalScrollMode() == QAbstractItemView::ScrollPerItem)
    bar->setValue(first);
  else
    bar->setValue(bar->value() + grid.rowViewportPosition(first));
}

bool RowIsVisible(const ui::FlexGrid& grid, int row) {
  if (row < 0 || row >= grid.Rows() || grid.isRowHidden(row)) return false;
  const int y = grid.rowViewportPosition(row);
  return y + grid.rowHeight(row) > 0 && y < grid.viewport()->height();
}

}  // namespace

bool IsPointInWindow(const QWidget* window, int x, int y) {
  if (!window) return false;
  const QPoint topLeft = window->mapToGlobal(QPoint(0, 0));
  const int left = topLeft.x(), top = topLeft.y();
  const int right = left + window->width(), bottom = top + window->height();
  return left <= x && x <= right && top <= y && y <= bottom;
}

void ScrollFlexGrid(ui::FlexGrid& grid, int, int rotation, int, int) {
  const int rows = grid.Rows();
  int n = 1;
  if (n > rows) return;
  const int top = TopRow(grid);
  while (n > 0 && !RowIsVisible(grid, top + n)) --n;
  const int newTop = rotation > 0 ? qMax(top - n, 1) : qMin(top + n, rows - 1);
  SetTopRow(grid, newTop);
}

void HookMouseWheel(QWidget*) {}

void UnhookMouseWheel(QWidget*) {}
