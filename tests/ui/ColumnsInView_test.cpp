#include "ui/ColumnsInView.h"

#include <QVBoxLayout>

#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

// A grid of three headed columns, each far wider than its heading, and one
// hidden the old grid's way.
struct WideColumns {
  QWidget window;
  ui::FlexGrid* grid;
  WideColumns() {
    grid = new ui::FlexGrid(&window);
    (new QVBoxLayout(&window))->addWidget(grid);
    grid->setFormatString(QStringLiteral("<Code|<Description|<Amount|"));
    grid->setTextMatrix(1, 1, QStringLiteral("NEWBORN SCREENING, EXPANDED PANEL"));
    for (const auto& [col, width] : {std::pair{0, 150}, {1, 400}, {2, 250}, {3, 1}}) grid->setColumnWidth(col, width);
    window.resize(500, 200);
    window.show();
  }
  int columns() const {
    int total = 0;
    for (int c = 0; c < grid->columnCount(); ++c) total += grid->columnWidth(c);
    return total;
  }
};

// The columns give up what they do not need, in proportion, until they fit
// beside the scroll bar; none goes below its heading or text, and a hidden
// one stays hidden. Resized narrower, they give up more; where the texts
// need more than the grid shows, the grid keeps them whole and scrolls.
TEST(ColumnsInView, ColumnsGiveUpWhatTheyDoNotNeedUntilTheyFit) {
  WideColumns w;
  ui::FlexGrid& grid = *w.grid;
  ASSERT_GT(250 - grid.neededWidth(2), 150 - grid.neededWidth(0));
  ui::fitColumnsInView(grid);
  EXPECT_LE(w.columns(), grid.viewport()->width());
  for (int c = 0; c < 3; ++c) EXPECT_GE(grid.columnWidth(c), grid.neededWidth(c)) << c;
  EXPECT_EQ(grid.columnWidth(3), 1);
  // The amount had more to give than the code, and gave more.
  EXPECT_GT(250 - grid.columnWidth(2), 150 - grid.columnWidth(0));

  w.window.resize(420, 200);
  QApplication::processEvents();
  EXPECT_LE(w.columns(), grid.viewport()->width()) << "narrowed again as the window narrowed";

  w.window.resize(150, 200);
  QApplication::processEvents();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.columnWidth(c), grid.neededWidth(c)) << c;
}

}  // namespace
