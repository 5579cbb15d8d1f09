#include "ui/FlexGrid.h"

#include <QCursor>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>

#include "db/Recordset.h"
#include "support/UiTest.h"
#include "support/WidgetSnapshot.h"
#include "ui/NoRedraw.h"

using ui::FlexGrid;

namespace {

class FlexGridTest : public UiTest {
 protected:
  FlexGrid grid;
};

QStringList rowTexts(const FlexGrid& g, int row) {
  QStringList texts;
  for (int c = 0; c < g.Cols(); ++c) texts << g.TextMatrix(row, c);
  return texts;
}

TEST_F(FlexGridTest, ANewGridHasTheOldDefaults) {
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cols(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_TRUE(grid.horizontalHeader()->isHidden());
  EXPECT_TRUE(grid.verticalHeader()->isHidden());
}

TEST_F(FlexGridTest, FormatStringFillsTheHeaderRowAndSetsTheColumns) {
  grid.setFormatString(" | Employee Code | Employee Name |>Amount ");
  EXPECT_EQ(grid.Cols(), 4);
  EXPECT_EQ(rowTexts(grid, 0), QStringList({"", "Employee Code", "Employee Name", "Amount"}));
  EXPECT_EQ(grid.ColAlignment(3), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(grid.ColAlignment(1), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_GT(grid.ColWidth(2), grid.ColWidth(0));  // as wide as its text
}

TEST_F(FlexGridTest, FormatStringAfterASemicolonNamesTheRows) {
  grid.setFormatString("|Temp|Pulse;|8 AM|12 NN|4 PM");
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.TextMatrix(2, 0), "12 NN");
}

// Headings and row titles come out whole however short the blanks around
// them, and binding never leaves a field name cut in the default width.
TEST_F(FlexGridTest, FormatStringAndBindingNeverCutAHeadingOrARowTitle) {
  grid.setFormatString("|Hospital Number|Qty;|Administered at 12 NN|4 PM");
  for (int c = 0; c < grid.Cols(); ++c) EXPECT_GE(grid.columnWidth(c), grid.neededWidth(c)) << "column " << c;

  FlexGrid bound;
  bound.bindRecordset(db::Recordset({"HospitalNumberOfTheMother", "Qty"}));
  EXPECT_GE(bound.columnWidth(1), bound.neededWidth(1));
  EXPECT_EQ(bound.columnWidth(2), bound.horizontalHeader()->defaultSectionSize()) << "a short name keeps the default";
  bound.setColWidth(1, 0);
  bound.bindRecordset(db::Recordset({"HospitalNumberOfTheMother", "Qty"}));
  EXPECT_EQ(bound.ColWidth(1), 0) << "a hidden column stays hidden";
}

TEST_F(FlexGridTest, TextMatrixReadsAndWritesCells) {
  grid.setRows(3);
  grid.setCols(3);
  grid.setTextMatrix(2, 1, "Baby Boy Cruz");
  EXPECT_EQ(grid.TextMatrix(2, 1), "Baby Boy Cruz");
  EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

TEST_F(FlexGridTest, ACellOutsideTheGridIsAnError) {
  EXPECT_THROW(grid.TextMatrix(2, 0), std::out_of_range);
  EXPECT_THROW(grid.setTextMatrix(0, -1, "x"), std::out_of_range);
  EXPECT_THROW(grid.RemoveItem(5), std::out_of_range);
}

struct WidthCase {
  int twips;
  int pixels;
  int readBack;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
  *os << c.twips << " twips";
}

class FlexGridWidthTest : public UiTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(FlexGridWidthTest, ColumnWidthsAreInTwipsFifteenToAPixel) {
  FlexGrid grid;
  grid.setColWidth(1, GetParam().twips);
  EXPECT_EQ(grid.columnWidth(1), GetParam().pixels);
  EXPECT_EQ(grid.ColWidth(1), GetParam().readBack);
  EXPECT_FALSE(grid.isColumnHidden(1));
}

INSTANTIATE_TEST_SUITE_P(Widths, FlexGridWidthTest,
                         ::testing::Values(WidthCase{1500, 100, 1500}, WidthCase{15, 1, 15},
                                           WidthCase{2000, 133, 1995},  // rounded to whole pixels
                                           WidthCase{1, 1, 15}));

TEST_F(FlexGridTest, AZeroWidthHidesTheColumn) {
  grid.setColWidth(1, 0);
  EXPECT_TRUE(grid.isColumnHidden(1));
  EXPECT_EQ(grid.ColWidth(1), 0);
  grid.setColWidth(1, 900);
  EXPECT_FALSE(grid.isColumnHidden(1));
  EXPECT_EQ(grid.ColWidth(1), 900);
}

TEST_F(FlexGridTest, ColumnMinusOneSetsEveryWidth) {
  grid.setCols(4);
  grid.setColWidth(-1, 750);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.ColWidth(c), 750) << "column " << c;
}

TEST_F(FlexGridTest, AddItemAppendsARowFromTabSeparatedTexts) {
  grid.setFormatString("|Code|Description|Qty");
  grid.setRows(1);
  grid.AddItem("\tLB001\tCBC\t1");
  grid.AddItem("\tXR010\tChest PA");
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(rowTexts(grid, 1), QStringList({"", "LB001", "CBC", "1"}));
  EXPECT_EQ(rowTexts(grid, 2), QStringList({"", "XR010", "Chest PA", ""}));

  grid.AddItem("\tUS005\tPelvic", 1);
  EXPECT_EQ(grid.TextMatrix(1, 1), "US005");
  EXPECT_EQ(grid.TextMatrix(2, 1), "LB001");
}

TEST_F(FlexGridTest, RemoveItemRemovesTheRow) {
  grid.setRows(1);
  grid.AddItem("\tA");
  grid.AddItem("\tB");
  grid.AddItem("\tC");
  grid.RemoveItem(2);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(1, 1), "A");
  EXPECT_EQ(grid.TextMatrix(2, 1), "C");
}

TEST_F(FlexGridTest, FixedCellsLookFixedAndCannotBeSelected) {
  grid.setRows(1);
  grid.AddItem("\tA");
  const QColor fixed = grid.palette().color(QPalette::Button);
  EXPECT_EQ(grid.CellBackColor(0, 1), fixed);
  EXPECT_EQ(grid.CellBackColor(1, 0), fixed);  // the new row's fixed cell too
  EXPECT_FALSE(grid.item(0, 1)->flags() & Qt::ItemIsSelectable);
  EXPECT_FALSE(grid.item(1, 0)->flags() & Qt::ItemIsSelectable);
  EXPECT_TRUE(grid.item(1, 1)->flags() & Qt::ItemIsSelectable);

  grid.setFixedCols(0);
  EXPECT_TRUE(grid.item(1, 0)->flags() & Qt::ItemIsSelectable);
  EXPECT_EQ(grid.CellBackColor(1, 0), grid.palette().color(QPalette::Base));
}

TEST_F(FlexGridTest, CellAndRowColours) {
  grid.setRows(3);
  grid.setCols(3);
  grid.setCellBackColor(1, 1, Qt::yellow);
  grid.setCellForeColor(1, 2, Qt::red);
  EXPECT_EQ(grid.CellBackColor(1, 1), QColor(Qt::yellow));
  EXPECT_EQ(grid.CellForeColor(1, 2), QColor(Qt::red));

  grid.setRowBackColor(2, Qt::cyan);
  EXPECT_EQ(grid.CellBackColor(2, 1), QColor(Qt::cyan));
  EXPECT_EQ(grid.CellBackColor(2, 2), QColor(Qt::cyan));
  EXPECT_EQ(grid.CellBackColor(2, 0), grid.palette().color(QPalette::Button));  // fixed column stays
}

// A row coloured in one call looks as one coloured cell by cell, and stays
// so whatever is changed afterwards in one cell, column or the fixed band:
// a change to one cell never shows in the others of its row. Each case
// colours two twin grids both ways, then makes the same change to both.
struct RowColourCase {
  const char* name;
  std::function<void(FlexGrid&)> change;
};

TEST_F(FlexGridTest, ARowColouredInOneCallLooksAsColouredCellByCell) {
  QFont bold = grid.font();
  bold.setBold(true);
  const RowColourCase cases[] = {
      {"nothing", [](FlexGrid&) {}},
      {"one cell's back", [](FlexGrid& g) { g.setCellBackColor(1, 2, Qt::yellow); }},
      {"one cell's fore", [](FlexGrid& g) { g.setCellForeColor(2, 3, Qt::green); }},
      {"one cell's font", [&bold](FlexGrid& g) { g.item(1, 1)->setFont(bold); }},
      {"one cell's alignment", [](FlexGrid& g) { g.item(2, 2)->setTextAlignment(Qt::AlignCenter); }},
      {"one cell's brush dropped", [](FlexGrid& g) { g.item(1, 3)->setBackground(QBrush()); }},
      {"a column's alignment",
       [](FlexGrid& g) {
         g.item(1, 2)->setTextAlignment(Qt::AlignCenter);
         g.setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
       }},
      {"a second fixed column", [](FlexGrid& g) { g.setFixedCols(2); }},
      {"a second fixed row", [](FlexGrid& g) { g.setFixedRows(2); }},
      {"the row coloured again", [](FlexGrid& g) { g.setRowBackColor(1, Qt::cyan); }},
  };
  const auto colour = [&bold](FlexGrid& g, bool inOneCall) {
    g.setRows(4);
    g.setCols(4);
    g.item(2, 1)->setFont(bold);  // a cell with a look of its own already
    for (int r = 1; r <= 2; ++r) {
      const QColor fore = r == 1 ? Qt::red : Qt::blue, back = r == 1 ? Qt::white : Qt::lightGray;
      if (inOneCall) {
        g.setRowColors(r, fore, back);
        continue;
      }
      for (int c = 1; c < g.Cols(); ++c) {
        g.setCellForeColor(r, c, fore);
        g.setCellBackColor(r, c, back);
      }
    }
  };
  const auto looks = [](const FlexGrid& g) {
    QString s;
    const QAbstractItemModel& m = *g.model();
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) {
        const QModelIndex at = m.index(r, c);
        s += QStringLiteral("%1,%2 %3 %4 %5 %6 %7\n")
                 .arg(r)
                 .arg(c)
                 .arg(g.CellBackColor(r, c).name(), g.CellForeColor(r, c).name())
                 .arg(m.data(at, Qt::FontRole).value<QFont>().bold())
                 .arg(m.data(at, Qt::TextAlignmentRole).toInt())
                 .arg(m.data(at, Qt::BackgroundRole).isValid());
      }
    return s;
  };
  for (const RowColourCase& c : cases) {
    FlexGrid inOneCall, cellByCell;
    colour(inOneCall, true);
    colour(cellByCell, false);
    c.change(inOneCall);
    c.change(cellByCell);
    EXPECT_EQ(looks(inOneCall), looks(cellByCell)) << c.name;
  }
}

TEST_F(FlexGridTest, ClearEmptiesEveryCellButKeepsTheShape) {
  grid.setFormatString("|Code|Name");
  grid.AddItem("\tA\tB");
  grid.setCellBackColor(2, 1, Qt::yellow);
  grid.Clear();
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 1), "");
  EXPECT_EQ(grid.TextMatrix(2, 2), "");
  EXPECT_EQ(grid.CellBackColor(2, 1), grid.palette().color(QPalette::Base));
  EXPECT_EQ(grid.CellBackColor(0, 1), grid.palette().color(QPalette::Button));
}

