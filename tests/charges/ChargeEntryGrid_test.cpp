/*
 * Tests the shared entry grid in its two configurations, the charge window's and the request
 * window's, without either window. Each test builds an EntryGridHost from a grid config. It
 * installs an Enter handler that fills the current row the way the owning window would, then calls
 * MoveOn, so the grid alone decides where the editor goes next. The tests drive the host by
 * entering text, typing keys and pressing keys, and read back cells, the editor's cell and the
 * hint. Table-driven cases use a fresh host each, so no state carries from one case to the next.
 */
#include "charges/ChargeEntryGrid.h"

#include <memory>

#include "core/Format.h"
#include "requests/RequestEntryGrid.h"
#include "support/EntryGridHost.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

using C = ChargeEntry;
using R = RequestEntry;

// DR is the ward's DRCR P revenue; MEAL is a meal of section PRC; a row
// copied from a package carries its package code.
ChargeGridRules wardRules() {
  // Amounts shown by default; wardRules' callers switch this off to see the price columns hidden
  // and the editor skip the unit price.
  ChargeGridRules rules;
  rules.isShowAmount = true;
  // Only DR counts as a DRCR P revenue, which is what lets a DR row's unit price take the editor
  // when editing amounts is not allowed.
  rules.isRevenueDRCRP = [](const QString& dept) { return dept == "DR"; };
  rules.isOtherRevenuePRC = [](const QString& code) { return code == "MEAL"; };
  // A row is a package row exactly when its PackageCode column holds text; the tests mark one by
  // writing "PKG" there.
  rules.isPackageRow = [](const ui::FlexGrid& grid, int row) {
    return !grid.TextMatrix(row, C::PackageCode).isEmpty();
  };
  // The list is matched exactly: lower case, padded, empty and unlisted codes such as OX are all
  // refused.
  rules.departmentCodes = [] { return QStringList{"PH", "CS", "NR", "DR"}; };
  return rules;
}

// The charge window's column checks, as far as the grid needs them: a
// department of the list, an item priced at 10 (a meal at 0), a quantity
// that makes the amount, a unit price; each accepted one moves on.
std::unique_ptr<EntryGridHost> openCharges(const ChargeGridRules& rules = wardRules()) {
  // All grid behaviour under test comes from ChargeEntryGridConfig and these rules; the handler
  // below only plays the window's part.
  auto host = std::make_unique<EntryGridHost>(ChargeEntryGridConfig(rules));
  ui::EntryGrid* entry = host->entry;
  // The handler gets the editor's column and its text, and writes into the grid's current row, so
  // it must run while that row is current.
  entry->setEnterHandler([entry](int col, const QString& text) {
    ui::FlexGrid& grid = entry->grid();
    const int row = grid.Row();
    const auto set = [&](int c, const QString& value) { grid.setTextMatrix(row, c, value); };
    switch (col) {
      case C::DeptCode:
        // Returning before MoveOn keeps the editor on the department cell, which is how a refused
        // code looks to the grid.
        if (!entry->IsDepartmentCode(text)) return;
        set(C::DeptCode, text);
        break;
      case C::ItemCode: {
        // MEAL is priced 0, so its row can only be complete through the PRC meal rule.
        const QString price = text == "MEAL" ? "0" : "10";
        set(C::ItemCode, text);
        set(C::ItemDescription, "Item " + text);
        set(C::Quantity, "1");
        set(C::UnitPrice, price);
        set(C::Amount, price);
        break;
      }
      case C::Quantity:
      // Quantity and unit price both recompute the amount from the leading number of each cell;
      // quantity 2 then unit price 15 gives 30, and an empty cell reads as nothing to multiply.
      case C::UnitPrice:
        set(col, text);
        set(C::Amount, QString::number(LeadingNumber(grid.TextMatrix(row, C::Quantity)) *
                                       LeadingNumber(grid.TextMatrix(row, C::UnitPrice))));
        break;
      default:
        break;
    }
    // Every accepted column moves on, including ones with no case above, so the grid's own rules
    // pick the next cell.
    entry->MoveOn();
  });
  return host;
}

