/*
 * Checks the profile rules on bare grids. LoadLabProfiles adds a profile's members to a profile
 * list, and ClearOrderRow takes one profile's members back out. CheckProfileHasExam refuses an
 * exam already listed as a member, and CheckExamInProfile names a member that is already ordered.
 * UpdateProfileRows removes ordered members from an orders grid and unticks their catalog entries.
 * Each fixture grid starts with the fixed row 0 and one blank data row, which the rules must treat
 * as empty. fill and order write rows the way the chart lays them out; members, orderCodes, ticked
 * and entries read the outcome back, and each test also checks which message boxes appeared.
 */
#include "orders/LabProfiles.h"
#include "orders/OrderRow.h"
#include "support/HospitalTest.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

// A member of a profile as a profile list holds it.
struct Member {
  const char* exam;
  const char* name;
  // Column 3 of a profile list. The shared-member case below shows that a withdrawal matches rows
  // by this code, not by the exam code in column 1.
  const char* profile;
  const char* profileName;
};

// Profile 40 has two bilirubin members and profile 41 has two others. Their names sort differently
// from their codes, so a loaded list's order shows whether sorting is by name: BILIRUBIN DIRECT
// (22) comes before BILIRUBIN TOTAL (21).
const Member kBilirubinTotal{"21", "BILIRUBIN TOTAL", "40", "NEWBORN JAUNDICE PANEL"};
const Member kBilirubinDirect{"22", "BILIRUBIN DIRECT", "40", "NEWBORN JAUNDICE PANEL"};
const Member kBloodCount{"12", "COMPLETE BLOOD COUNT", "41", "SEPSIS WORKUP"};
const Member kCrp{"45", "C-REACTIVE PROTEIN", "41", "SEPSIS WORKUP"};

// The profile rules on grids of their own, as the chart and the request
// entry lay them out: a profile list of four columns after the fixed one,
// the chart's orders grid (code in column 2, INDEX and STRING of the
// laboratory catalog's entry) and the request entry's grid (code in
// column 1), each starting with its one blank data row.
class LabProfiles : public HospitalTest {
 protected:
  // Five columns give the fixed column 0 plus the member's four. Two rows give the heading plus
  // the one blank data row every list starts with. The catalog entries go in alphabetical order,
  // so indexOf("Complete blood count") is 3, and an INDEX written by order() stays valid only
  // while entries keep their places.
  LabProfiles() {
    profiles.setCols(5);
    profiles.setRows(2);
    orders.setCols(OrderRow::kColumns);
    orders.setRows(2);
    // Wide enough to hold a cell at OrderRow::INDEX, which RowsWithoutACatalogEntry writes into
    // the request entry's grid.
    entry.setCols(16);
    entry.setRows(2);
    for (const char* text :
         {"Bilirubin total", "Blood culture", "C-reactive protein", "Complete blood count", "Platelet count"})
      laboratory.AddItem(QString::fromLatin1(text));
  }

  // Sizes the list to exactly one row per member and writes them from row 1. Column 0 is never
  // touched, and the heading row is kept.
  static void fill(ui::FlexGrid& list, std::initializer_list<Member> members) {
    list.setRows(1 + int(members.size()));
    int row = 1;
    for (const Member& m : members) {
      list.setTextMatrix(row, 1, m.exam);
      list.setTextMatrix(row, 2, m.name);
      list.setTextMatrix(row, 3, m.profile);
      list.setTextMatrix(row, 4, m.profileName);
      ++row;
    }
  }
  // "exam/profile" per data row; a blank row shows as "/".
  static QStringList members(const ui::FlexGrid& list) {
    QStringList rows;
    for (int r = 1; r < list.Rows(); ++r) rows << list.TextMatrix(r, 1) + "/" + list.TextMatrix(r, 3);
    return rows;
  }