TEST_F(FlexGridTest, MovingTheCurrentCellEntersIt) {
  grid.setRows(4);
  grid.setCols(3);
  QSignalSpy entered(&grid, &FlexGrid::EnterCell);
  QSignalSpy left(&grid, &FlexGrid::LeaveCell);
  grid.setRow(2);
  grid.setCol(2);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(entered.count(), 2);
  ASSERT_EQ(left.count(), 1);
  EXPECT_EQ(left.first(), (QList<QVariant>{2, 1}));
}

// Setting the cell already current leaves it selected as setting it
// selects it, whether the selection was so or was changed meanwhile (by
// code, or with other selection rules); the current cell, the events and
// the selection end as the first setting left them.
TEST_F(FlexGridTest, SettingTheCurrentCellAgainLeavesItSelectedAlone) {
  // The rows, columns or cells selected, and the current cell.
  const auto state = [this] {
    QStringList cells;
    for (const QModelIndex& i : grid.selectionModel()->selectedIndexes())
      cells << QStringLiteral("%1,%2").arg(i.row()).arg(i.column());
    cells.sort();
    return QStringLiteral("%1,%2 [%3]").arg(grid.currentRow()).arg(grid.currentColumn()).arg(cells.join(' '));
  };
  grid.setRows(4);
  grid.setCols(3);
  for (const auto behaviour : {QAbstractItemView::SelectRows, QAbstractItemView::SelectItems}) {
    grid.setSelectionBehavior(behaviour);
    const QString row2 = behaviour == QAbstractItemView::SelectRows ? "2,1 [2,1 2,2]" : "2,1 [2,1]";
    grid.setCurrentCell(2, 1);
    ASSERT_EQ(state(), row2);
    QSignalSpy entered(&grid, &FlexGrid::EnterCell);
    QSignalSpy selection(grid.selectionModel(), &QItemSelectionModel::selectionChanged);
    grid.setCurrentCell(2, 1);
    EXPECT_EQ(state(), row2);
    EXPECT_EQ(entered.count() + selection.count(), 0);

    const std::function<void()> changes[] = {
        [this] { grid.clearSelection(); },
        [this] { grid.selectionModel()->select(grid.model()->index(3, 2), QItemSelectionModel::Select); },
        [this] { grid.selectionModel()->select(grid.model()->index(2, 1), QItemSelectionModel::ClearAndSelect); },
    };
    for (const auto& change : changes) {
      change();
      grid.setCurrentCell(2, 1);
      EXPECT_EQ(state(), row2);
    }
    grid.setSelectionMode(QAbstractItemView::MultiSelection);
    grid.clearSelection();
    grid.setCurrentCell(2, 1);
    const QString multi = state();
    grid.clearSelection();
    grid.setCurrentIndex(grid.model()->index(2, 1));
    EXPECT_EQ(multi, state()) << "with other rules as the view sets it";
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
  }
}