// The request window's Enter, as far as the grid needs it: a code brings
// its exam, priced, one of it and routine; the other columns take the text.
std::unique_ptr<EntryGridHost> openRequests(const QString& department = "LB") {
  auto host = std::make_unique<EntryGridHost>(RequestEntryGridConfig());
  ui::EntryGrid* entry = host->entry;
  // The department decides how the quantity column takes keys; LB, the default, is the laboratory
  // case the key test relies on.
  SetQuantitySlotsForDepartment(*entry, department);
  entry->setEnterHandler([entry](int col, const QString& text) {
    ui::FlexGrid& grid = entry->grid();
    const int row = grid.Row();
    // A code fills the rest of the row before its own text is written, so the row is priced by the
    // time MoveOn runs.
    if (col == R::CODE) {
      grid.setTextMatrix(row, R::DESCRIPTION, "Exam " + text);
      grid.setTextMatrix(row, R::QTY, "1");
      grid.setTextMatrix(row, R::AMOUNT, "100");
      grid.setTextMatrix(row, R::STAT, "N");
    }
    // Every column, the code included, stores the typed text as it stands.
    grid.setTextMatrix(row, col, text);
    entry->MoveOn();
  });
  return host;
}

// One case table can cover both grids; open and nameOf turn the enum into a host and a label for
// failure messages.
enum class Grid { Charges, Requests };

std::unique_ptr<EntryGridHost> open(Grid grid) {
  return grid == Grid::Charges ? openCharges() : openRequests();
}

const char* nameOf(Grid grid) {
  return grid == Grid::Charges ? "charges" : "requests";
}

class ChargeEntryGridTest : public UiTest {};

// Where the two grids differ ---------------------------------------------

TEST_F(ChargeEntryGridTest, ANewGridHasOneNumberedRowWithTheEditorOnItsFirstColumn) {
  struct Case {
    Grid grid;
    int cols;
    QString number;
    QString hint;
  };
  // The charge grid pads its row numbers with a leading blank; the request grid does not.
  const Case cases[] = {
      {Grid::Charges, 19, " 1", "Type the Department Code.(See Department Codes for the list)"},
      {Grid::Requests, 16, "1",
       "Type the Examination Code or first few Letter(s) of the Examination name then press the <Enter> Key."},
  };
  for (const Case& c : cases) {
    auto host = open(c.grid);
    EXPECT_EQ(host->mshflexEntry->Cols(), c.cols) << nameOf(c.grid);
    EXPECT_EQ(host->mshflexEntry->Rows(), 2) << nameOf(c.grid);
    EXPECT_EQ(host->cell(1, 0), c.number) << nameOf(c.grid);
    EXPECT_EQ(host->editorCell(), QPoint(1, 1)) << nameOf(c.grid);
    EXPECT_EQ(host->hint(), c.hint) << nameOf(c.grid);
  }
}

TEST_F(ChargeEntryGridTest, KeysComeOutAsEachColumnTakesThem) {
  struct Case {
    Grid grid;
    QStringList path;  // entered first, to reach the column
    QString keys;
    QString shown;
  };
  // Each path enters the earlier columns so the keys land in the named one. Apostrophes are
  // dropped and letters upper-cased; the charge department takes at most three letters and the
  // request code ten characters. The quantity keeps digits, '.' and '/', the unit price digits and
  // '.', and STAT a single letter.
  const Case cases[] = {
      {Grid::Charges, {}, "ph'x", "PHX"},  // three letters at most
      {Grid::Charges, {"PH"}, "abc'12345", "ABC12345"},
      {Grid::Charges, {"PH", "A1"}, "2a.5/'", "2.5/"},      // quantity
      {Grid::Charges, {"DR", "A1", "1"}, "1x2.5", "12.5"},  // unit price
      {Grid::Requests, {}, "cbc'with/more", "CBCWITH/MO"},
      {Grid::Requests, {"CBC"}, "1x23", "12"},  // QTY of a laboratory exam
      {Grid::Requests, {"CBC", "1"}, "yn", "Y"},
      {Grid::Requests, {"CBC", "1", "N"}, "fast'ing", "FASTING"},
  };
  for (const Case& c : cases) {
    auto host = open(c.grid);
    for (const QString& text : c.path) host->enter(text);
    host->type(c.keys);
    EXPECT_EQ(host->txtEntry->text(), c.shown) << nameOf(c.grid) << " after " << c.path.join(",").toStdString();
  }
}

