// The chart's orders grid: where orders go in and how they come out (the
// only row is blanked in every column, so the next order inherits nothing
// of a removed one), the tab's re-initialisation that empties it and lays
// it out, and the double click or Delete that takes an order out and
// unticks the entry it came from.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "orders/OrderDetailsStandIn.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTab.h"
#include "orders/OrdersTabTest.h"
#include "orders/modOrders.h"
#include "support/KeyWalk.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

// Builds a minimal order: DEPT, CODE and DESCRIPTION as given, QTY "1" and STAT "N". Every other
// column is left as a fresh OrderRow has it, so a test can tell a leftover from another order by a
// non-empty cell.
OrderRow order(const char* dept, const char* code, const char* description = "EXAM") {
  OrderRow o;
  o[OrderRow::DEPT] = QLatin1String(dept);
  o[OrderRow::CODE] = QLatin1String(code);
  o[OrderRow::DESCRIPTION] = QLatin1String(description);
  o[OrderRow::QTY] = QStringLiteral("1");
  o[OrderRow::STAT] = QStringLiteral("N");
  return o;
}

// An order with every column filled, as a picker's or the request entry's.
OrderRow fullOrder() {
  // Starts from the minimal X-ray order, then writes "v" plus the column index into every column
  // from AMOUNT up to the last. Column 9 would get "v9", so each column's text is distinct.
  // PORTABLE and REQDOCTOR are then given realistic values.
  OrderRow o = order("XR", "123", "Chest pa");
  for (int c = OrderRow::AMOUNT; c < OrderRow::kColumns; ++c) o.cells[c] = QStringLiteral("v%1").arg(c);
  o[OrderRow::PORTABLE] = QStringLiteral("1");
  o[OrderRow::REQDOCTOR] = QStringLiteral("DR. SANTOS");
  return o;
}

// Reads CODE from row 1 to the last row, skipping heading row 0. An empty grid still has its blank
// row 1, so it yields one empty code, not an empty list.
QStringList codesIn(const ui::FlexGrid& grid) {
  QStringList codes;
  for (int r = 1; r < grid.Rows(); ++r) codes << grid.TextMatrix(r, OrderRow::CODE);
  return codes;
}

// Column 0 is skipped because it is the grid's fixed column. A grid with only that column always
// counts as blank.
bool rowIsBlank(const ui::FlexGrid& grid, int row) {
  for (int c = 1; c < grid.Cols(); ++c)
    if (!grid.TextMatrix(row, c).isEmpty()) return false;
  return true;
}

// A bare grid with the orders' columns and two rows: heading row 0 and the one blank data row an
// empty orders grid keeps. `grid` must stay declared before `orders`, because `orders{grid}` binds
// to it during construction.
class OrdersGridTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The grid is sized here, after `orders` has already been built over it.
    grid.setCols(OrderRow::kColumns);
    grid.setRows(2);
  }
  ui::FlexGrid grid;
  OrdersGrid orders{grid};
};

TEST_F(OrdersGridTest, TheFirstOrderFillsTheBlankRowAndTheNextAreAppended) {
  EXPECT_TRUE(orders.IsEmpty());
  // Add returns the row it wrote. The first order reuses blank row 1, so Rows() stays 2. Later
  // orders are appended as rows 2 and 3.
  EXPECT_EQ(orders.Add(fullOrder()), 1);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_FALSE(orders.IsEmpty());
  EXPECT_EQ(orders.Add(order("LB", "12")), 2);
  EXPECT_EQ(orders.Add(order("US", "201")), 3);
  EXPECT_EQ(orders.DataRows(), 3);
  // Every column of the full order comes back through Row(), not only the ones the grid shows.
  EXPECT_EQ(orders.Row(1).cells, fullOrder().cells);
  EXPECT_EQ(codesIn(grid), QStringList({"123", "12", "201"}));
}

