/*
 * Tests the mouse-wheel helpers IsPointInWindow and ScrollFlexGrid on real, shown widgets, using
 * global coordinates and FlexGrid row positions.
 */
#include <gtest/gtest.h>
#include <QScrollBar>
#include <QWidget>

#include "core/modMouseWheel.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

class MouseWheel : public UiTest {};

// Edges count as inside on all four sides: right = left + 300 is accepted even though it lies one
// pixel past the last column. One pixel beyond any side is outside, and a null window is never a
// hit.
TEST_F(MouseWheel, APointOnAnyEdgeIsInTheWindow) {
  QWidget window;
  window.setGeometry(100, 200, 300, 150);
  window.show();
  const QPoint at = window.mapToGlobal(QPoint(0, 0));
  const int left = at.x(), top = at.y(), right = left + 300, bottom = top + 150;
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {left, top, true},
      {right, bottom, true},
      {right, top + 10, true},
      {left + 10, bottom, true},
      {left + 150, top + 75, true},
      {left - 1, top + 10, false},
      {right + 1, top + 10, false},
      {left + 10, top - 1, false},
      {left + 10, bottom + 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointInWindow(&window, c.x, c.y), c.inside) << c.x << "," << c.y;
  EXPECT_FALSE(IsPointInWindow(nullptr, left, top));
}

// With 40 rows and a viewport about 10 rows high, the scroll bar has room to move. A delta of +120
// moves one row up and -120 one row down, never past either end.
TEST_F(MouseWheel, EachNotchScrollsOneRowAndStopsAtTheEnds) {
  ui::FlexGrid grid;
  grid.setRows(40);
  grid.setCols(2);
  grid.resize(200, grid.rowHeight(0) * 10);
  grid.show();
  QScrollBar* bar = grid.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const int firstRow = grid.rowAt(0);
  ScrollFlexGrid(grid, 0, 120, 0, 0);
  EXPECT_EQ(grid.rowAt(0), firstRow) << "up at the top stays at the top";
  ScrollFlexGrid(grid, 0, -120, 0, 0);
  EXPECT_EQ(grid.rowAt(0), firstRow + 1);
  ScrollFlexGrid(grid, 0, -120, 0, 0);
  EXPECT_EQ(grid.rowAt(0), firstRow + 2);
  ScrollFlexGrid(grid, 0, 120, 0, 0);
  EXPECT_EQ(grid.rowAt(0), firstRow + 1);

  // At the bar's maximum, a further notch down leaves the top row where it was.
  bar->setValue(bar->maximum());
  const int lastTop = grid.rowAt(0);
  ScrollFlexGrid(grid, 0, -120, 0, 0);
  EXPECT_EQ(grid.rowAt(0), lastTop) << "down with the last row in view stays";
}

TEST_F(MouseWheel, AGridWithoutRowsIsLeftAlone) {
  ui::FlexGrid grid;
  grid.setRows(0);
  // With no rows there is nothing to scroll; the call must return and leave the row count at 0.
  ScrollFlexGrid(grid, 0, -120, 0, 0);
  EXPECT_EQ(grid.Rows(), 0);
}

}  // namespace