TEST_F(FlexGridTest, AKeyPressHandlerCanSwallowTheKey) {
  int seen = 0;
  QObject::connect(&grid, &FlexGrid::KeyPress, [&](int& keyAscii) {
    seen = keyAscii;
    keyAscii = 0;
  });
  grid.setRows(3);
  grid.setRow(1);
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ(seen, 13);
}

TEST_F(FlexGridTest, ClicksOnAFixedCellDoNotMoveTheCurrentCell) {
  grid.setRows(3);
  grid.setCols(3);
  grid.show();
  grid.setRow(2);
  QSignalSpy clicks(&grid, &FlexGrid::Click);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 1)).center());
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(grid.MouseRow(), 0);
  EXPECT_EQ(grid.Row(), 2);

  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 2)).center());
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 2);
}

// A row is chosen by a click, as Click tells it, or by a key that reaches
// another row; a key that stays on the row and code that moves the current
// cell choose none.
TEST_F(FlexGridTest, ARowIsChosenByAClickOrByAKeyThatReachesIt) {
  grid.setRows(4);
  grid.setCols(3);
  grid.show();
  QSignalSpy chosen(&grid, &FlexGrid::RowChosen);

  // With no row current, a click on the heading chooses none.
  grid.selectionModel()->clearCurrentIndex();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 1)).center());
  EXPECT_EQ(chosen.count(), 0);

  grid.setRow(2);
  grid.setCurrentCell(3, 1);
  EXPECT_EQ(chosen.count(), 0);

  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 2)).center());
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_EQ(grid.Row(), 1);

  QTest::keyClick(&grid, Qt::Key_Left);  // the same row
  EXPECT_EQ(chosen.count(), 1);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(chosen.count(), 2);
  EXPECT_EQ(grid.Row(), 2);
  QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(chosen.count(), 3);
  EXPECT_EQ(grid.Row(), 3);
  QTest::keyClick(&grid, Qt::Key_Down);  // already on the last row
  EXPECT_EQ(chosen.count(), 3);
}

// The view is told of cell changes once over the range they touched, and
// of new rows once, however many cells a window fills one by one.
TEST_F(FlexGridTest, FillingCellByCellTellsTheViewOnceOverTheRange) {
  grid.setCols(4);
  QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
  grid.setRows(501);
  for (int r = 1; r <= 500; ++r) {
    grid.setTextMatrix(r, 1, QString::number(r));
    grid.setCellForeColor(r, 3, Qt::red);
  }
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(grid.model()->data(grid.model()->index(500, 1)).toString(), "500") << "the view reads the cell at once";
  QCoreApplication::processEvents();
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex(), grid.model()->index(1, 1));
  EXPECT_EQ(changed[0][1].toModelIndex(), grid.model()->index(500, 3));
}