// On the charge grid the unit price has no hint of its own, so the quantity's hint stays; the
// request grid empties it.
TEST_F(ChargeEntryGridTest, AColumnWithoutAHintKeepsTheChargeHintButClearsTheRequestHint) {
  auto charges = openCharges();
  charges->enter("DR");
  charges->enter("A1");
  charges->enter("2");
  ASSERT_EQ(charges->editorCell(), QPoint(C::UnitPrice, 1));
  EXPECT_EQ(charges->hint(), "Type quantity to charge.");

  auto requests = openRequests();
  requests->enter("CBC");
  ASSERT_EQ(requests->editorCell(), QPoint(R::QTY, 1));
  EXPECT_EQ(requests->hint(), "");
}

TEST_F(ChargeEntryGridTest, F3BlanksTheFirstRowOrRemovesAnotherAsEachGridNumbersItsRows) {
  struct Case {
    Grid grid;
    int deleted;
    QStringList numbers;  // after one more row is entered
    int keptCol;          // still holds its text on a blanked first row (-1: none)
  };
  const Case cases[] = {
      {Grid::Charges, 1, {" 1", " 2", " 3", " 4"}, -1},
      {Grid::Charges, 2, {" 1", " 3", " 3"}, -1},     // the next row is numbered by its place
      {Grid::Requests, 1, {"1", "2", "3", "4"}, -1},  // its order details and REASON too
      {Grid::Requests, 2, {"1", "3", "3"}, -1},       // by the counter, lowered by the deletion
  };
  for (const Case& c : cases) {
    auto host = open(c.grid);
    // Two complete rows and the blank one being typed; the code comes second
    // for charges (after the department), first for requests.
    const int codeAt = c.grid == Grid::Charges ? 1 : 0;
    // The request row's last, empty entry passes the column after STAT, so each row fills up to
    // the blank row that follows.
    const QStringList row = c.grid == Grid::Charges ? QStringList{"PH", "A1", "1"} : QStringList{"CBC", "1", "N", ""};
    const auto enterRow = [&](const QString& code) {
      for (int i = 0; i < row.size(); ++i) host->enter(i == codeAt ? code : row[i]);
    };
    enterRow("A1");
    enterRow("B2");
    ASSERT_EQ(host->mshflexEntry->Rows(), 4) << nameOf(c.grid);
    const int last = host->mshflexEntry->Cols() - 1;
    // Row 1's columns from 8 to the last are filled so that blanking can be seen reaching the
    // hidden columns too.
    for (int col = 8; col <= last; ++col) host->mshflexEntry->setTextMatrix(1, col, "x");
    host->mshflexEntry->setCurrentCell(c.deleted, 1);
    host->press(Qt::Key_F3);

    // Every case has keptCol -1, so each column of a blanked first row must come out empty.
    if (c.deleted == 1) {
      for (int col = 1; col <= last; ++col)
        EXPECT_EQ(host->cell(1, col), col == c.keptCol ? "x" : "") << nameOf(c.grid) << " column " << col;
    }
    // After F3 the editor returns to column 1 of the last row, the blank one, whichever row was
    // deleted.
    const int typed = host->mshflexEntry->Rows() - 1;
    EXPECT_EQ(host->editorCell(), QPoint(1, typed)) << nameOf(c.grid);
    enterRow("C3");
    QStringList numbers;
    for (int r = 1; r < host->mshflexEntry->Rows(); ++r) numbers << host->cell(r, 0);
    // Rows keep their numbers after a deletion; deleting row 2 of charges leaves " 1", " 3", and
    // the row entered next is numbered by its place, 3.
    EXPECT_EQ(numbers, c.numbers) << nameOf(c.grid) << " deleting row " << c.deleted;
  }
}

