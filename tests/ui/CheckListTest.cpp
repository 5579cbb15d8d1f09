// The catalogs' tick list: entries stay sorted however they come, an
// entry unticked from code returns to its place (so an order's INDEX stays
// valid), only the nurse's own tick is a Click, and every entry's code can
// be scrolled into view, its columns lined up.
#include "ui/CheckList.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/FixedPitch.h"
#include "support/UiTest.h"

using ui::CheckList;

namespace {

class CheckListTest : public UiTest {
 protected:
  CheckList list;

  QStringList texts() const {
    QStringList all;
    for (int i = 0; i < list.ListCount(); ++i) all << list.List(i);
    return all;
  }
  QList<int> ticked() const {
    QList<int> at;
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.Selected(i)) at << i;
    return at;
  }
};

TEST_F(CheckListTest, EntriesAreSortedWhetherAddedOneByOneOrSetAllAtOnce) {
  const QStringList given = {"Platelet count", "Blood glucose", "Complete blood count", "Blood glucose", "Bilirubin"};
  const QStringList sorted = {"Bilirubin", "Blood glucose", "Blood glucose", "Complete blood count", "Platelet count"};
  for (const QString& text : given) list.AddItem(text);
  EXPECT_EQ(texts(), sorted);

  CheckList all;
  all.SetItems(given);
  QStringList allTexts;
  for (int i = 0; i < all.ListCount(); ++i) {
    allTexts << all.List(i);
    EXPECT_EQ(all.item(i)->checkState(), Qt::Unchecked) << "every entry has its tick box";
    EXPECT_TRUE(all.item(i)->flags() & Qt::ItemIsUserCheckable);
  }
  EXPECT_EQ(allTexts, sorted);
}

// Set again, the list holds the new entries and none of its ticks, whether
// it had more entries, fewer, or the same.
TEST_F(CheckListTest, SettingTheEntriesAgainReplacesThemAndDropsEveryTick) {
  QSignalSpy clicks(&list, &CheckList::Click);
  const QList<QStringList> catalogs = {{"Chest pa", "Babygram", "Pelvis ap"},
                                       {"Chest pa", "Babygram", "Pelvis ap"},
                                       {"Skull ap", "Abdomen supine", "Chest pa", "Babygram"},
                                       {"Hip ultrasound"},
                                       {}};
  for (const QStringList& catalog : catalogs) {
    for (int i = 0; i < list.ListCount(); i += 2) list.setSelected(i, true);
    list.SetItems(catalog);
    QStringList expected = catalog;
    expected.sort();
    EXPECT_EQ(texts(), expected);
    EXPECT_TRUE(ticked().isEmpty());
  }
  EXPECT_EQ(clicks.count(), 0);
  // Ticked by the nurse after a refill, the entry clicks as ever.
  list.SetItems({"Chest pa", "Babygram"});
  list.item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(list.Text(), "Babygram");
}

TEST_F(CheckListTest, UntickPutsTheEntryBackAtItsPlaceWithoutAClick) {
  list.SetItems({"Cranial ultrasound", "Hip ultrasound", "Whole abdomen ultrasound"});
  QSignalSpy clicks(&list, &CheckList::Click);
  list.setSelected(1, true);
  list.setSelected(2, true);

  EXPECT_EQ(list.Untick(1), 1);
  EXPECT_EQ(texts(), QStringList({"Cranial ultrasound", "Hip ultrasound", "Whole abdomen ultrasound"}));
  EXPECT_EQ(ticked(), QList<int>{2}) << "only that entry lost its tick";
  EXPECT_EQ(clicks.count(), 0);

  // No entry there: nothing is taken out and nothing added.
  for (const int nowhere : {-1, 3, 99}) {
    EXPECT_EQ(list.Untick(nowhere), -1);
    EXPECT_EQ(list.ListCount(), 3);
  }
}

TEST_F(CheckListTest, TheNursesTickIsAClickOnTheEntry) {
  list.SetItems({"Chest pa", "Pelvis ap"});
  QSignalSpy clicks(&list, &CheckList::Click);
  list.item(1)->setCheckState(Qt::Checked);  // as the mouse on the tick box does
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Text(), "Pelvis ap");

  list.show();
  list.setFocus();
  list.setListIndex(0);
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_TRUE(list.Selected(0));
}

// The entries' columns line up in the fixed-pitch font, and the list
// scrolls sideways as far as its widest entry, wherever that entry sorts
// (the view measures one entry, the last, for all): set at once, added,
// and after the widest was taken out again.
TEST_F(CheckListTest, TheListScrollsSidewaysToTheEndOfItsWidestEntry) {
  EXPECT_TRUE(drawsFixedPitch(list.font())) << QFontInfo(list.font()).family().toStdString();
  const QFontMetrics metrics(list.font());
  list.resize(160, 120);
  list.show();
  const auto reach = [this] {
    QApplication::processEvents();
    return list.viewport()->width() + list.horizontalScrollBar()->maximum();
  };
  const QString cbc = QStringLiteral("Complete blood count     LBHE 1201");
  const QString babygram = QStringLiteral("Babygram (chest and abdomen)         XR  B12");
  list.SetItems({QStringLiteral("Pelvis ap   XR  9"), cbc});
  EXPECT_GE(reach(), metrics.horizontalAdvance(cbc));

  list.AddItem(babygram);
  EXPECT_GE(reach(), metrics.horizontalAdvance(babygram));

  list.RemoveItem(0);  // the babygram, first in order
  ASSERT_EQ(list.List(0), cbc);
  EXPECT_GE(reach(), metrics.horizontalAdvance(cbc));
  EXPECT_LT(reach(), metrics.horizontalAdvance(babygram)) << "no wider than the entries left";
}

}  // namespace
