#include "assessments/AssessmentEntryGrid.h"

#include "components/KeyPress.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "ui/FlexGrid.h"

namespace {

using A = AssessmentEntry;

enum class Twin { Cash, Clinical };

bool isDoctorsFee(const AssessmentGridRules& rules, const QString& deptCode) {
  return rules.isRevenueDRCRP && rules.isRevenueDRCRP(deptCode);
}

int fixRateColumn(Twin twin) {
  return twin == Twin::Cash ? A::CashFixRateFlag : A::ClinicalFixRateFlag;
}

// The unit price of the row may be typed: a doctor's fee, a row whose
// flag is "N", or every row where the setting says so.
bool unitPriceTyped(const AssessmentGridRules& rules, Twin twin, const ui::FlexGrid& grid, int row) {
  if (isDoctorsFee(rules, grid.TextMatrix(row, A::DeptCode))) return true;
  return grid.TextMatrix(row, fixRateColumn(twin)) == QLatin1String("N") || rules.isAllowEditAmount;
}

ui::EntryGridConfig sharedConfig(const AssessmentGridRules& rules, Twin twin) {
  ui::EntryGridConfig config;
  config.formatString =
      QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");
  config.cols = twin == Twin::Cash ? A::kCashColumns : A::kClinicalColumns;
  config.widths = [show = rules.isShowAmount, twin](ui::FlexGrid& grid) {
    grid.setColWidth(A::Quantity, 1000);
    const int rowNo = grid.ColWidth(A::ItemDescription) / 3 + 50;  // as the heading left it
    grid.setColWidth(A::RowNo, rowNo);
    grid.setColWidth(A::DeptCode, 2 * rowNo - 300);
    grid.setColWidth(A::ItemCode, 2 * rowNo - 300);
    grid.setColWidth(A::ItemDescription, 4 * grid.ColWidth(A::Quantity));
    grid.setColWidth(A::UnitPrice, show ? 1000 : 0);
    grid.setColWidth(A::Amount, show ? 1000 : 0);
    for (int c = 7; c <= 10; ++c) grid.setColWidth(c, 1);
    const int lastHidden = twin == Twin::Cash ? int(A::PSITankNo) : int(A::LineRemarks);
    for (int c = A::PSIFlagOrApprover; c <= lastHidden; ++c) grid.setColWidth(c, 0);
  };
  config.columns = {
      {},
      {3, false, QStringLiteral("Enter Department Code.")},
      {8, false, QStringLiteral("Enter the Service Code or First letters of Service Name then Press the <Enter> Key")},
      {35, false, {}},
      {0, true, QStringLiteral("Enter quantity to charge.")},
      {0, true, QStringLiteral("Enter unit price.")},
      {},
      {},
  };
  config.exemptSlots = 6;
  // The description and the amount are never typed; the unit price by the
  // row's department and flag.
  config.refillExempt = [rules, twin](ui::EntryGrid& entry, int row) {
    entry.setExemptSlot(1, A::ItemDescription);
    entry.setExemptSlot(2, A::Amount);
    entry.setExemptSlot(3, unitPriceTyped(rules, twin, entry.grid(), row) ? 0 : int(A::UnitPrice));
  };
  // The cash window gives the exempt unit price the editor on a doctor's
  // fee row; the clinical window on every other row, so on all of them.
  config.exemptEditable = [rules, twin](const ui::FlexGrid& grid, int col, int row) {
    if (col != A::UnitPrice) return false;
    return isDoctorsFee(rules, grid.TextMatrix(row, A::DeptCode)) == (twin == Twin::Cash);
  };
  config.guards = {{A::DeptCode, A::DeptCode}, {A::ItemDescription, A::ItemDescription}};

  config.leaveAddsRowBelow = 8;
  config.moveOnAddsRowBelow = 8;
  config.roomForRow = [max = rules.maxItems](const ui::FlexGrid& grid) { return max == 0 || grid.Rows() <= max; };
  config.completeRow = [twin](const ui::FlexGrid& grid, int row) {
    const auto cell = [&](int c) { return grid.TextMatrix(row, c); };
    if (cell(A::Quantity).isEmpty() || cell(A::ItemCode).isEmpty() || cell(A::DeptCode).isEmpty()) return false;
    if (twin == Twin::Clinical) return !cell(A::UnitPrice).isEmpty() && !cell(A::Amount).isEmpty();
    return LeadingNumber(cell(A::UnitPrice)) > 0 && LeadingNumber(cell(A::Amount)) > 0;
  };
  // Row numbers are a counter: F3 lowers it and never renumbers the rows
  // shown.
  config.numbering = ui::EntryGridConfig::Numbering::Counter;
  config.numberPrefix = QStringLiteral(" ");
  config.firstRowBlankFrom = A::RowNo;
  config.firstRowBlankTo = -1;

  config.codeCol = A::ItemCode;
  config.sameAsCurrent = {A::DeptCode};
  config.departmentCodes = rules.departmentCodes;
  config.keyFilter = rules.keyFilter ? rules.keyFilter : [](int keyAscii) {
    return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
  };
  config.homeFloor = -1;
  config.endCeiling = -1;
  config.moveOnCeiling = A::Amount;
  config.scroll = ui::EntryGridConfig::Scroll::FollowCell;
  return config;
}

// Both lookups move and end a row alike: Up and Down go only to a cell of
// the other row that could be typed; the row ends at the quantity, or at
// the unit price where it is shown and typed.
ui::EntryGridConfig lookupConfig(const AssessmentGridRules& rules, Twin twin) {
  ui::EntryGridConfig config = sharedConfig(rules, twin);
  config.mayMoveRow = [rules](const ui::EntryGrid& entry, int toRow, int col) {
    const QString dept = entry.grid().TextMatrix(toRow, A::DeptCode);
    if (col == A::UnitPrice && !rules.isAllowEditAmount && !isDoctorsFee(rules, dept)) return false;
    if (col > A::DeptCode && dept.isEmpty()) return false;
    return !(col > A::ItemDescription && entry.grid().TextMatrix(toRow, A::ItemDescription).isEmpty());
  };
  config.finishedAt = [rules, twin](const ui::FlexGrid& grid, int row) {
    if (!rules.isShowAmount) return int(A::Quantity);
    return unitPriceTyped(rules, twin, grid, row) ? int(A::UnitPrice) : int(A::Quantity);
  };
  return config;
}

}  // namespace

ui::EntryGridConfig CashAssessmentGridConfig(const AssessmentGridRules& rules) {
  return lookupConfig(rules, Twin::Cash);
}

ui::EntryGridConfig ClinicalAssessmentGridConfig(const AssessmentGridRules& rules) {
  return lookupConfig(rules, Twin::Clinical);
}