TEST_F(ChargeEntryGridTest, ADuplicateIsTheSameDepartmentAndCodeForChargesTheCodeAloneForRequests) {
  struct Case {
    Grid grid;
    QString currentDept;  // of the row being typed (charges)
    QString code;
    bool duplicate;
  };
  const Case cases[] = {
      {Grid::Charges, "PH", "A1", true},   {Grid::Charges, "CS", "A1", true},  {Grid::Charges, "NR", "A1", false},
      {Grid::Charges, "PH", " A1 ", true}, {Grid::Charges, "PH", "a1", false}, {Grid::Requests, "", "A1", true},
      {Grid::Requests, "", "A1  ", true},  {Grid::Requests, "", "C3", false},  // only the row being typed has it
  };
  for (const Case& c : cases) {
    auto host = open(c.grid);
    const int dept = c.grid == Grid::Charges ? int(C::DeptCode) : -1;
    const int code = c.grid == Grid::Charges ? int(C::ItemCode) : int(R::CODE);
    // Rows 1 and 2 hold PH A1 and CS "A1 "; row 3 takes the case's department.
    const QString depts[] = {"PH", "CS", c.currentDept};
    const QString codes[] = {"A1", "A1 ", "C3"};  // row 3 is the row being typed
    for (int r = 1; r <= 3; ++r) {
      host->fill(r, {});
      if (dept >= 0) host->mshflexEntry->setTextMatrix(r, dept, depts[r - 1]);
      host->mshflexEntry->setTextMatrix(r, code, codes[r - 1]);
    }
    // Row 3 is current, so its own code C3 never counts as a duplicate.
    host->mshflexEntry->setCurrentCell(3, 1);
    // On charges the code is compared trimmed and case-sensitively: PH matches row 1 and CS
    // matches row 2 after trimming, NR matches neither, and "a1" matches nothing. Requests compare
    // the code alone.
    EXPECT_EQ(host->entry->IsDuplicateItem(c.code), c.duplicate)
        << nameOf(c.grid) << " " << c.currentDept.toStdString() << "/" << c.code.toStdString();
  }
}

// The charge grid's own rules ---------------------------------------------

TEST_F(ChargeEntryGridTest, TheAmountAndDosageSettingsShowOrHideTheirColumns) {
  struct Case {
    bool showAmount;
    bool dosage;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    ChargeGridRules rules = wardRules();
    rules.isShowAmount = c.showAmount;
    rules.showDosagePostMedicines = c.dosage;
    auto host = openCharges(rules);
    ui::FlexGrid& grid = *host->mshflexEntry;
    // With amounts hidden, the unit price and the amount both get zero width.
    EXPECT_EQ(grid.ColWidth(C::UnitPrice) > 0, c.showAmount);
    EXPECT_EQ(grid.ColWidth(C::Amount) > 0, c.showAmount);
    // The description gives up about 1000 twips to the dosage column when dosage is shown.
    EXPECT_NEAR(grid.ColWidth(C::ItemDescription), c.dosage ? 3000 : 4000, 30);
    if (c.dosage) {
      EXPECT_NEAR(grid.ColWidth(C::DosageID), 1000, 15);
    }
    EXPECT_EQ(grid.ColWidth(C::DeptCode), grid.ColWidth(C::ItemCode));
    // The working columns stay at most one pixel wide, whatever the settings.
    for (int col = C::LocationID; col <= C::DoctorMealRemarks; ++col)
      EXPECT_LE(grid.ColWidth(col), ui::kTwipsPerPixel) << "working column " << col << " is out of sight";
  }
}

