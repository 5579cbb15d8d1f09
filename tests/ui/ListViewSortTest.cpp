/*
 * Tests ui::SortListViewColumn on a QTreeWidget used as a report list, along with one use of
 * ui::SetListViewSort. Each sort call takes the list, a column number counted from 1, an order (0
 * for ascending, 1 for descending) and a sort kind. The calls seen here return true, except when a
 * cell cannot be read for its kind, which also shows a ui::MessageBox. The cases cover text,
 * number and date sorting, whole rows moving together, the header's sort indicator, the selection,
 * and drawing that was switched off.
 */
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QTreeWidget>

#include "support/UiTest.h"
#include "ui/ListViewSort.h"
#include "ui/MessageBox.h"

namespace {

// A report-style list of three columns: the item text and two sub-items.
class ListViewSort : public UiTest {
 protected:
  // Rows may hold fewer than three texts; any missing cells are left empty.
  void fill(const QList<QStringList>& rows) {
    list.clear();
    list.setColumnCount(3);
    for (const QStringList& r : rows) list.addTopLevelItem(new QTreeWidgetItem(r));
  }
  QStringList columnTexts(int col) const {
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts.append(list.topLevelItem(i)->text(col));
    return texts;
  }

  QTreeWidget list;
};

TEST_F(ListViewSort, TextSortsWithoutRegardToLetterCaseAndKeepsTiesInOrder) {
  fill({{"santos", "b1"}, {"Reyes", "a"}, {"SANTOS", "b2"}, {"dela Cruz", "c"}});
  // Column 1 means item text, column 0. Case is ignored and ties keep their input order, so
  // "santos" stays ahead of "SANTOS", and "dela Cruz" comes first because "d" sorts before "r".
  EXPECT_TRUE(ui::SortListViewColumn(list, 1, 0, ui::kSortText));
  EXPECT_EQ(columnTexts(0), QStringList({"dela Cruz", "Reyes", "santos", "SANTOS"}));
  EXPECT_EQ(columnTexts(1), QStringList({"c", "a", "b1", "b2"}));
  EXPECT_EQ(list.header()->sortIndicatorSection(), 0);

  // Order 1 sorts descending, so "b2" comes before "b1". The header indicator follows: section 1,
  // descending.
  EXPECT_TRUE(ui::SortListViewColumn(list, 2, 1, ui::kSortText));
  EXPECT_EQ(columnTexts(1), QStringList({"c", "b2", "b1", "a"}));
  EXPECT_EQ(list.header()->sortIndicatorSection(), 1);
  EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);

  // An order of 7 is neither 0 nor 1, so the descending order from the last sort stays in force.
  // Column 0 is sorted descending, and the SANTOS/santos tie keeps the order the previous sort
  // left.
  ui::SetListViewSort(list, 7, 0);  // an unknown order keeps the last one
  EXPECT_EQ(columnTexts(0), QStringList({"SANTOS", "santos", "Reyes", "dela Cruz"}));
}

// A list sorted while its window draws nothing (the work area switching
// its maximised window) draws again with the window.
TEST_F(ListViewSort, AListSortedWhileItsWindowDrawsNothingDrawsAgainWithIt) {
  QWidget window;
  auto* inside = new QTreeWidget(&window);
  for (const char* name : {"santos", "reyes"}) inside->addTopLevelItem(new QTreeWidgetItem(QStringList{name}));
  // Drawing is switched off on the parent only; the list inherits that state.
  window.setUpdatesEnabled(false);
  EXPECT_TRUE(ui::SortListViewColumn(*inside, 1, 0, ui::kSortText));
  EXPECT_EQ(inside->topLevelItem(0)->text(0), "reyes");
  window.setUpdatesEnabled(true);
  // Once the parent draws again, the list must draw too, so the sort cannot leave updates off on
  // the list itself.
  EXPECT_TRUE(inside->updatesEnabled());
}