TEST_F(OrdersGridTest, RemovingTheOnlyOrderBlanksEveryColumnSoTheNextInheritsNothing) {
  orders.Add(order("LB", "12"));
  orders.Add(fullOrder());
  orders.Add(order("US", "201"));
  // The rows are LB12, XR123 and US201. Removing row 2 drops the full order and closes the gap.
  // The two Remove(1) calls then empty the grid down to its blank row.
  orders.Remove(2);
  EXPECT_EQ(codesIn(grid), QStringList({"12", "201"})) << "the others keep their order";
  orders.Remove(1);
  orders.Remove(1);
  EXPECT_EQ(grid.Rows(), 2) << "one blank row remains";
  EXPECT_TRUE(orders.IsEmpty());

  // Adding and then removing the full order must blank row 1 itself. Otherwise the next order,
  // written into that same row, would show the old AMOUNT, REQDOCTOR and the rest.
  orders.Add(fullOrder());
  orders.Remove(1);
  EXPECT_TRUE(rowIsBlank(grid, 1));
  orders.Add(order("LB", "20"));
  const OrderRow next = orders.Row(1);
  for (const auto column : {OrderRow::AMOUNT, OrderRow::SPECIMEN, OrderRow::PORTABLE, OrderRow::REASON,
                            OrderRow::REQDOCTOR, OrderRow::LIST, OrderRow::INDEX})
    EXPECT_EQ(next[column], "") << "column " << column;
}

TEST_F(OrdersGridTest, AnOrderWrittenIntoTheBlankRowKeepsNothingAWriterLeftThere) {
  // A blank row 1 (empty DEPT) may still hold text in columns a partial
  // blanking did not reach, the fixed column among them.
  grid.setTextMatrix(1, 0, "x");
  // These writes go straight into the grid, bypassing OrdersGrid. DEPT stays empty, so row 1 still
  // counts as blank and the next Add reuses it.
  grid.setTextMatrix(1, OrderRow::PORTABLE, "1");
  grid.setTextMatrix(1, OrderRow::REQDOCTOR, "DR. SANTOS");
  orders.Add(order("CT", "401"));
  // Only the five columns order() fills may hold text after the Add. Every other column, fixed
  // column 0 included, must have been cleared.
  const QList<int> written = {OrderRow::DEPT, OrderRow::CODE, OrderRow::DESCRIPTION, OrderRow::QTY, OrderRow::STAT};
  for (int c = 0; c < grid.Cols(); ++c) {
    if (!written.contains(c)) {
      EXPECT_EQ(grid.TextMatrix(1, c), "") << "column " << c;
    }
  }
}

TEST_F(OrdersGridTest, AnOrderIsFoundByItsTrimmedDepartmentAndCode) {
  // Department and code are both trimmed before comparing, and the department is part of the key.
  // " 123 " under XR matches ("XR", "123"), while the US row with the same code stays a separate
  // row. A code that is only a prefix, "1" for "12", gives 0, which means not found.
  orders.Add(order("XR", " 123 "));
  orders.Add(order("US", "123"));
  orders.Add(order("LB", "12"));
  EXPECT_EQ(orders.FindOrder("XR", "123"), 1);
  EXPECT_EQ(orders.FindOrder(" US", "123"), 2) << "the ultrasound's own row, not the X-ray's of the same code";
  EXPECT_EQ(orders.FindOrder("LB", "12  "), 3);
  EXPECT_EQ(orders.FindOrder("CT", "123"), 0);
  EXPECT_EQ(orders.FindOrder("LB", "1"), 0);
  // A second OrdersGrid wraps the same grid. The grid is then cut to its heading row and grown
  // back, so row 1 is a new, empty row. Asking for an empty department and code must still answer
  // 0.
  OrdersGrid empty(grid);
  grid.setRows(1);
  grid.setRows(2);
  EXPECT_EQ(empty.FindOrder("", ""), 0) << "the blank row is no order";
}

// ---- on the chart ---------------------------------------------------------------