  // An order of the laboratory catalog: its code, and the entry it came
  // from, which the test ticks. Without an entry the order came from the
  // request entry (no INDEX).
  void order(const char* code, const char* entryText = nullptr) {
    OrderRow row;
    row[OrderRow::DEPT] = "LB";
    // The code is padded with a space on each side. Every rule under test must therefore trim
    // codes before comparing them, and orderCodes trims them back.
    row[OrderRow::CODE] = QStringLiteral(" %1 ").arg(QLatin1String(code));
    row[OrderRow::DESCRIPTION] = "EXAM " + QString::fromLatin1(code);
    // Every column from QTY on starts as "x", and LIST, STRING and INDEX are then overwritten. A
    // blanked row must therefore come out empty in each column, not only in the ones set here.
    for (int c = OrderRow::QTY; c < OrderRow::kColumns; ++c) row.cells[c] = "x";
    row[OrderRow::LIST] = entryText ? "lstListLaboratory" : "";
    row[OrderRow::STRING] = entryText ? QString::fromLatin1(entryText) : "";
    row[OrderRow::INDEX] = "";
    // Ticks the entry the way the chart shows an ordered catalog exam, so UpdateProfileRows has a
    // tick to take away by the row's INDEX.
    if (entryText) {
      row[OrderRow::INDEX] = QString::number(indexOf(entryText));
      laboratory.setSelected(indexOf(entryText), true);
    }
    // Row 1 is reused while its DEPT is empty, since that is the grid's one blank data row;
    // otherwise the order goes on a new last row. On the fresh 2-row grid, the first order lands
    // in row 1; the second grows the grid to 3 rows and lands in row 2.
    const int r = orders.TextMatrix(1, OrderRow::DEPT).isEmpty() ? 1 : orders.Rows();
    if (r == orders.Rows()) orders.setRows(r + 1);
    // Column 0 is the fixed column and stays as it was.
    for (int c = 1; c < OrderRow::kColumns; ++c) orders.setTextMatrix(r, c, row.cells[c]);
  }
  // Position of the entry whose text matches exactly, or -1 when there is none.
  int indexOf(const char* text) const {
    for (int i = 0; i < laboratory.ListCount(); ++i)
      if (laboratory.List(i) == QLatin1String(text)) return i;
    return -1;
  }
  QStringList orderCodes() const {
    QStringList codes;
    // Trimmed so the padding added by order() does not show in the expectations.
    for (int r = 1; r < orders.Rows(); ++r) codes << orders.TextMatrix(r, OrderRow::CODE).trimmed();
    return codes;
  }
  // The catalog entries ticked, in the list's order.
  QStringList ticked() const {
    QStringList texts;
    for (int i = 0; i < laboratory.ListCount(); ++i)
      if (laboratory.Selected(i)) texts << laboratory.List(i);
    return texts;
  }
  // Every entry's text in list order. Comparing this before and after an update proves entries
  // were unticked in place, not removed and re-added.
  QStringList entries() const {
    QStringList texts;
    for (int i = 0; i < laboratory.ListCount(); ++i) texts << laboratory.List(i);
    return texts;
  }

  ui::FlexGrid profiles;
  ui::FlexGrid orders;
  ui::FlexGrid entry;
  ui::CheckList laboratory;
};

TEST_F(LabProfiles, AProfileFillsTheEmptyListFromRowOneThenAppends) {
  EXPECT_FALSE(LoadLabProfiles(" 12 ", profiles)) << "the blood count is no profile";
  EXPECT_EQ(members(profiles), QStringList{"/"});

  // Padding around the code is accepted. The blank row 1 is filled rather than kept, so two
  // members make 3 rows, sorted by name: DIRECT before TOTAL puts 22 above 21.
  EXPECT_TRUE(LoadLabProfiles(" 40 ", profiles));
  ASSERT_EQ(profiles.Rows(), 3);
  EXPECT_EQ(members(profiles), (QStringList{"22/40", "21/40"})) << "by the member's name";
  EXPECT_EQ(profiles.TextMatrix(1, 2), "BILIRUBIN DIRECT");
  EXPECT_EQ(profiles.TextMatrix(2, 2), "BILIRUBIN TOTAL");
  EXPECT_EQ(profiles.TextMatrix(1, 4), "NEWBORN JAUNDICE PANEL");

  // A second profile is appended after the first one's members and sorted among its own.
  // C-REACTIVE PROTEIN sorts before COMPLETE BLOOD COUNT because '-' comes before 'O', so 45
  // precedes 12.
  EXPECT_TRUE(LoadLabProfiles("41", profiles));
  EXPECT_EQ(members(profiles), (QStringList{"22/40", "21/40", "45/41", "12/41"}));
  EXPECT_EQ(profiles.TextMatrix(4, 2), "COMPLETE BLOOD COUNT");
  EXPECT_EQ(profiles.TextMatrix(4, 4), "SEPSIS WORKUP");
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LabProfiles, AListBlankedByAWithdrawalIsFilledFromRowOneAgain) {
  fill(profiles, {kBilirubinTotal});
  // Withdrawing the only profile blanks row 1 instead of removing it. The next load must treat
  // that blank row as free, not append after it.
  ClearOrderRow("40", profiles);
  ASSERT_EQ(members(profiles), QStringList{"/"});
  EXPECT_TRUE(LoadLabProfiles("41", profiles));
  EXPECT_EQ(members(profiles), (QStringList{"45/41", "12/41"}));
}