TEST_F(ChargeEntryGridTest, EnterFinishesTheRowAtTheQuantityOrAtTheUnitPriceWhereItIsTyped) {
  struct Case {
    bool showAmount;
    bool allowEditAmount;
    QString dept;
    QPoint afterQuantity;
  };
  // After the quantity the editor goes to the unit price only when amounts are shown and either
  // editing is allowed or the department is DR; otherwise it goes to the next row's department.
  const Case cases[] = {
      {false, false, "DR", {C::DeptCode, 2}}, {false, true, "PH", {C::DeptCode, 2}},
      {true, true, "PH", {C::UnitPrice, 1}},  {true, false, "DR", {C::UnitPrice, 1}},
      {true, false, "PH", {C::DeptCode, 2}},
  };
  for (const Case& c : cases) {
    ChargeGridRules rules = wardRules();
    rules.isShowAmount = c.showAmount;
    rules.isAllowEditAmount = c.allowEditAmount;
    auto host = openCharges(rules);
    host->enter(c.dept);
    EXPECT_EQ(host->editorCell(), QPoint(C::ItemCode, 1));
    host->enter("A1");
    EXPECT_EQ(host->editorCell(), QPoint(C::Quantity, 1)) << "the description is never typed";
    // The item makes the row complete, so the blank third row already exists before the quantity.
    EXPECT_EQ(host->mshflexEntry->Rows(), 3) << "the priced row is complete";
    host->enter("2");
    EXPECT_EQ(host->editorCell(), c.afterQuantity)
        << c.dept.toStdString() << " show " << c.showAmount << " edit " << c.allowEditAmount;
    if (c.afterQuantity.y() == 1) {
      host->enter("15");
      EXPECT_EQ(host->cell(1, C::Amount), "30");
      EXPECT_EQ(host->editorCell(), QPoint(C::DeptCode, 2)) << "the amount is never typed";
    }
    EXPECT_EQ(host->mshflexEntry->Rows(), 3);
  }
}

// In the table, row 3 is a package row and row 4 has a department but no item.
TEST_F(ChargeEntryGridTest, OnlyTheCellsTheRowAllowsGetTheEditor) {
  struct Case {
    const char* what;
    bool allowEditAmount;
    bool noPackageItemExclude;
    bool dontMixPackages;
    int row;
    int col;
    bool editor;
  };
  // Row 1 PH, row 2 DR, row 3 a PH package item; row 4 PH without an item.
  const Case cases[] = {
      {"a unit price of PH", false, false, false, 1, C::UnitPrice, false},
      {"a unit price of DR", false, false, false, 2, C::UnitPrice, true},
      {"a unit price where allowed", true, false, false, 1, C::UnitPrice, true},
      {"the description", true, false, false, 1, C::ItemDescription, false},
      {"the amount", true, false, false, 1, C::Amount, false},
      {"the item of a row with a department", false, false, false, 4, C::ItemCode, true},
      {"the quantity of a row without an item", false, false, false, 4, C::Quantity, false},
      {"the dosage column", false, false, false, 1, C::DosageID, false},
      {"a working column", false, false, false, 1, C::LocationID, false},
      {"a package row, included", false, false, false, 3, C::Quantity, true},
      {"a package row, excluded", false, true, false, 3, C::Quantity, false},
      {"another row, package rows excluded", false, true, false, 1, C::Quantity, true},
      {"any row under a package in row 2", false, false, true, 1, C::Quantity, true},
  };
  for (const Case& c : cases) {
    ChargeGridRules rules = wardRules();
    rules.isAllowEditAmount = c.allowEditAmount;
    rules.noPackageItemExclude = c.noPackageItemExclude;
    rules.dontMixPackages = c.dontMixPackages;
    rules.showDosagePostMedicines = true;
    auto host = openCharges(rules);
    host->fill(1, {" 1", "PH", "A1", "Item A1", "1", "10", "10"});
    host->fill(2, {" 2", "DR", "D1", "Item D1", "1", "10", "10"});
    host->fill(3, {" 3", "PH", "P1", "Item P1", "1", "10", "10"});
    host->mshflexEntry->setTextMatrix(3, C::PackageCode, "PKG");
    host->fill(4, {" 4", "PH"});
    host->mshflexEntry->setCurrentCell(c.row, c.col);
    // A cell that may not be typed leaves no editor at all, reported as (-1, -1).
    EXPECT_EQ(host->editorCell(), c.editor ? QPoint(c.col, c.row) : QPoint(-1, -1)) << c.what;
  }

  // A package in row 1 keeps every row from being entered.
  ChargeGridRules rules = wardRules();
  rules.dontMixPackages = true;
  auto host = openCharges(rules);
  host->fill(1, {" 1", "PH", "P1", "Item P1", "1", "10", "10"});
  host->mshflexEntry->setTextMatrix(1, C::PackageCode, "PKG");
  host->fill(2, {" 2", "PH", "A1", "Item A1"});
  host->mshflexEntry->setCurrentCell(2, C::ItemCode);
  EXPECT_EQ(host->editorCell(), QPoint(-1, -1));
}