class OrdersOnTheChart : public OrdersTab {
 protected:
  // Opens a chart and adds the rows, in the given order, to the page's orders grid.
  frmFinal& withOrders(std::initializer_list<OrderRow> rows) {
    frmFinal& chart = openChart();
    OrdersGrid orders(*OrdersPage::of(chart).mshflexOrders);
    for (const OrderRow& o : rows) orders.Add(o);
    return chart;
  }
  // The row of a ticked catalog entry, as the catalog ticks write it.
  static OrderRow fromList(ui::CheckList& list, int index, const char* dept, const QString& code) {
    // The entry is ticked first, as a catalog tick would leave it. The row then records the list's
    // object name, the entry's text and its index: the three columns the removal tests use to find
    // that entry again.
    list.setSelected(index, true);
    // The code is set afterwards because order() takes only C strings, while the code may come
    // from a QString.
    OrderRow o = order(dept, "");
    o[OrderRow::CODE] = code;
    o[OrderRow::LIST] = list.objectName();
    o[OrderRow::STRING] = list.List(index);
    o[OrderRow::INDEX] = QString::number(index);
    return o;
  }
  static void doubleClick(ui::FlexGrid& grid, int row) {
    // Scrolling to the top keeps the cell on screen. visualRect is in viewport coordinates, so the
    // double click goes to the viewport at the centre of the DESCRIPTION cell.
    grid.scrollToTop();
    const QRect cell = grid.visualRect(grid.model()->index(row, OrderRow::DESCRIPTION));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  }
};