TEST_F(LabProfiles, AMemberAlreadyOrderedIsNamedOnceTheFirstFoundInTheOrders) {
  fill(profiles, {kBloodCount, kCrp});
  order("99");
  // The orders hold 45 before 12, while the list holds 12 first. The single message therefore
  // names C-REACTIVE PROTEIN: the first member found going down the orders, not down the profile
  // list.
  order("45");
  order("12");
  EXPECT_TRUE(CheckExamInProfile(profiles, orders, OrderRow::CODE));
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(
      ui::MessageBox::last(),
      (ui::ShownMessage{"The Exam C-REACTIVE PROTEIN in the ORDER LIST is included in this Profile(SEPSIS WORKUP)",
                        "Notification", ui::Icon::Exclamation, ui::Buttons::OKOnly, 1}));

  ui::MessageBox::clearShown();
  // The request entry's grid keeps the code in column 1 with a leading space. The column argument
  // says where the code is read from.
  entry.setTextMatrix(1, 1, " 12");
  EXPECT_TRUE(CheckExamInProfile(profiles, entry, 1)) << "the request entry's grid, code in column 1";
  EXPECT_EQ(ui::MessageBox::last().text,
            "The Exam COMPLETE BLOOD COUNT in the ORDER LIST is included in this Profile(SEPSIS WORKUP)");
}

TEST_F(LabProfiles, NoMemberInTheOrdersIsNoMessage) {
  fill(profiles, {kBloodCount, kCrp});
  EXPECT_FALSE(CheckExamInProfile(profiles, orders, OrderRow::CODE)) << "an empty grid";
  // 21 belongs to profile 40, which is not in this list, and 99 belongs to no profile.
  order("21");
  order("99");
  EXPECT_FALSE(CheckExamInProfile(profiles, orders, OrderRow::CODE));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LabProfiles, OrderedMembersLeaveTheOrdersAndTheirCatalogEntriesAreUnticked) {
  fill(profiles, {kBloodCount, kCrp});
  order("12", "Complete blood count");
  order("99", "Platelet count");
  order("45", "C-reactive protein");
  const QStringList before = entries();

  // Rows 1 and 3 (12 and 45) are members of 41 and leave, so the platelet row moves up to row 1.
  // Their entries are only unticked, and the platelet row's INDEX still points at its own entry.
  UpdateProfileRows(profiles, orders, OrderRow::CODE, &laboratory);

  EXPECT_EQ(orderCodes(), QStringList{"99"});
  EXPECT_EQ(orders.TextMatrix(1, OrderRow::STRING), "Platelet count");
  EXPECT_EQ(ticked(), QStringList{"Platelet count"});
  EXPECT_EQ(entries(), before) << "each entry back in its place, so the INDEX of the others holds";
  EXPECT_EQ(orders.TextMatrix(1, OrderRow::INDEX).toInt(), indexOf("Platelet count"));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LabProfiles, AMemberThatIsTheOnlyOrderIsBlankedInEveryColumn) {
  fill(profiles, {kBloodCount, kCrp});
  order("45", "C-reactive protein");
  // A heading in row 0 and a value in fixed column 0 show that the blanking only touches data
  // cells from column 1 on.
  orders.setTextMatrix(0, OrderRow::CODE, "CODE");
  orders.setTextMatrix(1, 0, "fixed");

  UpdateProfileRows(profiles, orders, OrderRow::CODE, &laboratory);

  // Removing the only data row would leave just the heading, so the row is blanked instead and the
  // grid keeps 2 rows.
  ASSERT_EQ(orders.Rows(), 2);
  for (int c = 1; c < OrderRow::kColumns; ++c) EXPECT_EQ(orders.TextMatrix(1, c), "") << "column " << c;
  EXPECT_EQ(orders.TextMatrix(0, OrderRow::CODE), "CODE") << "the heading stays";
  EXPECT_EQ(orders.TextMatrix(1, 0), "fixed");
  EXPECT_TRUE(ticked().isEmpty());
}