// What the view paints: the fixed look, the column's alignment on its
// plain cells only, and the colours and font a cell was given.
TEST_F(FlexGridTest, TheViewShowsEachCellsLook) {
  grid.setFormatString("|Code|>Amount");
  grid.setRows(1);
  grid.AddItem("\tLB001\t120.00");
  grid.setCellBackColor(1, 1, Qt::yellow);
  const QAbstractItemModel& m = *grid.model();
  auto data = [&](int row, int col, int role) { return m.data(m.index(row, col), role); };
  EXPECT_EQ(data(0, 1, Qt::BackgroundRole).value<QBrush>(), grid.palette().brush(QPalette::Button));
  EXPECT_EQ(data(1, 0, Qt::ForegroundRole).value<QBrush>(), grid.palette().brush(QPalette::ButtonText));
  EXPECT_FALSE(data(1, 2, Qt::BackgroundRole).isValid()) << "a plain cell has the view's own";
  EXPECT_EQ(data(1, 1, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
  EXPECT_EQ(data(1, 2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_FALSE(data(0, 2, Qt::TextAlignmentRole).isValid()) << "the heading keeps its own";
  EXPECT_EQ(m.flags(m.index(1, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

  // A heading made bold through its item shows bold and is measured so.
  QFont bold = grid.font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() * 3);
  const int plain = grid.neededWidth(2);
  grid.item(0, 2)->setFont(bold);
  EXPECT_EQ(data(0, 2, Qt::FontRole).value<QFont>(), bold);
  EXPECT_GT(grid.neededWidth(2), plain);
  grid.item(1, 2)->setText("99.50");
  EXPECT_EQ(grid.TextMatrix(1, 2), "99.50");

  grid.setFixedRows(0);
  EXPECT_FALSE(data(0, 1, Qt::BackgroundRole).isValid()) << "no longer fixed";
  EXPECT_EQ(data(0, 2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
}

// The heading rows stay at the top however far the rows are scrolled: the
// grid shows there what it shows unscrolled, sideways with its columns; a
// click there is on the heading, never on a row gone under it; and a row
// made current comes out below the heading.
TEST_F(FlexGridTest, TheFixedRowsNeverScrollAway) {
  grid.setFormatString("|Code|Description|Hidden|Amount");
  grid.setRows(1);
  for (int r = 1; r <= 60; ++r) grid.AddItem(QStringLiteral("\tC%1\tLine %1\tx\t%1.00").arg(r));
  grid.setColWidth(3, 0);
  grid.setColWidth(2, 3000);
  grid.resize(260, 200);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  QScrollBar& down = *grid.verticalScrollBar();
  const QRect heading(grid.viewport()->geometry().topLeft(), QSize(grid.viewport()->width(), grid.rowHeight(0)));
  const QImage unscrolled = grid.grab(heading).toImage();

  down.setValue(down.maximum());
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.grab(heading).toImage(), unscrolled) << "the heading scrolled away";
  auto* band = grid.findChild<QWidget*>("fixedRows");
  ASSERT_NE(band, nullptr);
  down.setValue(0);
  QCoreApplication::processEvents();
  band->hide();
  EXPECT_EQ(grid.grab(heading).toImage(), unscrolled) << "the band looks as the grid's own heading";
  band->show();
  down.setValue(down.maximum());
  QCoreApplication::processEvents();
  grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
  QCoreApplication::processEvents();
  const QImage sideways = grid.grab(heading).toImage();
  down.setValue(0);
  QCoreApplication::processEvents();
  band->hide();
  EXPECT_EQ(grid.grab(heading).toImage(), sideways) << "the heading goes sideways with its columns";
  band->show();
  grid.horizontalScrollBar()->setValue(0);

  down.setValue(down.maximum());
  const QPoint onHeading = grid.visualItemRect(grid.item(0, 2)).center();
  EXPECT_LT(onHeading.y(), grid.rowHeight(0)) << "where the heading shows";
  EXPECT_EQ(grid.indexAt(onHeading), grid.model()->index(0, 2));
  EXPECT_EQ(grid.ShownRowAt(onHeading.y()), 0) << "not the row under the heading";
  const int firstBelow = grid.ShownRowAt(grid.scrolledArea().top());
  EXPECT_GT(firstBelow, 1);
  EXPECT_GE(grid.visualRect(grid.model()->index(firstBelow, 1)).bottom(), grid.scrolledArea().top());
  EXPECT_LT(grid.visualRect(grid.model()->index(firstBelow - 1, 1)).bottom(), grid.scrolledArea().top());
  grid.setCurrentCell(58, 1);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, onHeading);
  EXPECT_EQ(grid.MouseRow(), 0);
  EXPECT_EQ(grid.Row(), 58) << "the row under the heading was not clicked";

  for (const int row : {60, 5, 1, 30, 29}) {
    grid.setCurrentCell(row, 1);
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    EXPECT_GE(cell.top(), grid.rowHeight(0)) << "row " << row;
    EXPECT_TRUE(grid.scrolledArea().contains(cell)) << "row " << row;
  }
  QTest::keyClick(&grid, Qt::Key_Up);
  EXPECT_EQ(grid.Row(), 28);
  EXPECT_GE(grid.visualRect(grid.model()->index(28, 1)).top(), grid.rowHeight(0));
}

// Scrolled sideways, the heading band shows each column over its own cells,
// however many columns are hidden or of width 0 before it.
TEST_F(FlexGridTest, TheFixedRowsStayOverTheirColumnsScrolledSideways) {
  grid.setFormatString("|A|B|C|D|E|F|G|H|I");
  grid.setRows(1);
  for (int r = 1; r <= 20; ++r) grid.AddItem(QStringLiteral("\ta\tb\tc\td\te\tf\tg\th\ti"));
  for (int c = 1; c < grid.Cols(); ++c) grid.setColWidth(c, 1200);
  grid.setColWidth(2, 0);
  grid.setColWidth(4, 0);
  grid.setColumnHidden(6, true);
  grid.resize(300, 150);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  // The rows scrolled under the heading: the band shows it.
  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  auto* band = grid.findChild<QTableView*>("fixedRows");
  ASSERT_NE(band, nullptr);
  QScrollBar& across = *grid.horizontalScrollBar();
  ASSERT_GT(across.maximum(), 0);
  const auto expectAligned = [&](const char* why) {
    for (int c = 0; c < grid.Cols(); ++c) {
      if (grid.isColumnHidden(c) || grid.columnWidth(c) == 0) continue;
      EXPECT_EQ(band->columnViewportPosition(c), grid.columnViewportPosition(c))
          << why << ", scrolled to " << across.value() << ", column " << c;
    }
  };
  for (int at = across.minimum(); at <= across.maximum(); ++at) {
    across.setValue(at);
    QCoreApplication::processEvents();
    expectAligned("scrolled");
  }
  // Loaded again where it stands, as a list is after a save or a revoke.
  grid.setRows(1);
  for (int r = 1; r <= 20; ++r) grid.AddItem(QStringLiteral("\ta\tb\tc\td\te\tf\tg\th\ti"));
  QCoreApplication::processEvents();
  expectAligned("rows loaded again");
  grid.Clear();
  grid.setFormatString("|A|B|C|D|E|F|G|H|I");
  for (int c = 1; c < grid.Cols(); ++c) grid.setColWidth(c, 1200);
  grid.setColWidth(2, 0);
  QCoreApplication::processEvents();
  expectAligned("columns made again");
}

// A grid whose rows were never scrolled shows its heading itself, and
// answers for it as it does with the band over it: the heading is not
// part of the scrolled area, a point on it is the heading's, and the rows
// below it are where they show.
TEST_F(FlexGridTest, AnUnscrolledGridAnswersForItsHeadingAsWithTheBand) {
  grid.setFormatString("|Code|Description");
  grid.setRows(1);
  for (int r = 1; r <= 30; ++r) grid.AddItem(QStringLiteral("\tC%1\tLine %1").arg(r));
  grid.resize(260, 200);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  const int heading = grid.rowHeight(0);
  const QPoint onHeading(grid.columnViewportPosition(2) + 3, heading / 2);
  struct Answers {
    int areaTop, headingRow, rowBelow, lastRow;
    QModelIndex atHeading;
    int headingTop;
    bool operator==(const Answers&) const = default;
  };
  const auto answers = [&] {
    const int bottom = grid.viewport()->height() - 1;
    return Answers{grid.scrolledArea().top(), grid.ShownRowAt(heading - 1),
                   grid.ShownRowAt(heading),  grid.ShownRowAt(bottom),
                   grid.indexAt(onHeading),   grid.visualRect(grid.model()->index(0, 2)).top()};
  };
  const Answers unscrolled = answers();
  EXPECT_EQ(unscrolled.areaTop, heading);
  EXPECT_EQ(unscrolled.headingRow, 0);
  EXPECT_EQ(unscrolled.rowBelow, 1);
  EXPECT_EQ(unscrolled.atHeading, grid.model()->index(0, 2));
  EXPECT_EQ(unscrolled.headingTop, 0);
  grid.setCurrentCell(1, 1);
  EXPECT_EQ(grid.verticalScrollBar()->value(), 0) << "the first row shows below the heading as it is";

  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  ASSERT_NE(grid.findChild<QWidget*>("fixedRows"), nullptr);
  grid.verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(answers() == unscrolled) << "the same answers with the band over the heading";
}

// A grid filled while the window around it draws nothing (the work area
// switching its maximised window) draws again when the window does; one
// the window draws, or that was switched off on its own, is left as it was.
TEST_F(FlexGridTest, AGridFilledWhileItsWindowDrawsNothingDrawsAgainWithIt) {
  QWidget window;
  auto* inside = new FlexGrid(&window);
  window.setUpdatesEnabled(false);
  inside->bindRecordset(db::Recordset({"Code", "Name"}));
  inside->Clear();
  { const ui::NoRedraw batch(inside); }
  EXPECT_FALSE(inside->updatesEnabled()) << "as its window";
  window.setUpdatesEnabled(true);
  EXPECT_TRUE(inside->updatesEnabled());

  inside->Clear();
  EXPECT_TRUE(inside->updatesEnabled());
  inside->setUpdatesEnabled(false);
  { const ui::NoRedraw batch(inside); }
  inside->Clear();
  EXPECT_FALSE(inside->updatesEnabled()) << "switched off on its own";
}

// An item got from the grid stays on its cell when rows come and go before it.
TEST_F(FlexGridTest, AnItemFollowsItsCell) {
  grid.setRows(1);
  grid.AddItem("\tA");
  grid.AddItem("\tB");
  QTableWidgetItem* b = grid.item(2, 1);
  grid.AddItem("\tFirst", 1);
  EXPECT_EQ(b->text(), "B");
  EXPECT_EQ(grid.item(3, 1), b);
  grid.RemoveItem(1);
  grid.RemoveItem(1);
  EXPECT_EQ(grid.item(1, 1), b);
  b->setText("B2");
  EXPECT_EQ(grid.TextMatrix(1, 1), "B2");
  EXPECT_EQ(grid.item(5, 1), nullptr);
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int row, col;  // the cell the key lands on from (2, 2)
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << QKeySequence(c.key | c.modifiers).toString().toStdString();
}

class FlexGridKeyTest : public UiTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys move over the plain cells only: never onto a fixed one.
TEST_P(FlexGridKeyTest, KeysMoveTheCurrentCellOverThePlainCells) {
  FlexGrid grid;
  grid.setRows(5);
  grid.setCols(4);
  grid.show();
  grid.setFocus();
  grid.setRow(2);
  grid.setCol(2);
  QSignalSpy entered(&grid, &FlexGrid::EnterCell);
  QTest::keyClick(&grid, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(grid.Row(), GetParam().row);
  EXPECT_EQ(grid.Col(), GetParam().col);
  EXPECT_EQ(entered.count(), GetParam().row == 2 && GetParam().col == 2 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, FlexGridKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_Down, {}, 3, 2}, KeyCase{Qt::Key_Right, {}, 2, 3},
                                           KeyCase{Qt::Key_Home, {}, 2, 1}, KeyCase{Qt::Key_End, {}, 2, 3},
                                           KeyCase{Qt::Key_Home, Qt::ControlModifier, 1, 1},
                                           KeyCase{Qt::Key_End, Qt::ControlModifier, 4, 3},
                                           KeyCase{Qt::Key_PageUp, {}, 1, 2}));

// CPU time of this thread: the work the grid does, whatever else the machine
// is running.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

db::Recordset patients() {
  db::Recordset rs({"HospNum", "PatientName", "RoomID"});
  rs.addRow({"000123", "Baby Boy Santos", "NB-01"});
  rs.addRow({"000124", "Baby Girl Reyes", nullptr});
  return rs;
}

TEST_F(FlexGridTest, BindingARecordsetShowsFieldNamesThenOneRowPerRecord) {
  grid.bindRecordset(patients());
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 4);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(rowTexts(grid, 0), QStringList({"", "HospNum", "PatientName", "RoomID"}));
  EXPECT_EQ(rowTexts(grid, 1), QStringList({"", "000123", "Baby Boy Santos", "NB-01"}));
  EXPECT_EQ(rowTexts(grid, 2), QStringList({"", "000124", "Baby Girl Reyes", ""}));  // NULL is empty
  EXPECT_LT(grid.ColWidth(0), grid.ColWidth(1));                                     // the narrow fixed column
}

TEST_F(FlexGridTest, BindingWithoutTheLeadingColumnStartsAtColumnZero) {
  grid.bindRecordset(patients(), false);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_EQ(rowTexts(grid, 1), QStringList({"000123", "Baby Boy Santos", "NB-01"}));
}

TEST_F(FlexGridTest, BindingAnEmptyRecordsetLeavesTheHeaderOnly) {
  grid.bindRecordset(db::Recordset({"Code", "Description"}));
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.TextMatrix(0, 2), "Description");
}

// A list as the windows load one: the designed widths from a given column
// on, as many as the grid has columns, then every shown column widened to
// its texts (a designed width never cuts a name).
TEST_F(FlexGridTest, LoadingAListBindsItAndGivesTheColumnsTheirWidths) {
  grid.load(patients(), {300, 1500, 30, 1800, 4000});
  EXPECT_EQ(rowTexts(grid, 1), QStringList({"", "000123", "Baby Boy Santos", "NB-01"}));
  EXPECT_EQ(grid.ColWidth(0), 300);
  EXPECT_EQ(grid.ColWidth(1), 1500);
  EXPECT_EQ(grid.ColWidth(3), 1800);
  EXPECT_EQ(grid.Cols(), 4) << "a width beyond the last column is not used";
  EXPECT_GE(grid.columnWidth(2), grid.neededWidth(2)) << "too narrow for the name: widened";

  FlexGrid codes;
  codes.load(patients(), {0, 2010}, {.firstWidthColumn = 2});
  EXPECT_EQ(codes.ColWidth(2), 0) << "a width of 0 hides the column";
  EXPECT_EQ(codes.ColWidth(3), 2010);
  EXPECT_LT(codes.ColWidth(0), codes.ColWidth(1)) << "the columns before keep their widths";
}

TEST_F(FlexGridTest, LoadingNoRecordsEitherShowsTheFieldNamesOrKeepsTheClearedRows) {
  const int widths[] = {200, 1000};
  grid.setRows(2);
  grid.setCols(4);
  grid.load(db::Recordset({"Code", "Description"}), widths, {.keepWhenEmpty = true});
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cols(), 4);
  EXPECT_EQ(grid.TextMatrix(0, 1), "");
  EXPECT_EQ(grid.ColWidth(1), 1005) << "the widths still apply";

  grid.load(db::Recordset({"Code", "Description"}), widths);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(rowTexts(grid, 0), QStringList({"", "Code", "Description"}));
}

// A list under a window's own headings shows them, blank past them, and
// leaves every width to the window: its field names are not measured.
TEST_F(FlexGridTest, AListBoundUnderHeadingsShowsThemAndLeavesTheWidths) {
  grid.setCols(4);
  grid.setColWidth(-1, 200);
  grid.setColWidth(2, 0);
  grid.bindRecordset(patients(), {.captions = QStringList{"#", "No."}, .currentCol = 2});
  EXPECT_EQ(rowTexts(grid, 0), QStringList({"#", "No.", "", ""}));
  EXPECT_EQ(rowTexts(grid, 1), QStringList({"", "000123", "Baby Boy Santos", "NB-01"}));
  EXPECT_EQ((QList<int>{grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2), grid.ColWidth(3)}),
            (QList<int>{195, 195, 0, 195}));
  EXPECT_EQ(grid.currentRow(), 1);
  EXPECT_EQ(grid.currentColumn(), 2);
}

// Widths given and fitted in one step end as given one by one and fitted
// after: each column as given (0 or none hides it, a hidden one given a
// width shows again), widened to its heading and widest text; fitted
// again, no width changes.
TEST_F(FlexGridTest, WidthsGivenAsTheGridIsFittedEndAsGivenThenFitted) {
  const QList<QList<int>> cases = {{0, 4000, 15, 30},  // wide, cut, cut
                                   {300, 0, 2000},     // the last column given none
                                   {-1, 15, 0, 4000},  // the default width
                                   {}};
  for (const QList<int>& widths : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>(widths.begin(), widths.end())));
    FlexGrid byOne, atOnce;
    for (FlexGrid* g : {&byOne, &atOnce}) {
      g->bindRecordset(patients());
      g->setColWidth(0, 0);
      g->setColWidth(3, 45);
    }
    for (int c = 0; c < byOne.Cols(); ++c) byOne.setColWidth(c, c < widths.size() ? widths[c] : 0);
    byOne.fitColumns();
    atOnce.fitColumns(widths);
    for (int c = 0; c < byOne.Cols(); ++c) EXPECT_EQ(atOnce.ColWidth(c), byOne.ColWidth(c)) << "column " << c;

    QSignalSpy resized(atOnce.horizontalHeader(), &QHeaderView::sectionResized);
    atOnce.fitColumns(widths);
    EXPECT_EQ(resized.count(), 0);
  }
}