// The key keeps the column; the current cell moves only if the other row lets that column be
// typed, and otherwise stays where it was.
TEST_F(ChargeEntryGridTest, UpAndDownGoOnlyToACellTheOtherRowLetsBeTyped) {
  struct Case {
    const char* what;
    bool allowEditAmount;
    int fromRow;
    int col;
    Qt::Key key;
    int toRow;
  };
  // Row 1 PH, row 2 DR, row 3 PH without an item, row 4 blank.
  const Case cases[] = {
      {"an item to an item", false, 1, C::ItemCode, Qt::Key_Down, 2},
      {"an item to a department without an item", false, 2, C::ItemCode, Qt::Key_Down, 3},
      {"a quantity to a row without an item", false, 2, C::Quantity, Qt::Key_Down, 2},
      {"an item to a row without a department", false, 3, C::ItemCode, Qt::Key_Down, 3},
      {"a department to a blank row", false, 3, C::DeptCode, Qt::Key_Down, 4},
      {"a DR unit price up to PH", false, 2, C::UnitPrice, Qt::Key_Up, 2},
      {"a DR unit price up to PH where allowed", true, 2, C::UnitPrice, Qt::Key_Up, 1},
      {"up from the first row", false, 1, C::DeptCode, Qt::Key_Up, 1},
  };
  for (const Case& c : cases) {
    ChargeGridRules rules = wardRules();
    rules.isAllowEditAmount = c.allowEditAmount;
    auto host = openCharges(rules);
    host->fill(1, {" 1", "PH", "A1", "Item A1", "1"});
    host->fill(2, {" 2", "DR", "D1", "Item D1", "1"});
    host->fill(3, {" 3", "PH"});
    host->fill(4, {" 4"});
    host->mshflexEntry->setCurrentCell(c.fromRow, c.col);
    host->press(c.key);
    EXPECT_EQ(host->current(), QPoint(c.col, c.toRow)) << c.what;
  }
}

// These keys neither move the editor nor change the text typed so far.
TEST_F(ChargeEntryGridTest, HomeAndEndLeaveTheChargeEditorOnItsCell) {
  auto host = openCharges();
  host->enter("PH");
  host->enter("A1");
  host->type("3");
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
    host->press(key);
    EXPECT_EQ(host->editorCell(), QPoint(C::Quantity, 1)) << key;
    EXPECT_EQ(host->txtEntry->text(), "3");
  }
}

// A row is complete when its department, quantity and amount are set and its price is above zero,
// unless it is a PRC meal. The description may be empty, and "1.5x" reads as 1.5.
TEST_F(ChargeEntryGridTest, ARowIsCompleteWhenPricedOrAMealOfSectionPRC) {
  struct Case {
    QStringList cells;  // department, item, description, quantity, unit price, amount
    bool complete;
  };
  const Case cases[] = {
      {{"PH", "A1", "Item", "1", "10", "10"}, true}, {{"PH", "A1", "Item", "1", "0", "0"}, false},
      {{"NR", "MEAL", "Meal", "1", "0", "0"}, true}, {{"PH", "A1", "Item", "", "10", "10"}, false},
      {{"", "A1", "Item", "1", "10", "10"}, false},  {{"PH", "A1", "Item", "1", "10", ""}, false},
      {{"PH", "A1", "", "1", "1.5x", "2"}, true},  // numbers are read from their start
  };
  for (const Case& c : cases) {
    auto host = openCharges();
    host->fill(1, QStringList{" 1"} + c.cells);
    EXPECT_EQ(host->entry->CompleteRow(1), c.complete) << c.cells.join("|").toStdString();
  }
}

TEST_F(ChargeEntryGridTest, ADepartmentCodeIsOneOfTheListExactly) {
  auto host = openCharges();
  for (const QString code : {"PH", "DR"}) EXPECT_TRUE(host->entry->IsDepartmentCode(code)) << code.toStdString();
  for (const QString code : {"ph", " PH", "PH ", "", "  ", "OX"})
    EXPECT_FALSE(host->entry->IsDepartmentCode(code)) << code.toStdString();
  // Refused by the window's check, the editor stays on the department.
  host->enter("OX");
  EXPECT_EQ(host->editorCell(), QPoint(C::DeptCode, 1));
}

}  // namespace
