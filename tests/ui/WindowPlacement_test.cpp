#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

QRect workArea() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window about to open goes over the middle of the window it came from,
// or of the screen, and never off the screen; a window already placed
// keeps its place.
TEST(WindowPlacement, AWindowOpensOverItsOpenerOrTheScreenAndStaysOnIt) {
  const QRect area = workArea();
  QWidget opener;
  opener.setGeometry(area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4));
  opener.show();

  struct Case {
    const char* what;
    QWidget* over;
    QPoint centreNear;
  } cases[] = {
      {"over the opener", &opener, opener.frameGeometry().center()},
      {"no opener: the screen", nullptr, area.center()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    window.resize(200, 100);
    ui::placeWindow(window, c.over);
    window.show();
    EXPECT_LE((window.frameGeometry().center() - c.centreNear).manhattanLength(), 40);
    EXPECT_TRUE(area.contains(window.geometry()));
  }

  // An opener by the screen's corner: the window stays whole on the screen.
  opener.move(area.right() - 100, area.bottom() - 60);
  QWidget window;
  window.resize(300, 200);
  ui::placeWindow(window, &opener);
  EXPECT_TRUE(area.contains(QRect(window.pos(), window.size()))) << window.x() << "," << window.y();

  // Placed once, it stays where it is (the nurse may have moved it).
  window.move(area.topLeft() + QPoint(5, 5));
  ui::placeWindow(window, nullptr);
  EXPECT_EQ(window.pos(), area.topLeft() + QPoint(5, 5));
}

// A grid asks its window for the width its columns need, up to the largest
// client size; the columns show their headings and texts whole.
TEST(WindowPlacement, AGridWidensItsWindowForItsColumnsUpToTheLargestSize) {
  for (const int repeat : {3, 60}) {
    SCOPED_TRACE(repeat);
    QWidget window;
    auto* grid = new ui::FlexGrid;
    (new QVBoxLayout(&window))->addWidget(grid);
    window.resize(200, 150);
    grid->setRows(2);
    grid->setCols(3);
    grid->setTextMatrix(0, 1, QStringLiteral("Doctor"));
    grid->setTextMatrix(1, 1, QStringLiteral("DELA CRUZ, JUAN ").repeated(repeat));
    grid->setTextMatrix(0, 2, QStringLiteral("Specialization"));
    ui::fitGridToColumns(*grid);
    window.show();
    for (int col = 1; col < 3; ++col) EXPECT_GE(grid->columnWidth(col), grid->neededWidth(col));
    EXPECT_LE(window.width(), ui::largestClientSize(&window).width());
    if (repeat == 3)
      EXPECT_GE(grid->viewport()->width(), grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2))
          << "every column in sight";
    else
      EXPECT_GE(window.width(), ui::largestClientSize(&window).width() - 48) << "as wide as it may be";
  }
}

TEST(WindowPlacement, TheTitleBarWidthGrowsWithTheCaption) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Locations"));
  const int shortTitle = ui::titleBarWidth(window);
  window.setWindowTitle(QStringLiteral("PhilHealth CF4 Entries  - DELA CRUZ, BABY BOY OF MARIA ( 2612001 )"));
  EXPECT_GT(ui::titleBarWidth(window), shortTitle + 200);
  EXPECT_LE(ui::largestClientSize(&window).width(), 1350);
  EXPECT_LE(ui::largestClientSize(&window).height(), 700);
}

}  // namespace