TEST_F(FlexGridTest, TwoThousandRowsBindWellUnderATenthOfASecond) {
#ifdef NURSERY_SANITIZED
  GTEST_SKIP() << "timing is not measured under the sanitizers";
#endif
  QStringList fields;
  for (int f = 0; f < 10; ++f) fields << QStringLiteral("Field%1").arg(f);
  db::Recordset rs(fields);
  for (int r = 0; r < 2000; ++r) {
    std::vector<db::Value> row;
    for (int f = 0; f < 10; ++f) row.emplace_back(QStringLiteral("r%1c%2").arg(r).arg(f));
    rs.addRow(std::move(row));
  }
  // The best of three fresh grids, in CPU time, so that other programs
  // running on the machine do not count; the first load is the cold one.
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    FlexGrid fresh;
    fresh.show();
    const double before = threadCpuMs();
    fresh.bindRecordset(rs);
    best = std::min(best, threadCpuMs() - before);
    EXPECT_EQ(fresh.Rows(), 2001);
    EXPECT_EQ(fresh.TextMatrix(2000, 10), "r1999c9");
  }
  EXPECT_LT(best, 100);
}

// A list bound again over the rows a grid has must show what binding it
// into an emptied grid shows. Each case fills two twin grids alike, gives
// them what a window gives a list (a marked row, a row of its own height, a
// hidden row, a current cell, a scroll), then binds the second list: into
// the first twin as it is, into the second after emptying it.
struct RefillCase {
  const char* name;
  int rowsBefore, fieldsBefore;
  int rowsAfter, fieldsAfter;
  bool leadingFixedColumn = true;
  // The current cell before: the first record's, else the last row's last.
  bool firstCurrent = false;
  // Bound under these headings instead of the field names, the first
  // record's cell in this column made current (-1: the first field's).
  std::optional<QStringList> captions = std::nullopt;
  int currentCol = -1;
};