TEST_F(LabProfiles, RowsWithoutACatalogEntryLeaveTheCatalogAlone) {
  fill(profiles, {kBloodCount, kCrp});
  // The member row added next has an empty INDEX. This entry staying ticked after the update shows
  // that unticking follows a row's INDEX, not the exam's code.
  laboratory.setSelected(indexOf("Complete blood count"), true);
  // A member row that came from the request entry (no INDEX) in the
  // chart's grid.
  order("12");
  order("21", "Bilirubin total");
  UpdateProfileRows(profiles, orders, OrderRow::CODE, &laboratory);
  EXPECT_EQ(orderCodes(), QStringList{"21"});
  EXPECT_EQ(ticked(), (QStringList{"Bilirubin total", "Complete blood count"}));

  // The request entry's own grid (code in column 1): its column 11 is no
  // INDEX of the catalog.
  entry.setRows(4);
  // 45 and "12 " (with its trailing space) are members of 41 and leave; 22 belongs to 40 and
  // stays. Every row carries INDEX "0", the position of Bilirubin total, yet no catalog tick
  // changes.
  for (const auto& [row, code] : {std::pair{1, "45"}, std::pair{2, "22"}, std::pair{3, "12 "}}) {
    entry.setTextMatrix(row, 1, code);
    entry.setTextMatrix(row, OrderRow::INDEX, "0");
  }
  UpdateProfileRows(profiles, entry, 1, &laboratory);
  // members() reads columns 1 and 3, and this grid has nothing in column 3, so the kept row reads
  // "22/".
  EXPECT_EQ(members(entry), QStringList{"22/"});
  EXPECT_EQ(ticked(), (QStringList{"Bilirubin total", "Complete blood count"}));
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LabProfiles, AnEmptyOrdersGridIsNotCompared) {
  // A blank member row must not match the blank row of an empty grid.
  fill(profiles, {{"", "", "41", "SEPSIS WORKUP"}, kCrp});
  // The orders hold only their blank row. The blank first member must not count as ordered: the
  // grid stays at 2 rows and no member is reported.
  UpdateProfileRows(profiles, orders, OrderRow::CODE, &laboratory);
  EXPECT_EQ(orders.Rows(), 2);
  EXPECT_FALSE(CheckExamInProfile(profiles, orders, OrderRow::CODE));
}

TEST_F(LabProfiles, AMemberOfAnOrderedProfileIsRefusedWithBothNames) {
  fill(profiles, {kBilirubinTotal, kBilirubinDirect, kBloodCount});
  EXPECT_TRUE(CheckProfileHasExam(" 22 ", profiles));
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last(),
            (ui::ShownMessage{"This Exam BILIRUBIN DIRECT is included in this Profile(NEWBORN JAUNDICE PANEL)",
                              "Notification", ui::Icon::Exclamation, ui::Buttons::OKOnly, 1}));
  ui::MessageBox::clearShown();
  EXPECT_FALSE(CheckProfileHasExam("45", profiles));
  EXPECT_FALSE(CheckProfileHasExam("40", profiles)) << "the profile itself is no member";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LabProfiles, AWithdrawnProfileTakesOnlyItsOwnMembersOut) {
  struct Case {
    const char* name;
    std::initializer_list<Member> list;
    const char* profile;
    QStringList left;
  };
  // The blood count listed under profile 40 as well as 41. Withdrawing 40 must take only the 12/40
  // row and leave 12/41.
  const Member sharedMember{"12", "COMPLETE BLOOD COUNT", "40", "NEWBORN JAUNDICE PANEL"};
  // Each expected list is what remains, in the original order. Withdrawing every member leaves one
  // blank row, read as "/".
  const Case cases[] = {
      {"the whole list", {kBloodCount, kCrp}, "41", {"/"}},
      {"interleaved", {kBilirubinTotal, kBloodCount, kBilirubinDirect, kCrp}, " 40 ", {"12/41", "45/41"}},
      {"a member two profiles share", {sharedMember, kBloodCount, kCrp}, "40", {"12/41", "45/41"}},
      {"another profile's only row", {kCrp}, "40", {"45/41"}},
      {"no such profile", {kBilirubinTotal, kCrp}, "99", {"21/40", "45/41"}},
  };
  // fill resizes the list for each case, so no case sees another case's rows.
  for (const Case& c : cases) {
    fill(profiles, c.list);
    ClearOrderRow(c.profile, profiles);
    EXPECT_EQ(members(profiles), c.left) << c.name;
  }
  // The blanked row keeps nothing of the member.
  fill(profiles, {kCrp});
  ClearOrderRow("41", profiles);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(profiles.TextMatrix(1, c), "") << c;
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(LabProfiles, AnEmptyListIsLeftAlone) {
  // Row 1 with no member but a profile code, as a list blanked elsewhere
  // may hold it: nothing is compared.
  profiles.setTextMatrix(1, 3, "41");
  ClearOrderRow("41", profiles);
  EXPECT_EQ(profiles.TextMatrix(1, 3), "41");
  // No row was added or removed.
  EXPECT_EQ(profiles.Rows(), 2);
}

}  // namespace
