// The catalogs' tick list: entries stay sorted however they come, an
// entry unticked from code returns to its place (so an order's INDEX stays
// valid), only the nurse's own tick is a Click, and every entry's code can
// be scrolled into view, its columns lined up.
#include "ui/CheckList.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "support/FixedPitch.h"
#include "support/NurseTick.h"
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
  const QAbstractItemModel& model = *all.model();
  for (int i = 0; i < all.ListCount(); ++i) {
    allTexts << all.List(i);
    EXPECT_EQ(model.index(i, 0).data(Qt::CheckStateRole), int(Qt::Unchecked)) << "every entry has its tick box";
    EXPECT_TRUE(model.flags(model.index(i, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model.index(i, 0).data().toString(), allTexts.last());
  }
  EXPECT_EQ(allTexts, sorted);
}

// A list set at once holds what adding its texts one by one gives: the
// same texts in the same order (by character, capitals before small
// letters, accented letters after every unaccented one), no tick and no
// current entry, whatever it held before.
TEST_F(CheckListTest, SettingAtOnceEqualsAddingOneByOneForAwkwardTexts) {
  const QList<QStringList> cases = {
      {"abc", "ABC", "Abc", "aBC", "abC"},
      {QString::fromUtf8("Peña"), "Pena", QString::fromUtf8("PEÑA"), "Penz", QString::fromUtf8("Éclair"), "Eclair",
       "Zinc", QString::fromUtf8("élan")},
      {"Chest pa", "Chest pa", "Chest pa", "Babygram", "Babygram"},
      {"", "A", "", " ", "  "},
      {" Leading", "Leading", "  Leading", "Leading ", "Lead"},
      {"Bilirubin direct", "Bilirubin", "Bilirubin total", "Bili", "Bilirubin  direct"},
      {QString::fromUtf8("日本"), "Z", QString::fromUtf8("Ωmega"), "~tilde", QString::fromUtf8("\U0001F600 face")},
      {}};
  for (const QStringList& given : cases) {
    SCOPED_TRACE(given.join(QLatin1Char('|')).toStdString());
    CheckList oneByOne;
    for (const QString& text : given) oneByOne.AddItem(text);
    QStringList expected;
    for (int i = 0; i < oneByOne.ListCount(); ++i) expected << oneByOne.List(i);
    QStringList byCharacter = given;
    std::sort(byCharacter.begin(), byCharacter.end());
    EXPECT_EQ(expected, byCharacter);

    // Into an empty list, and over a list with ticks and a current entry.
    list.Clear();
    list.SetItems(given);
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(list.ListIndex(), -1);
    list.SetItems({"Zz ticked", "Aa current", "Mm"});
    list.setSelected(0, true);
    list.setSelected(2, true);
    list.setListIndex(1);
    list.SetItems(given);
    EXPECT_EQ(texts(), expected);
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(list.ListIndex(), -1) << "no entry is current after a refill";
    EXPECT_EQ(list.WidestEntry().size(), oneByOne.WidestEntry().size());
  }
}

// Typing in the list goes to the first entry that starts with what was
// typed, whatever its letters' case, as in any list.
TEST_F(CheckListTest, TypingGoesToTheEntryThatStartsWithIt) {
  list.SetItems({"Chest pa", "Babygram", "Cranial ultrasound", "Abdomen supine", "CT scan head"});
  list.show();
  list.setFocus();
  QTest::keyClicks(&list, "cr");
  EXPECT_EQ(list.Text(), "Cranial ultrasound");
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  QTest::keyClicks(&list, "B");
  EXPECT_EQ(list.Text(), "Babygram");
  EXPECT_TRUE(ticked().isEmpty()) << "typing ticks nothing";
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
  nurseTicks(list, 0, Qt::Checked);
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
  nurseTicks(list, 1, Qt::Checked);  // as the mouse on the tick box does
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