void PrintTo(const RefillCase& c, std::ostream* os) {
  *os << c.name;
}

db::Recordset listOf(int rows, int fields, const QString& tag) {
  QStringList names;
  for (int f = 0; f < fields; ++f) names << QStringLiteral("%1 field %2").arg(tag).arg(f);
  db::Recordset rs(names);
  for (int r = 0; r < rows; ++r) {
    std::vector<db::Value> row;
    for (int f = 0; f < fields; ++f) row.emplace_back(QStringLiteral("%1 %2/%3").arg(tag, QString(r % 4, 'x')).arg(f));
    rs.addRow(std::move(row));
  }
  return rs;
}

// What a nurse sees of a grid and a window can read from it.
QString shown(FlexGrid& g) {
  QCoreApplication::processEvents();  // the view lays itself out when control returns
  QString s =
      QStringLiteral("rows %1 cols %2 fixed %3/%4\n").arg(g.Rows()).arg(g.Cols()).arg(g.FixedRows()).arg(g.FixedCols());
  for (int c = 0; c < g.Cols(); ++c)
    s += QStringLiteral("col %1 width %2 align %3\n").arg(c).arg(g.ColWidth(c)).arg(int(g.ColAlignment(c)));
  for (int r = 0; r < g.Rows(); ++r) {
    s += QStringLiteral("row %1 height %2%3:").arg(r).arg(g.rowHeight(r)).arg(g.isRowHidden(r) ? " hidden" : "");
    for (int c = 0; c < g.Cols(); ++c)
      s += QStringLiteral(" [%1 %2 %3]")
               .arg(g.TextMatrix(r, c), g.CellBackColor(r, c).name(), g.CellForeColor(r, c).name());
    s += '\n';
  }
  s += QStringLiteral("current %1,%2 Row %3 Col %4 selected")
           .arg(g.currentRow())
           .arg(g.currentColumn())
           .arg(g.Row())
           .arg(g.Col());
  QModelIndexList selected = g.selectionModel()->selectedIndexes();
  std::sort(selected.begin(), selected.end());
  for (const QModelIndex& i : selected) s += QStringLiteral(" %1,%2").arg(i.row()).arg(i.column());
  s += QStringLiteral("\nscrolled %1/%2 sideways %3/%4\n")
           .arg(g.verticalScrollBar()->value())
           .arg(g.verticalScrollBar()->maximum())
           .arg(g.horizontalScrollBar()->value())
           .arg(g.horizontalScrollBar()->maximum());
  if (const auto* band = g.findChild<QTableView*>("fixedRows"))
    s += QStringLiteral("band %1 %2x%3\n").arg(band->isVisible()).arg(band->width()).arg(band->height());
  return s;
}

