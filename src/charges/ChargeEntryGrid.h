#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ui/EntryGrid.h"

namespace ui {
class FlexGrid;
}

// The columns of the charge entry grid, which the receivable entry shares.
// Columns 7 to 17 are out of sight and carry the row's working values.
struct ChargeEntry {
  enum Column {
    RowNo,
    DeptCode,
    ItemCode,
    ItemDescription,
    Quantity,
    UnitPrice,
    Amount,
    LocationID,
    ARCode,
    MinUnitPrice,
    PackageUnitPrice,
    PSIFlagOrApprover,
    PSIInitialReading,
    PSILastReading,
    PSITankNo,
    PackageCode,
    DoctorMealAmount,
    DoctorMealRemarks,
    DosageID
  };
  static constexpr int kColumns = 19;
};

// What the charge grid's rules read from the window: its settings as they
// were loaded, and the revenue and package tests of the charge queries.
struct ChargeGridRules {
  bool isShowAmount = false;             // unit price and amount shown
  bool isAllowEditAmount = false;        // unit price typed on every row
  bool showDosagePostMedicines = false;  // the dosage column shown
  bool noPackageItemExclude = false;     // a package row cannot be entered
  bool dontMixPackages = false;          // no row can be entered under a package in row 1
  // A department whose unit price may be typed (a DRCR P revenue).
  std::function<bool(const QString& deptCode)> isRevenueDRCRP;
  // A meal of section PRC: complete at a zero price.
  std::function<bool(const QString& itemCode)> isOtherRevenuePRC;
  std::function<bool(const ui::FlexGrid&, int row)> isPackageRow;
  // The departments the window may charge (IsDepartmentCode).
  std::function<QStringList()> departmentCodes;
  // None: letters in capitals (the session's key filter).
  std::function<int(int keyAscii)> keyFilter;
};

// The charge entry grid: department, item, quantity and, where the settings
// allow, unit price on each row; Enter on the last of them finishes the row.
// Home and End leave the editor where it is; Up and Down go only to a cell
// of the other row that could be typed. A line priced by its amount
// (PricedByAmount) whose unit price is not typed on the row takes the
// editor on its Amount after the quantity, until the amount is typed, and
// ends there.
ui::EntryGridConfig ChargeEntryGridConfig(const ChargeGridRules& rules);

// The receivable entry's configuration of the same grid: the layout and
// the guards of the editor are the charge grid's; the hints are its own,
// the Amount takes numbers only, and the columns passed over are the
// window's list, which its department step sets (ExcemptCol's slots) and
// which stays as it is from row to row and across saves. A row is
// complete with a unit price and an amount above zero; a row ends at the
// Amount when amounts are shown and typed, else at the Quantity; Up and
// Down go to any row; F3 on the first row blanks its number too. A line
// priced by its amount (PricedByAmount) takes the editor on its Amount
// after the quantity or the unit price, passed over or not, and ends
// there: the receivable prices even a doctor's fee without a fee by its
// amount.
ui::EntryGridConfig ReceivableEntryGridConfig(const ChargeGridRules& rules);

// A line whose lookup found no price (its lowest unit price 0) while
// amounts are shown: the nurse types its price, and the amount is the
// price of a line whose unit price is not typed (the unit price follows
// from it). Not a package's line, priced by its package, nor oxygen,
// whose amount is never typed, nor a meal complete at no price.
bool PricedByAmount(const ChargeGridRules& rules, const ui::FlexGrid& grid, int row);
