/*
 * Builds the entry grid's configuration for the charge window and for the receivable window from
 * the window's ChargeGridRules, as lambdas the EntryGrid calls while the nurse types. The charge
 * configuration sets the headings, widths, hints, passed-over slots, row tests and the column a
 * row ends at. The receivable configuration starts from that one and replaces its hints, its row
 * tests and its end column. Each then goes through stopOnTheAmount, which wraps the exemptEditable
 * and finishedAt already in the config, so that call must come after both are set.
 */
#include "charges/ChargeEntryGrid.h"

#include "components/KeyPress.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "ui/FlexGrid.h"

namespace {

using C = ChargeEntry;

// A window that gives no isRevenueDRCRP test has no DRCR P department, so its unit price is typed
// only under isAllowEditAmount.
bool isDRCRP(const ChargeGridRules& rules, const QString& deptCode) {
  return rules.isRevenueDRCRP && rules.isRevenueDRCRP(deptCode);
}

// Without an isPackageRow test no row counts as a package row, so noPackageItemExclude and
// dontMixPackages then refuse nothing.
bool isPackageRow(const ChargeGridRules& rules, const ui::FlexGrid& grid, int row) {
  return rules.isPackageRow && rules.isPackageRow(grid, row);
}

// The unit price is typed only for a DRCR P department or where the
// setting allows it on every row.
bool unitPriceTyped(const ChargeGridRules& rules, const QString& deptCode) {
  return rules.isAllowEditAmount || isDRCRP(rules, deptCode);
}

// A line priced by what the nurse types (pricedByAmount) gets the editor
// on its Amount, exempt or not: moving on from the quantity or the unit
// price goes there. A line ends at the Amount once it has the editor,
// which it gets on no other line.
void stopOnTheAmount(ui::EntryGridConfig& config, std::function<bool(const ui::FlexGrid&, int row)> pricedByAmount) {
  // Captures the exemptEditable set before by value: the Amount of a priced-by-amount row is
  // editable first, and otherwise the earlier test answers, with false when there was none.
  config.exemptEditable = [pricedByAmount, editable = config.exemptEditable](const ui::FlexGrid& grid, int col,
                                                                             int row) {
    if (col == C::Amount && pricedByAmount(grid, row)) return true;
    return editable && editable(grid, col, row);
  };
  // The earlier finishedAt is kept the same way: the row ends at the Amount when the editor
  // already stands there or the row is priced by its amount; otherwise the earlier rule decides,
  // and it is -1 when there was none.
  config.finishedAt = [pricedByAmount, finished = config.finishedAt](const ui::FlexGrid& grid, int row) {
    if (grid.Col() == C::Amount || pricedByAmount(grid, row)) return int(C::Amount);
    return finished ? finished(grid, row) : -1;
  };
  config.moveOnTo = [pricedByAmount](const ui::EntryGrid& entry, int row, int col) {
    const bool fromPriceColumns = col == C::Quantity || col == C::UnitPrice;
    // Only a move from the Quantity or the UnitPrice of such a row, while Amount is among the
    // passed-over columns (ExcemptCol), is sent to the Amount; any other move answers -1.
    return fromPriceColumns && entry.ExcemptCol(C::Amount) && pricedByAmount(entry.grid(), row) ? int(C::Amount) : -1;
  };
}

}  // namespace