// The grid's events a fill raises, counted while it runs.
class Events {
 public:
  explicit Events(FlexGrid& g)
      : rowCol_(&g, &FlexGrid::RowColChange),
        entered_(&g, &FlexGrid::EnterCell),
        left_(&g, &FlexGrid::LeaveCell),
        chosen_(&g, &FlexGrid::RowChosen),
        clicked_(&g, &FlexGrid::Click) {}
  QString counts() const {
    return QStringLiteral("RowColChange %1 EnterCell %2 LeaveCell %3 RowChosen %4 Click %5")
        .arg(rowCol_.count())
        .arg(entered_.count())
        .arg(left_.count())
        .arg(chosen_.count())
        .arg(clicked_.count());
  }

 private:
  QSignalSpy rowCol_, entered_, left_, chosen_, clicked_;
};

class FlexGridRefillTest : public UiTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(FlexGridRefillTest, AListBoundAgainShowsWhatAnEmptiedGridShows) {
  const RefillCase& c = GetParam();
  const db::Recordset before = listOf(c.rowsBefore, c.fieldsBefore, "old");
  const db::Recordset after = listOf(c.rowsAfter, c.fieldsAfter, "new");
  FlexGrid again, emptied;
  for (FlexGrid* g : {&again, &emptied}) {
    g->resize(320, 200);
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
    g->bindRecordset(before, {.leadingFixedColumn = c.leadingFixedColumn, .captions = c.captions});
    g->setColAlignment(g->Cols() - 1, Qt::AlignRight | Qt::AlignVCenter);
    const int last = g->Rows() - 1;
    if (last >= 1) g->setRowHeight(1, 40);
    if (last >= 2) g->setRowBackColor(2, Qt::yellow);
    if (last >= 2) g->setCellForeColor(2, g->Cols() - 1, Qt::red);
    if (last >= 3) g->setRowHidden(3, true);
    if (c.leadingFixedColumn) g->setTextMatrix(last, 0, "*");
    if (c.firstCurrent)
      g->setCurrentCell(1, c.currentCol >= 0 ? c.currentCol : c.leadingFixedColumn ? 1 : 0);
    else
      g->setCurrentCell(last, g->Cols() - 1);
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    ASSERT_NE(g->item(last, 0), nullptr);
  }
  ASSERT_EQ(shown(again), shown(emptied)) << "the twins differ before the list comes";
  {
    const QSignalBlocker quiet(emptied);
    emptied.setRows(0);
  }

  const ui::BindOptions options{
      .leadingFixedColumn = c.leadingFixedColumn, .captions = c.captions, .currentCol = c.currentCol};
  const Events againRaised(again), emptiedRaised(emptied);
  again.bindRecordset(after, options);
  emptied.bindRecordset(after, options);
  EXPECT_EQ(againRaised.counts(), emptiedRaised.counts());
  EXPECT_EQ(shown(again), shown(emptied));
  if (again.Rows() > 1) {
    EXPECT_EQ(again.item(again.Rows() - 1, again.Cols() - 1)->text(),
              again.TextMatrix(again.Rows() - 1, again.Cols() - 1))
        << "an item reads the cell it stands for";
  }

