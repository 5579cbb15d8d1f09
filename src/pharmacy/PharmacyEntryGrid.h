#pragma once

#include <QString>

#include "ui/EntryGrid.h"

// The columns of the pharmacy request grid. GENERIC ("1" a generic name,
// "0" a drug) and UNITPRICE, out of sight, are the lookup's; QUANTITY times
// UNITPRICE makes AMOUNT.
struct PharmacyEntry {
  enum Column { Number, CODE, DESCRIPTION, DOSAGE, QUANTITY, AMOUNT, REMARKS, GENERIC, UNITPRICE, STAT };
  static constexpr int kColumns = 10;
  // The code a nurse types to describe an item the inventory lacks: on its
  // row every column may be typed.
  static constexpr const char* kFreeItem = "00";
};

// The pharmacy request grid. The editor stops on CODE, then (once the
// item is looked up) DOSAGE, QUANTITY, REMARKS and STAT, which finishes the
// row; under a STAT bypass it never stops on STAT and REMARKS finishes the
// row. Rows are numbered " 1", " 2", … by a counter: an int, so it never
// wraps as the old 16-bit counter did at 32,767 rows (a request holds a
// few dozen). AMOUNT is shown only when showAmount.
ui::EntryGridConfig PharmacyEntryGridConfig(bool showAmount, bool statBypass);

// The exempt slots the window sets when it loads: AMOUNT, GENERIC and
// UNITPRICE; STAT under the bypass.
void SetPharmacyExemptSlots(ui::EntryGrid& entry, bool statBypass);

// A computed number as the grid keeps it: plain decimal text, no grouping,
// no trailing zeros ("37.5", "200").
QString PlainNumber(double value);

// The columns of central supply's request grid: no generic flag, DOSAGE
// hidden and never typed; UNITPRICE, out of sight, is the lookup's.
struct SupplyEntry {
  enum Column { Number, CODE, DESCRIPTION, DOSAGE, QUANTITY, AMOUNT, REMARKS, UNITPRICE, STAT };
  static constexpr int kColumns = 9;
};

// Central supply's request grid: the editor stops on CODE, then (once the
// item is looked up) QUANTITY, REMARKS and STAT, which finishes the row;
// under a STAT bypass never on STAT, and REMARKS finishes the row. Six
// exempt slots and no free item; rows numbered 1, 2, … by the counter.
ui::EntryGridConfig SupplyEntryGridConfig(bool showAmount, bool statBypass);

// The exempt slots the window sets when it loads: DESCRIPTION, DOSAGE,
// AMOUNT and UNITPRICE; STAT under the bypass.
void SetSupplyExemptSlots(ui::EntryGrid& entry, bool statBypass);