// Each case opens a fresh chart with XR123, LB12, US123 and US201. Rows are compared as department
// plus code: selecting US 123 removes US123 and leaves XR123, LB12 and US201.
TEST_F(OrdersOnTheChart, AnExamIsInTheOrdersByItsDepartmentAndCodeInAnyRowAndItsOwnRowIsTakenOut) {
  struct Case {
    const char* what;
    const char* department;
    QString selected;
    bool inOrders;
    QStringList rowsAfterUntick;
  };
  const Case cases[] = {
      {"two departments share a code: the ultrasound's row goes", "US", "123", true, {"XR123", "LB12", "US201"}},
      {"two departments share a code: the X-ray's row goes", "XR", "123", true, {"LB12", "US123", "US201"}},
      {"the code of a row that is not the last", "LB", "12", true, {"XR123", "US123", "US201"}},
      {"another department's code is not this exam", "CT", "123", false, {"XR123", "LB12", "US123", "US201"}},
      {"an exam not ordered changes nothing", "US", "999", false, {"XR123", "LB12", "US123", "US201"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmFinal& chart = withOrders({order("XR", "123"), order("LB", "12"), order("US", "123"), order("US", "201")});
    // Trailing spaces on the selected code check that the lookup trims it.
    OrdersPage::of(chart).SelectedExamCode = c.selected + "  ";
    EXPECT_EQ(Is_ItemInOrders(chart, c.department), c.inOrders);
    // Is_ItemInOrders both returns its answer and leaves it in the page's ItemInOrders.
    EXPECT_EQ(OrdersPage::of(chart).ItemInOrders, c.inOrders);
    Remove_OrderRow(chart, c.department);
    QStringList rows;
    const OrdersGrid orders(*OrdersPage::of(chart).mshflexOrders);
    for (int r = 1; r <= orders.DataRows(); ++r) rows << orders.Row(r)[OrderRow::DEPT] + orders.Row(r)[OrderRow::CODE];
    EXPECT_EQ(rows, c.rowsAfterUntick);
    // The forms are reset so the next case starts from a new chart holding the four rows again.
    ui::Forms::reset();
  }
}

TEST_F(OrdersOnTheChart, UntickingTheOnlyOrderLeavesOneRowBlankInEveryColumn) {
  frmFinal& chart = withOrders({fullOrder()});
  OrdersPage::of(chart).SelectedExamCode = "123";
  // Removing the only order must keep the heading row and one blank row. Afterwards the exam no
  // longer counts as ordered.
  Remove_OrderRow(chart, fullOrder()[OrderRow::DEPT]);
  EXPECT_EQ(OrdersPage::of(chart).mshflexOrders->Rows(), 2);
  EXPECT_TRUE(rowIsBlank(*OrdersPage::of(chart).mshflexOrders, 1));
  EXPECT_FALSE(Is_ItemInOrders(chart, fullOrder()[OrderRow::DEPT]));
}

TEST_F(OrdersOnTheChart, ADoubleClickUnticksTheEntryAtItsPlaceDropsItsProfileAndRemovesTheRow) {
  frmFinal& chart = openChart();
  ui::CheckList& lab = *OrdersPage::of(chart).lstListLaboratory;
  const int jaundice = 7;  // Newborn jaundice panel (40), among the sorted entries
  ASSERT_EQ(LabEntryCode(lab.List(jaundice)), "40");
  // Order row 1 comes from laboratory entry 2 (code 21), row 2 from the jaundice panel entry (code
  // 40), and row 3 is an X-ray with no list. Double-clicking row 2 should touch only the panel.
  const QStringList before = entries(lab);
  OrdersGrid orders(*OrdersPage::of(chart).mshflexOrders);
  orders.Add(fromList(lab, 2, "LB", "21"));
  orders.Add(fromList(lab, jaundice, "LB", "40"));
  orders.Add(order("XR", "123"));
  // The panel's members in the profile list, and another profile's.
  ui::FlexGrid& profiles = *OrdersPage::of(chart).mshflexProfileList;
  // Heading row plus three member rows. Columns 1 to 4 hold exam ID, exam name, profile ID and
  // profile name. Two rows belong to profile 40 and one to profile 41.
  profiles.setRows(4);
  const char* members[][4] = {{"21", "BILIRUBIN TOTAL", "40", "NEWBORN JAUNDICE PANEL"},
                              {"22", "BILIRUBIN DIRECT", "40", "NEWBORN JAUNDICE PANEL"},
                              {"12", "COMPLETE BLOOD COUNT", "41", "SEPSIS WORKUP"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) profiles.setTextMatrix(r + 1, c + 1, QLatin1String(members[r][c]));
  // Counts Click signals, to show the untick sets the entry directly rather than going through a
  // list click.
  QSignalSpy clicks(&lab, &ui::CheckList::Click);

  doubleClick(*OrdersPage::of(chart).mshflexOrders, 2);
  EXPECT_EQ(entries(lab), before) << "the entry came back to its place";
  EXPECT_EQ(ticks(lab), QList<int>{2}) << "only the removed order's entry lost its tick";
  EXPECT_EQ(clicks.count(), 0) << "no tick of the list ran";
  EXPECT_EQ(codesIn(*OrdersPage::of(chart).mshflexOrders), QStringList({"21", "123"}));
  EXPECT_EQ(profiles.Rows(), 2);
  // Column 3 is the profile ID. Only profile 41's row is left under the heading.
  EXPECT_EQ(profiles.TextMatrix(1, 3), "41") << "only the panel's members left the profile list";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(OrdersOnTheChart, DeleteTakesOutTheCurrentRowOfAnyListOrOfNone) {
  ui::CheckList& ct = standInPickerList("lstListCT");
  frmFinal& chart = openChart();
  ASSERT_EQ(ct.ListCount(), 2);
  ui::CheckList& xray = *OrdersPage::of(chart).lstListXray;
  // The four orders come from a picker list never shown, from the X-ray list, from no list at all,
  // and from a row naming lstListOthers with its entry 0 ticked.
  OrderRow fromRequestEntry = order("MI", "M01");  // LIST, STRING and INDEX empty
  OrderRow namingOthers = order("HD", "H01");
  namingOthers[OrderRow::LIST] = "lstListOthers";
  namingOthers[OrderRow::INDEX] = "0";
  namingOthers[OrderRow::STRING] = OrdersPage::of(chart).lstListOthers->List(0);
  OrdersPage::of(chart).lstListOthers->setSelected(0, true);
  OrdersGrid orders(*OrdersPage::of(chart).mshflexOrders);
  orders.Add(fromList(ct, 1, "CT", "402"));  // a picker's list, the picker never shown
  orders.Add(fromList(xray, 0, "XR", "125"));
  orders.Add(fromRequestEntry);
  orders.Add(namingOthers);

  // Delete acts on the grid's current row, so the row is made current before cmdDelete is clicked.
  const auto deleteRow = [&chart](int row) {
    OrdersPage::of(chart).mshflexOrders->setCurrentCell(row, OrderRow::CODE);
    clickButton(chart, "cmdDelete");
  };
  // Row 1 is the CT order. Its entry is unticked without showing the picker and without changing
  // the list's two entries.
  deleteRow(1);
  EXPECT_TRUE(ticks(ct).isEmpty());
  EXPECT_EQ(ct.ListCount(), 2);
  EXPECT_TRUE(ct.isHidden());
  // After the first delete the rows are XR125, MI M01 and HD H01, so row 3 is the order naming
  // lstListOthers.
  deleteRow(3);
  EXPECT_EQ(ticks(*OrdersPage::of(chart).lstListOthers), QList<int>{0}) << "not a list an order is unticked in";
  deleteRow(2);
  EXPECT_EQ(codesIn(*OrdersPage::of(chart).mshflexOrders), QStringList({"125"}));
  EXPECT_EQ(ticks(xray), QList<int>{0});
  EXPECT_EQ(OrdersPage::of(chart).lstListOthers->ListCount(), 10);

  // Deleting the last order unticks its X-ray entry and blanks the row. The list keeps all three
  // entries.
  deleteRow(1);
  EXPECT_TRUE(ticks(xray).isEmpty());
  EXPECT_TRUE(rowIsBlank(*OrdersPage::of(chart).mshflexOrders, 1));
  EXPECT_EQ(xray.ListCount(), 3);
  // The blank row of an empty grid: nothing to untick, nothing changes.
  deleteRow(1);
  doubleClick(*OrdersPage::of(chart).mshflexOrders, 1);
  EXPECT_EQ(OrdersPage::of(chart).mshflexOrders->Rows(), 2);
  EXPECT_TRUE(rowIsBlank(*OrdersPage::of(chart).mshflexOrders, 1));
  EXPECT_EQ(xray.ListCount(), 3);
}

// Every list an order can come from gets its entry back unticked, the
// pickers' lists while their windows are closed too; the ticks of the
// other entries stay.
TEST_F(OrdersOnTheChart, ADoubleClickUnticksTheEntryInWhicheverListTheRowNames) {
  // The seven picker lists are stood in before the chart opens. The page's ultrasound, X-ray and
  // laboratory lists are then appended.
  const char* pickers[] = {"lstListAudio", "lstListCT",  "lstListHS",   "lstListNuclear",
                           "lstListPT",    "lstListRTS", "lstListNeuro"};
  QList<ui::CheckList*> lists;
  for (const char* name : pickers) lists << &standInPickerList(name);
  frmFinal& chart = openChart();
  lists << OrdersPage::of(chart).lstListUltra << OrdersPage::of(chart).lstListXray
        << OrdersPage::of(chart).lstListLaboratory;
  OrdersGrid orders(*OrdersPage::of(chart).mshflexOrders);
  for (ui::CheckList* list : lists) {
    // Each list needs entry 0, ticked as a bystander, and entry 1, which the order is made from.
    // The order's code is EntryLastFour of entry 1's text.
    ASSERT_GE(list->ListCount(), 2) << list->objectName().toStdString();
    list->setSelected(0, true);
    orders.Add(fromList(*list, 1, "ZZ", EntryLastFour(list->List(1))));
  }
  for (ui::CheckList* list : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    const QStringList before = entries(*list);
    // Each removal moves the next order up to row 1. Because orders were added in list order, row
    // 1 always belongs to the list checked in this pass.
    doubleClick(*OrdersPage::of(chart).mshflexOrders, 1);
    EXPECT_EQ(ticks(*list), QList<int>{0});
    EXPECT_EQ(entries(*list), before);
  }
  EXPECT_TRUE(rowIsBlank(*OrdersPage::of(chart).mshflexOrders, 1));
}

// Profile members are the laboratory's: another department's exam of the
// profile's code leaves them listed. The profile's own row takes its
// members out, and the list's only row is blanked, not removed.
TEST_F(OrdersOnTheChart, OnlyTheLaboratorysProfileRowTakesItsMembersOut) {
  // Both orders carry code 40, the code of the profile in row 1 of the profile list. The CT order
  // comes first.
  frmFinal& chart = withOrders({order("CT", "40"), order("LB", "40")});
  ui::FlexGrid& profiles = *OrdersPage::of(chart).mshflexProfileList;
  profiles.setTextMatrix(1, 1, "21");
  profiles.setTextMatrix(1, 2, "BILIRUBIN TOTAL");
  profiles.setTextMatrix(1, 3, "40");
  profiles.setTextMatrix(1, 4, "NEWBORN JAUNDICE PANEL");

  // Removing the CT order leaves only the laboratory order and must not touch the profile members.
  doubleClick(*OrdersPage::of(chart).mshflexOrders, 1);
  EXPECT_EQ(codesIn(*OrdersPage::of(chart).mshflexOrders), QStringList{"40"});
  EXPECT_EQ(profiles.TextMatrix(1, 1), "21") << "a CT exam of the code is no profile";
  // Removing the laboratory profile order takes its only member out. The profile list keeps its
  // heading row and one blank row rather than dropping to one row.
  doubleClick(*OrdersPage::of(chart).mshflexOrders, 1);
  EXPECT_EQ(profiles.Rows(), 2);
  EXPECT_TRUE(rowIsBlank(profiles, 1));
  EXPECT_TRUE(rowIsBlank(*OrdersPage::of(chart).mshflexOrders, 1));
}

// ---- the re-initialisation -------------------------------------------------------

// W/13 + extra twips of a grid W pixels wide (15 twips a pixel).
double share(const ui::FlexGrid& grid, int extra) {
  // Pixels become twips at 15 a pixel, then are divided by 13.0 so nothing is truncated. A
  // 650-pixel grid gives 9750 / 13 = 750, plus 500 extra = 1250 twips.
  return grid.width() * 15 / 13.0 + extra;
}

// A width set in twips shows in whole pixels: within half a pixel.
constexpr double kHalfPixel = 8;

TEST_F(OrdersOnTheChart, TheGridsAreEmptiedAndLaidOutAndTheSettingsReloaded) {
  // Everything the re-initialisation should reset is made dirty first: two orders, a changed
  // REASON width, a profile cell, a laboratory tick, the three IDs set to "7", a cleared text, and
  // IsShowAmount switched off.
  frmFinal& chart = withOrders({fullOrder(), order("LB", "12")});
  ui::FlexGrid& grid = *OrdersPage::of(chart).mshflexOrders;
  grid.setColWidth(OrderRow::REASON, 1500);
  OrdersPage::of(chart).mshflexProfileList->setTextMatrix(1, 1, "21");
  OrdersPage::of(chart).lstListLaboratory->setSelected(0, true);
  gLabSpecimen = gTransplantID = gDialysisID = "7";
  gSameExamRequestedText.clear();
  conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = 0");

  Form_Initialize(chart);
  EXPECT_EQ(grid.Rows(), 2);
  // ASSERT because the heading loop and the column checks below index up to column 18.
  ASSERT_EQ(grid.Cols(), 19);
  EXPECT_TRUE(rowIsBlank(grid, 1));
  QStringList headings;
  for (int c = 0; c < grid.Cols(); ++c) headings << grid.TextMatrix(0, c);
  EXPECT_EQ(headings, QStringList({"", "DEPT", "CODE", "DESCRIPTION", "QTY", "AMOUNT", "SECTION", "STAT", "REMARKS",
                                   "LIST", "STRING", "INDEX", "SPECIMEN", "TRANSPLANT", "DIALYSIS", "", "", "", ""}));
  // At most 15 twips means column 0 is at most one pixel wide.
  EXPECT_LE(grid.ColWidth(0), 15);
  EXPECT_NEAR(grid.ColWidth(OrderRow::DESCRIPTION), 4001, kHalfPixel);
  // The headings above name these columns DEPT, CODE, QTY, SECTION and STAT. Each gets a
  // thirteenth of the grid's width plus 500 twips, while REMARKS gets 3000 extra.
  for (const int c : {1, 2, 4, 6, 7}) EXPECT_NEAR(grid.ColWidth(c), share(grid, 500), kHalfPixel) << "column " << c;
  EXPECT_NEAR(grid.ColWidth(OrderRow::REMARKS), share(grid, 3000), kHalfPixel);
  EXPECT_EQ(grid.ColWidth(OrderRow::AMOUNT), 0) << "hidden without the setting";
  // Columns LIST through PORTABLE are hidden. REASON's width is not reset, and REQDOCTOR stays
  // visible.
  for (int c = OrderRow::LIST; c <= OrderRow::PORTABLE; ++c) EXPECT_EQ(grid.ColWidth(c), 0) << "column " << c;
  EXPECT_NEAR(grid.ColWidth(OrderRow::REASON), 1500, kHalfPixel) << "left as it was";
  EXPECT_GT(grid.ColWidth(OrderRow::REQDOCTOR), 0);
  // The vertical header's minimum section size matches the data rows' height.
  EXPECT_EQ(grid.verticalHeader()->minimumSectionSize(), grid.rowHeight(1));

  ui::FlexGrid& profiles = *OrdersPage::of(chart).mshflexProfileList;
  EXPECT_EQ(profiles.Rows(), 2);
  EXPECT_EQ(profiles.Cols(), 5);
  EXPECT_EQ(profiles.TextMatrix(1, 1), "");
  int col = 0;
  for (const char* heading : {"", "ExamID", "ExamName", "ProfileID", "ProfileName"})
    EXPECT_EQ(profiles.TextMatrix(0, col++), heading);
  col = 1;
  for (const int twips : {700, 2000, 700, 2000}) EXPECT_NEAR(profiles.ColWidth(col++), twips, kHalfPixel);

  EXPECT_TRUE(ticks(*OrdersPage::of(chart).lstListLaboratory).isEmpty());
  // Ten entries means the list was emptied before being refilled, not filled a second time on top
  // of the old entries.
  EXPECT_EQ(OrdersPage::of(chart).lstListLaboratory->ListCount(), 10) << "emptied, then filled once";
  EXPECT_EQ(gLabSpecimen, "0");
  EXPECT_EQ(gTransplantID, "0");
  EXPECT_EQ(gDialysisID, "0");
  EXPECT_EQ(gSameExamRequestedText, "The same exam had been requested at...");
  EXPECT_EQ(gExamStillPendingText, "   and it is pending.");

  // The setting is read afresh at every re-initialisation.
  conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = 1");
  // With IsShowAmount now 1, AMOUNT takes the same share as DEPT, and the setting is kept in
  // gIsShowAmount.
  Form_Initialize(chart);
  EXPECT_NEAR(grid.ColWidth(OrderRow::AMOUNT), share(grid, 500), kHalfPixel);
  EXPECT_TRUE(gIsShowAmount);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(OrdersOnTheChart, TheWidthsFollowTheGridAsTheChartFirstShowsItAndNotLater) {
  frmFinal& chart = openChart();
  ui::FlexGrid& grid = *OrdersPage::of(chart).mshflexOrders;
  // The chart initialises the tab before it shows: the widths are those of
  // the grid as shown, not of a grid not yet laid out.
  ASSERT_GT(grid.width(), 600);
  const int shown = grid.ColWidth(OrderRow::DEPT);
  EXPECT_NEAR(shown, share(grid, 500), kHalfPixel);

  const int before = grid.width();
  // Waits until the wider chart has actually widened the grid before checking that DEPT's width
  // did not follow it.
  chart.resize(chart.width() + 300, chart.height());
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid.width() > before; }));
  EXPECT_EQ(grid.ColWidth(OrderRow::DEPT), shown) << "resizing changes nothing";
  // Only a new re-initialisation recomputes the widths, from the grid's new width.
  Form_Initialize(chart);
  EXPECT_NEAR(grid.ColWidth(OrderRow::DEPT), share(grid, 500), kHalfPixel);
  EXPECT_GT(grid.ColWidth(OrderRow::DEPT), shown);
}

// One chart is reused across the cases, so each case first sets both buttons' enabled states
// itself.
TEST_F(OrdersOnTheChart, TheRoomTransferAndHomeCarePlanButtonsAreOnlyEverSwitchedOneWay) {
  frmFinal& chart = openChart();
  struct Case {
    const char* client;
    int noRoomTransfer;
    bool homeCareBefore, roomTransferBefore;
    bool homeCareAfter, roomTransferAfter;
  };
  // From the table: client RIQ enables door 12, and no case disables it. NoRoomTransfer 1 disables
  // door 4, and no case enables it. Otherwise both keep the state they had before.
  const Case cases[] = {
      {"RIQ", 0, false, true, true, true}, {"ZUV", 0, false, true, false, true},  {"RIQ", 0, true, false, true, false},
      {"ZUV", 1, true, true, true, false}, {"RIQ", 1, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.client) + " NoRoomTransfer " + std::to_string(c.noRoomTransfer));
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?", {c.client});
    conn().execute("UPDATE STATION..tbNursing_Settings SET NoRoomTransfer = ?", {c.noRoomTransfer});
    door(chart, 12)->setEnabled(c.homeCareBefore);
    door(chart, 4)->setEnabled(c.roomTransferBefore);
    Form_Initialize(chart);
    EXPECT_EQ(door(chart, 12)->isEnabled(), c.homeCareAfter);
    EXPECT_EQ(door(chart, 4)->isEnabled(), c.roomTransferAfter);
  }
}

// ---- the keyboard -------------------------------------------------------------------

TEST_F(OrdersOnTheChart, TabGoesThroughTheCatalogsThenTheOrdersAndAltLettersReachTheLists) {
  frmFinal& chart = openChart();
  // The Orders tab is made current first, so its controls are visible and can take focus.
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kOrders);
  const QStringList walk = tabWalk(chart, OrdersPage::of(chart).lstListLaboratory);
  const QStringList expected = {"lstListLaboratory", "cmdLabMore",    "lstListXray",   "cmdXrayMore", "lstListUltra",
                                "cmdUltraMore",      "lstListOthers", "mshflexOrders", "cmdSave",     "cmdDelete"};
  // Only the first ten stops of the walk are compared. It starts at the laboratory list.
  EXPECT_EQ(walk.mid(0, expected.size()), expected);

  const std::pair<Qt::Key, const char*> letters[] = {{Qt::Key_A, "lstListLaboratory"},
                                                     {Qt::Key_Y, "lstListXray"},
                                                     {Qt::Key_T, "lstListUltra"},
                                                     {Qt::Key_O, "lstListOthers"},
                                                     {Qt::Key_E, "mshflexOrders"}};
  for (const auto& [key, control] : letters) {
    // Each Alt letter must move focus to its list, or to the orders grid for E.
    press(chart, key, Qt::AltModifier);
    EXPECT_EQ(focusName(chart), control);
  }
}

TEST_F(OrdersOnTheChart, SpaceTicksTheCurrentEntryAsTheNursesOwnTick) {
  frmFinal& chart = openChart();
  child<QTabWidget>(chart, "tabSSTab1")->setCurrentIndex(frmFinal::kOrders);
  ui::CheckList& ultra = *OrdersPage::of(chart).lstListUltra;
  // The tick orders the exam; its order details are confirmed as they come.
  const OrderDetailsStandIn details([](const QString&, const QString&) { return OrderDetails{}; });
  QSignalSpy clicks(&ultra, &ui::CheckList::Click);
  makeActive(chart);
  ultra.setFocus();
  // Focus and the current entry are set first, so that Space ticks entry 1.
  ultra.setListIndex(1);
  press(chart, Qt::Key_Space);
  EXPECT_EQ(ticks(ultra), QList<int>{1});
  // The Space tick goes through the list's Click once, as a nurse's tick would. The resulting
  // order, row 1, names lstListUltra as its list.
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(OrdersGrid(*OrdersPage::of(chart).mshflexOrders).Row(1)[OrderRow::LIST], "lstListUltra");
}

}  // namespace
