// The line a nurse chose in a list stays chosen while the list is loaded
// again, on each kind of list the windows have: found again by its key
// wherever it moved, else no line current and its buttons disabled.
#include "ui/ChosenRow.h"

#include <QPushButton>
#include <QTreeWidget>
#include <stdexcept>

#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

using Lines = QList<QStringList>;

// Each kind loaded as its windows load it, the first line current once
// loaded (as a bound grid starts), the line's slip and item in its key
// columns.
struct GridKind {
  using List = ui::FlexGrid;
  static constexpr int kFirst = 1;  // the heading row comes first
  static QList<int> key() { return {1, 2}; }
  static void load(ui::FlexGrid& grid, const Lines& lines) {
    grid.setRows(1);
    grid.setCols(4);
    for (const QStringList& line : lines) grid.AddItem(QLatin1Char('\t') + line.join(QLatin1Char('\t')));
    if (!lines.isEmpty()) grid.setCurrentCell(1, 1);
  }
  static void choose(ui::FlexGrid& grid, int line) { grid.setCurrentCell(line + kFirst, 2); }
};

struct TreeKind {
  using List = QTreeWidget;
  static constexpr int kFirst = 0;
  static QList<int> key() { return {0, 1}; }
  static void load(QTreeWidget& tree, const Lines& lines) {
    tree.clear();
    tree.setColumnCount(3);
    for (const QStringList& line : lines) new QTreeWidgetItem(&tree, line);
    if (!lines.isEmpty()) tree.setCurrentItem(tree.topLevelItem(0));
  }
  static void choose(QTreeWidget& tree, int line) { tree.setCurrentItem(tree.topLevelItem(line)); }
};

template <class Kind>
class ChosenRowTest : public UiTest {
 protected:
  typename Kind::List list;
  QPushButton revoke;
  ui::ChosenRow chosen{list, Kind::key(), {&revoke}};

  void load(const Lines& lines) { Kind::load(list, lines); }
  void choose(int line) {
    Kind::choose(list, line);
    revoke.setEnabled(true);
  }
  // Loads the list again with `lines`, throwing after it when asked.
  void reload(const Lines& lines, bool fail = false) {
    const ui::ChosenRow::Reload keep(chosen);
    load(lines);
    if (fail) throw std::runtime_error("the list failed half-way");
  }
  // The chosen line's texts; empty when none is current.
  QStringList current() const {
    QStringList texts;
    const int row = chosen.row();
    if (row < 0) return texts;
    for (const int col : Kind::key()) texts << list.model()->index(row, col).data().toString();
    return texts;
  }
};

using Kinds = ::testing::Types<GridKind, TreeKind>;
TYPED_TEST_SUITE(ChosenRowTest, Kinds);

TYPED_TEST(ChosenRowTest, TheChosenLineIsFoundAgainWhereverItMoved) {
  this->load({{"C-1", "PH"}, {"C-2", "SV"}, {"C-3", "OX"}});
  this->choose(1);
  this->reload({{"C-0", "NR"}, {"C-1", "PH"}, {"C-2", "SV"}, {"C-3", "OX"}});
  EXPECT_EQ(this->chosen.row(), 2 + TypeParam::kFirst);
  EXPECT_EQ(this->current(), QStringList({"C-2", "SV"}));
  EXPECT_TRUE(this->revoke.isEnabled()) << "the buttons stay as the line left them";
  EXPECT_TRUE(this->list.selectionModel()->isSelected(this->list.currentIndex()));

  // A line of a slip whose item repeats stays the one of the two it was.
  this->load({{"C-5", "SV"}, {"C-5", "SV"}, {"C-6", "OX"}});
  this->choose(1);
  this->reload({{"C-4", "PH"}, {"C-5", "SV"}, {"C-5", "SV"}, {"C-6", "OX"}});
  EXPECT_EQ(this->chosen.row(), 2 + TypeParam::kFirst);

  // However the loading ended.
  this->choose(3);
  EXPECT_THROW(this->reload({{"C-6", "OX"}, {"C-7", "PH"}}, true), std::runtime_error);
  EXPECT_EQ(this->current(), QStringList({"C-6", "OX"}));
}

TYPED_TEST(ChosenRowTest, AGoneLineLeavesNoLineCurrentAndTheButtonsDisabled) {
  this->load({{"C-1", "PH"}, {"C-2", "SV"}});
  this->choose(1);
  this->reload({{"C-1", "PH"}, {"C-3", "OX"}});
  EXPECT_EQ(this->chosen.row(), -1);
  EXPECT_FALSE(this->list.currentIndex().isValid()) << "no line the nurse did not choose is current";
  EXPECT_FALSE(this->list.selectionModel()->hasSelection());
  EXPECT_FALSE(this->revoke.isEnabled());

  // An empty list has none to find either.
  this->choose(0);
  this->reload({});
  EXPECT_EQ(this->chosen.row(), -1);
  EXPECT_FALSE(this->revoke.isEnabled());
}

TYPED_TEST(ChosenRowTest, ALoadWithNoLineChosenBeforeKeepsItsOwnCurrentLine) {
  this->revoke.setEnabled(false);
  this->reload({{"C-1", "PH"}, {"C-2", "SV"}});
  EXPECT_EQ(this->current(), QStringList({"C-1", "PH"}));
  EXPECT_FALSE(this->revoke.isEnabled()) << "nothing was chosen: the buttons wait for a choice";
}

class ChosenRowGrid : public UiTest {};

// A grid's heading row is no line, even where the grid's Row() names one.
TEST_F(ChosenRowGrid, TheHeadingIsNeverTheChosenLine) {
  ui::FlexGrid grid;
  ui::ChosenRow chosen(grid, {1}, {});
  grid.setRows(1);
  grid.setCols(2);
  EXPECT_EQ(chosen.row(), -1);
  EXPECT_EQ(grid.Row(), 0);
  grid.AddItem("\tC-1");
  EXPECT_EQ(chosen.row(), -1) << "nothing is current yet";
  grid.setCurrentCell(1, 1);
  EXPECT_EQ(chosen.row(), 1);
}

}  // namespace