  // A grid that never held a list shows the same texts, looks, rows and
  // current cell, and raises the same events.
  FlexGrid fresh;
  fresh.resize(320, 200);
  fresh.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  const Events freshRaised(fresh);
  fresh.bindRecordset(after, options);
  EXPECT_EQ(againRaised.counts(), freshRaised.counts());
  const auto rowsOf = [](FlexGrid& g) {
    const QString all = shown(g);
    const qsizetype from = all.indexOf(QStringLiteral("\nrow 0 "));
    return all.mid(from, all.indexOf(QStringLiteral("\nscrolled")) - from);
  };
  EXPECT_EQ(rowsOf(again), rowsOf(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FlexGridRefillTest,
    ::testing::Values(RefillCase{"more rows", 5, 3, 12, 3}, RefillCase{"fewer rows", 40, 3, 4, 3},
                      RefillCase{"as many rows", 40, 3, 40, 3}, RefillCase{"as many short rows", 6, 3, 6, 3},
                      RefillCase{"more columns", 6, 3, 6, 5}, RefillCase{"fewer columns", 8, 5, 30, 2},
                      RefillCase{"no record", 40, 3, 0, 3}, RefillCase{"into a list of none", 0, 3, 7, 3},
                      RefillCase{"no fixed column", 30, 3, 30, 3, false},
                      RefillCase{"first record current", 40, 3, 12, 3, true, true},
                      RefillCase{"first record current without a fixed column", 30, 3, 30, 2, false, true},
                      RefillCase{"first record current then no record", 40, 3, 0, 3, true, true},
                      RefillCase{"under headings", 12, 3, 30, 4, true, false, QStringList{"", "Date", "Name"}},
                      RefillCase{"under headings with the fixed column current", 40, 3, 12, 3, true, true,
                                 QStringList{"#", "Date", "Name", "Qty", "Unit"}, 0}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace

// Texts are measured once in each font and kept: the same texts measured
// again in a larger font, in another grid of the first font and back in
// the larger one, each measure as that font shows them.
TEST(FlexGridMeasures, TheSameTextsMeasureAsEachGridsFontShowsThem) {
  const auto fill = [](FlexGrid& grid) {
    grid.setCols(2);
    grid.setRows(3);
    grid.setTextMatrix(1, 1, "AMPICILLIN 250MG VIAL");
    grid.setTextMatrix(2, 1, "12/06/2026 06:00:00 PM");
  };
  FlexGrid small;
  FlexGrid large;
  QFont bigger = small.font();
  bigger.setPointSize(bigger.pointSize() * 2);
  large.setFont(bigger);
  fill(small);
  fill(large);
  const int margin = small.neededWidth(0);  // an empty column: the margins alone
  const auto expected = [margin](const QFont& font) {
    const QFontMetrics metrics(font);
    return margin + std::max(metrics.horizontalAdvance("AMPICILLIN 250MG VIAL"),
                             metrics.horizontalAdvance("12/06/2026 06:00:00 PM"));
  };
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(small.neededWidth(1), expected(small.font())) << round;
    EXPECT_EQ(large.neededWidth(1), expected(bigger)) << round;
  }
  small.setFont(bigger);
  EXPECT_EQ(small.neededWidth(1), expected(bigger)) << "its font grown";
}

// The grid's scroll bars keep their size until their style changes, and
// scrolling by them still tells the view, which finds the cell brought under
// a resting pointer.
TEST_F(FlexGridTest, ItsScrollBarsFollowTheStyleAndTellTheView) {
  QWidget window;
  auto* grid = new FlexGrid(&window);
  grid->setRows(60);
  grid->setCols(20);
  grid->setGeometry(0, 0, 300, 200);
  window.resize(300, 200);
  window.show();
  QCoreApplication::processEvents();
  const QScrollBar plain(Qt::Vertical);
  EXPECT_EQ(grid->verticalScrollBar()->sizeHint(), plain.sizeHint());

  grid->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 31px; } QScrollBar:horizontal { height: 29px; }"));
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->verticalScrollBar()->sizeHint().width(), 31);
  EXPECT_EQ(grid->horizontalScrollBar()->sizeHint().height(), 29);
  EXPECT_EQ(grid->verticalScrollBar()->width(), 31) << "laid out at its new size";
  EXPECT_EQ(grid->horizontalScrollBar()->height(), 29);

  QSignalSpy entered(grid, &QAbstractItemView::entered);
  const QPoint resting(5, grid->viewport()->height() / 2);
  QCursor::setPos(grid->viewport()->mapToGlobal(resting));
  const int before = grid->indexAt(resting).row();
  grid->verticalScrollBar()->setValue(10);
  ASSERT_EQ(entered.size(), 1);
  EXPECT_EQ(entered.first().at(0).value<QModelIndex>(), grid->indexAt(resting));
  EXPECT_GT(grid->indexAt(resting).row(), before);
}

// A grid put back as new shows what a new one shows, whatever its last use
// left in it: shape, fixed lines, widths, heights, hidden lines, texts,
// colours, alignments, stand-in items, current cell, selection, scrolling
// and the heading band.
TEST_F(FlexGridTest, PutBackAsNewItShowsWhatANewGridShows) {
  using Use = void (*)(FlexGrid&);
  const struct {
    const char* why;
    Use use;
  } cases[] = {
      {"left as new", [](FlexGrid&) {}},
      {"reshaped, with widths, heights and hidden lines",
       [](FlexGrid& g) {
         g.setCols(9);
         g.setRows(40);
         g.setFixedCols(0);
         g.setColWidth(0, 3000);
         g.setColWidth(1, 0);
         g.setColWidth(5, 0);
         g.setRowHeight(1, 50);
         g.setRowHidden(0, true);
         g.setColAlignment(1, Qt::AlignRight);
       }},
      {"filled, coloured, scrolled under its band, a cell current and an item taken",
       [](FlexGrid& g) {
         g.setRows(60);
         g.setCols(4);
         for (int r = 0; r < 60; ++r) g.setTextMatrix(r, 1, QStringLiteral("ROW %1").arg(r));
         g.setCellBackColor(1, 1, Qt::red);
         g.setCellForeColor(0, 0, Qt::blue);
         g.setRowBackColor(2, Qt::green);
         g.item(1, 1)->setData(Qt::FontRole, QFont(QStringLiteral("Serif"), 20));
         g.setCurrentCell(50, 2);
         g.verticalScrollBar()->setValue(30);
         g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
       }},
      {"emptied of every line",
       [](FlexGrid& g) {
         g.setRows(0);
         g.setCols(0);
       }},
      {"one line of each fixed, then two rows",
       [](FlexGrid& g) {
         g.setFixedRows(2);
         g.setFixedCols(0);
         g.setRows(3);
         g.setCurrentCell(0, 0);
       }},
  };
  // A kept window is reset while hidden, and shown again afterwards.
  for (const auto& c : cases)
    for (const bool hiddenDuringReset : {false, true}) {
      SCOPED_TRACE(c.why);
      SCOPED_TRACE(hiddenDuringReset ? "reset while hidden" : "reset while shown");
      QWidget freshWindow;
      QWidget usedWindow;
      new FlexGrid(&freshWindow);
      auto* used = new FlexGrid(&usedWindow);
      for (QWidget* window : {&freshWindow, &usedWindow}) {
        // Shown, as a grid in use; taking no focus, which would make a cell current.
        window->findChild<FlexGrid*>()->setFocusPolicy(Qt::NoFocus);
        window->findChild<FlexGrid*>()->setGeometry(0, 0, 300, 200);
        window->resize(300, 200);
        window->show();
      }
      c.use(*used);
      QCoreApplication::processEvents();
      if (hiddenDuringReset) usedWindow.hide();
      used->resetToNew();
      if (hiddenDuringReset) usedWindow.show();
      QCoreApplication::processEvents();
      // Which of the two windows is active is none of the grid's.
      const auto grid = [](const QWidget& window) {
        QStringList lines = widgetSnapshot(window);
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("window ")); });
        return lines;
      };
      EXPECT_EQ(snapshotDifferences(grid(freshWindow), grid(usedWindow)), QStringList());
    }
}