ui::EntryGridConfig ChargeEntryGridConfig(const ChargeGridRules& rules) {
  ui::EntryGridConfig config;
  // After Amount come eleven empty headings for the working columns 7 to 17, then Dosage ID as
  // column 18.
  config.formatString = QStringLiteral(
      "<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ||||||||||||<Dosage ID");
  config.cols = C::kColumns;
  config.widths = [show = rules.isShowAmount, dosage = rules.showDosagePostMedicines](ui::FlexGrid& grid) {
    grid.setColWidth(C::Quantity, 1000);
    // The number column is a third of the width the heading gave the description, plus 50. For
    // example, 1500 gives 550, so the department and item columns get 800 each; the description
    // then becomes 4000, or 3000 with the dosage column shown.
    const int rowNo = grid.ColWidth(C::ItemDescription) / 3 + 50;  // as the heading left it
    grid.setColWidth(C::RowNo, rowNo);
    grid.setColWidth(C::DeptCode, 2 * rowNo - 300);
    grid.setColWidth(C::ItemCode, 2 * rowNo - 300);
    grid.setColWidth(C::ItemDescription, 4 * grid.ColWidth(C::Quantity));
    grid.setColWidth(C::UnitPrice, show ? 1000 : 0);
    grid.setColWidth(C::Amount, show ? 1000 : 0);
    for (int c = C::LocationID; c <= C::PackageUnitPrice; ++c) grid.setColWidth(c, 1);
    for (int c = C::PSIFlagOrApprover; c <= C::DoctorMealRemarks; ++c) grid.setColWidth(c, 0);
    if (dosage) {
      grid.setColWidth(C::DosageID, 1000);
      grid.setColWidth(C::ItemDescription, grid.ColWidth(C::ItemDescription) - 1000);
    }
  };
  config.columns = {
      {},
      {3, false, QStringLiteral("Type the Department Code.(See Department Codes for the list)")},
      {8, false, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key.")},
      {35, false, {}},
      {0, true, QStringLiteral("Type quantity to charge.")},
      {0, true, {}},
      {0, false, QStringLiteral("Type the total amount to charge.")},
      {},
  };
  config.exemptSlots = 6;
  // The description and the amount are never typed; the unit price by the
  // row's department, so the slots follow the row entered.
  config.refillExempt = [rules](ui::EntryGrid& entry, int row) {
    entry.setExemptSlot(1, C::ItemDescription);
    entry.setExemptSlot(2, C::Amount);
    entry.setExemptSlot(3, unitPriceTyped(rules, entry.grid().TextMatrix(row, C::DeptCode)) ? 0 : int(C::UnitPrice));
  };
  config.guards = {{C::DeptCode, C::DeptCode}, {C::ItemDescription, C::ItemDescription}};
  config.rowEnterable = [rules](const ui::FlexGrid& grid, int row) {
    // With dontMixPackages, once row 1 is a package row no row can be entered, row 1 included,
    // whatever row is asked about.
    if (rules.noPackageItemExclude && isPackageRow(rules, grid, row)) return false;
    return !(rules.dontMixPackages && isPackageRow(rules, grid, 1));
  };

  config.leaveAddsRowBelow = C::LocationID;
  config.moveOnAddsRowBelow = C::LocationID;
  config.completeRow = [rules](const ui::FlexGrid& grid, int row) {
    const auto cell = [&](int c) { return grid.TextMatrix(row, c); };
    // A row needs its quantity, item and department. It also needs a unit price and an amount
    // above zero, unless its item is a PRC meal: for example, unit price "0.00" with amount "0"
    // leaves the row incomplete unless it is a PRC meal.
    if (cell(C::Quantity).isEmpty() || cell(C::ItemCode).isEmpty() || cell(C::DeptCode).isEmpty()) return false;
    const bool priced = LeadingNumber(cell(C::UnitPrice)) > 0 && LeadingNumber(cell(C::Amount)) > 0;
    return priced || (rules.isOtherRevenuePRC && rules.isOtherRevenuePRC(cell(C::ItemCode)));
  };
  config.numbering = ui::EntryGridConfig::Numbering::RowIndex;
  config.numberPrefix = QStringLiteral(" ");  // the sign place of the number
  config.firstRowBlankFrom = C::DeptCode;
  config.firstRowBlankTo = -1;

  config.codeCol = C::ItemCode;
  config.sameAsCurrent = {C::DeptCode};
  config.departmentCodes = rules.departmentCodes;
  // Without the window's own filter, letters are put in capitals by the session's gKeyPress, or by
  // a fresh KeyPress when there is none.
  config.keyFilter = rules.keyFilter ? rules.keyFilter : [](int keyAscii) {
    return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
  };

  config.homeFloor = -1;
  config.endCeiling = -1;
  config.mayMoveRow = [rules](const ui::EntryGrid& entry, int toRow, int col) {
    // Up or Down is refused onto a UnitPrice that is not typed, onto any column past the
    // department of a row with no department, and onto any column past the description of a row
    // with no description. For example, moving from the Quantity of row 2 to an empty row 3 is
    // refused.
    const QString dept = entry.grid().TextMatrix(toRow, C::DeptCode);
    if (col == C::UnitPrice && !unitPriceTyped(rules, dept)) return false;
    if (col > C::DeptCode && dept.isEmpty()) return false;
    return !(col > C::ItemDescription && entry.grid().TextMatrix(toRow, C::ItemDescription).isEmpty());
  };
  // The row ends at the quantity, or at the unit price where it is typed
  // and shown.
  config.finishedAt = [rules](const ui::FlexGrid& grid, int row) {
    // With amounts hidden the row always ends at the Quantity, even where a unit price would be
    // typed.
    if (!rules.isShowAmount) return int(C::Quantity);
    return unitPriceTyped(rules, grid.TextMatrix(row, C::DeptCode)) ? int(C::UnitPrice) : int(C::Quantity);
  };
  config.moveOnCeiling = C::Amount;
  config.scroll = ui::EntryGridConfig::Scroll::FollowCell;
  // Where the row's unit price is typed, the editor stops on it already;
  // once the amount is typed the line has its price.
  stopOnTheAmount(config, [rules](const ui::FlexGrid& grid, int row) {
    // For example, under a department that is not DRCR P, a row with unit price "0" whose lookup
    // found no lowest price takes the editor on its Amount.
    return !unitPriceTyped(rules, grid.TextMatrix(row, C::DeptCode)) &&
           LeadingNumber(grid.TextMatrix(row, C::UnitPrice)) <= 0 && PricedByAmount(rules, grid, row);
  });
  return config;
}

ui::EntryGridConfig ReceivableEntryGridConfig(const ChargeGridRules& rules) {
  // Everything this function does not set again stays as the charge grid set it.
  ui::EntryGridConfig config = ChargeEntryGridConfig(rules);
  config.columns = {
      {},
      {3, false, QStringLiteral("Type the Charging Code..(See Department Codes for the list)")},
      {8, false, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key")},
      {35, false, {}},
      {0, true, QStringLiteral("Type how many quantity to charge.")},
      {0, false, {}},
      {0, true, QStringLiteral("Type the total amount to charge.")},
      {},
  };
  // With no refill, the passed-over slots stay as the window set them; emptying exemptEditable
  // first means that the wrapper added below makes only the Amount editable.
  config.refillExempt = {};
  config.rowEnterable = {};
  config.completeRow = [](const ui::FlexGrid& grid, int row) {
    const auto cell = [&](int c) { return grid.TextMatrix(row, c); };
    return LeadingNumber(cell(C::UnitPrice)) > 0 && LeadingNumber(cell(C::Amount)) > 0 &&
           !cell(C::Quantity).isEmpty() && !cell(C::ItemCode).isEmpty() && !cell(C::DeptCode).isEmpty();
  };
  config.firstRowBlankFrom = C::RowNo;
  config.mayMoveRow = {};
  // The answer is fixed when the config is built. For example, amounts shown but not typed end
  // every row at the Quantity.
  config.finishedAt = [lastAtAmount = rules.isShowAmount && rules.isAllowEditAmount](const ui::FlexGrid&, int) {
    return lastAtAmount ? int(C::Amount) : int(C::Quantity);
  };
  config.exemptEditable = {};
  // Moving on may reach the last column (18), where the charge grid stops at the Amount.
  config.moveOnCeiling = C::kColumns - 1;
  // Unlike the charge grid, the test here does not exclude rows whose unit price is typed or
  // already above zero.
  stopOnTheAmount(config, [rules](const ui::FlexGrid& grid, int row) { return PricedByAmount(rules, grid, row); });
  return config;
}

bool PricedByAmount(const ChargeGridRules& rules, const ui::FlexGrid& grid, int row) {
  // Rows outside the grid's data rows, from FixedRows() up to Rows() - 1, are never priced by
  // their amount.
  if (!rules.isShowAmount || row < grid.FixedRows() || row >= grid.Rows()) return false;
  const auto cell = [&](int c) { return grid.TextMatrix(row, c).trimmed(); };
  if (cell(C::ItemCode).isEmpty() || !cell(C::PackageCode).isEmpty() || cell(C::DeptCode) == QLatin1String("OX"))
    return false;
  if (rules.isOtherRevenuePRC && rules.isOtherRevenuePRC(cell(C::ItemCode))) return false;
  // For example, item "X" with no package under department "LB" is priced by its amount when
  // MinUnitPrice reads "0.00", and not when it reads "150".
  return LeadingNumber(cell(C::MinUnitPrice)) <= 0;
}