TEST_F(ListViewSort, NumbersSortByValueAndEveryCellKeepsItsText) {
  struct Case {
    QStringList cells;
    int order;
    QStringList sorted;
  } cases[] = {
      {{"100", "9", "10"}, 0, {"9", "10", "100"}},
      {{"100", "9", "10"}, 1, {"100", "10", "9"}},
      {{"5", "", "0.00", "2"}, 0, {"", "0.00", "2", "5"}},  // an empty cell counts as 0
      {{"7.50", "7.25", "10"}, 0, {"7.25", "7.50", "10"}},
      {{"3", "-12", "-2.5", "0"}, 0, {"-12", "-2.5", "0", "3"}},
      {{"1,250.00", "980", " 45 "}, 0, {" 45 ", "980", "1,250.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells.join('|').toStdString());
    QList<QStringList> rows;
    for (const QString& cell : c.cells) rows.append({"row " + cell, cell});
    fill(rows);
    EXPECT_TRUE(ui::SortListViewColumn(list, 2, c.order, ui::kSortNumber));
    EXPECT_EQ(columnTexts(1), c.sorted);
    // The item text was built as "row " plus the cell, so this check proves each row moved as a
    // whole.
    for (int i = 0; i < list.topLevelItemCount(); ++i)
      EXPECT_EQ(list.topLevelItem(i)->text(0), "row " + list.topLevelItem(i)->text(1)) << "rows move whole";
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ListViewSort, ACellThatIsNoNumberStopsTheSortAndLeavesTheList) {
  fill({{"a", "10"}, {"b", "ten"}, {"c", "2"}});
  // "ten" cannot be read as a number. The call returns false, the rows keep their order, and
  // drawing is switched back on.
  EXPECT_FALSE(ui::SortListViewColumn(list, 2, 0, ui::kSortNumber));
  EXPECT_EQ(columnTexts(1), QStringList({"10", "ten", "2"}));
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text, "ERROR IN SORT ROUTINE:\r\n13\tType mismatch");
  EXPECT_EQ(ui::MessageBox::last().buttons, ui::Buttons::OKOnly);
  EXPECT_TRUE(list.updatesEnabled());
}

TEST_F(ListViewSort, DatesSortByDateInAnyColumnAndKeepTheirText) {
  const QList<QStringList> rows = {
      {"12/05/2026", "BABY A", "12/05/2026 02:05:09 PM"},
      {"1/15/2027", "BABY B", "01/15/2027 08:00:00 AM"},
      {"11/30/2026", "BABY C", "12/05/2026 09:41:00 AM"},
      {"09/01/2026", "BABY D", "unknown"},
  };
  fill(rows);
  // Column 3 holds dates with times. The two 12/05/2026 entries order by time, AM before PM, and
  // "unknown" sorts after every date.
  EXPECT_TRUE(ui::SortListViewColumn(list, 3, 0, ui::kSortDate));
  EXPECT_EQ(columnTexts(1), QStringList({"BABY C", "BABY A", "BABY B", "BABY D"}))
      << "by date and time, not by text; a text that is no date sorts as text after the years";
  EXPECT_EQ(columnTexts(2),
            QStringList({"12/05/2026 09:41:00 AM", "12/05/2026 02:05:09 PM", "01/15/2027 08:00:00 AM", "unknown"}));

  // Descending on column 0, "1/15/2027" comes first as the latest date, even though "1/" sorts low
  // as text.
  EXPECT_TRUE(ui::SortListViewColumn(list, 1, 1, ui::kSortDate));
  EXPECT_EQ(columnTexts(0), QStringList({"1/15/2027", "12/05/2026", "11/30/2026", "09/01/2026"}));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(ListViewSort, AnUnknownKindLeavesTheListAlone) {
  fill({{"b"}, {"a"}});
  list.setCurrentItem(list.topLevelItem(1));
  // Kind 3 is not a known kind. The call still returns true and leaves the rows as they were.
  EXPECT_TRUE(ui::SortListViewColumn(list, 1, 0, 3));
  EXPECT_EQ(columnTexts(0), QStringList({"b", "a"}));
}

TEST_F(ListViewSort, TheCurrentAndSelectedRowsStayWithTheirItems) {
  fill({{"c"}, {"a"}, {"b"}});
  list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  QTreeWidgetItem* b = list.topLevelItem(2);
  QTreeWidgetItem* c = list.topLevelItem(0);
  list.setCurrentItem(b);
  c->setSelected(true);
  // Current and selected state follow the items through the sort rather than staying with row
  // positions.
  EXPECT_TRUE(ui::SortListViewColumn(list, 1, 0, ui::kSortText));
  EXPECT_EQ(list.currentItem(), b);
  EXPECT_TRUE(b->isSelected());
  EXPECT_TRUE(c->isSelected());
  // Row 0 is now "a", which was never selected.
  EXPECT_FALSE(list.topLevelItem(0)->isSelected());
}

}  // namespace
